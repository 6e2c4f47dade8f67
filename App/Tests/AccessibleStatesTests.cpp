#include "AppStart.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

Q_IMPORT_QML_PLUGIN(Tavrel_LocalizationPlugin)
Q_IMPORT_QML_PLUGIN(Tavrel_DesignSystemPlugin)

namespace {

// Our buttons beside plain items that declare only accessibility properties,
// the way the views do. Every control counts the presses that reach it.
constexpr const char* scene = R"(
import QtQuick
import QtQuick.Templates as T
import Tavrel.DesignSystem

Column {
    width: 320

    PrimaryButton { objectName: "convert"; text: "Convert"; property int presses: 0; onClicked: presses++ }
    PrimaryButton {
        objectName: "convert-disabled"; text: "Convert"; enabled: false
        property int presses: 0; onClicked: presses++
    }
    SecondaryButton { objectName: "share"; text: "Share"; property int presses: 0; onClicked: presses++ }
    Item {
        objectName: "disabled-group"
        enabled: false
        width: parent.width
        height: nested.height
        SecondaryButton {
            id: nested; objectName: "delete"; text: "Delete"
            property int presses: 0; onClicked: presses++
        }
    }
    // A press handler that emits `clicked` itself goes around the button's own check.
    T.Button {
        objectName: "keep-disabled"; text: "Keep"; enabled: false
        Accessible.role: Accessible.Button; Accessible.name: text; Accessible.onPressAction: clicked()
        property int presses: 0; onClicked: presses++
    }
    Item {
        objectName: "close"; width: 44; height: 44
        Accessible.role: Accessible.Button; Accessible.name: "Close"
        property int presses: 0; Accessible.onPressAction: presses++
    }
    Item {
        objectName: "noise-on"; width: 44; height: 44
        Accessible.role: Accessible.CheckBox; Accessible.name: "Noise reduction"
        Accessible.checkable: true; Accessible.checked: true
    }
    Item {
        objectName: "clicks-off"; width: 44; height: 44
        Accessible.role: Accessible.CheckBox; Accessible.name: "Click repair"
        Accessible.checkable: true; Accessible.checked: false
    }
    T.Switch { objectName: "enhance"; text: "Voice enhancement"; checked: true }
    T.ProgressBar { objectName: "progress"; value: 0.25; Accessible.name: "Converting" }
    Item {
        objectName: "importing"; width: 44; height: 44
        Accessible.role: Accessible.ProgressBar; Accessible.name: "Importing"
    }
    T.Slider { objectName: "gain"; from: -6; to: 6; value: 2; stepSize: 1; Accessible.name: "Gain" }

    // Controls bound to a model, as the views have them: the choice is the
    // model's, a click only asks for it.
    QtObject { id: model; objectName: "model"; property int quality: 128; property bool denoise: false }
    T.RadioButton {
        objectName: "quality-96"; text: "96 kbps"; checkable: false; autoExclusive: false
        checked: model.quality === 96; onClicked: model.quality = 96
    }
    T.RadioButton {
        objectName: "quality-128"; text: "128 kbps"; checkable: false; autoExclusive: false
        checked: model.quality === 128; onClicked: model.quality = 128
    }
    T.Switch {
        objectName: "denoise"; text: "Noise reduction"; checked: model.denoise
        onToggled: { model.denoise = checked; checked = Qt.binding(() => model.denoise) }
    }
    T.Button {
        objectName: "notice"; text: "MIT License"; checkable: true
        readonly property bool expanded: checked
    }
    Column {
        Accessible.role: Accessible.PopupMenu; Accessible.name: "Take 4"
        SecondaryButton { objectName: "menu-delete"; text: "Delete" }
    }
}
)";

std::vector<std::pair<std::string, bool>>& announcements()
{
    static std::vector<std::pair<std::string, bool>> events;
    return events;
}

// Keeps each change of the disabled state with what the interface says then.
void recordStateChange(QAccessibleEvent* event)
{
    if (event->type() != QAccessible::StateChanged)
        return;
    if (!static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().disabled)
        return;
    announcements().emplace_back(event->object()->objectName().toStdString(),
                                 event->accessibleInterface()->state().disabled);
}

std::vector<std::pair<std::string, bool>>& expansions()
{
    static std::vector<std::pair<std::string, bool>> events;
    return events;
}

// Keeps each change of the expanded state with what the interface says then.
void recordExpandedChange(QAccessibleEvent* event)
{
    if (event->type() != QAccessible::StateChanged)
        return;
    if (!static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().expanded)
        return;
    expansions().emplace_back(event->object()->objectName().toStdString(),
                              event->accessibleInterface()->state().expanded);
}

