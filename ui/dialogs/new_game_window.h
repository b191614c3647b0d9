#pragma once

#include <QDialog>
#include <QRectF>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/settings_values.h"
#include "ui/dialogs/clickable_label.h"

class QLabel;
class QLineEdit;

namespace lajota {

// What the new-game window shows of a saved match: the four names at the table
// with their scores, and the rules it is played by.
struct SavedMatchSummary {
    std::array<QString, 4> names;
    std::array<int, 4> scores{};
    SettingsValues rules;  // only the rules are read
};

// FrmNovoJogo: the modal window that starts every match. It asks for the
// human's name, summarises the rules in force and offers "Jogar", "Modificar
// regras" and a third command that ends the program ("Sair") or cancels the new
// match ("&Cancelar").
//
// Given a saved match, the window offers it first, above all that: the names
// with their scores (a seat's name and score never parted by a line break),
// its rules in one paragraph, and "Continuar a partida" on a plate of its own,
// the default: Enter and a click resume the match (Resume) and change no
// setting. The window is taller then; the new match keeps its layout below.
class NewGameWindow : public QDialog {
    Q_OBJECT
public:
    enum class Outcome { Play, Cancel, Quit, Resume };
    // What the player chose; the caller applies and stores it.
    struct Choice {
        Outcome outcome = Outcome::Cancel;
        // The name to play under ("Jogador" when the box was left empty);
        // only "Jogar" gives one.
        std::optional<std::string> name;
    };

    // Shows `rules` (only the rules are read) and the stored name in its box.
    NewGameWindow(const SettingsValues& rules, const QString& storedName, bool cancelQuits,
                  QWidget* parent, const std::optional<SavedMatchSummary>& saved = std::nullopt);

    const Choice& choice() const { return m_choice; }
    Outcome outcome() const { return m_choice.outcome; }
    // Opens the rules window and gives the rules to show from then on, or
    // nothing when they did not change; when it is unset the command does
    // nothing but refresh the summary.
    void setModifyRulesHandler(std::function<std::optional<SettingsValues>()> handler) {
        m_modifyRules = std::move(handler);
    }
    // Fills the name box with the stored name and the summary with the rules
    // shown (the old ExibirRegras).
    void fillSummary();

    // For tests.
    QLineEdit* nameBox() const { return m_name; }
    QString summaryText() const;
    dialogs::ClickableLabel* playCommand() const { return m_play; }
    dialogs::ClickableLabel* modifyRulesCommand() const { return m_modify; }
    dialogs::ClickableLabel* thirdCommand() const { return m_third; }
    // Null without a saved match.
    dialogs::ClickableLabel* resumeCommand() const { return m_resume; }
    // The saved match as shown: the names with their scores, then its rules.
    QString savedMatchText() const;
    // Null without a saved match.
    QLabel* savedNamesLabel() const { return m_savedNames; }
    QLabel* savedRulesLabel() const { return m_savedRules; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void play();
    void third();
    void modifyRules();
    void resume();
    void addSavedMatch(const SavedMatchSummary& saved);

    SettingsValues m_rules;
    QString m_storedName;
    bool m_cancelQuits;
    Choice m_choice;
    std::function<std::optional<SettingsValues>()> m_modifyRules;
    QPixmap m_background;
    bool m_dragArmed = false;
    // How far the usual contents stand below their own places: the height of
    // the saved match's part, or 0.
    int m_shiftTwips = 0;
    // The plate under "Continuar a partida", in pixels.
    QRectF m_resumePlate;

    QLineEdit* m_name;
    QLabel* m_gameType;
    QLabel* m_direction;
    QLabel* m_scoring;
    QLabel* m_limit;
    QLabel* m_start;
    QLabel* m_closing;
    dialogs::ClickableLabel* m_modify;
    dialogs::ClickableLabel* m_third;
    dialogs::ClickableLabel* m_play;
    QLabel* m_savedNames = nullptr;
    QLabel* m_savedRules = nullptr;
    dialogs::ClickableLabel* m_resume = nullptr;
};

}  // namespace lajota
