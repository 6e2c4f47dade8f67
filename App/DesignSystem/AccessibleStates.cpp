#include "AccessibleStates.h"

#include <QAccessible>
#include <QQuickItem>
#include <QtQuick/private/qaccessiblequickitem_p.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuickTemplates2/private/qquickabstractbutton_p.h>
#include <QtQuickTemplates2/private/qquickabstractbutton_p_p.h>

namespace AccessibleStates {

namespace {

// What a click does to a button, in its order: the next check state (a
// checkable button toggles, a radio button checks itself) and then
// `clicked`, or the button's action. Qt Quick's own "Toggle" action sets
// `checked` instead, which replaces a binding of the control to its model
// and tells no handler; its "Press" action does nothing unless the QML says
// so. Going through the click keeps the control's handlers in charge.
class ButtonClick : public QQuickAbstractButton {
public:
    static void run(QQuickAbstractButton* button)
    {
        (button->*&ButtonClick::nextCheckState)();
        QQuickAbstractButtonPrivate::get(button)->trigger();
    }
};

// Qt Quick's item interface with the item's effective enabled state (an item
// in a disabled parent is disabled too), no actions while disabled, and the
// value range of controls that name their ends `from` and `to`; a button's
// "Press" and "Toggle" actions do what a click does, and a button with an
// `expanded` property (a disclosure) reads as expandable, open or closed; a
// button in a menu reads as a menu item.
class AccessibleQuickItem : public QAccessibleQuickItem {
public:
    explicit AccessibleQuickItem(QQuickItem* item)
        : QAccessibleQuickItem(item),
          enabledChange_(QObject::connect(item, &QQuickItem::enabledChanged, item, [this, item] {
              // Qt keeps an interface per item and type, so an item first asked
              // while its QML type was still being built has two; only the one
              // Qt now hands out speaks.
              if (!QAccessible::isActive() || QAccessible::queryAccessibleInterface(item) != this)
                  return;
              QAccessible::State changed;
              changed.disabled = true;
              QAccessibleStateChangeEvent event(item, changed);
              QAccessible::updateAccessibility(&event);
          }))
    {
    }

    ~AccessibleQuickItem() override { QObject::disconnect(enabledChange_); }

    // A control reports the role of its kind whatever its QML says, so a
    // button that stands in a menu is made one of the menu's items here.
    QAccessible::Role role() const override
    {
        const QAccessible::Role role = QAccessibleQuickItem::role();
        if (role == QAccessible::Button) {
            const QAccessibleInterface* container = parent();
            if (container && container->role() == QAccessible::PopupMenu)
                return QAccessible::MenuItem;
        }
        return role;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleQuickItem::state();
        if (!item()->isEnabled())
            state.disabled = true;
        const QVariant expanded = item()->property("expanded");
        if (expanded.typeId() == QMetaType::Bool) {
            state.expandable = true;
            state.expanded = expanded.toBool();
            state.collapsed = !expanded.toBool();
        }
        return state;
    }

    // A screen reader can still reach a disabled control, so its actions
    // (which may emit `clicked` directly) must refuse.
    QStringList actionNames() const override
    {
        return item()->isEnabled() ? QAccessibleQuickItem::actionNames() : QStringList();
    }

    void doAction(const QString& actionName) override
    {
        if (!item()->isEnabled())
            return;
        auto* button = qobject_cast<QQuickAbstractButton*>(item());
        if (button && (actionName == QAccessibleActionInterface::pressAction() ||
                       actionName == QAccessibleActionInterface::toggleAction())) {
            ButtonClick::run(button);
            return;
        }
        QAccessibleQuickItem::doAction(actionName);
    }

    QVariant minimumValue() const override { return rangeEnd("from", QAccessibleQuickItem::minimumValue()); }
    QVariant maximumValue() const override { return rangeEnd("to", QAccessibleQuickItem::maximumValue()); }

    // A progress bar only shows its value.
    void setCurrentValue(const QVariant& value) override
    {
        if (role() != QAccessible::ProgressBar)
            QAccessibleQuickItem::setCurrentValue(value);
    }

protected:
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface && role() == QAccessible::ProgressBar)
            return hasValue() ? static_cast<QAccessibleValueInterface*>(this) : nullptr;
        return QAccessibleQuickItem::interface_cast(type);
    }

private:
    // A busy indicator drawn with the progress bar role has no value to read.
    bool hasValue() const
    {
        return item()->metaObject()->indexOfProperty("value") >= 0 && !item()->property("indeterminate").toBool();
    }

    QVariant rangeEnd(const char* property, const QVariant& fallback) const
    {
        return item()->metaObject()->indexOfProperty(property) >= 0 ? item()->property(property) : fallback;
    }

    QMetaObject::Connection enabledChange_;
};

QAccessibleInterface* quickItemInterface(const QString& className, QObject* object)
{
    // Asked for each class from the most derived one up, so answering only at
    // QQuickItem leaves the interfaces Qt has for more specific classes alone.
    if (className != QLatin1String("QQuickItem"))
        return nullptr;
    auto* item = qobject_cast<QQuickItem*>(object);
    // Items without accessibility properties stay out of the tree, as in Qt.
    if (!item || !QQuickItemPrivate::get(item)->isAccessible)
        return nullptr;
    return new AccessibleQuickItem(item);
}

} // namespace

void install()
{
    // The factory installed last is asked first; Qt Quick installs its own
    // when its library loads, before any application object exists.
    QAccessible::installFactory(quickItemInterface);
}

} // namespace AccessibleStates
