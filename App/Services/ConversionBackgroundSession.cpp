#include "ConversionBackgroundSession.h"

#include "MainThread.h"

#include <QPointer>
#include <QUuid>

ConversionBackgroundSession::ConversionBackgroundSession(BackgroundTasks& tasks,
                                                         ContinuedProcessingScheduler& scheduler, TextLookup text,
                                                         std::optional<QString> bundleIdentifier, QObject* parent)
    : QObject(parent), tasks_(tasks), scheduler_(scheduler), text_(std::move(text)),
      identifierPrefix_(bundleIdentifier && !bundleIdentifier->isEmpty()
                            ? *bundleIdentifier
                            : QString::fromLatin1(fallbackIdentifierPrefix))
{
}

ConversionBackgroundSession::~ConversionBackgroundSession()
{
    // Grants must not outlive their keeper: a held sleep delay would hold up
    // the system's sleep for nothing.
    end(false);
}

void ConversionBackgroundSession::begin(std::shared_ptr<PauseSwitch> control, std::function<void()> onPause)
{
    end(false);
    control_ = std::move(control);
    onPause_ = std::move(onPause);
    beginShortTask();

    if (!scheduler_.isAvailable())
        return;
    const QString identifier = makeIdentifier();
    identifier_ = identifier;
    QPointer<ConversionBackgroundSession> self(this);
    const bool registered =
        scheduler_.registerTask(identifier, [self, identifier](std::shared_ptr<ScheduledTask> task) {
            postToMainThread([self, identifier, task = std::move(task)]() mutable {
                if (self)
                    self->launched(identifier, std::move(task));
                else if (task)
                    task->setTaskCompleted(false);
            });
        });
    if (!registered)
        return;
    ContinuedProcessingRequest request;
    request.identifier = identifier;
    //% "Converting to MP3"
    request.title = text_ ? text_(QStringLiteral(QT_TRID_NOOP("background.title"))) : QString();
    //% "Tavrel keeps converting while you use other apps."
    request.subtitle = text_ ? text_(QStringLiteral(QT_TRID_NOOP("background.subtitle"))) : QString();
    request.strategy = 0;
    try {
        scheduler_.submit(request);
    } catch (const std::exception&) {
        // The ordinary background task goes on alone; end() still cancels the identifier.
    }
}

void ConversionBackgroundSession::end(bool success)
{
    if (continued_) {
        continued_->setTaskCompleted(success);
        continued_.reset();
    }
    if (identifier_) {
        scheduler_.cancel(*identifier_);
        identifier_.reset();
    }
    control_.reset();
    onPause_ = nullptr;
    endShortTask();
}

void ConversionBackgroundSession::beginShortTask()
{
    if (shortTask_ != BackgroundTaskId::invalid)
        return;
    // An expiry that reaches the main thread after its grant was given back
    // (the conversion ended, or a newer grant replaced it) must not pause a
    // later conversion.
    const std::uint64_t generation = ++shortTaskGeneration_;
    QPointer<ConversionBackgroundSession> self(this);
    shortTask_ = tasks_.begin(QString::fromLatin1(taskName), [self, generation] {
        postToMainThread([self, generation] {
            if (self && self->shortTaskGeneration_ == generation && self->shortTask_ != BackgroundTaskId::invalid)
                self->pauseForExpiration();
        });
    });
}

QString ConversionBackgroundSession::makeIdentifier() const
{
    return identifierPrefix_ + QStringLiteral(".conversion.") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

void ConversionBackgroundSession::launched(const QString& registeredIdentifier, std::shared_ptr<ScheduledTask> task)
{
    if (!task)
        return;
    auto continued = std::dynamic_pointer_cast<ContinuedProcessingTask>(task);
    if (!continued || !identifier_ || *identifier_ != registeredIdentifier) {
        // Not this conversion's task (it ended, or an earlier one registered it).
        task->setTaskCompleted(false);
        return;
    }
    continued_ = continued;
    continued_->setTotalUnitCount(progressTotalUnits);
    QPointer<ConversionBackgroundSession> self(this);
    std::weak_ptr<ContinuedProcessingTask> expiring = continued_;
    continued_->setExpirationHandler([self, expiring] {
        postToMainThread([self, expiring] {
            if (self && self->continued_ && self->continued_ == expiring.lock())
                self->pauseForExpiration();
        });
    });
    endShortTask();
}

void ConversionBackgroundSession::pauseForExpiration()
{
    // control_, onPause_ and identifier_ stay: the model's resume releases this
    // conversion's pause, and end() still cancels the request.
    if (control_)
        control_->pause();
    if (onPause_)
        onPause_();
    if (continued_) {
        continued_->setTaskCompleted(false);
        continued_.reset();
    }
    endShortTask();
}

void ConversionBackgroundSession::endShortTask()
{
    if (shortTask_ == BackgroundTaskId::invalid)
        return;
    tasks_.end(shortTask_);
    shortTask_ = BackgroundTaskId::invalid;
}
