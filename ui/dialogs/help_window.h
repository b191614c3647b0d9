#pragma once

#include <QDialog>
#include <QString>
#include <QUrl>
#include <functional>

class QPushButton;
class QTextBrowser;

namespace lajota::dialogs {

// The help page in a window of the game's own: the page's HTML in a text
// browser, with its links between its own parts, so that it opens on every
// machine and needs no network. `path` is the Portuguese page's file; the page
// of the language in force ("pt", "en" or "es", told by `language`, Portuguese
// when none tells) is the file of that language beside it when it can be
// read, and otherwise the copy built into the program. When the language
// changes, the window shows the page of the new one. "Fechar", Enter and
// Escape close the window. It is not modal: the game can go on beside it.
//
// Object names: "helpText" (the browser), "closeCommand" ("Fechar").
class HelpWindow : public QDialog {
    Q_OBJECT

public:
    // The code of the language in force: "pt", "en" or "es".
    using LanguageSource = std::function<QString()>;

    explicit HelpWindow(const QString& path, QWidget* parent = nullptr,
                        LanguageSource language = {});

    // Where the page shown was read from: the file, or the built-in copy.
    QUrl source() const;
    QTextBrowser* browser() const { return m_browser; }

    // The built-in copy of the Portuguese page.
    static QUrl builtInPage();

    // Shows the help window of `parent`, made the first time, raised after.
    static HelpWindow* showFor(QWidget* parent, const QString& path, LanguageSource language = {});

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString languageInForce() const;
    void showPage(const QString& languageCode);
    void retranslate();

    QString m_path;
    LanguageSource m_language;
    QString m_languageCode;
    QTextBrowser* m_browser;
    QPushButton* m_close;
};

}  // namespace lajota::dialogs
