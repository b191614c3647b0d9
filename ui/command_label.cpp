#include "ui/command_label.h"

#include "engine/layout.h"

namespace lajota {

namespace {
QRect pixels(QRect twips) {
    constexpr int k = layout::kTwipsPerPixel;
    return {twips.x() / k, twips.y() / k, twips.width() / k, twips.height() / k};
}
}  // namespace

CommandLabel* makeCommandLabel(const QString& text, QRect twips, QWidget* parent) {
    auto* label = new CommandLabel(text, parent);
    label->setGeometry(pixels(twips));
    return label;
}

QLabel* makeLabel(const QString& text, QRect twips, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(pixels(twips));
    return label;
}

}  // namespace lajota
