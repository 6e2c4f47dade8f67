#include "PlaybackController.h"

#include "DetachedTask.h"
#include "FieldChange.h"
#include "FileCleanup.h"

#include "MainThread.h"

#include "TavrelCore/AudioConversion.h"
#include "TavrelCore/AudioPreview.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace fs = std::filesystem;

const std::vector<float>& PlaybackController::playbackRates()
{
    static const std::vector<float> rates{0.5f, 0.75f, 1.0f, 1.25f, 1.5f, 2.0f};
    return rates;
}

PlaybackController::PlaybackController(std::shared_ptr<AudioPlayerFactory> players,
                                       std::shared_ptr<AudioSession> audioSession, fs::path temporaryFolder,
                                       QObject* parent)
    : QObject(parent), players_(std::move(players)), audioSession_(std::move(audioSession)),
      temporaryFolder_(std::move(temporaryFolder))
{
}

PlaybackController::~PlaybackController()
{
    // Late clip results find the controller gone and remove their clips.
    if (previewPreparation_)
        previewPreparation_->request_stop();
    if (progressTimer_)
        progressTimer_->stop();
    if (player_) {
        player_->stop();
        player_.reset();
        try {
            audioSession_->deactivate(true);
        } catch (...) {
        }
    }
    if (previewFile_)
        removeQuietly(*previewFile_);
}

void PlaybackController::setPlayingURL(std::optional<fs::path> url)
{
    assignAndNotify(playingURL_, std::move(url), this, &PlaybackController::playingURLChanged);
}
void PlaybackController::setPlaybackTime(double seconds)
{
    if (assignAndNotify(playbackTime_, seconds, this, &PlaybackController::playbackTimeChanged))
        emit playbackFractionChanged();
}
void PlaybackController::setPlaybackDuration(double seconds)
{
    if (assignAndNotify(playbackDuration_, seconds, this, &PlaybackController::playbackDurationChanged))
        emit playbackFractionChanged();
}
void PlaybackController::setIsPlaying(bool on)
{
    assignAndNotify(isPlaying_, on, this, &PlaybackController::isPlayingChanged);
}
void PlaybackController::setRepairPreviewKind(RepairPreviewKind kind)
{
    assignAndNotify(repairPreviewKind_, kind, this, &PlaybackController::repairPreviewKindChanged);
}

double PlaybackController::playbackFraction() const
{
    if (!(playbackDuration_ > 0))
        return 0;
    const double fraction = playbackTime_ / playbackDuration_;
    return std::isnan(fraction) ? 0 : std::min(fraction, 1.0);
}

void PlaybackController::play(const fs::path& url, PlaybackMode mode, double previewStart,
                              std::optional<tavrel::ClickRepairPlan> repair, RepairPreviewKind audition)
{
    const bool sameRequest = playingURL_ && *playingURL_ == url && repairPreviewKind_ == audition && mode_ == mode;
    if (sameRequest) {
        // Still being prepared: it will start once.
        if (!player_)
            return;
        if (player_->isPlaying()) {
            player_->pause();
            setIsPlaying(false);
        } else {
            if (!(playbackDuration_ > playbackTime_)) {
                player_->setCurrentTime(0);
                setPlaybackTime(0);
            }
            resume();
        }
        return;
    }

    stop();
    mode_ = mode;
    setRepairPreviewKind(audition);
    playbackToken_ = QUuid::createUuid();
    const QUuid token = playbackToken_;
    setPlayingURL(url);
    auto preparation = std::make_shared<std::stop_source>();
    previewPreparation_ = preparation;
    QPointer<PlaybackController> weak(this);

    if (mode == PlaybackMode::wholeFile) {
        postToMainThread([weak, token, preparation, url, repair] {
            if (weak)
                weak->prepare(token, preparation, url, std::nullopt, repair, nullptr);
        });
        return;
    }

    const fs::path clip =
        temporaryFolder_ /
        ("preview-" + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().toStdString() + ".caf");
    runDetachedThenReport(
        TaskPriority::userInitiated, this,
        [preparation, url, clip, previewStart, repair] {
            std::exception_ptr error;
            try {
                tavrel::AudioPreview::writeClip(url, clip, clipSeconds, previewStart, repair ? &*repair : nullptr,
                                                preparation->get_token());
            } catch (...) {
                error = std::current_exception();
            }
            return error;
        },
        [token, preparation, url, clip, repair](PlaybackController& self, const std::exception_ptr& error) {
            self.prepare(token, preparation, url, clip, repair, error);
        },
        [clip](const std::exception_ptr&) { removeQuietly(clip); });
}

