#include "ui/dialogs/table_theme.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace lajota::dialogs {

namespace {

constexpr const char* kStyleSheet = R"(
* {
    font-family: "Arial";
    font-size: 8pt;
}
QDialog {
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #24603a, stop: 1 #163d24);
}
QGroupBox {
    border: 1px solid #a8773f;
    border-radius: 4px;
    margin-top: 6px;
    background: rgba(0, 0, 0, 45);
}
QGroupBox::title {
    subcontrol-origin: margin;
    subcontrol-position: top left;
    left: 7px;
    padding: 0px 3px;
    color: #f2d89a;
}
QLabel, QRadioButton, QCheckBox {
    color: #f4ecd6;
}
QRadioButton::indicator, QCheckBox::indicator {
    width: 11px;
    height: 11px;
    border: 1px solid #3a220e;
    background: #f8f1dc;
}
QRadioButton::indicator {
    border-radius: 6px;
}
QCheckBox::indicator {
    border-radius: 2px;
}
QRadioButton::indicator:checked {
    background: qradialgradient(cx: 0.5, cy: 0.5, radius: 0.5, fx: 0.5, fy: 0.5,
                                stop: 0 #2b1b0c, stop: 0.5 #2b1b0c, stop: 0.62 #f8f1dc,
                                stop: 1 #f8f1dc);
}
QCheckBox::indicator:checked {
    width: 7px;
    height: 7px;
    background: #2b1b0c;
    border: 3px solid #f8f1dc;
}
QRadioButton::indicator:hover, QCheckBox::indicator:hover {
    border-color: #c8964f;
}
QPushButton {
    color: #fff6e0;
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #bb8748, stop: 1 #7c4c22);
    border: 1px solid #3a220e;
    border-radius: 3px;
    padding: 0px;
}
QPushButton:hover {
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #cc9757, stop: 1 #8a5629);
}
QPushButton:pressed {
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #6f421c, stop: 1 #8f5d2c);
}
QPushButton:focus, QPushButton:default {
    border: 1px solid #f2d89a;
}
QLineEdit {
    color: #2b1b0c;
    background: #f8f1dc;
    border: 1px solid #3a220e;
    border-radius: 2px;
    padding: 0px 2px;
    selection-color: #2b1b0c;
    selection-background-color: #e0b970;
}
QLineEdit:read-only {
    background: #ece2c6;
}
)";

}  // namespace

void applyTableTheme(QWidget* window) {
    QPalette palette = window->palette();
    const QColor felt(0x1d, 0x4c, 0x2e);
    const QColor cream(0xf4, 0xec, 0xd6);
    const QColor wood(0x9a, 0x67, 0x33);
    const QColor ivory(0xf8, 0xf1, 0xdc);
    palette.setColor(QPalette::Window, felt);
    palette.setColor(QPalette::WindowText, cream);
    palette.setColor(QPalette::Button, wood);
    palette.setColor(QPalette::ButtonText, QColor(0xff, 0xf6, 0xe0));
    palette.setColor(QPalette::Base, ivory);
    palette.setColor(QPalette::AlternateBase, QColor(0xec, 0xe2, 0xc6));
    palette.setColor(QPalette::Text, QColor(0x2b, 0x1b, 0x0c));
    palette.setColor(QPalette::Highlight, QColor(0xe0, 0xb9, 0x70));
    palette.setColor(QPalette::HighlightedText, QColor(0x2b, 0x1b, 0x0c));
    palette.setColor(QPalette::Light, QColor(0xcc, 0x97, 0x57));
    palette.setColor(QPalette::Midlight, QColor(0xb0, 0x7a, 0x41));
    palette.setColor(QPalette::Mid, QColor(0x6f, 0x42, 0x1c));
    palette.setColor(QPalette::Dark, QColor(0x4a, 0x2c, 0x14));
    palette.setColor(QPalette::Shadow, QColor(0x1a, 0x10, 0x06));
    window->setPalette(palette);
    window->setAutoFillBackground(true);

    window->setStyleSheet(QString::fromLatin1(kStyleSheet));
}

}  // namespace lajota::dialogs
