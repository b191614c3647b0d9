#include "ui/dialogs/help_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ui/dialogs/centre_over_parent.h"
#include "ui/dialogs/closing_keys.h"
#include "ui/dialogs/help_pages.h"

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
    return builtInHelpPage(QStringLiteral("pt"));
}

HelpWindow::HelpWindow(const QString& path, QWidget* parent, LanguageSource language)
    : QDialog(parent),
      m_path(path),
      m_language(std::move(language)),
      m_browser(new QTextBrowser(this)),
      m_close(new QPushButton(this)) {
    registerHelpResources();
    setSizeGripEnabled(true);

    m_browser->setObjectName(QStringLiteral("helpText"));
    // The page's links lead to its own parts; nothing is opened outside.
    m_browser->setOpenExternalLinks(false);
    m_browser->setOpenLinks(true);
    showPage(languageInForce());

    m_close->setObjectName(QStringLiteral("closeCommand"));
    m_close->setDefault(true);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    retranslate();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_browser);
    layout->addWidget(m_close, 0, Qt::AlignRight);

    resize(sizeFor(this));
    centreOverParent(this);
}

QString HelpWindow::languageInForce() const {
    return m_language ? m_language() : QStringLiteral("pt");
}

void HelpWindow::showPage(const QString& languageCode) {
    m_languageCode = languageCode;
    const QString name = helpPageName(languageCode);
    // The pages are installed together: each language's file lies beside the
    // Portuguese one.
    const QFileInfo file(m_path.isEmpty() ? QString() : QFileInfo(m_path).dir().filePath(name));
    m_browser->setSource(!m_path.isEmpty() && file.isFile() && file.isReadable()
                             ? QUrl::fromLocalFile(file.absoluteFilePath())
                             : builtInHelpPage(languageCode),
                         QTextDocument::HtmlResource);
}

void HelpWindow::retranslate() {
    setWindowTitle(QCoreApplication::translate("HelpWindow", "Lajota — Ajuda"));
    m_close->setText(QCoreApplication::translate("HelpWindow", "Fechar"));
}

void HelpWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        const QString code = languageInForce();
        if (code != m_languageCode) showPage(code);
    }
    QDialog::changeEvent(event);
}

QUrl HelpWindow::source() const {
    return m_browser->source();
}

HelpWindow* HelpWindow::showFor(QWidget* parent, const QString& path, LanguageSource language) {
    auto* window = parent != nullptr
                       ? parent->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly)
                       : nullptr;
    if (window == nullptr) {
        window = new HelpWindow(path, parent, std::move(language));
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
