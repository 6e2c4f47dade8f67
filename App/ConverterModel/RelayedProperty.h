#pragma once

#include <QObject>

#include <initializer_list>
#include <type_traits>

// A published field of the model that only relays a field of one of its jobs
// is declared in one line: the Q_PROPERTY, the getter that reads the job and
// the change signal `<name>Changed`, which relayChanges() connects to the
// job's signal of the same name. The getter fails to compile when the job has
// no such signal.
//
//   public:
//       TAVREL_RELAYED_PROPERTY(bool, isPlaying, player_)
//
// The declarations keep the access in force where they stand, so they go in a
// public section: a getter or signal declared private fails to compile where
// it is used, instead of the lines after a declaration silently changing
// access. QML and C++ read the job's value as it is.
#define TAVREL_RELAYED_PROPERTY(Type, name, job)                                                                       \
    Q_PROPERTY(Type name READ name NOTIFY name##Changed FINAL)                                                         \
    Q_CLASSINFO(TAVREL_RELAYED_FIELD, #name)                                                                           \
    Type name() const                                                                                                  \
    {                                                                                                                  \
        TAVREL_RELAY_REQUIRES_SIGNAL(name, job);                                                                       \
        return job.name();                                                                                             \
    }                                                                                                                  \
    Q_SIGNAL void name##Changed();

// The same for a field the views may set; `setter` is the job's setter.
#define TAVREL_RELAYED_WRITABLE_PROPERTY(Type, name, setter, job)                                                      \
    Q_PROPERTY(Type name READ name WRITE setter NOTIFY name##Changed FINAL)                                            \
    Q_CLASSINFO(TAVREL_RELAYED_FIELD, #name)                                                                           \
    Type name() const                                                                                                  \
    {                                                                                                                  \
        TAVREL_RELAY_REQUIRES_SIGNAL(name, job);                                                                       \
        return job.name();                                                                                             \
    }                                                                                                                  \
    void setter(Type value) { job.setter(value); }                                                                     \
    Q_SIGNAL void name##Changed();

// A field whose C++ value QML reads in another form: the getter `name()`
// returns what the job's getter returns, QML reads `qmlForm(name())` as
// `QmlType` through `name##ForQml()`. The class provides the qmlForm overload
// for the job's type.
#define TAVREL_RELAYED_PROPERTY_AS(QmlType, name, job)                                                                 \
    Q_PROPERTY(QmlType name READ name##ForQml NOTIFY name##Changed FINAL)                                              \
    Q_CLASSINFO(TAVREL_RELAYED_FIELD, #name)                                                                           \
    decltype(auto) name() const                                                                                        \
    {                                                                                                                  \
        TAVREL_RELAY_REQUIRES_SIGNAL(name, job);                                                                       \
        return job.name();                                                                                             \
    }                                                                                                                  \
    QmlType name##ForQml() const { return qmlForm(name()); }                                                           \
    Q_SIGNAL void name##Changed();

#define TAVREL_RELAY_REQUIRES_SIGNAL(name, job)                                                                        \
    static_assert(std::is_member_function_pointer_v<decltype(&std::remove_cvref_t<decltype(job)>::name##Changed)>,     \
                  "the job has no " #name "Changed signal to relay")

// The class-info name under which each relayed field is listed, so that
// relayChanges() can tell a field whose job was not handed to it.
#define TAVREL_RELAYED_FIELD "tavrel.relayed"

// Connects every change signal of each job (a signal without arguments whose
// name ends in "Changed") to the signal of the same name of `model`, where
// `model` has one. Throws std::logic_error, naming the field, when a field
// declared with the macros above found no job signal to follow: its views
// would never hear of a change.
void relayChanges(QObject& model, std::initializer_list<QObject*> jobs);
