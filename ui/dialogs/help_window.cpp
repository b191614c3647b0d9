#include "ui/dialogs/help_window.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ui/dialogs/centre_over_parent.h"
#include "ui/dialogs/closing_keys.h"

// The built-in copy of the page lives in the library's resources, which a
// static library must register itself, outside any namespace.
static void registerHelpResources() {
    Q_INIT_RESOURCE(help_page);
}

namespace lajota::dialogs {

namespace {

// The window's size on a screen that has room for it; a smaller screen gets
// most of its height and width.
constexpr QSize kPreferredSize{720, 560};
constexpr qreal kMostOfTheScreen = 0.9;

QSize sizeFor(const QWidget* window) {
    const QScreen* screen =
        window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return kPreferredSize;
    const QSize room = screen->availableGeometry().size() * kMostOfTheScreen;
    return kPreferredSize.boundedTo(room);
}

}  // namespace

QUrl HelpWindow::builtInPage() {
    return QUrl(QStringLiteral("qrc:/lajota/help/ajuda.html"));
}

HelpWindow::HelpWindow(const QString& path, QWidget* parent)
    : QDialog(parent), m_browser(new QTextBrowser(this)) {
    registerHelpResources();
    setWindowTitle(QCoreApplication::translate("HelpWindow", "Lajota — Ajuda"));
    setSizeGripEnabled(true);

    m_browser->setObjectName(QStringLiteral("helpText"));
    // The page's links lead to its own parts; nothing is opened outside.
    m_browser->setOpenExternalLinks(false);
    m_browser->setOpenLinks(true);
    const QFileInfo file(path);
    m_browser->setSource(!path.isEmpty() && file.isFile() && file.isReadable()
                             ? QUrl::fromLocalFile(file.absoluteFilePath())
                             : builtInPage(),
                         QTextDocument::HtmlResource);

    auto* close = new QPushButton(QCoreApplication::translate("HelpWindow", "Fechar"), this);
    close->setObjectName(QStringLiteral("closeCommand"));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_browser);
    layout->addWidget(close, 0, Qt::AlignRight);

    resize(sizeFor(this));
    centreOverParent(this);
}

QUrl HelpWindow::source() const {
    return m_browser->source();
}

HelpWindow* HelpWindow::showFor(QWidget* parent, const QString& path) {
    auto* window = parent != nullptr
                       ? parent->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly)
                       : nullptr;
    if (window == nullptr) {
        window = new HelpWindow(path, parent);
        // Without a parent to own it, the window owns itself until closed.
        if (parent == nullptr) window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
    // A link with the keyboard focus takes Enter itself in the browser.
    if (!isClosingKey(event)) {
        QDialog::keyPressEvent(event);
        return;
    }
    event->accept();
    accept();
}

}  // namespace lajota::dialogs
