#include "FakeAudioPlayer.h"

#include <algorithm>
#include <cmath>
#include <thread>

bool FakeAudioPlayer::play()
{
    calls_.push_back("play");
    playing_ = playSucceeds;
    return playSucceeds;
}

void FakeAudioPlayer::pause()
{
    calls_.push_back("pause");
    playing_ = false;
}

void FakeAudioPlayer::stop()
{
    calls_.push_back("stop");
    playing_ = false;
}

void FakeAudioPlayer::setCurrentTime(double seconds)
{
    calls_.push_back("setCurrentTime");
    if (!std::isnan(seconds))
        currentTime_ = std::clamp(seconds, 0.0, duration_);
}

void FakeAudioPlayer::setRate(float rate)
{
    calls_.push_back("setRate");
    if (!std::isnan(rate))
        rate_ = std::clamp(rate, minimumRate, maximumRate);
}

void FakeAudioPlayer::finish(bool successfully)
{
    playing_ = false;
    currentTime_ = duration_;
    if (finishHandler_)
        finishHandler_(*this, successfully);
}

void FakeAudioPlayer::finishOnOtherThread(bool successfully)
{
    std::thread([this, successfully] { finish(successfully); }).join();
}

std::unique_ptr<AudioPlayer> FakeAudioPlayerFactory::create(const std::filesystem::path& file)
{
    requestedFiles.push_back(file);
    if (failure)
        std::rethrow_exception(failure);
    const auto known = durations.find(file);
    auto player = std::make_unique<FakeAudioPlayer>(file, known != durations.end() ? known->second : defaultDuration);
    player->playSucceeds = playSucceeds;
    created.push_back(player.get());
    return player;
}
