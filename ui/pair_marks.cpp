#include "ui/pair_marks.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QPainter>
#include <algorithm>

#include "engine/layout.h"
#include "ui/dialogs/window_font.h"

namespace lajota {

namespace {

constexpr qreal kPixel = layout::kTwipsPerPixel;
constexpr qreal kPad = 3 * kPixel;  // around the chip's text
constexpr qreal kGap = 2 * kPixel;  // between a name and its chip
// The inner edge of the window's border at the right, in twips.
constexpr qreal kWindowRightEdge = 11955;

const QColor kHumansPair(70, 150, 240);
const QColor kComputersPair(220, 100, 60);

}  // namespace

// A rounded chip in the pair's colour with white text.
class PairChip : public QGraphicsItem {
public:
    PairChip() : m_font(windowFont(QStringLiteral("Arial"), 7, true)) {}

    void set(const QString& text, QColor colour) {
        prepareGeometryChange();
        m_text = text;
        m_colour = colour;
        const QFontMetricsF metrics(m_font);
        m_size = QSizeF(metrics.horizontalAdvance(m_text) * kPixel + 2 * kPad,
                        metrics.height() * kPixel + kPad);
        update();
    }
    const QString& text() const { return m_text; }
    QSizeF size() const { return m_size; }

    QRectF boundingRect() const override { return {QPointF(0, 0), m_size}; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(m_colour.darker(160), kPixel));
        painter->setBrush(m_colour);
        painter->drawRoundedRect(
            boundingRect().adjusted(kPixel / 2, kPixel / 2, -kPixel / 2, -kPixel / 2), 4 * kPixel,
            4 * kPixel);
        painter->scale(kPixel, kPixel);
        painter->setFont(m_font);
        painter->setPen(Qt::white);
        const QRectF box(0, 0, m_size.width() / kPixel, m_size.height() / kPixel);
        painter->drawText(box, Qt::AlignCenter, m_text);
        painter->restore();
    }

private:
    QFont m_font;
    QString m_text;
    QColor m_colour;
    QSizeF m_size;
};

PairMarks::PairMarks(QGraphicsScene& scene) {
    for (PairChip*& chip : m_chips) {
        chip = new PairChip;
        scene.addItem(chip);
        chip->setZValue(2);
        chip->hide();
    }
}

QColor PairMarks::pairColour(int seat) {
    return seat % 2 == 0 ? kHumansPair : kComputersPair;
}

int PairMarks::pairPoints(const Scores& scores, int seat) {
    const auto at = [&](int s) { return scores[static_cast<std::size_t>(s)]; };
    return std::max(at(seat), at((seat + 2) % 4));
}

QString PairMarks::chipText(int seat) const {
    return seat >= 0 && seat < 4 && m_shown ? m_chips[static_cast<std::size_t>(seat)]->text()
                                            : QString();
}

QRectF PairMarks::chipArea(int seat) const {
    return seat >= 0 && seat < 4 && m_shown
               ? m_chips[static_cast<std::size_t>(seat)]->sceneBoundingRect()
               : QRectF();
}

void PairMarks::update(bool pairs, const std::array<QRectF, 4>& names,
                       const std::array<QRectF, 4>& scoreAreas, const Scores& scores) {
    m_shown = pairs;
    for (int seat = 0; seat < 4; ++seat) {
        PairChip* chip = m_chips[static_cast<std::size_t>(seat)];
        chip->setVisible(pairs);
        if (!pairs) continue;
        chip->set(
            QCoreApplication::translate("PairMarks", "Dupla: %1 pts").arg(pairPoints(scores, seat)),
            pairColour(seat));
        const QRectF name = names[static_cast<std::size_t>(seat)];
        const QRectF score = scoreAreas[static_cast<std::size_t>(seat)];
        const QSizeF size = chip->size();
        const qreal besideName = name.center().y() - size.height() / 2;
        // Where there is room beside the name and its score: left of the
        // human's name, right of the top seat's, above the left seat's score
        // and below the right seat's, clear of the hands.
        switch (seat) {
            case 0:
                chip->setPos(name.left() - kGap - size.width(), besideName);
                break;
            case 1:
                chip->setPos(score.left(), score.top() - kGap - size.height());
                break;
            case 2:
                chip->setPos(name.right() + kGap, besideName);
                break;
            default:
                // Against the window's right edge, clear of the table's frame.
                chip->setPos(kWindowRightEdge - size.width(), score.bottom() + kGap);
                break;
        }
    }
}

}  // namespace lajota
