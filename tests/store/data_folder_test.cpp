#include "store/data_folder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>

namespace lajota::store {
namespace {

// The program names itself "Lajota" of "Quelvo", as the test program does.
TEST(DataFolderTest, IsThePerUserFolderOfTheProgram) {
    ASSERT_EQ(QCoreApplication::organizationName(), QStringLiteral("Quelvo"));
    ASSERT_EQ(QCoreApplication::applicationName(), QStringLiteral("Lajota"));
    const QString folder = defaultDataFolder();
    EXPECT_TRUE(QDir::isAbsolutePath(folder)) << folder.toStdString();
    EXPECT_TRUE(folder.endsWith(QStringLiteral("/Quelvo/Lajota"))) << folder.toStdString();
}

}  // namespace
}  // namespace lajota::store
