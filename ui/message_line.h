#pragma once

#include <QString>
#include <QTimer>
#include <functional>
#include <string_view>

namespace lajota {

class TextItem;

// The message line under the table with its shadow: a text shown for a
// while or until hidden, and its blink (TimerMsg, TimerPisca).
class MessageLine {
public:
    // `line` and `shadow` are the scene's, and outlive this line.
    MessageLine(TextItem* line, TextItem* shadow);

    // Shows `text`, hidden after `ms`; with 0 the timer is left alone, so a
    // running one still hides the line.
    void show(std::string_view text, int ms);
    void hide();
    void blink();
    // The line stays as it is: no timer hides it and no blink goes on.
    void holdStill();
    // Called when a text hidden by its timer has faded.
    void setFadedHandler(std::function<void()> handler) { m_faded = std::move(handler); }
    QString text() const;
    // The text shown said again in other words; its timers and its
    // visibility are left alone.
    void retell(const QString& text);
    bool visible() const;

private:
    TextItem* m_line;
    TextItem* m_shadow;
    QTimer m_timerMsg;
    QTimer m_blinkTimer;  // (TimerPisca)
    int m_blinkCount = 0;
    std::function<void()> m_faded;
};

}  // namespace lajota
