#include "ui/dialogs/name_list.h"

#include <QAbstractItemView>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSignalBlocker>

#include "ui/art/pictures.h"
#include "ui/dialogs/bold_font.h"

namespace lajota::dialogs {

namespace {

constexpr int kButtonWidth = 18;
constexpr int kTextIndent = 6;

const QColor kIvory{0xf8, 0xf1, 0xdc};
const QColor kInk{0x2b, 0x1b, 0x0c};
const QColor kEdge{0x3a, 0x22, 0x0e};
const QColor kHoverEdge{0xc8, 0x96, 0x4f};
const QColor kWoodLight{0xbb, 0x87, 0x48};
const QColor kWoodDark{0x7c, 0x4c, 0x22};
const QColor kCream{0xff, 0xf6, 0xe0};

// The open list, in the colours of the field.
constexpr const char* kListStyle = R"(
QAbstractItemView {
    color: #2b1b0c;
    background: #f8f1dc;
    border: 1px solid #3a220e;
    selection-color: #2b1b0c;
    selection-background-color: #e0b970;
    outline: 0px;
}
)";

}  // namespace

NameList::NameList(QWidget* parent) : QComboBox(parent) {
    setFont(arialBold(9));
    setCursor(art::handCursor());
    // The edge lights up under the mouse.
    setAttribute(Qt::WA_Hover);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    view()->setStyleSheet(QString::fromLatin1(kListStyle));
    view()->setTextElideMode(Qt::ElideRight);
}

void NameList::setNames(const QString& first, const QStringList& others) {
    const QSignalBlocker quiet(this);
    clear();
    addItem(first);
    for (const QString& name : others) {
        if (findText(name, Qt::MatchFixedString | Qt::MatchCaseSensitive) < 0) addItem(name);
    }
    setCurrentIndex(0);
}

QStringList NameList::names() const {
    QStringList shown;
    for (int index = 0; index < count(); ++index) shown << itemText(index);
    return shown;
}

void NameList::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF field = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QColor edge = underMouse() || hasFocus() ? kHoverEdge : kEdge;

    QPainterPath outline;
    outline.addRoundedRect(field, 2, 2);
    painter.fillPath(outline, kIvory);

    // The wooden button at the right end, with its arrow.
    const QRectF button(field.right() - kButtonWidth, field.top(), kButtonWidth, field.height());
    QLinearGradient wood(button.topLeft(), button.bottomLeft());
    wood.setColorAt(0.0, kWoodLight);
    wood.setColorAt(1.0, kWoodDark);
    painter.save();
    painter.setClipPath(outline);
    painter.fillRect(button, wood);
    painter.restore();
    painter.setPen(QPen(kEdge, 1));
    painter.drawLine(button.topLeft(), button.bottomLeft());
    const QPointF tip = button.center() + QPointF(0, 2.5);
    const QPointF arrow[] = {tip + QPointF(-4, -5), tip + QPointF(4, -5), tip};
    painter.setPen(Qt::NoPen);
    painter.setBrush(kCream);
    painter.drawPolygon(arrow, 3);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(edge, 1));
    painter.drawPath(outline);

    // The chosen name, cut short with an ellipsis when it is too long.
    const QRect text = rect().adjusted(kTextIndent, 0, -kButtonWidth - kTextIndent, 0);
    painter.setPen(kInk);
    painter.setFont(font());
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(currentText(), Qt::ElideRight, text.width()));
}

}  // namespace lajota::dialogs
