#include "ui/message_line.h"

#include "engine/timing.h"
#include "ui/dialogs/text_forms.h"
#include "ui/items.h"

namespace lajota {

MessageLine::MessageLine(TextItem* line, TextItem* shadow) : m_line(line), m_shadow(shadow) {
    // TimerMsg runs from the start, so its first tick clears the line once.
    m_timerMsg.setInterval(timing::kMessageTimerAtLoadMs);
    QObject::connect(&m_timerMsg, &QTimer::timeout, &m_timerMsg, [this] {
        m_line->hide();
        m_shadow->hide();
        m_line->setText({});
        m_shadow->setText({});
        m_timerMsg.stop();
        if (m_faded) m_faded();
    });
    m_timerMsg.start();
    m_blinkTimer.setInterval(timing::kBlinkTickMs);
    QObject::connect(&m_blinkTimer, &QTimer::timeout, &m_blinkTimer, [this] {
        ++m_blinkCount;
        m_line->setVisible(!m_line->isVisible());
        m_shadow->setVisible(!m_shadow->isVisible());
        if (m_blinkCount >= timing::kBlinkTicks) {
            m_blinkTimer.stop();
            m_blinkCount = 0;
            m_line->show();
            m_shadow->show();
        }
    });
}

void MessageLine::show(std::string_view text, int ms) {
    const QString shown = displayText(text);
    m_line->setText(shown);
    m_shadow->setText(shown);
    m_line->show();
    m_shadow->show();
    if (ms > 0) {
        m_timerMsg.setInterval(ms);
        m_timerMsg.start();
    }
}

void MessageLine::hide() {
    m_line->hide();
    m_shadow->hide();
    m_line->setText({});
    m_shadow->setText({});
    m_timerMsg.stop();
}

void MessageLine::blink() {
    m_blinkTimer.start();
}

void MessageLine::holdStill() {
    m_timerMsg.stop();
    m_blinkTimer.stop();
    m_blinkCount = 0;
}

QString MessageLine::text() const {
    return m_line->text();
}

void MessageLine::retell(const QString& text) {
    m_line->setText(text);
    m_shadow->setText(text);
}

bool MessageLine::visible() const {
    return m_line->isVisible();
}

}  // namespace lajota
