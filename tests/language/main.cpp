#include <gtest/gtest.h>

#include <QCoreApplication>

// The translators need an application object to be installed in.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
