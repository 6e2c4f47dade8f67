#include "AccessibleStates.h"

#include "AtSpiEvents.h"

#include <QAccessible>
#include <QMetaProperty>
#include <QQuickItem>
#include <QtQuick/private/qaccessiblequickitem_p.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuickTemplates2/private/qquickabstractbutton_p.h>
#include <QtQuickTemplates2/private/qquickabstractbutton_p_p.h>

#include <functional>
#include <memory>

namespace AccessibleStates {

namespace {

// Calls back each time an item's `expanded` property changes. A QML
// property's change signal is only known by its meta-method, so it needs a
// slot to connect to.
class ExpandedWatch : public QObject {
    Q_OBJECT

public:
    // None when the item has no Boolean `expanded` property that signals changes.
    static std::unique_ptr<ExpandedWatch> of(QObject* item, std::function<void()> changed)
    {
        const QMetaObject* meta = item->metaObject();
        const int index = meta->indexOfProperty("expanded");
        if (index < 0)
            return nullptr;
        const QMetaProperty property = meta->property(index);
        if (property.metaType().id() != QMetaType::Bool || !property.hasNotifySignal())
            return nullptr;
        auto watch = std::unique_ptr<ExpandedWatch>(new ExpandedWatch(std::move(changed)));
        const QMetaMethod slot = watch->metaObject()->method(watch->metaObject()->indexOfSlot("changed()"));
        QObject::connect(item, property.notifySignal(), watch.get(), slot);
        return watch;
    }

public slots:
    void changed() { changed_(); }

private:
    explicit ExpandedWatch(std::function<void()> changed) : changed_(std::move(changed)) { }

    std::function<void()> changed_;
};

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
// `expanded` property (a disclosure) reads as an expandable button, open or
// closed; a button in a menu reads as a menu item. A change of the enabled
// state, and a disclosure opening or closing, is announced as it happens.
class AccessibleQuickItem : public QAccessibleQuickItem {
public:
    explicit AccessibleQuickItem(QQuickItem* item)
        : QAccessibleQuickItem(item),
          enabledChange_(QObject::connect(item, &QQuickItem::enabledChanged, item, [this] { enabledChanged(); })),
          expandedChange_(ExpandedWatch::of(item, [this] { expandedChanged(); }))
    {
    }

    ~AccessibleQuickItem() override { QObject::disconnect(enabledChange_); }

    // A control reports the role of its kind whatever its QML says, so a
    // button that stands in a menu is made one of the menu's items here, and
    // a disclosure, which Qt Quick reports as a check box because it keeps
    // its state as `checked`, is made a button again.
    QAccessible::Role role() const override
    {
        if (isDisclosure())
            return QAccessible::Button;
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
        if (isDisclosure()) {
            // Open or closed, never checked, though `checked` is where the
            // button keeps it.
            const bool expanded = item()->property("expanded").toBool();
            state.checkable = false;
            state.checked = false;
            state.expandable = true;
            state.expanded = expanded;
            state.collapsed = !expanded;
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
    bool isDisclosure() const { return item()->property("expanded").typeId() == QMetaType::Bool; }

    // A busy indicator drawn with the progress bar role has no value to read.
    bool hasValue() const
    {
        return item()->metaObject()->indexOfProperty("value") >= 0 && !item()->property("indeterminate").toBool();
    }

    QVariant rangeEnd(const char* property, const QVariant& fallback) const
    {
        return item()->metaObject()->indexOfProperty(property) >= 0 ? item()->property(property) : fallback;
    }

    void enabledChanged()
    {
        QAccessible::State changed;
        changed.disabled = true;
        announce(changed);
    }

    void expandedChanged()
    {
        QAccessible::State changed;
        changed.expanded = true;
        changed.collapsed = true;
        if (announce(changed))
            // Qt's own bridge drops this change; see AtSpiEvents.
            AtSpiEvents::expandedChanged(this, state().expanded);
    }

    // Sends the change to assistive technology; false when it has nobody to
    // reach. Qt keeps an interface per item and type, so an item first asked
    // while its QML type was still being built has two; only the one Qt now
    // hands out speaks.
    bool announce(QAccessible::State changed)
    {
        if (!QAccessible::isActive() || QAccessible::queryAccessibleInterface(item()) != this)
            return false;
        QAccessibleStateChangeEvent event(item(), changed);
        QAccessible::updateAccessibility(&event);
        return true;
    }

    QMetaObject::Connection enabledChange_;
    std::unique_ptr<ExpandedWatch> expandedChange_;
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

#include "AccessibleStates.moc"
