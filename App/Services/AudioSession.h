#pragma once

#include <memory>
#include <stdexcept>

class AudioSessionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The program's claim on the audio output, taken before a player starts and
// given back when it is stopped. Each operation throws AudioSessionError.
class AudioSession {
public:
    virtual ~AudioSession() = default;

    // Playback of spoken content: other audio may be interrupted, no mixing options.
    virtual void configureForPlayback() = 0;
    virtual void activate() = 0;
    // `notifyOthers`: lets programs that were interrupted resume their audio.
    virtual void deactivate(bool notifyOthers) = 0;
};

// The desktop has no per-program audio session: every operation succeeds and
// does nothing.
std::unique_ptr<AudioSession> makeDesktopAudioSession();
