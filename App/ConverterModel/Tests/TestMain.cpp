#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The model's results come back through the event loop, so every test runs
// with an application object. Data folders are the test ones, settings this
// run's own.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    // Test mode keeps the settings of every test run on the machine in one
    // file; this run's stay its own, or a language another run has just
    // chosen would be this run's start value.
    QTemporaryDir settings;
    if (!settings.isValid())
        return 1;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
