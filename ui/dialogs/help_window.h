#pragma once

#include <QDialog>
#include <QString>
#include <QUrl>

class QTextBrowser;

namespace lajota::dialogs {

// The help page in a window of the game's own: the page's HTML in a text
// browser, with its links between its own parts, so that it opens on every
// machine and needs no network. The page comes from `path` when that file can
// be read, and otherwise from the copy built into the program. "Fechar",
// Enter and Escape close the window. It is not modal: the game can go on
// beside it.
//
// Object names: "helpText" (the browser), "closeCommand" ("Fechar").
class HelpWindow : public QDialog {
    Q_OBJECT

public:
    explicit HelpWindow(const QString& path, QWidget* parent = nullptr);

    // Where the page shown was read from: the file, or the built-in copy.
    QUrl source() const;
    QTextBrowser* browser() const { return m_browser; }

    // The built-in copy of the page.
    static QUrl builtInPage();

    // Shows the help window of `parent`, made the first time, raised after.
    static HelpWindow* showFor(QWidget* parent, const QString& path);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTextBrowser* m_browser;
};

}  // namespace lajota::dialogs
