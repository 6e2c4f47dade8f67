"""Reading and driving a program through its accessibility tree."""

import xml.etree.ElementTree as ElementTree
from dataclasses import dataclass

from atspi_session import pump_events, wait_until

from gi.repository import Atspi

# X key symbols.
KEY_TAB = 0xFF09
KEY_RETURN = 0xFF0D
KEY_ESCAPE = 0xFF1B
KEY_SPACE = 0x20


def english_texts(table):
    """The English string table: key to text (the last form of a counted text)."""
    texts = {}
    for message in ElementTree.parse(table).getroot().iter("message"):
        translation = message.find("translation")
        forms = translation.findall("numerusform")
        texts[message.get("id")] = (forms[-1].text if forms else translation.text) or ""
    return texts


@dataclass
class Rect:
    x: int
    y: int
    width: int
    height: int

    @property
    def empty(self):
        return self.width <= 0 or self.height <= 0

    def inside(self, other):
        return (self.x >= other.x and self.y >= other.y
                and self.x + self.width <= other.x + other.width
                and self.y + self.height <= other.y + other.height)

    def __str__(self):
        return "%d,%d %dx%d" % (self.x, self.y, self.width, self.height)


@dataclass
class Node:
    accessible: object
    role: str
    name: str
    description: str
    states: object
    rect: Rect
    depth: int

    @property
    def focused(self):
        return self.states.contains(Atspi.StateType.FOCUSED)

    @property
    def enabled(self):
        return self.states.contains(Atspi.StateType.ENABLED)

    @property
    def on_screen(self):
        """Laid out in the window: an item that is not drawn has no extents.
        (Qt marks items scrolled out of the window as invisible, so this is
        the test for what a screen reader can reach by moving through a page.)"""
        return not self.rect.empty

    def __str__(self):
        return "%s %r at %s" % (self.role, self.name, self.rect)


def _rect(accessible):
    try:
        extents = accessible.get_extents(Atspi.CoordType.SCREEN)
        return Rect(extents.x, extents.y, extents.width, extents.height)
    except Exception:
        return Rect(0, 0, 0, 0)


def snapshot(root):
    """Every node under `root` (itself included), depth first. Nodes that go
    away while they are read are left out."""
    nodes = []

    def visit(accessible, depth):
        try:
            node = Node(accessible, accessible.get_role_name(), accessible.get_name() or "",
                        accessible.get_description() or "", accessible.get_state_set(),
                        _rect(accessible), depth)
            count = accessible.get_child_count()
        except Exception:
            return
        nodes.append(node)
        for i in range(count):
            try:
                child = accessible.get_child_at_index(i)
            except Exception:
                continue
            if child is not None:
                visit(child, depth + 1)

    pump_events()
    visit(root, 0)
    return nodes


class Program:
    """One running program, seen through its accessibility tree."""

    def __init__(self, session, process, label):
        self.session = session
        self.process = process
        self.label = label
        self.app = session.application(process)

    def nodes(self):
        if self.process.poll() is not None:
            raise AssertionError("%s ended with status %s" % (self.label, self.process.returncode))
        return snapshot(self.app)

    def shown(self):
        return [node for node in self.nodes() if node.on_screen]

    def frame(self):
        frames = [node for node in self.shown() if node.role == "frame"]
        return frames[0] if frames else None

    def find(self, role=None, name=None, starts=None, nodes=None):
        """Shown nodes with the role and the exact name (or name start)."""
        found = []
        for node in nodes if nodes is not None else self.shown():
            if role is not None and node.role != role:
                continue
            if name is not None and node.name != name:
                continue
            if starts is not None and not node.name.startswith(starts):
                continue
            found.append(node)
        return found

    def wait_for(self, role=None, name=None, starts=None, timeout=20):
        what = "%s %r in %s" % (role or "a node", name if name is not None else starts, self.label)
        return wait_until(lambda: next(iter(self.find(role, name, starts)), None), timeout, what)

    def wait_gone(self, role=None, name=None, timeout=20):
        what = "%s %r to go from %s" % (role or "a node", name, self.label)
        wait_until(lambda: not self.find(role, name), timeout, what)

    def focused(self):
        return next((node for node in self.shown() if node.focused), None)

    def press(self, node):
        """Carries out the control's press action, as a screen reader does."""
        action = node.accessible.get_action_iface()
        assert action is not None, "%s has no actions" % node
        names = [action.get_action_name(i) for i in range(action.get_n_actions())]
        for wanted in ("Press", "press", "Toggle", "toggle"):
            if wanted in names:
                action.do_action(names.index(wanted))
                return
        raise AssertionError("%s has no press action (only %s)" % (node, names))

    def log(self):
        return self.session.log(self.label)


def press_key(keysym):
    Atspi.generate_keyboard_event(keysym, None, Atspi.KeySynthType.SYM)


class Heard:
    """What a screen reader is told of changes, as it listens on the bus: a
    notification or other item that appears, a name that changes, the focus
    that moves; each event with the name its source has when it arrives."""

    TYPES = ("object:state-changed:showing", "object:property-change:accessible-name", "focus:")

    def __init__(self):
        self.events = []
        self._listener = Atspi.EventListener.new(self._record)
        for event_type in self.TYPES:
            self._listener.register(event_type)

    def _record(self, event):
        if event.type.startswith("object:state-changed:showing") and not event.detail1:
            return
        try:
            self.events.append((event.type, event.source.get_role_name(), event.source.get_name() or ""))
        except Exception:
            pass

    def mark(self):
        """Where the events from now on begin."""
        pump_events()
        return len(self.events)

    def wait_for(self, words, since, timeout=15):
        """The first event after `since` whose source's name holds all of `words`."""

        def find():
            return next((event for event in self.events[since:] if all(word in event[2] for word in words)), None)

        try:
            return wait_until(find, timeout, "an event saying %s" % " + ".join(repr(w) for w in words))
        except AssertionError as error:
            said = "\n  ".join("%s %s %r" % event for event in self.events[since:] if event[2])
            raise AssertionError("%s; heard instead:\n  %s" % (error, said or "nothing")) from None


class StateChanges:
    """The state changes a screen reader hears as they happen: each
    "object:state-changed:<state>" event of the given states, with its
    source's role and name and the new value."""

    def __init__(self, *states):
        self.events = []
        self._listener = Atspi.EventListener.new(self._record)
        for state in states:
            self._listener.register("object:state-changed:" + state)

    def _record(self, event):
        try:
            self.events.append((event.type.rsplit(":", 1)[-1], event.source.get_role_name(),
                                event.source.get_name() or "", bool(event.detail1)))
        except Exception:
            pass

    def mark(self):
        """Where the events from now on begin."""
        pump_events()
        return len(self.events)

    def wait_for(self, state, role, name, value, since, timeout=10):
        """Waits for a change after `since` of `state` to `value` on a node
        with the role and name."""
        wanted = (state, role, name, value)
        try:
            return wait_until(lambda: wanted in self.events[since:], timeout,
                              "%s %r to hear %s %s" % (role, name, state, "on" if value else "off"))
        except AssertionError as error:
            heard = "\n  ".join("%s %s %r %s" % event for event in self.events[since:])
            raise AssertionError("%s; heard instead:\n  %s" % (error, heard or "nothing")) from None
