#include "ui/dialogs/splash_window.h"

#include <QLabel>
#include <QPainter>
#include <QTimer>

#include "ui/art/pictures.h"
#include "ui/dialogs/centre_on_screen.h"

namespace lajota::dialogs {

namespace {

constexpr QSize kTitleSize{420, 260};

}  // namespace

std::string versionLine(int major, int minor, int revision) {
    std::string line = "v ";
    line += std::to_string(major);
    line += '.';
    line += std::to_string(minor);
    if (revision > 0) {
        line += '.';
        line += std::to_string(revision);
    }
    return line;
}

SplashWindow::SplashWindow(int major, int minor, int revision, QWidget* parent)
    // A plain frameless dialog rather than a splash-screen window: showing one of
    // those runs pending events at once, which could fire the closing timer
    // before the modal loop of exec() starts and leave that loop waiting.
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_closeTimer(new QTimer(this)) {
    setModal(true);
    setFixedSize(kTitleSize);
    setWindowTitle(QStringLiteral("Lajota"));

    auto* version = new QLabel(QString::fromStdString(versionLine(major, minor, revision)), this);
    version->setObjectName(QStringLiteral("Label3"));
    version->setTextFormat(Qt::PlainText);
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setPointSize(9);
    version->setFont(font);
    QPalette palette = version->palette();
    palette.setColor(QPalette::WindowText, QColor(0xf2, 0xd8, 0x9a));
    version->setPalette(palette);
    version->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    version->setGeometry(width() - 130, height() - 30, 116, 20);

    m_closeTimer->setSingleShot(true);
    connect(m_closeTimer, &QTimer::timeout, this, &QDialog::accept);

    centreOnScreen(this);
}

void SplashWindow::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    if (m_title.isNull() || !qFuzzyCompare(m_title.devicePixelRatio(), devicePixelRatioF()))
        m_title = art::splashTitle(devicePixelRatioF());
    painter.drawPixmap(rect(), m_title);
}

void SplashWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    m_closeTimer->start(m_duration);
}

}  // namespace lajota::dialogs