void PlaybackController::prepare(QUuid token, std::shared_ptr<std::stop_source> preparation, fs::path url,
                                 std::optional<fs::path> clip, std::optional<tavrel::ClickRepairPlan> repair,
                                 const std::exception_ptr& clipError)
{
    if (clipError) {
        preparationFailed(token, clip);
        return;
    }
    // A stopped or replaced request only takes its clip away.
    if (preparation->stop_requested() || token != playbackToken_) {
        if (clip)
            removeQuietly(*clip);
        return;
    }

    const fs::path source = clip.value_or(url);
    const std::uint64_t generation = ++playerGeneration_;
    std::unique_ptr<AudioPlayer> player;
    try {
        audioSession_->configureForPlayback();
        audioSession_->activate();
        player = players_->create(source);
        QPointer<PlaybackController> weak(this);
        player->setFinishHandler([weak, generation](AudioPlayer&, bool) {
            postToMainThread([weak, generation] {
                if (weak)
                    weak->playerFinished(generation);
            });
        });
        player->setRate(playbackRate_);
        if (!player->play())
            throw tavrel::ConversionError(tavrel::ConversionError::unreadableAudio);
    } catch (...) {
        player.reset();
        preparationFailed(token, clip);
        return;
    }

    if (repair)
        emit repairedExcerptStarted();
    previewFile_ = clip;
    player_ = std::move(player);
    setPlaybackDuration(player_->duration());
    setIsPlaying(true);
    progressTimer_ = new QTimer(this);
    progressTimer_->setInterval(100);
    connect(progressTimer_, &QTimer::timeout, this, &PlaybackController::timerTick);
    progressTimer_->start();
}

void PlaybackController::preparationFailed(const QUuid& token, const std::optional<fs::path>& clip)
{
    if (clip)
        removeQuietly(*clip);
    if (token != playbackToken_)
        return;
    stop();
    //% "The audio could not be played."
    emit failed(UserMessage::localized(QStringLiteral(QT_TRID_NOOP("error.playback"))));
}

void PlaybackController::stop()
{
    setIsPlaying(false);
    isScrubbing_ = false;
    resumeAfterScrubbing_ = false;
    setRepairPreviewKind(RepairPreviewKind::none);
    playbackToken_ = QUuid::createUuid();
    if (previewPreparation_) {
        previewPreparation_->request_stop();
        previewPreparation_.reset();
    }
    const bool playerWasLoaded = player_ != nullptr;
    if (progressTimer_) {
        progressTimer_->stop();
        progressTimer_->deleteLater();
        progressTimer_ = nullptr;
    }
    if (player_) {
        player_->stop();
        player_.reset();
    }
    if (previewFile_) {
        removeQuietly(*previewFile_);
        previewFile_.reset();
    }
    setPlayingURL(std::nullopt);
    setPlaybackTime(0);
    setPlaybackDuration(0);
    if (playerWasLoaded) {
        try {
            audioSession_->deactivate(true);
        } catch (...) {
        }
    }
}

void PlaybackController::resume()
{
    if (!player_)
        return;
    try {
        audioSession_->activate();
    } catch (...) {
        //% "The audio could not be played."
        emit failed(UserMessage::localized(QStringLiteral(QT_TRID_NOOP("error.playback"))));
        return;
    }
    const bool playing = player_->play();
    setIsPlaying(playing);
    if (!playing)
        //% "The audio could not be played."
        emit failed(UserMessage::localized(QStringLiteral(QT_TRID_NOOP("error.playback"))));
}

void PlaybackController::setPlaybackRate(float rate)
{
    const auto& rates = playbackRates();
    if (std::find(rates.begin(), rates.end(), rate) == rates.end())
        return;
    assignAndNotify(playbackRate_, rate, this, &PlaybackController::playbackRateChanged);
    if (player_)
        player_->setRate(rate);
}

void PlaybackController::seek(double seconds)
{
    if (!std::isfinite(seconds) || !player_)
        return;
    const double t = std::min(std::max(seconds, 0.0), player_->duration());
    player_->setCurrentTime(t);
    setPlaybackTime(t);
}

void PlaybackController::setScrubbing(bool active)
{
    if (active) {
        resumeAfterScrubbing_ = isPlaying_;
        isScrubbing_ = true;
        if (player_)
            player_->pause();
        setIsPlaying(false);
        return;
    }
    isScrubbing_ = false;
    if (resumeAfterScrubbing_)
        resume();
    resumeAfterScrubbing_ = false;
}

void PlaybackController::timerTick()
{
    if (!player_ || isScrubbing_)
        return;
    const bool playing = player_->isPlaying();
    if (playing)
        setPlaybackTime(player_->currentTime());
    if (playing != isPlaying_)
        setIsPlaying(playing);
}

void PlaybackController::playerFinished(std::uint64_t playerGeneration)
{
    if (!player_ || playerGeneration != playerGeneration_)
        return;
    setIsPlaying(false);
    setPlaybackTime(playbackDuration_);
}
