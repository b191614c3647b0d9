// The translations built into the program are those of translations/*.ts, and
// the switch puts them, and Qt's own, in force and out of it.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QXmlStreamReader>
#include <vector>

#include "ui/language/language_switch.h"

namespace lajota {
namespace {

struct Entry {
    QString context;
    QByteArray source;
    QString translation;
};

std::vector<Entry> entriesOf(const QString& language) {
    QFile file(QStringLiteral(LAJOTA_TRANSLATIONS_DIR "/lajota_%1.ts").arg(language));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    std::vector<Entry> entries;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"source") {
            entries.push_back({context, xml.readElementText().toUtf8(), {}});
        } else if (xml.name() == u"translation" && !entries.empty()) {
            entries.back().translation = xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return entries;
}

QString translated(const Entry& entry) {
    return QCoreApplication::translate(entry.context.toUtf8().constData(),
                                       entry.source.constData());
}

TEST(BuiltTranslations, EnglishSaysEveryTextAsItsFileDoes) {
    const std::vector<Entry> entries = entriesOf(QStringLiteral("en"));
    ASSERT_GT(entries.size(), 100U);
    LanguageSwitch language;
    language.apply(Language::English);
    EXPECT_EQ(language.code(), u"en");
    int differing = 0;
    for (const Entry& entry : entries) {
        EXPECT_FALSE(entry.translation.isEmpty()) << entry.source.constData();
        EXPECT_EQ(translated(entry).toStdString(), entry.translation.toStdString())
            << entry.context.toStdString() << ": " << entry.source.constData();
        differing += translated(entry) != QString::fromUtf8(entry.source) ? 1 : 0;
    }
    // Most texts read differently in English: the translator is in force.
    EXPECT_GT(differing, static_cast<int>(entries.size()) / 2);

    // Back in Portuguese every text is its source again.
    language.apply(Language::Portuguese);
    EXPECT_EQ(language.code(), u"pt");
    for (const Entry& entry : entries)
        EXPECT_EQ(translated(entry).toStdString(), entry.source.toStdString());
}

TEST(BuiltTranslations, QtsOwnTextsFollowTheLanguage) {
    // The line edit's menu, one of the texts Qt itself shows.
    const char* undo = "&Undo";
    LanguageSwitch language;
    language.apply(Language::Spanish);
    const QString spanish = QCoreApplication::translate("QLineEdit", undo);
    EXPECT_NE(spanish, QString::fromLatin1(undo));
    language.apply(Language::Portuguese);
    const QString portuguese = QCoreApplication::translate("QLineEdit", undo);
    EXPECT_NE(portuguese, QString::fromLatin1(undo));
    EXPECT_NE(portuguese, spanish);
    language.apply(Language::English);
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", undo), QString::fromLatin1(undo));
}

}  // namespace
}  // namespace lajota
