#include "ui/dialogs/wrapping_radio_button.h"

#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>

namespace lajota::dialogs {

WrappingRadioButton::WrappingRadioButton(const QString& caption, QWidget* parent)
    : QRadioButton(parent), m_caption(new QLabel(caption, this)) {
    m_caption->setTextFormat(Qt::PlainText);
    m_caption->setWordWrap(true);
    m_caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Clicks on the caption reach the button underneath.
    m_caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(caption);
    placeCaption();
}

QString WrappingRadioButton::caption() const {
    return m_caption->text();
}

bool WrappingRadioButton::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}

void WrappingRadioButton::resizeEvent(QResizeEvent* event) {
    QRadioButton::resizeEvent(event);
    placeCaption();
}

void WrappingRadioButton::placeCaption() {
    QStyleOptionButton option;
    initStyleOption(&option);
    const int indicator = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, this);
    const int spacing = style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, this);
    const int left = indicator + spacing;
    m_caption->setGeometry(left, 0, qMax(0, width() - left), height());
}

}  // namespace lajota::dialogs
