#include <QGuiApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

// Model tests run inside a Qt application on the offscreen platform. Settings
// and data go to Qt's test folders, never to the user's own.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tavrel"));
    QCoreApplication::setApplicationName(QStringLiteral("Tavrel"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
