#include "tests/ui/text_room.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTextDocument>
#include <algorithm>
#include <functional>

#include "ui/items.h"

namespace lajota::testing {

namespace {

constexpr qreal kTwips = 15;

QString ownerOf(const QWidget& widget) {
    const QString name = widget.objectName().isEmpty() ? QStringLiteral("?") : widget.objectName();
    return QStringLiteral("%1 (%2)").arg(name,
                                         QString::fromLatin1(widget.metaObject()->className()));
}

QString sizeText(QSize size) {
    return QStringLiteral("%1×%2").arg(size.width()).arg(size.height());
}

// Where the ink of `draw` lies, in the coordinates it draws in, drawn without
// clipping as far as `reach` around `room`.
QRect inkOf(const std::function<void(QPainter&)>& draw, const QRect& room) {
    constexpr int kReach = 400;
    const QRect canvas = room.adjusted(-kReach, -kReach, kReach, kReach);
    QImage image(canvas.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.translate(-canvas.topLeft());
        painter.setPen(Qt::black);
        draw(painter);
    }
    // Faint edges of antialiased glyphs do not count.
    constexpr int kInk = 96;
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) < kInk) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {};
    return QRect(QPoint(left, top), QPoint(right, bottom)).translated(canvas.topLeft());
}

class Measure {
public:
    Measure(QWidget& window, QStringList& faults) : m_window(window), m_faults(faults) {}

    // The ink of `draw` (in the widget's coordinates) against `room`.
    void text(const QWidget& widget, const QString& shown, const QRect& room,
              const std::function<void(QPainter&)>& draw, const QString& what = {}) {
        const QString owner = ownerOf(widget) + (what.isEmpty() ? QString() : " " + what);
        const QRect ink = inkOf(draw, room);
        if (ink.isEmpty()) return;
        if (!room.contains(ink)) {
            m_faults << QStringLiteral("%1 «%2»: its ink %3 at %4,%5 leaves its room %6 at %7,%8")
                            .arg(owner, shown, sizeText(ink.size()))
                            .arg(ink.left())
                            .arg(ink.top())
                            .arg(sizeText(room.size()))
                            .arg(room.left())
                            .arg(room.top());
        }
        // Whatever holds the widget cuts what reaches past it.
        QRect inParent = ink;
        for (const QWidget* w = &widget; w != &m_window && w->parentWidget() != nullptr;
             w = w->parentWidget()) {
            inParent.translate(w->pos());
            const QWidget* parent = w->parentWidget();
            if (!parent->rect().contains(inParent)) {
                m_faults << QStringLiteral("%1 «%2»: reaches past %3")
                                .arg(owner, shown, ownerOf(*parent));
                break;
            }
        }
        m_texts.push_back(
            {&widget, owner, shown, QRect(widget.mapTo(&m_window, ink.topLeft()), ink.size())});
    }

    // Plain text drawn in `room` as the widget draws it, and as far past it as it goes.
    void plain(const QWidget& widget, const QString& shown, const QRect& room, int flags,
               const QString& what = {}) {
        text(
            widget, shown, room,
            [&](QPainter& p) {
                p.setFont(widget.font());
                p.drawText(room, flags | Qt::TextDontClip, shown);
            },
            what);
    }

    void label(const QLabel& label) {
        if (label.text().isEmpty()) return;
        const int margin = label.margin();
        const QRect room = label.contentsRect().adjusted(margin, margin, -margin, -margin);
        const bool rich = label.textFormat() == Qt::RichText ||
                          (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
        if (!rich) {
            int flags = static_cast<int>(label.alignment());
            if (label.wordWrap()) flags |= Qt::TextWordWrap;
            flags |= label.buddy() != nullptr ? Qt::TextShowMnemonic : 0;
            plain(label, label.text(), room, flags);
            return;
        }
        text(label, label.text(), room, [&](QPainter& p) {
            QTextDocument document;
            document.setDefaultFont(label.font());
            document.setDocumentMargin(0);
            document.setHtml(label.text());
            if (label.wordWrap()) document.setTextWidth(room.width());
            const QSize size(qCeil(document.idealWidth()), qCeil(document.size().height()));
            const QRect at =
                QStyle::alignedRect(label.layoutDirection(), label.alignment(), size, room);
            p.translate(at.topLeft());
            document.drawContents(&p);
        });
    }

    void button(const QAbstractButton& button) {
        if (button.text().isEmpty()) return;
        QStyleOptionButton option;
        option.initFrom(&button);
        option.text = button.text();
        option.icon = button.icon();
        option.iconSize = button.iconSize();
        const QStyle& style = *button.style();
        const int flags = Qt::TextShowMnemonic | Qt::AlignVCenter;
        if (qobject_cast<const QCheckBox*>(&button) != nullptr) {
            const QRect room = style.subElementRect(QStyle::SE_CheckBoxContents, &option, &button);
            plain(button, button.text(), room, flags | Qt::AlignLeft);
        } else if (qobject_cast<const QRadioButton*>(&button) != nullptr) {
            const QRect room =
                style.subElementRect(QStyle::SE_RadioButtonContents, &option, &button);
            plain(button, button.text(), room, flags | Qt::AlignLeft);
        } else {
            QRect room = style.subElementRect(QStyle::SE_PushButtonContents, &option, &button);
            const int margin = style.pixelMetric(QStyle::PM_ButtonMargin, &option, &button);
            room.adjust(margin / 2, 0, -(margin - margin / 2), 0);
            if (!button.icon().isNull()) room.adjust(button.iconSize().width() + 4, 0, 0, 0);
            plain(button, button.text(), room, flags | Qt::AlignHCenter);
        }
    }

    void groupBox(const QGroupBox& box) {
        if (box.title().isEmpty()) return;
        QStyleOptionGroupBox option;
        option.initFrom(&box);
        option.text = box.title();
        option.textAlignment = box.alignment();
        option.lineWidth = 1;
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (box.isCheckable()) option.subControls |= QStyle::SC_GroupBoxCheckBox;
        const QRect label = box.style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                        QStyle::SC_GroupBoxLabel, &box);
        // The title is drawn where the style puts it; it has the box, less its
        // frame on either side.
        const int frame = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box);
        const QRect room = box.rect().adjusted(frame, 0, -frame, 0);
        text(
            box, box.title(), room,
            [&](QPainter& p) {
                p.setFont(box.font());
                p.drawText(
                    label,
                    Qt::TextShowMnemonic | Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
                    box.title());
            },
            QStringLiteral("title"));
    }

    void tabs(const QTabBar& bar) {
        const int space = bar.style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, &bar);
        for (int i = 0; i < bar.count(); ++i) {
            const QRect room = bar.tabRect(i).adjusted(space / 2, 0, -space / 2, 0);
            plain(bar, bar.tabText(i), room, Qt::TextShowMnemonic | Qt::AlignCenter,
                  QStringLiteral("tab %1").arg(i));
        }
    }

    void comboBox(const QComboBox& box) {
        QStyleOptionComboBox option;
        option.initFrom(&box);
        option.editable = box.isEditable();
        option.frame = box.hasFrame();
        const QRect field = box.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                        QStyle::SC_ComboBoxEditField, &box);
        // Only the chosen item is drawn, but any of them may be chosen.
        for (int i = 0; i < box.count(); ++i) {
            if (i == box.currentIndex()) {
                plain(box, box.itemText(i), field, Qt::AlignLeft | Qt::AlignVCenter,
                      QStringLiteral("item %1").arg(i));
                continue;
            }
            QStringList unused;
            Measure alone(m_window, unused);
            alone.plain(box, box.itemText(i), field, Qt::AlignLeft | Qt::AlignVCenter);
            for (const QString& fault : unused)
                m_faults << fault + QStringLiteral(" (item %1, when chosen)").arg(i);
        }
    }

    std::vector<ShownText> texts() { return std::move(m_texts); }

