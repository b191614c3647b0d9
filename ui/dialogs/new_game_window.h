#pragma once

#include <QDialog>
#include <functional>

#include "engine/settings_values.h"
#include "ui/dialogs/clickable_label.h"

class QLabel;
class QLineEdit;

namespace lajota {

class SettingsStore;

// FrmNovoJogo: the modal window that starts every match. It asks for the
// human's name, summarises the rules in force and offers "Jogar", "Modificar
// regras" and a third command that ends the program ("Sair") or cancels the new
// match ("&Cancelar").
class NewGameWindow : public QDialog {
    Q_OBJECT
public:
    enum class Outcome { Play, Cancel, Quit };

    // Loads the rules (GetConfig) into `settings` and fills the summary.
    NewGameWindow(SettingsValues& settings, SettingsStore& store, bool cancelQuits,
                  QWidget* parent);

    Outcome outcome() const { return m_outcome; }
    // Opens the rules window; when it is unset the command does nothing but
    // refresh the summary.
    void setModifyRulesHandler(std::function<void()> handler) {
        m_modifyRules = std::move(handler);
    }
    // Fills the name box and the rule summary from the settings in memory.
    void ExibirRegras();

    // For tests.
    QLineEdit* nameBox() const { return m_name; }
    QString summaryText() const;
    dialogs::ClickableLabel* playCommand() const { return m_play; }
    dialogs::ClickableLabel* modifyRulesCommand() const { return m_modify; }
    dialogs::ClickableLabel* thirdCommand() const { return m_third; }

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

    SettingsValues& m_settings;
    SettingsStore& m_store;
    bool m_cancelQuits;
    Outcome m_outcome = Outcome::Cancel;
    std::function<void()> m_modifyRules;
    QPixmap m_background;
    bool m_dragArmed = false;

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
};

}  // namespace lajota
