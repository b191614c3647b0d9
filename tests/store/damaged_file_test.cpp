#include "store/damaged_file.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "tests/store/store_fixture.h"

namespace lajota::store::testing {
namespace {

class DamagedFileTest : public StoreTest {};

TEST_F(DamagedFileTest, NameCarriesTheDateAndANumberWhenTaken) {
    struct NameCase {
        QStringList present;  // files already in the folder
        QString expected;
    };
    const NameCase cases[] = {
        {{}, "lajota.sqlite.damaged-2024-03-07"},
        {{"lajota.sqlite.damaged-2024-03-06"}, "lajota.sqlite.damaged-2024-03-07"},
        {{"lajota.sqlite.damaged-2024-03-07"}, "lajota.sqlite.damaged-2024-03-07-2"},
        {{"lajota.sqlite.damaged-2024-03-07", "lajota.sqlite.damaged-2024-03-07-2"},
         "lajota.sqlite.damaged-2024-03-07-3"},
        // A log kept from an earlier damaged file takes the name too.
        {{"lajota.sqlite.damaged-2024-03-07-wal"}, "lajota.sqlite.damaged-2024-03-07-2"},
    };
    for (const NameCase& names : cases) {
        SCOPED_TRACE(names.present.join(' ').toStdString());
        for (const QString& name : folderEntries()) QFile::remove(path(name));
        for (const QString& name : names.present) writeFile(path(name), "x");
        EXPECT_EQ(damagedFileName(databaseFile(), QDate(2024, 3, 7)), path(names.expected));
    }
}

TEST_F(DamagedFileTest, SettingAsideMovesTheLogAndDropsTheIndex) {
    writeFile(databaseFile(), "main");
    writeFile(databaseFile() + "-wal", "log");
    writeFile(databaseFile() + "-shm", "index");
    const QString aside = setDamagedFileAside(databaseFile());
    ASSERT_FALSE(aside.isEmpty());
    const QString prefix = databaseFile() + ".damaged-";
    ASSERT_TRUE(aside.startsWith(prefix)) << aside.toStdString();
    EXPECT_TRUE(QDate::fromString(aside.mid(prefix.size()), Qt::ISODate).isValid());
    EXPECT_EQ(readFile(aside), QByteArray("main"));
    EXPECT_EQ(readFile(aside + "-wal"), QByteArray("log"));
    EXPECT_EQ(folderEntries(),
              (QStringList{QFileInfo(aside).fileName(), QFileInfo(aside).fileName() + "-wal"}));
}

TEST_F(DamagedFileTest, MissingFileCannotBeSetAside) {
    EXPECT_TRUE(setDamagedFileAside(databaseFile()).isEmpty());
}

}  // namespace
}  // namespace lajota::store::testing