// The scene in a window, read the way a screen reader reads it through the
// platform bridge.
class AccessibleStatesTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        AppStart::prepareApplication(*qGuiApp);
        // As when a screen reader is running: controls create their
        // accessibility properties and events are sent.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    }

    void SetUp() override
    {
        AppStart::prepareEngine(engine);
        QQmlComponent component(&engine);
        component.setData(scene, QUrl(QStringLiteral("qrc:/AccessibleStatesTests.qml")));
        root.reset(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_TRUE(root) << component.errorString().toStdString();
        root->setParentItem(window.contentItem());
        window.show();
        announcements().clear();
    }

    QQuickItem* item(const char* objectName) const { return root->findChild<QQuickItem*>(objectName); }

    QAccessibleInterface* accessible(const char* objectName) const
    {
        QQuickItem* found = item(objectName);
        EXPECT_TRUE(found) << objectName;
        return found ? QAccessible::queryAccessibleInterface(found) : nullptr;
    }

    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> root;
};

TEST_F(AccessibleStatesTest, ReportsRoleNameAndState)
{
    struct {
        const char* objectName;
        QAccessible::Role role;
        const char* name;
        bool disabled;
        bool checkable;
        bool checked;
    } cases[] = {
        {"convert", QAccessible::Button, "Convert", false, false, false},
        {"convert-disabled", QAccessible::Button, "Convert", true, false, false},
        {"share", QAccessible::Button, "Share", false, false, false},
        // Disabled through its parent alone.
        {"delete", QAccessible::Button, "Delete", true, false, false},
        {"keep-disabled", QAccessible::Button, "Keep", true, false, false},
        {"close", QAccessible::Button, "Close", false, false, false},
        {"noise-on", QAccessible::CheckBox, "Noise reduction", false, true, true},
        {"clicks-off", QAccessible::CheckBox, "Click repair", false, true, false},
        {"enhance", QAccessible::CheckBox, "Voice enhancement", false, true, true},
        {"progress", QAccessible::ProgressBar, "Converting", false, false, false},
        {"importing", QAccessible::ProgressBar, "Importing", false, false, false},
        // A button in a menu is one of its entries.
        {"menu-delete", QAccessible::MenuItem, "Delete", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.objectName);
        QAccessibleInterface* interface = accessible(c.objectName);
        ASSERT_TRUE(interface);
        EXPECT_EQ(interface->role(), c.role);
        EXPECT_EQ(interface->text(QAccessible::Name), QString::fromUtf8(c.name));
        const QAccessible::State state = interface->state();
        EXPECT_EQ(bool(state.disabled), c.disabled);
        EXPECT_EQ(bool(state.checkable), c.checkable);
        EXPECT_EQ(bool(state.checked), c.checked);
    }
    // An item with no accessibility properties stays out of the tree.
    EXPECT_FALSE(accessible("disabled-group"));
}

TEST_F(AccessibleStatesTest, PressReachesOnlyEnabledControls)
{
    struct {
        const char* objectName;
        int presses;
    } cases[] = {
        {"convert", 1}, {"share", 1}, {"close", 1}, {"convert-disabled", 0}, {"delete", 0}, {"keep-disabled", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.objectName);
        QAccessibleInterface* interface = accessible(c.objectName);
        ASSERT_TRUE(interface);
        QAccessibleActionInterface* actions = interface->actionInterface();
        ASSERT_TRUE(actions);
        const QString press = QAccessibleActionInterface::pressAction();
        EXPECT_EQ(actions->actionNames().contains(press), c.presses > 0);
        actions->doAction(press);
        EXPECT_EQ(item(c.objectName)->property("presses").toInt(), c.presses);
    }
}

// A screen reader's default action is the first of a control's actions
// ("Toggle" on radio buttons and switches); each action must do what a
// click does, so the model's choice and the checked states agree.
TEST_F(AccessibleStatesTest, ActionsOfBoundControlsDoWhatAClickDoes)
{
    struct {
        const char* objectName;
        QString action;
        int quality;
        bool denoise;
    } steps[] = {
        {"quality-96", QAccessibleActionInterface::toggleAction(), 96, false},
        {"quality-128", QAccessibleActionInterface::pressAction(), 128, false},
        // The chosen card stays chosen.
        {"quality-128", QAccessibleActionInterface::toggleAction(), 128, false},
        {"denoise", QAccessibleActionInterface::toggleAction(), 128, true},
        {"denoise", QAccessibleActionInterface::pressAction(), 128, false},
    };
    QObject* model = root->findChild<QObject*>("model");
    ASSERT_TRUE(model);
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.objectName) + " " + step.action.toStdString());
        QAccessibleInterface* interface = accessible(step.objectName);
        ASSERT_TRUE(interface);
        ASSERT_TRUE(interface->actionInterface()->actionNames().contains(step.action));
        interface->actionInterface()->doAction(step.action);
        EXPECT_EQ(model->property("quality").toInt(), step.quality);
        EXPECT_EQ(model->property("denoise").toBool(), step.denoise);
        for (const char* card : {"quality-96", "quality-128"})
            EXPECT_EQ(bool(accessible(card)->state().checked),
                      QByteArray(card) == "quality-" + QByteArray::number(step.quality))
                << card;
        EXPECT_EQ(bool(accessible("denoise")->state().checked), step.denoise);
    }
}

