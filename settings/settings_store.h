#pragma once

#include <QSettings>
#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "engine/settings_values.h"
#include "settings/settings_table.h"
#include "settings/stored_settings.h"
#include "settings/window_place_values.h"

namespace lajota {

// The two roots a value is looked up under before the per-application area.
enum class SettingsRoot { Machine, User };

// One layer of the store: a QSettings location and its format.
struct SettingsLayer {
    QString location;
    QSettings::Format format = QSettings::IniFormat;
};

// Where the three layers live.
struct SettingsLocations {
    SettingsLayer machine;      // machine-wide
    SettingsLayer user;         // per-user
    SettingsLayer application;  // the per-application area, always an INI file

    // The real program's locations.
    //  Linux and other Unix: the QSettings system and user scope INI files of
    //  organisation "Quelvo", application "Lajota" (normally /etc/xdg/Quelvo/Lajota.ini
    //  and ~/.config/Quelvo/Lajota.ini), and ~/.local/share/Quelvo/Lajota/Lajota.ini
    //  (the generic data folder) for the per-application area.
    //  Windows: HKEY_LOCAL_MACHINE\Software\Quelvo\Lajota and
    //  HKEY_CURRENT_USER\Software\Quelvo\Lajota in the registry, and the INI file
    //  Quelvo/Lajota/Lajota.ini in the local application data folder.
    static SettingsLocations defaults();

    // Three INI files, as tests use them.
    static SettingsLocations iniFiles(const QString& machine, const QString& user,
                                      const QString& application);
};

// The layered settings store. A value is looked up machine-wide, then per user,
// then in the per-application area; a save goes to the first of them that can
// be written. In the first two layers main-key values sit at the top level and
// the rules in the group "Opc"; in the per-application area the section is the
// whole key path ("Software\Quelvo\Lajota" or "Software\Quelvo\Lajota\Opc", kept
// as nested groups). Values are stored as text in their documented forms; an
// unreadable or damaged file only means that its values are not found.
//
// A machine-wide or per-user layer counts as unavailable (for reading as well as
// for writing) when it cannot be opened for read and write: for an INI file, when
// the file exists but is not a readable and writable regular file, or when it does
// not exist and could not be created because the nearest existing folder on its
// path is not a writable folder.
//
// Every operation opens its files anew, so changes made by others are seen.
class SettingsStore {
public:
    explicit SettingsStore(SettingsLocations locations = SettingsLocations::defaults());
    virtual ~SettingsStore() = default;
    SettingsStore(const SettingsStore&) = default;
    SettingsStore& operator=(const SettingsStore&) = default;

    const SettingsLocations& locations() const { return m_locations; }

    // Reads one value (the old LeValorReg). A default of "true" (any case) becomes "1". The value
    // is looked up under `root`; if that layer is unavailable or lacks the value, `root` becomes
    // User and that layer is tried; if that fails too, the per-application area's value (or the
    // default) is returned. A value found but empty gives the default; text after a NUL is cut off.
    std::string readSetting(SettingsRoot& root, SettingsKey key, std::string_view name,
                            std::string_view defaultText) const;
    // The same, starting machine-wide.
    std::string readSetting(SettingsKey key, std::string_view name,
                            std::string_view defaultText) const;

    // Stores one value as text (the old GravaValorReg). Tries `root`, then User (setting `root` to
    // it), then the per-application area. Before moving on from a layer that cannot be written, the
    // value is read back (from the same root, empty default): if it already equals the text,
    // nothing is written and the result is false. Returns true when the text was written to a layer
    // and reads back equal; false when it was already stored there, or nothing could store it.
    // Never throws; callers may ignore the result.
    bool writeSetting(SettingsRoot& root, SettingsKey key, std::string_view name,
                      std::string_view text);
    bool writeSetting(SettingsKey key, std::string_view name, std::string_view text);

    // Start-up load of the preferences (the old CarregaConfig): Pedrax, cpu1..cpu3, Veloc,
    // TocarSom, NivelComputador, DestacarPecas, JogoRapido, MarcarUltimaPeca,
    // PassarAutomaticamente, PermitirDesfazer, Idioma, then bringIntoRange.
    void loadPreferences(SettingsValues& values) const;
    // Load of the main window's place: JanelaX, JanelaY, JanelaLargura,
    // JanelaAltura, TelaCheia, then bringIntoRange.
    void loadWindowPlace(WindowPlace& place) const;
    // Load of the rule settings (the old GetConfig): FecharSoNoNatural, SentidoHorario, TipoRegra,
    // PontosLimit (default by the rule just read), TipoJogo, TipoInicio, then
    // bringIntoRange.
    void loadRules(RuleSettings& rules) const;
    // The human's stored name (jog), empty when none.
    std::string readStoredName() const;
    // Re-reads cpu1..cpu3 with their defaults into names[1..3], as every match start does.
    void readComputerNames(SettingsValues& values) const;

    // Whether a save can be kept in any layer: false when none of them can be
    // written (a read-only folder, a file in a folder's place), and then every
    // setting chosen lasts only until the program ends.
    bool canKeepSettings() const;

    // The writers, each saving its values in its window's order.
    void saveNewGame(const SettingsValues& values);      // "Jogar" in the new-game window
    void saveRules(const RuleSettings& rules);           // "&OK" in the rules window
    void savePreferences(const SettingsValues& values);  // "&OK" in the preferences window
    void saveWindowPlace(const WindowPlace& place);      // the main window's place

protected:
    // Every writer saves each value through here (a fresh machine-wide root each time).
    virtual bool saveValue(SettingsKey key, std::string_view name, std::string_view text);

private:
    const SettingsLayer& layer(SettingsRoot root) const;
    // The value's text in the layer, or nothing when the layer is unavailable or lacks it.
    std::optional<std::string> queryLayer(SettingsRoot root, SettingsKey key,
                                          std::string_view name) const;
    std::string readApplicationArea(SettingsKey key, std::string_view name,
                                    std::string_view defaultText) const;
    void loadSetting(StoredSettings& values, SettingId id, std::string_view defaultText) const;
    template <class Record, std::size_t N>
    void saveInOrder(const Record& values, const std::array<SettingId, N>& order);

    SettingsLocations m_locations;
};

}  // namespace lajota
