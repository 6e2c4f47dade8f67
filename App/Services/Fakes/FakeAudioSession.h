#pragma once

#include "AudioSession.h"

#include <string>
#include <vector>

// Records "configure", "activate" and "deactivate(notify)" / "deactivate";
// each operation throws AudioSessionError while its flag is set.
class FakeAudioSession final : public AudioSession {
public:
    void configureForPlayback() override;
    void activate() override;
    void deactivate(bool notifyOthers) override;

    bool failConfigure = false;
    bool failActivate = false;
    bool failDeactivate = false;
    std::vector<std::string> calls;
};
