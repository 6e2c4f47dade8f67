#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QQuickWindow;

// A scrolling page that a keyboard can drive, set on a Flickable (a ListView
// included) with `PageScrolling.enabled: true`:
// - when the keyboard focus moves to an item of the page that lies partly
//   outside the visible part, the page scrolls just far enough to show it
//   (with a margin that leaves its focus ring in view); a pointer press that
//   focuses a half-hidden control does not scroll under the pointer;
// - when the page itself grows or shrinks (a window resized, a popup held
//   inside the window once laid out), the focused item below it stays in view;
// - Up and Down, Page Up and Page Down, Home and End scroll the page when the
//   focused item leaves those keys unused (a slider or a text field keeps them).
class PageScrollingAttached : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)

public:
    explicit PageScrollingAttached(QObject* attachee);

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    // Scrolls the page so that `item` (below the page) is in view.
    Q_INVOKABLE void reveal(QQuickItem* item);

signals:
    void enabledChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchWindow(QQuickWindow* window);
    void followFocus();
    void keepFocusInView();
    qreal contentY() const;
    void scrollTo(qreal y);

    QPointer<QQuickItem> page_;
    QMetaObject::Connection focusConnection_;
    bool enabled_ = false;
};

class PageScrolling : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("PageScrolling is only an attached property.")
    QML_ATTACHED(PageScrollingAttached)

public:
    static PageScrollingAttached* qmlAttachedProperties(QObject* object) { return new PageScrollingAttached(object); }
};
