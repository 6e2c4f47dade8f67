#pragma once

#include "ExportServices.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

// The review check that follows completed shares: two seconds after the last
// one, when the program is still in the foreground and no share is open, the
// review gate is asked and, when it agrees, the store is asked for its review
// prompt once. A check that ends early is not retried. Main thread only.
class ReviewCheck : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Completed shares so far; each change starts the wait anew, and nothing
    // waits while it is 0.
    Q_PROPERTY(int candidate READ candidate WRITE setCandidate NOTIFY candidateChanged)
    // A share is open or wanted.
    Q_PROPERTY(bool shareOpen READ shareOpen WRITE setShareOpen NOTIFY shareOpenChanged)

public:
    static constexpr std::chrono::milliseconds wait{2'000};

    // With the installed services.
    explicit ReviewCheck(QObject* parent = nullptr);
    ReviewCheck(ExportServices services, QObject* parent);

    int candidate() const { return candidate_; }
    void setCandidate(int candidate);
    bool shareOpen() const { return shareOpen_; }
    void setShareOpen(bool open);

signals:
    void candidateChanged();
    void shareOpenChanged();

private:
    void check();

    ExportServices services_;
    int candidate_ = 0;
    bool shareOpen_ = false;
    std::unique_ptr<PendingWait> pending_;
};
