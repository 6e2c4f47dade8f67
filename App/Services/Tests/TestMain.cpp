#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

// The services post work to the main thread's event loop and the player asks
// Qt Multimedia for devices: both need the application object.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    int result = 0;
    {
        QCoreApplication app(argc, argv);
        result = RUN_ALL_TESTS();
    }
    // Qt 6.4 tears its PulseAudio connections down from static destructors
    // without holding their main loop's lock, while the server may still be
    // answering the player's last stream on that loop's thread; now and then
    // the process then crashes after every test has passed. Nothing is left
    // to clean up that the system does not reclaim, so the program ends here.
    std::fflush(nullptr);
    std::_Exit(result);
}
