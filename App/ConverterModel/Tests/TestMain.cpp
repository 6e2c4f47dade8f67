#include <QCoreApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

// The model's results come back through the event loop, so every test runs
// with an application object. Settings and data folders are the test ones.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
