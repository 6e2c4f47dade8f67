#include <QCoreApplication>

#include <gtest/gtest.h>

// The services post work to the main thread's event loop and the player asks
// Qt Multimedia for devices: both need the application object.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
