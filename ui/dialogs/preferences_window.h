#pragma once

#include <QDialog>
#include <array>
#include <string>

#include "engine/settings_values.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QScrollBar;

namespace lajota {
class SettingsStore;
}

namespace lajota::dialogs {

// The preferences window ("Opções"): tile style, the four players' names, the
// animation speed and the sound switch. The name boxes start from the names
// shown on the table (`shownNames`), the rest from `values`. "&OK" writes
// names[0..3], Veloc, Pedrax and TocarSom into `values`, emits nameChanged for
// every seat, emits tileStyleChanged when DeslocPintas differs from its value at
// opening, then saves with `store.savePreferences`; "&Cancelar", Escape and the
// close box change nothing and emit nothing. Open it with exec().
//
// Object names: "Option1_0" (Marfim), "Option1_1" (Coloridas), "Image2" (the
// sample), "Text1_0".."Text1_3" (names), "HScroll1" (speed), "Check1" (sound),
// "Command1" (&OK), "Command2" (&Cancelar), "Picture1" (focus sink).
class PreferencesWindow : public QDialog {
    Q_OBJECT

public:
    PreferencesWindow(SettingsValues& values, const std::array<std::string, 4>& shownNames,
                      SettingsStore& store, QWidget* parent = nullptr);

    // After "&OK": whether the tile style (DeslocPintas) changed, so the caller redraws
    // the tiles. False until then and after "&Cancelar".
    bool styleChanged() const { return m_styleChanged; }

    // The scroll bar runs opposite to the speed: the slowest at the left end.
    static int scrollPosition(int veloc);
    static int velocFromPosition(int position);

signals:
    // On "&OK", once for each seat 0..3 with the name as typed (possibly empty), after
    // `values.names` holds it; the caller shows it on the table and gives it to the game.
    void nameChanged(int seat, const QString& name);
    // On "&OK", when the tile style changed; `deslocPintas` is the new offset (0 or 7).
    void tileStyleChanged(int deslocPintas);

private:
    void showSample();
    void confirm();

    SettingsValues& m_values;
    SettingsStore& m_store;
    QButtonGroup* m_style;
    QLabel* m_sample;
    std::array<QLineEdit*, 4> m_names{};
    QScrollBar* m_speed;
    QCheckBox* m_sound;
    QWidget* m_focusSink;
    bool m_styleChanged = false;
};

}  // namespace lajota::dialogs
