#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStandardPaths>
#include <cstring>

#include "tests/store/lock_holder.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Quelvo"));
    QCoreApplication::setApplicationName(QStringLiteral("Lajota"));
    // Keep the tests away from the real per-user folders.
    QStandardPaths::setTestModeEnabled(true);
    if (argc == 3 && std::strcmp(argv[1], lajota::store::testing::kHoldLockOption) == 0) {
        return lajota::store::testing::holdLockUntilKilled(argv[2]);
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
