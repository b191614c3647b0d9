#pragma once

#include <QDialog>
#include <array>
#include <optional>
#include <string>

#include "engine/settings_values.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QScrollBar;

namespace lajota::dialogs {

// The preferences window ("Opções"): tile style, the four players' names, the
// animation speed and the sound switch. It edits a copy of `current`: the name
// boxes start from the names shown on the table (`shownNames`), the rest from
// `current`. "&OK" makes chosen() hold the chosen values; "&Cancelar", Escape
// and the close box leave it empty. The window changes nothing and saves
// nothing: the caller applies and stores what was chosen. Open it with exec().
//
// Below the three frames of old stand the "Mesa" frame, with one row per check
// box ("Tocar som" first), and the "Computador" frame with the level; "&OK"
// and the "Idioma" frame; "&OK" and "&Cancelar" stand at the bottom, below every frame.
//
// Object names: "Option1_0" (Marfim), "Option1_1" (Coloridas), "Image2" (the
// sample), "Text1_0".."Text1_3" (names), "HScroll1" (speed), "FrameMesa" with
// "Check1" (sound), "CheckDestacar", "CheckRapido", "CheckUltima" (Marcar a última
// peça) and "CheckPassar" (Passar automaticamente), "FrameComputador" with
// "OptionNivel_1".."OptionNivel_3", "FrameIdioma" with "ComboIdioma" (the
// language: Automático, Português, English, Español), "Command1" (&OK), "Command2" (&Cancelar),
// "Picture1" (focus sink).
class PreferencesWindow : public QDialog {
    Q_OBJECT

public:
    PreferencesWindow(const SettingsValues& current, const std::array<std::string, 4>& shownNames,
                      QWidget* parent = nullptr);

    // After "&OK": `current` with names[0..3] as typed (possibly empty), Veloc,
    // Pedrax, TocarSom, the table's options, the level and Idioma as chosen;
    // every other field as it was. Empty until
    // then and after the window is closed any other way.
    std::optional<SettingsValues> chosen() const { return m_chosen; }
    // After "&OK": whether the tile style (pipHalfOffset) differs from `current`'s.
    // False whenever chosen() is empty.
    bool styleChanged() const {
        return m_chosen.has_value() && m_chosen->pipHalfOffset() != m_current.pipHalfOffset();
    }

    // The scroll bar runs opposite to the speed: the slowest at the left end.
    static int scrollPosition(int veloc);
    static int velocFromPosition(int position);

    // Ends the window; any ending but "&OK" leaves chosen() empty.
    void done(int result) override;

private:
    void showSample();
    void confirm();

    const SettingsValues m_current;
    std::optional<SettingsValues> m_chosen;
    QButtonGroup* m_style;
    QButtonGroup* m_level;
    QLabel* m_sample;
    std::array<QLineEdit*, 4> m_names{};
    QScrollBar* m_speed;
    QCheckBox* m_sound;
    QCheckBox* m_highlight = nullptr;
    QCheckBox* m_fastPace = nullptr;
    QCheckBox* m_markLast = nullptr;
    QCheckBox* m_autoPass = nullptr;
    QComboBox* m_language = nullptr;
    QWidget* m_focusSink;
};

}  // namespace lajota::dialogs
