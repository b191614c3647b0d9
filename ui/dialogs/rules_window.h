#pragma once

#include <QDialog>
#include <array>
#include <optional>

#include "engine/settings_values.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;

namespace lajota::dialogs {

// The rules window ("Definição das Regras"): edits the six rule settings of a
// copy of `current`, shown on opening. "&OK" makes chosen() hold the chosen
// values; "&Cancelar", Escape and the close box leave it empty. The window
// changes nothing and saves nothing: the caller applies and stores what was
// chosen. Open it with exec().
//
// Controls carry object names after their roles, for tests and tools:
// option groups "Option1_1"/"Option1_2" (game type), "Option2_1"/"Option2_2"
// (scoring rule), "Option3_1".."Option3_3" (who opens), "Option4_0"/"Option4_1"
// (direction); the rule 1 captions "Label1_0".."Label1_2" and the rule 2
// caption "Label2"; the limit boxes "Text2" (rule 1) and "Text3" (rule 2) with
// their arrows "Command3_0"/"Command3_1" and "Command4_0"/"Command4_1"; the
// rule groups' captions "Label4", "Label5", "Label3", "Label6"; the check box
// "Check1"; "Command1" (&OK), "Command2" (&Cancelar); the focus sink "Picture1".
class RulesWindow : public QDialog {
    Q_OBJECT

public:
    explicit RulesWindow(const SettingsValues& current, QWidget* parent = nullptr);

    // After "&OK": `current` with TipoJogo, TipoRegra, TipoInicio, PontosLimit,
    // SentidoHorario and FecharSoNoNatural as chosen; every other field as it was.
    // Empty until then and after the window is closed any other way.
    std::optional<SettingsValues> chosen() const { return m_chosen; }

    // Ends the window; any ending but "&OK" leaves chosen() empty.
    void done(int result) override;

private:
    // Shows the group of the selected scoring rule and refills both limit boxes
    // from the current limit.
    void showRule(int rule);
    // One arrow click: moves the box's number by `step` within [lowest, highest].
    void stepLimit(QLineEdit* box, int step, int lowest, int highest);
    void confirm();

    const SettingsValues m_current;
    std::optional<SettingsValues> m_chosen;
    QButtonGroup* m_gameType;
    QButtonGroup* m_rule;
    QButtonGroup* m_start;
    QButtonGroup* m_direction;
    QCheckBox* m_closeOnlyNatural;
    QLineEdit* m_limitRule1;
    QLineEdit* m_limitRule2;
    QWidget* m_focusSink;
    std::array<QWidget*, 5> m_rule1Group{};
    std::array<QWidget*, 5> m_rule2Group{};
};

}  // namespace lajota::dialogs
