#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The keyboard conventions of a desktop that Qt Quick's templates leave out,
// for the whole program once `install()` ran (the QML singleton does it):
// - Return and Enter press the focused button, card, row, switch or menu item
//   as Space does (down while held, clicked on release), before the items
//   around it see the key: only the button's own Keys handlers come first.
//   An alert's or dialog's own meaning of Return (its default action) is
//   left for focus on something else, a text field or the dialog itself;
// - `moveTo(item)` gives an item the keyboard focus on the program's behalf,
//   showing its focus ring only when the user was driving by keyboard, and
//   scrolls it into view.
class KeyboardFocus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool fromKeyboard READ fromKeyboard NOTIFY fromKeyboardChanged)

public:
    static KeyboardFocus& shared();
    static KeyboardFocus* create(QQmlEngine*, QJSEngine*);
    // Watches the application's input; idempotent.
    static void install();

    // Whether the user's last press was a key rather than a pointer.
    bool fromKeyboard() const { return fromKeyboard_; }

    // Gives `item` the active focus (nothing when it is null, hidden or
    // disabled); with a keyboard reason only after a key press. Scrolling
    // pages around it bring it into view.
    Q_INVOKABLE void moveTo(QQuickItem* item) const;
    // Whether the item is in a window, shown and enabled up to its root.
    Q_INVOKABLE static bool canTakeFocus(QQuickItem* item);
    // The item with the active focus in the window that shows `item`.
    Q_INVOKABLE static QQuickItem* focusedItem(QQuickItem* item);
    // Whether the focus of the window that shows `item` lies in a popup (a
    // menu, an alert, a sheet), which then keeps it.
    Q_INVOKABLE static bool popupHasFocus(QQuickItem* item);
    // Whether the window that shows `item` has no focused control: nothing or
    // only its content item has the focus.
    Q_INVOKABLE static bool focusIsLost(QQuickItem* item);
    // The first item of the tab chain below `scope` (not `scope` itself), or
    // null when none.
    Q_INVOKABLE static QQuickItem* firstControl(QQuickItem* scope);
    // For the arrow keys of a group (radio cards, a list of rows): the control
    // after the focused one (or `from`) in the tab chain, or before it, when
    // that lies below `group` too; null at the group's ends or with the focus
    // outside.
    Q_INVOKABLE static QQuickItem* neighbourInGroup(QQuickItem* group, bool forward, QQuickItem* from = nullptr);

signals:
    void fromKeyboardChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit KeyboardFocus(QObject* parent = nullptr);
    bool pressWithReturn(QQuickItem* item, QEvent* event);
    void setFromKeyboard(bool fromKeyboard);

    bool fromKeyboard_ = false;
    // The button a held Return or Enter is pressing.
    QPointer<QQuickItem> pressedByReturn_;
    // Return is being offered to the focused button's own handlers.
    bool askingButton_ = false;
};