TEST_F(AccessibleStatesTest, DisclosureReadsAsExpandable)
{
    QAccessibleInterface* interface = accessible("notice");
    ASSERT_TRUE(interface);
    // A button, though it keeps its state as `checked`, which makes Qt Quick
    // call it a check box.
    EXPECT_EQ(interface->role(), QAccessible::Button);
    for (const bool open : {false, true, false}) {
        SCOPED_TRACE(open ? "open" : "closed");
        const QAccessible::State state = interface->state();
        EXPECT_FALSE(state.checkable || state.checked);
        EXPECT_TRUE(state.expandable);
        EXPECT_EQ(bool(state.expanded), open);
        EXPECT_EQ(bool(state.collapsed), !open);
        interface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    // A plain button is no disclosure.
    EXPECT_FALSE(accessible("convert")->state().expandable);
}

// A disclosure is heard as it opens and closes, whatever opened it; a switch
// that toggles changes only its checked state.
TEST_F(AccessibleStatesTest, AnnouncesDisclosuresAsTheyOpenAndClose)
{
    struct {
        const char* objectName;
        bool pressed; // else its `checked` is set, as a binding would
        bool checked;
        std::vector<std::pair<std::string, bool>> announced;
    } steps[] = {
        {"notice", true, true, {{"notice", true}}},
        {"notice", true, false, {{"notice", false}}},
        {"notice", false, true, {{"notice", true}}},
        // Already open: nothing changes, nothing is said.
        {"notice", false, true, {}},
        {"denoise", true, true, {}},
        {"enhance", false, false, {}},
    };
    for (const char* name : {"notice", "denoise", "enhance"})
        ASSERT_TRUE(accessible(name));
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(recordExpandedChange);
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.objectName) + (step.pressed ? " pressed" : " set"));
        expansions().clear();
        if (step.pressed)
            accessible(step.objectName)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        else
            item(step.objectName)->setProperty("checked", step.checked);
        EXPECT_EQ(item(step.objectName)->property("checked").toBool(), step.checked);
        EXPECT_EQ(expansions(), step.announced);
    }
    QAccessible::installUpdateHandler(previous);
}

TEST_F(AccessibleStatesTest, ProgressAndSliderExposeTheirValueAndRange)
{
    struct {
        const char* objectName;
        bool hasValue;
        double value;
        double minimum;
        double maximum;
    } cases[] = {
        {"progress", true, 0.25, 0, 1},
        {"gain", true, 2, -6, 6},
        // A busy indicator has no value.
        {"importing", false, 0, 0, 0},
        {"convert", false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.objectName);
        QAccessibleInterface* interface = accessible(c.objectName);
        ASSERT_TRUE(interface);
        QAccessibleValueInterface* value = interface->valueInterface();
        ASSERT_EQ(value != nullptr, c.hasValue);
        if (!value)
            continue;
        EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), c.value);
        EXPECT_DOUBLE_EQ(value->minimumValue().toDouble(), c.minimum);
        EXPECT_DOUBLE_EQ(value->maximumValue().toDouble(), c.maximum);
    }

    // A slider takes a value from assistive technology; a progress bar only shows one.
    accessible("gain")->valueInterface()->setCurrentValue(4);
    EXPECT_DOUBLE_EQ(item("gain")->property("value").toDouble(), 4);
    accessible("progress")->valueInterface()->setCurrentValue(0.9);
    EXPECT_DOUBLE_EQ(item("progress")->property("value").toDouble(), 0.25);
}

TEST_F(AccessibleStatesTest, AnnouncesEnabledChanges)
{
    struct {
        const char* changed;
        bool enabled;
        std::vector<std::pair<std::string, bool>> announced;
    } cases[] = {
        {"convert", false, {{"convert", true}}},
        {"convert", true, {{"convert", false}}},
        // The parent has no interface of its own; the button inside it speaks.
        {"disabled-group", true, {{"delete", false}}},
        {"disabled-group", false, {{"delete", true}}},
        // No change, no announcement.
        {"share", true, {}},
    };
    for (const char* name : {"convert", "share", "delete"})
        ASSERT_TRUE(accessible(name));
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(recordStateChange);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.changed) + (c.enabled ? " enabled" : " disabled"));
        announcements().clear();
        item(c.changed)->setEnabled(c.enabled);
        EXPECT_EQ(announcements(), c.announced);
    }
    QAccessible::installUpdateHandler(previous);
}

} // namespace
