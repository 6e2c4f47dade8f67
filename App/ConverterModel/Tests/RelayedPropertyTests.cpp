#include "RelayedProperty.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A job with two published fields, a change signal nobody publishes, and
// signals that are no field changes.
class Job : public QObject {
    Q_OBJECT

public:
    int value() const { return value_; }
    void setValue(int value)
    {
        if (value == value_)
            return;
        value_ = value;
        emit valueChanged();
    }
    bool flag() const { return flag_; }
    void setFlag(bool on)
    {
        if (on == flag_)
            return;
        flag_ = on;
        emit flagChanged();
    }

signals:
    void valueChanged();
    void flagChanged();
    void unpublishedChanged();
    void countChanged(int count);
    void failed();

private:
    int value_ = 0;
    bool flag_ = false;
};

class Facade : public QObject {
    Q_OBJECT

public:
    TAVREL_RELAYED_PROPERTY(int, value, job)
    TAVREL_RELAYED_WRITABLE_PROPERTY(bool, flag, setFlag, job)

    // Public although declared after the relayed fields: they leave the
    // access as it was.
    Facade() { relayChanges(*this, {&job}); }

    Job job;

signals:
    void countChanged(int count);
    void failed();
};

// A second kind of job, whose field no other job has.
class Meter : public QObject {
    Q_OBJECT

public:
    double reading() const { return 0.5; }

signals:
    void readingChanged();
};

// Two jobs behind one facade; which of them are handed to relayChanges is up
// to the test.
class TwoJobFacade : public QObject {
    Q_OBJECT

public:
    TAVREL_RELAYED_PROPERTY(int, value, job)
    TAVREL_RELAYED_PROPERTY(double, reading, meter)

    Job job;
    Meter meter;
};

TEST(RelayedProperty, ReadsWritesAndNotifiesThroughTheJob)
{
    Facade facade;
    QSignalSpy value(&facade, &Facade::valueChanged);
    QSignalSpy flag(&facade, &Facade::flagChanged);

    facade.job.setValue(3);
    EXPECT_EQ(value.count(), 1);
    EXPECT_EQ(facade.value(), 3);
    EXPECT_EQ(facade.property("value").toInt(), 3);

    EXPECT_TRUE(facade.setProperty("flag", true));
    EXPECT_TRUE(facade.job.flag());
    EXPECT_EQ(flag.count(), 1);
    // Writing the value it has changes nothing and notifies nothing.
    facade.setFlag(true);
    EXPECT_EQ(flag.count(), 1);
    EXPECT_EQ(value.count(), 1);
}

TEST(RelayedProperty, RelaysOnlyChangeSignalsWithoutArguments)
{
    Facade facade;
    QSignalSpy count(&facade, &Facade::countChanged);
    QSignalSpy failed(&facade, &Facade::failed);
    emit facade.job.countChanged(2);
    emit facade.job.failed();
    // A job's change the facade does not publish goes nowhere.
    emit facade.job.unpublishedChanged();
    EXPECT_EQ(count.count(), 0);
    EXPECT_EQ(failed.count(), 0);
}

// A relayed field whose job was not handed over would never notify its
// views: relaying fails and names it.
TEST(RelayedProperty, FailsWhenAFieldFindsNoJobToFollow)
{
    TwoJobFacade facade;
    EXPECT_NO_THROW(relayChanges(facade, {&facade.job, &facade.meter}));

    TwoJobFacade missing;
    try {
        relayChanges(missing, {&missing.job});
        ADD_FAILURE() << "the reading field has no job";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("readingChanged"), std::string::npos) << error.what();
    }
}

} // namespace

#include "RelayedPropertyTests.moc"
