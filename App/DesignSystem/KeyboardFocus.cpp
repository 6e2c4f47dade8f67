#include "KeyboardFocus.h"

#include "FieldChange.h"
#include "PageScrolling.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopedValueRollback>

KeyboardFocus::KeyboardFocus(QObject* parent) : QObject(parent) { }

KeyboardFocus& KeyboardFocus::shared()
{
    static KeyboardFocus instance;
    return instance;
}

KeyboardFocus* KeyboardFocus::create(QQmlEngine*, QJSEngine*)
{
    install();
    KeyboardFocus* focus = &shared();
    QQmlEngine::setObjectOwnership(focus, QQmlEngine::CppOwnership);
    return focus;
}

void KeyboardFocus::install()
{
    static bool installed = false;
    if (installed || !QCoreApplication::instance())
        return;
    QCoreApplication::instance()->installEventFilter(&shared());
    installed = true;
}

// Every program that links the design system follows the conventions from
// its first event on, whether or not its QML reads the singleton.
static void installKeyboardFocus() { KeyboardFocus::install(); }
Q_COREAPP_STARTUP_FUNCTION(installKeyboardFocus)

static bool isBelow(QQuickItem* item, QQuickItem* ancestor)
{
    for (QQuickItem* node = item; node; node = node->parentItem()) {
        if (node == ancestor)
            return true;
    }
    return false;
}

bool KeyboardFocus::canTakeFocus(QQuickItem* item)
{
    if (!item || !item->window())
        return false;
    for (QQuickItem* node = item; node; node = node->parentItem()) {
        if (!node->isVisible() || !node->isEnabled())
            return false;
    }
    return true;
}

void KeyboardFocus::moveTo(QQuickItem* item) const
{
    if (!canTakeFocus(item))
        return;
    // A control shows its ring (visualFocus) for tab and shortcut reasons only.
    const Qt::FocusReason reason = fromKeyboard_ ? Qt::ShortcutFocusReason : Qt::OtherFocusReason;
    if (item->hasActiveFocus()) {
        // Already there (a closing popup hands the focus back to the popup
        // below it first): only the reason, and so the ring, changes.
        if (item->metaObject()->indexOfProperty("focusReason") >= 0)
            item->setProperty("focusReason", reason);
    } else {
        item->forceActiveFocus(reason);
    }
    // Whoever moved it, the control the program gives the focus to is shown:
    // each scrolling page around it brings it into view.
    for (QQuickItem* node = item->parentItem(); node; node = node->parentItem()) {
        auto* scrolling = qobject_cast<PageScrollingAttached*>(qmlAttachedPropertiesObject<PageScrolling>(node, false));
        if (scrolling && scrolling->enabled())
            scrolling->reveal(item);
    }
}

QQuickItem* KeyboardFocus::focusedItem(QQuickItem* item)
{
    return item && item->window() ? item->window()->activeFocusItem() : nullptr;
}

bool KeyboardFocus::popupHasFocus(QQuickItem* item)
{
    for (QQuickItem* node = focusedItem(item); node; node = node->parentItem()) {
        if (node->inherits("QQuickPopupItem"))
            return true;
    }
    return false;
}

bool KeyboardFocus::focusIsLost(QQuickItem* item)
{
    if (!item || !item->window())
        return false;
    QQuickItem* focused = item->window()->activeFocusItem();
    return !focused || focused == item->window()->contentItem();
}

QQuickItem* KeyboardFocus::firstControl(QQuickItem* scope)
{
    if (!scope || !scope->window())
        return nullptr;
    QQuickItem* next = scope->nextItemInFocusChain(true);
    return next != scope && isBelow(next, scope) ? next : nullptr;
}

QQuickItem* KeyboardFocus::neighbourInGroup(QQuickItem* group, bool forward, QQuickItem* from)
{
    QQuickItem* start = from ? from : focusedItem(group);
    if (!start || start == group || !isBelow(start, group))
        return nullptr;
    QQuickItem* next = start->nextItemInFocusChain(forward);
    return next && next != start && isBelow(next, group) ? next : nullptr;
}

bool KeyboardFocus::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
    case QEvent::TabletPress: setFromKeyboard(false); break;
    case QEvent::KeyPress: setFromKeyboard(true); [[fallthrough]];
    case QEvent::KeyRelease:
        if (auto* item = qobject_cast<QQuickItem*>(watched))
            return pressWithReturn(item, event);
        break;
    default: break;
    }
    return false;
}

void KeyboardFocus::setFromKeyboard(bool fromKeyboard)
{
    assignAndNotify(fromKeyboard_, fromKeyboard, this, &KeyboardFocus::fromKeyboardChanged);
}

bool KeyboardFocus::pressWithReturn(QQuickItem* item, QEvent* event)
{
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    const bool press = event->type() == QEvent::KeyPress;
    if (!press) {
        // The release ends the press Return began, wherever the focus went.
        if (!pressedByReturn_)
            return false;
        if (!key->isAutoRepeat()) {
            QKeyEvent space(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
            QQuickItem* button = pressedByReturn_;
            pressedByReturn_ = nullptr;
            QCoreApplication::sendEvent(button, &space);
        }
        return true;
    }
    // A key goes to the focused item first and then up through its parents
    // until one takes it. When the focused item is a button, Return is the
    // button's before any parent sees it: a dialog's own meaning of Return
    // (its default action) is for focus on no button, never for a Cancel
    // that has the focus. The button's own handlers still have the first
    // say (a list row that takes its file on Return, a link).
    QQuickItem* button = item->window() ? item->window()->activeFocusItem() : nullptr;
    if (button != item || askingButton_ || !button->inherits("QQuickAbstractButton"))
        return false;
    {
        const QScopedValueRollback asking(askingButton_, true);
        key->accept();
        QCoreApplication::sendEvent(button, key);
    }
    if (key->isAccepted())
        return true;
    key->accept();

    if (key->isAutoRepeat())
        return true;
    // The button presses on Space down and clicks on Space up.
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    pressedByReturn_ = button;
    QCoreApplication::sendEvent(button, &space);
    return true;
}
