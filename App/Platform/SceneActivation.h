#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QGuiApplication;
class QJSEngine;
class QQmlEngine;

// Tells when the app becomes active again: the application's state turns
// active after it was inactive, hidden or suspended. The first time it is
// active is the launch, not a return, so it tells nothing then.
class ActivationFilter {
public:
    explicit ActivationFilter(Qt::ApplicationState initial = Qt::ApplicationInactive);

    // True when the change to `state` is a return to the app.
    bool isActivation(Qt::ApplicationState state);

private:
    Qt::ApplicationState state_;
    bool wasActive_;
};

// The app's one activation signal, for the scene and any view that reacts to
// a return to the app (QML: `Connections { target: SceneActivation;
// function onActivated() { … } }`). Main thread only.
class SceneActivation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // (No default argument: QML must use create().)
    explicit SceneActivation(QObject* parent);

    static SceneActivation& shared();
    static SceneActivation* create(QQmlEngine*, QJSEngine*);

    // Follows the application's state from now on, starting from its current one.
    void follow(const QGuiApplication& app);
    // One change of the application's state, as the platform reports it; tests
    // drive activations through here.
    Q_INVOKABLE void applicationStateChanged(Qt::ApplicationState state);
    // Forgets what was seen (tests): the next active state is a launch again.
    void restart(Qt::ApplicationState initial = Qt::ApplicationInactive);

signals:
    void activated();

private:
    ActivationFilter filter_;
};
