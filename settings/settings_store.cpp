#include "settings/settings_store.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <exception>

namespace lajota {
namespace {

QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string toStdString(const QString& text) {
    return text.toUtf8().toStdString();
}

// The QSettings key of a value in the machine-wide and per-user layers, which
// stand for the main key themselves.
QString layerKey(SettingsKey key, std::string_view name) {
    const QString value = toQString(name);
    return key == SettingsKey::Main ? value : toQString(kRulesGroup) + '/' + value;
}

// The QSettings key in the per-application area: section = key path.
QString applicationKey(SettingsKey key, std::string_view name) {
    QString section = toQString(keyPath(key));
    section.replace('\\', '/');
    return section + '/' + toQString(name);
}

// Whether an INI file could be opened for reading and writing, creating it
// (and its folders) if needed. Checks only; creates nothing.
bool iniFileUsable(const QString& path) {
    const QFileInfo file(path);
    if (file.exists()) return file.isFile() && file.isReadable() && file.isWritable();
    // Missing folders can be made only below an existing, writable folder.
    QFileInfo folder(file.absolutePath());
    while (!folder.exists()) {
        const QString parent = folder.absolutePath();
        if (parent == folder.absoluteFilePath()) return false;
        folder = QFileInfo(parent);
    }
    return folder.isDir() && folder.isWritable();
}

bool layerUsable(const SettingsLayer& layer) {
    if (layer.location.isEmpty()) return false;
    if (layer.format == QSettings::IniFormat) return iniFileUsable(layer.location);
    const QSettings settings(layer.location, layer.format);
    return settings.isWritable();
}

// The stored text of a value, or nothing when absent. Every value is stored as
// text; a hand-written list (commas without quotes) is joined back with ", ",
// and a value of another type is read as Qt converts it to text (often empty).
std::optional<std::string> readValue(const SettingsLayer& layer, const QString& key) {
    if (layer.location.isEmpty()) return std::nullopt;
    const QSettings settings(layer.location, layer.format);
    if (!settings.contains(key) || settings.status() == QSettings::AccessError) {
        return std::nullopt;
    }
    const QVariant value = settings.value(key);
    if (value.typeId() == QMetaType::QStringList) {
        return toStdString(value.toStringList().join(QStringLiteral(", ")));
    }
    return toStdString(value.toString());
}

// Writes a value and reports whether a fresh read finds it.
bool writeValue(const SettingsLayer& layer, const QString& key, std::string_view text) {
    if (layer.location.isEmpty()) return false;
    {
        QSettings settings(layer.location, layer.format);
        settings.setValue(key, toQString(text));
        settings.sync();
    }
    return readValue(layer, key) == std::string(text);
}

std::string asciiLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

// The table reads and writes settings in the whole stored record: each load
// and save puts the values of its own record in one, and a load takes them back.
template <class Record>
StoredSettings holding(const Record& values) {
    StoredSettings stored;
    static_cast<Record&>(stored) = values;
    return stored;
}

template <class Record>
void takeBack(Record& values, const StoredSettings& stored) {
    values = static_cast<const Record&>(stored);
}

}  // namespace

SettingsLocations SettingsLocations::defaults() {
    SettingsLocations locations;
#ifdef Q_OS_WIN
    locations.machine = {QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Quelvo\\Lajota"),
                         QSettings::NativeFormat};
    locations.user = {QStringLiteral("HKEY_CURRENT_USER\\Software\\Quelvo\\Lajota"),
                      QSettings::NativeFormat};
#else
    const QString organisation = QStringLiteral("Quelvo");
    const QString application = QStringLiteral("Lajota");
    locations.machine = {
        QSettings(QSettings::IniFormat, QSettings::SystemScope, organisation, application)
            .fileName(),
        QSettings::IniFormat};
    locations.user = {
        QSettings(QSettings::IniFormat, QSettings::UserScope, organisation, application).fileName(),
        QSettings::IniFormat};
#endif
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    locations.application = {data.isEmpty() ? QString() : data + "/Quelvo/Lajota/Lajota.ini",
                             QSettings::IniFormat};
    return locations;
}

SettingsLocations SettingsLocations::iniFiles(const QString& machine, const QString& user,
                                              const QString& application) {
    return {{machine, QSettings::IniFormat},
            {user, QSettings::IniFormat},
            {application, QSettings::IniFormat}};
}

SettingsStore::SettingsStore(SettingsLocations locations) : m_locations(std::move(locations)) {}

const SettingsLayer& SettingsStore::layer(SettingsRoot root) const {
    return root == SettingsRoot::Machine ? m_locations.machine : m_locations.user;
}

std::optional<std::string> SettingsStore::queryLayer(SettingsRoot root, SettingsKey key,
                                                     std::string_view name) const {
    const SettingsLayer& where = layer(root);
    if (!layerUsable(where)) return std::nullopt;
    std::optional<std::string> text = readValue(where, layerKey(key, name));
    if (text) text->erase(std::min(text->find('\0'), text->size()));
    return text;
}

std::string SettingsStore::readApplicationArea(SettingsKey key, std::string_view name,
                                               std::string_view defaultText) const {
    const std::optional<std::string> text =
        readValue(m_locations.application, applicationKey(key, name));
    return text && !text->empty() ? *text : std::string(defaultText);
}

std::string SettingsStore::readSetting(SettingsRoot& root, SettingsKey key, std::string_view name,
                                       std::string_view defaultText) const {
    // A boolean default must read as true through textToLogical as well.
    const std::string fallback = asciiLower(defaultText) == "true" ? "1" : std::string(defaultText);
    for (int failures = 0; failures < 2; ++failures) {
        if (failures == 1) root = SettingsRoot::User;
        if (const std::optional<std::string> text = queryLayer(root, key, name)) {
            return text->empty() ? fallback : *text;
        }
    }
    return readApplicationArea(key, name, fallback);
}

std::string SettingsStore::readSetting(SettingsKey key, std::string_view name,
                                       std::string_view defaultText) const {
    SettingsRoot root = SettingsRoot::Machine;
    return readSetting(root, key, name, defaultText);
}

bool SettingsStore::writeSetting(SettingsRoot& root, SettingsKey key, std::string_view name,
                                 std::string_view text) {
    for (int failures = 0; failures < 2; ++failures) {
        if (failures == 1) root = SettingsRoot::User;
        if (layerUsable(layer(root)) && writeValue(layer(root), layerKey(key, name), text)) {
            return true;
        }
        if (readSetting(root, key, name, "") == text) return false;
    }
    writeValue(m_locations.application, applicationKey(key, name), text);
    return readApplicationArea(key, name, "") == text;
}

bool SettingsStore::writeSetting(SettingsKey key, std::string_view name, std::string_view text) {
    SettingsRoot root = SettingsRoot::Machine;
    return writeSetting(root, key, name, text);
}

bool SettingsStore::saveValue(SettingsKey key, std::string_view name, std::string_view text) {
    return writeSetting(key, name, text);
}

void SettingsStore::loadSetting(StoredSettings& values, SettingId id,
                                std::string_view defaultText) const {
    // Each setting loads on its own: one that fails keeps its value, the next still loads.
    try {
        const SettingDef& def = settingDef(id);
        applyStoredText(values, id, readSetting(def.key, def.name, defaultText));
    } catch (const std::exception&) {
    }
}

void SettingsStore::loadPreferences(SettingsValues& values) const {
    StoredSettings loaded = holding(values);
    for (SettingId id :
         {SettingId::Pedrax, SettingId::cpu1, SettingId::cpu2, SettingId::cpu3, SettingId::Veloc,
          SettingId::TocarSom, SettingId::NivelComputador, SettingId::DestacarPecas,
          SettingId::JogoRapido, SettingId::MarcarUltimaPeca, SettingId::PassarAutomaticamente,
          SettingId::PermitirDesfazer, SettingId::Idioma}) {
        loadSetting(loaded, id, settingDef(id).defaultText);
    }
    bringIntoRange(loaded);
    takeBack(values, loaded);
}

void SettingsStore::loadWindowPlace(WindowPlace& place) const {
    StoredSettings loaded = holding(place);
    for (SettingId id : kWindowPlaceWrites) loadSetting(loaded, id, settingDef(id).defaultText);
    bringIntoRange(loaded);
    takeBack(place, loaded);
}

void SettingsStore::loadRules(RuleSettings& rules) const {
    StoredSettings loaded = holding(rules);
    for (SettingId id :
         {SettingId::FecharSoNoNatural, SettingId::SentidoHorario, SettingId::TipoRegra}) {
        loadSetting(loaded, id, settingDef(id).defaultText);
    }
    // The limit's default follows the rule just read, before any range check.
    loadSetting(loaded, SettingId::PontosLimit, defaultPontosLimitText(loaded.TipoRegra));
    for (SettingId id : {SettingId::TipoJogo, SettingId::TipoInicio}) {
        loadSetting(loaded, id, settingDef(id).defaultText);
    }
    bringIntoRange(loaded);
    takeBack(rules, loaded);
}

std::string SettingsStore::readStoredName() const {
    const SettingDef& def = settingDef(SettingId::jog);
    return readSetting(def.key, def.name, def.defaultText);
}

void SettingsStore::readComputerNames(SettingsValues& values) const {
    StoredSettings loaded = holding(values);
    for (SettingId id : {SettingId::cpu1, SettingId::cpu2, SettingId::cpu3}) {
        loadSetting(loaded, id, settingDef(id).defaultText);
    }
    takeBack(values, loaded);
}

bool SettingsStore::canKeepSettings() const {
    return layerUsable(m_locations.machine) || layerUsable(m_locations.user) ||
           layerUsable(m_locations.application);
}

template <class Record, std::size_t N>
void SettingsStore::saveInOrder(const Record& values, const std::array<SettingId, N>& order) {
    const StoredSettings stored = holding(values);
    for (SettingId id : order) {
        const SettingDef& def = settingDef(id);
        saveValue(def.key, def.name, storedText(stored, id));
    }
}

void SettingsStore::saveNewGame(const SettingsValues& values) {
    saveInOrder(values, kNewGameWrites);
}

void SettingsStore::saveRules(const RuleSettings& rules) {
    saveInOrder(rules, kRulesWrites);
}

void SettingsStore::savePreferences(const SettingsValues& values) {
    saveInOrder(values, kPreferencesWrites);
}

void SettingsStore::saveWindowPlace(const WindowPlace& place) {
    saveInOrder(place, kWindowPlaceWrites);
}

}  // namespace lajota
