#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>

// One loaded audio file that can be played, paused, positioned and sped up.
// All operations are called on the owner's thread; only the finish handler may
// run elsewhere. Times are in seconds of the file's own timeline, whatever the
// rate.
class AudioPlayer {
public:
    // Called each time playback reaches the end of the file. It may run on an
    // audio thread: it must only hand work to the owner's thread, never call
    // back into the player. `successfully` is false when the output failed
    // before the end was heard.
    using FinishHandler = std::function<void(AudioPlayer& player, bool successfully)>;

    static constexpr float minimumRate = 0.5f;
    static constexpr float maximumRate = 2.0f;

    virtual ~AudioPlayer() = default;

    // Starts or continues from the current time. False when there is no audio
    // output or it refuses to start; the player is then paused.
    virtual bool play() = 0;
    // Keeps the current time.
    virtual void pause() = 0;
    // Stops output; the player can be played again from the current time.
    virtual void stop() = 0;

    virtual double currentTime() const = 0;
    // Clamped to 0 ... duration(); while playing, playback goes on from there.
    virtual void setCurrentTime(double seconds) = 0;
    virtual double duration() const = 0;

    // Playback speed, clamped to minimumRate ... maximumRate; the pitch is kept.
    virtual float rate() const = 0;
    virtual void setRate(float rate) = 0;

    virtual bool isPlaying() const = 0;

    virtual void setFinishHandler(FinishHandler handler) = 0;
};

// The player's own failures (no channels to play, an unusable format).
class AudioPlayerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AudioPlayerFactory {
public:
    virtual ~AudioPlayerFactory() = default;

    // A paused player at time 0 for `file`. Throws when the file cannot be
    // opened or decoded (the desktop player passes on the engine reader's
    // FileError and AudioReaderError) or AudioPlayerError.
    virtual std::unique_ptr<AudioPlayer> create(const std::filesystem::path& file) = 0;
};

// The desktop player: decodes with the engine's reader, keeps the pitch while
// changing speed, plays through the default audio output.
std::unique_ptr<AudioPlayerFactory> makeDesktopAudioPlayerFactory();