private:
    QWidget& m_window;
    QStringList& m_faults;
    std::vector<ShownText> m_texts;
};

}  // namespace

std::vector<ShownText> measureTexts(QWidget& window, QStringList& faults) {
    Measure measure(window, faults);
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (const QWidget* widget : widgets) {
        if (widget != &window && !widget->isVisibleTo(&window)) continue;
        if (widget->isWindow() && widget != &window) continue;
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            if (label->pixmap().isNull()) measure.label(*label);
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            measure.button(*button);
        } else if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
            measure.groupBox(*box);
        } else if (const auto* bar = qobject_cast<const QTabBar*>(widget)) {
            measure.tabs(*bar);
        } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            measure.comboBox(*combo);
        }
    }
    return measure.texts();
}

QStringList overlappingTexts(const std::vector<ShownText>& texts) {
    QStringList faults;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const ShownText& a = texts[i];
            const ShownText& b = texts[j];
            if (a.text == b.text || !a.ink.intersects(b.ink)) continue;
            faults
                << QStringLiteral("%1 «%2» overlaps %3 «%4»").arg(a.owner, a.text, b.owner, b.text);
        }
    }
    return faults;
}

QStringList paintedTextFaults(const QGraphicsScene& scene) {
    struct Painted {
        QString text;
        QRectF ink;  // twips
    };
    QStringList faults;
    std::vector<Painted> painted;
    for (const QGraphicsItem* item : scene.items()) {
        const auto* label = dynamic_cast<const TextItem*>(item);
        if (label == nullptr || !label->isVisible() || label->text().isEmpty()) continue;
        QFont font = label->font();
        font.setPointSizeF(label->drawnPointSize());
        const QFontMetricsF metrics(font);
        // As TextItem draws it: in the box's pixels, wrapped at its width.
        const QRectF box(QPointF(0, 0), label->boundingRect().size() / kTwips);
        const int flags = static_cast<int>(label->alignment()) | Qt::TextWordWrap;
        const QRectF needed =
            metrics.boundingRect(QRectF(0, 0, box.width(), 1e6), flags, label->text());
        const QRectF at = metrics.boundingRect(box, flags, label->text());
        // Each wrapped line must also hold its longest word.
        qreal widest = 0;
        for (const QString& word : label->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
            widest = std::max(widest, metrics.horizontalAdvance(word));
        if (needed.height() > box.height() + 0.5 || widest > box.width() + 0.5) {
            faults << QStringLiteral("painted «%1»: needs %2×%3 px, has %4×%5")
                          .arg(label->text())
                          .arg(std::max(needed.width(), widest), 0, 'f', 1)
                          .arg(needed.height(), 0, 'f', 1)
                          .arg(box.width(), 0, 'f', 1)
                          .arg(box.height(), 0, 'f', 1);
        }
        painted.push_back(
            {label->text(), QRectF(label->scenePos() + at.topLeft() * kTwips, at.size() * kTwips)});
    }
    for (std::size_t i = 0; i < painted.size(); ++i) {
        for (std::size_t j = i + 1; j < painted.size(); ++j) {
            if (painted[i].text == painted[j].text) continue;
            if (painted[i].ink.intersects(painted[j].ink))
                faults << QStringLiteral("painted «%1» overlaps «%2»")
                              .arg(painted[i].text, painted[j].text);
        }
    }
    return faults;
}

}  // namespace lajota::testing
