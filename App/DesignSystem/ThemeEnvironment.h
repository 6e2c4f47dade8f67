#pragma once

#include "AppTheme.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQuickItem;
class QQuickWindow;

// The theme as an inherited value of the view tree: `ThemeEnvironment.theme`
// set on a window or an item holds for everything below it, and an item with
// no theme set above it reads studio. Items read it the same way:
//     color: ThemeEnvironment.theme.surface
class ThemeEnvironmentAttached : public QObject {
    Q_OBJECT
    Q_PROPERTY(AppTheme theme READ theme WRITE setTheme RESET resetTheme NOTIFY themeChanged)

public:
    explicit ThemeEnvironmentAttached(QObject* attachee);

    AppTheme theme() const { return theme_; }
    void setTheme(AppTheme theme);
    void resetTheme();

    // The attached object of an item or window, if one was made.
    static ThemeEnvironmentAttached* existing(QObject* object);

signals:
    void themeChanged();

private:
    void inherit();
    void apply(AppTheme theme);
    void propagate();
    static void propagateBelow(QQuickItem* item, AppTheme theme);
    QQuickItem* rootItem() const;

    QPointer<QObject> attachee_;
    AppTheme theme_ = AppTheme::studio;
    bool explicit_ = false;
};

class ThemeEnvironment : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ThemeEnvironment is only an attached property.")
    QML_ATTACHED(ThemeEnvironmentAttached)

public:
    static ThemeEnvironmentAttached* qmlAttachedProperties(QObject* object);
};
