#!/usr/bin/python3
"""The real app and share program under a virtual X server, driven and read
through the accessibility bus as a screen reader would: names, texts, values,
keyboard focus, the Return key, the actions a reader carries out and the
events it hears.

Usage: AtSpiTests.py APP SHARE ENGLISH_TABLE

The checks run in order on one session; each reports on its own, and the
program fails when any of them failed.
"""

import math
import os
import signal
import struct
import subprocess
import sys
import traceback
import wave

# The helpers beside this file; no byte code is left in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from atspi_session import Session, SetupError, wait_until  # noqa: E402

# Roles whose nodes are drawn but say nothing of their own.
UNNAMED_ROLES = {"filler"}
# How many Tab presses a page may take before focus must have come round.
MAX_TABS = 80


def write_recording(path, seconds=300):
    """A quiet tone with a few one-sample clicks in its first seconds: clicks
    for the scan to find, and long enough that the converting page stays a
    few seconds to be read."""
    rate = 44100

    def second(clicks):
        # 330 Hz fills a second with whole periods, so seconds join seamlessly.
        samples = []
        for i in range(rate):
            value = 0.25 * math.sin(2 * math.pi * 330 * i / rate)
            if clicks and i % 20000 == 7000:
                value += 0.6
            samples.append(int(value * 32767))
        return struct.pack("<%dh" % rate, *samples)

    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        clicked, clean = second(True), second(False)
        for i in range(seconds):
            out.writeframes(clicked if i < 3 else clean)


class Checks:
    def __init__(self, session, app_path, share_path, texts):
        from atspi_tree import Heard, Program, StateChanges

        self.Program = Program
        self.heard = Heard()
        self.changes = StateChanges("checked", "collapsed", "expanded")
        self.session = session
        self.app_path = app_path
        self.share_path = share_path
        self.t = texts
        self.app = None
        self.recording = session.path("home", "Take 4.wav")
        write_recording(self.recording)

    # Helpers --------------------------------------------------------------

    def start_app(self, *arguments):
        if self.app is not None:
            self.stop_app()
        process = self.session.start([self.app_path, *arguments], "app")
        self.app = self.Program(self.session, process, "app")
        self.app.wait_for("frame")
        return self.app

    def stop_app(self):
        self.app.process.terminate()
        self.app.process.wait(timeout=20)
        self.app = None

    def expect_names(self, program, where):
        """Every control laid out in the window says what it is."""
        unnamed = [str(node) for node in program.shown()
                   if node.role not in UNNAMED_ROLES and node.role != "application" and not node.name.strip()]
        assert not unnamed, "%s: nodes without a name:\n  %s" % (where, "\n  ".join(unnamed))

    def expect_texts(self, program, keys, where):
        """Each text is in the tree as static text (a label) or a heading."""
        nodes = program.shown()
        missing = [key for key in keys
                   if not program.find(name=self.t[key], nodes=[n for n in nodes if n.role in ("label", "heading",
                                                                                              "static")])]
        assert not missing, "%s: texts not in the tree: %s" % (
            where, ", ".join("%s (%r)" % (key, self.t[key]) for key in missing))

    def focus_window(self, program=None):
        """Gives the window the keyboard, as clicking into it would (there is
        no window manager to do it). The click lands on the window's top edge,
        where no control lies."""
        from gi.repository import Atspi

        program = program or self.app
        frame = program.frame()
        if frame.states.contains(Atspi.StateType.ACTIVE):
            return
        Atspi.generate_mouse_event(frame.rect.x + frame.rect.width // 2, frame.rect.y + 4, "abs")
        Atspi.generate_mouse_event(frame.rect.x + frame.rect.width // 2, frame.rect.y + 4, "b1c")
        wait_until(lambda: program.frame().states.contains(Atspi.StateType.ACTIVE), 10,
                   "the %s window to become active" % program.label)

    def tab_round(self, where, stop=None):
        """Presses Tab until focus comes back to where it started (or `stop`
        says so); after each press the focused control lies inside the
        window. Returns the focused nodes in order."""
        from atspi_tree import KEY_TAB, press_key

        self.focus_window()
        frame = self.app.frame()
        visited = []
        outside = []
        previous = self.app.focused()
        for _ in range(MAX_TABS):
            press_key(KEY_TAB)
            try:
                node = wait_until(lambda: self._moved_focus(previous), 5, "focus to move on Tab")
            except AssertionError:
                break
            if not node.rect.inside(frame.rect):
                outside.append(str(node))
            key = (node.role, node.name)
            if visited and key == visited[0]:
                break
            visited.append(key)
            previous = node
            if stop and stop(node):
                break
        assert visited, "%s: Tab moved focus nowhere" % where
        assert not outside, "%s: Tab left focus outside the window (%s):\n  %s" % (
            where, frame.rect, "\n  ".join(outside))
        return visited

    def _moved_focus(self, previous):
        node = self.app.focused()
        if node is None:
            return None
        if previous is not None and (node.role, node.name, node.rect) == (previous.role, previous.name,
                                                                           previous.rect):
            return None
        return node

    def close_sheet(self):
        self.app.press(self.app.wait_for("push button", self.t["done"]))

    def focus_on(self, role, name):
        """Puts the focus on a control, as a reader's command to focus an item
        does, and returns it."""
        from gi.repository import Atspi

        self.focus_window()
        node = wait_until(lambda: next(iter(self.app.find(role, name, nodes=self.app.nodes())), None), 10,
                          "%s %r in %s" % (role, name, self.app.label))
        node.accessible.grab_focus()
        wait_until(lambda: node.accessible.get_state_set().contains(Atspi.StateType.FOCUSED), 5,
                   "the focus on %s %r" % (role, name))
        return node

    def toggle_with_space(self, node, changes):
        """Space on the focused control changes its states as `changes` says
        (state name to new value): each change is heard on the bus as it
        happens, and the control then reads so. A reader keeps the states it
        has heard, so a change it does not hear leaves it reading the old one."""
        from atspi_tree import KEY_SPACE, press_key
        from gi.repository import Atspi

        since = self.changes.mark()
        press_key(KEY_SPACE)
        for state, value in changes.items():
            self.changes.wait_for(state, node.role, node.name, value, since)
        states = node.accessible.get_state_set()
        for state, value in changes.items():
            assert states.contains(getattr(Atspi.StateType, state.upper())) == value, \
                "%s reads %s %s after the change was heard" % (node, state, "off" if value else "on")

    # Checks, in the order they run ----------------------------------------

    def home(self):
        app = self.start_app()
        app.wait_for("heading", self.t["home.title"])
        self.expect_names(app, "home")
        self.expect_texts(app, ["history.empty", "history.emptyHint", "import.sourcesHint", "home.subtitle"],
                          "home")
        app.wait_for("push button", self.t["privacy.short"])

    def home_keyboard(self):
        self.tab_round("home")

    def enter_opens_importer(self):
        from atspi_tree import KEY_ESCAPE, KEY_RETURN, press_key

        app = self.app
        before = {(n.role, n.name) for n in app.shown()}
        self.tab_round("home, to the import button",
                       stop=lambda node: node.role == "push button" and node.name == self.t["import.button"])
        focused = app.focused()
        assert focused and focused.name == self.t["import.button"], "focus never reached %r" % self.t[
            "import.button"]
        press_key(KEY_RETURN)
        dialog = wait_until(lambda: next((n for n in app.shown() if n.role in ("file chooser", "dialog")
                                          and (n.role, n.name) not in before), None),
                            10, "the file importer after Return")
        press_key(KEY_ESCAPE)
        wait_until(lambda: not [n for n in app.shown() if (n.role, n.name) == (dialog.role, dialog.name)],
                   10, "the importer to close on Esc")

    def import_help(self):
        app = self.app
        app.press(app.wait_for("push button", self.t["import.voiceMemos"]))
        app.wait_for("dialog", self.t["import.helpTitle"])
        try:
            self.expect_names(app, "import help")
            self.expect_texts(app, ["import.helpTitle", "import.step1", "import.step1Detail", "import.step2",
                                    "import.step2Detail", "import.step3", "import.step3Detail",
                                    "import.helpPrivacy"], "import help")
        finally:
            self.close_sheet()
            app.wait_gone("dialog", self.t["import.helpTitle"])

    def privacy(self):
        app = self.app
        app.press(app.wait_for("push button", self.t["privacy.short"]))
        app.wait_for("dialog", self.t["legal.title"])
        try:
            self.expect_names(app, "privacy")
            self.expect_texts(app, ["legal.privacy", "legal.localData", "legal.retentionDetail",
                                    "legal.choicesDetail"], "privacy")
        finally:
            self.close_sheet()
            app.wait_gone("dialog", self.t["legal.title"])

    def notices(self):
        """Each licence notice is an expandable button that says it opened or
        closed as Space toggles it, not only when the focus next lands on it."""
        from gi.repository import Atspi

        app = self.app
        app.press(app.wait_for("push button", self.t["settings.title"]))
        app.wait_for("dialog", self.t["settings.title"])
        try:
            for title in ("LAME 3.100 · LGPL", "RNNoise 0.2 · BSD"):
                header = self.focus_on("push button", title)
                assert header.states.contains(Atspi.StateType.EXPANDABLE) and header.states.contains(
                    Atspi.StateType.COLLAPSED), "%s does not read as a closed disclosure" % header
                self.toggle_with_space(header, {"expanded": True, "collapsed": False})
                app.wait_for("label", title)
                self.toggle_with_space(header, {"expanded": False, "collapsed": True})
                app.wait_gone("label", title)
        finally:
            self.close_sheet()
            app.wait_gone("dialog", self.t["settings.title"])

    def configure(self):
        app = self.start_app(self.recording)
        app.wait_for("heading", self.t["configure.title"], timeout=30)
        self.expect_names(app, "configure")
        self.expect_texts(app, ["quality.note", "audio.denoiseHint", "repair.hint"], "configure")
        app.wait_for("label", starts=self.t["estimate.title"] + " ≈ ")

    def quality_names(self):
        cards = self.app.find("radio button")
        rates = {"96", "128", "192", "320"}
        named = {rate for rate in rates for card in cards if (", %s kbps" % rate) in card.name}
        assert named == rates, "quality cards without their rate: %s (cards: %s)" % (
            sorted(rates - named), [c.name for c in cards])
        recommended = [c.name for c in cards if c.name.endswith(", " + self.t["quality.recommended"])]
        assert recommended == [self.t["quality.standard"] + ", 128 kbps, " + self.t["quality.recommended"]], \
            "the recommended card is not named so: %s" % [c.name for c in cards]

    def quality_action(self):
        """The default action a screen reader carries out on a quality card
        chooses it as a click does: that card alone is checked, and the new
        estimate is shown and said."""
        from gi.repository import Atspi

        app = self.app
        estimate = self.t["estimate.title"] + " ≈ "
        before = app.wait_for("label", starts=estimate).name
        since = self.heard.mark()
        compact = next(card for card in app.find("radio button") if ", 96 kbps" in card.name)
        compact.accessible.get_action_iface().do_action(0)

        def checked():
            names = [card.name for card in app.find("radio button") if card.states.contains(Atspi.StateType.CHECKED)]
            return names if len(names) == 1 and ", 96 kbps" in names[0] else None

        try:
            wait_until(checked, 10, "the compact card alone to be checked")
        except AssertionError:
            raise AssertionError("checked after the default action: %s" % [
                card.name for card in app.find("radio button") if card.states.contains(Atspi.StateType.CHECKED)]) \
                from None
        after = wait_until(lambda: next((n.name for n in app.find("label", starts=estimate) if n.name != before), None),
                           10, "the estimate to follow the quality")
        self.heard.wait_for([after], since)
        # Back to the standard quality, so the conversion below takes as long as before.
        standard = next(card for card in app.find("radio button") if ", 128 kbps" in card.name)
        standard.accessible.get_action_iface().do_action(0)
        wait_until(lambda: app.find("label", name=before), 10, "the standard estimate again")

    def repair_hint(self):
        app = self.app
        since = self.heard.mark()
        app.press(app.wait_for("push button", self.t["repair.scan"]))
        found = wait_until(lambda: app.find("label", self.t["repair.none"]) or app.find("label", self.t[
            "repair.dense"]) or [n for n in app.find("check box") if n.name == self.t["repair.apply"]],
                           30, "the click scan to finish")
        assert found[0].role == "check box", "the scan found no clicks to repair: %s" % found[0]
        # The outcome is said: "<n> clicks found" and where the first one is.
        self.heard.wait_for([self.t["repair.found"].replace("%lld", "").strip()], since)
        switch = found[0]
        assert not switch.enabled, "the repair switch is on offer before a repaired click was heard"
        assert switch.description == self.t["repair.previewHint"], \
            "the repair switch does not say why it is off: %r" % switch.description
        self.expect_texts(app, ["repair.previewHint"], "repair card")
        self.expect_names(app, "repair card")

    def values(self):
        app = self.app
        slider = app.wait_for("slider", self.t["playback.position"])
        assert slider.description == "0:00 / 5:00", "the slider does not read its time: %r" % slider.description
        speed = app.wait_for("push button", self.t["playback.speed"])
        assert speed.description == "1×", "the speed button does not read the speed: %r" % speed.description

    def configure_keyboard(self):
        self.tab_round("configure")

    def switches(self):
        """A switch toggled with Space says its new state at once. It reads
        as a check box: Qt 6.4's bridge has no toggle-button or switch role,
        and a check box is the one role it sends that carries on and off."""
        from gi.repository import Atspi

        for key in ("audio.denoise", "audio.voice"):
            switch = self.focus_on(None, self.t[key])
            assert switch.role == "check box", "%s is not read as a check box" % switch
            was = switch.states.contains(Atspi.StateType.CHECKED)
            self.toggle_with_space(switch, {"checked": not was})
            self.toggle_with_space(switch, {"checked": was})

    def result(self):
        app = self.app
        since = self.heard.mark()
        app.press(app.wait_for("push button", self.t["convert.button"]))
        ring = app.wait_for("progress bar", self.t["converting"], timeout=10)
        assert "Value" in ring.accessible.get_interfaces(), "the progress ring has no value to read"
        assert ring.accessible.get_maximum_value() > ring.accessible.get_minimum_value(), \
            "the progress ring's value has no range"
        assert ring.description.endswith("%"), "the ring does not read its percent: %r" % ring.description
        self.expect_names(app, "converting")
        self.expect_texts(app, ["foreground.hint"], "converting")
        app.wait_for("heading", self.t["result.title"], timeout=60)
        self.expect_names(app, "result")
        self.expect_texts(app, ["result.originalKept"], "result")
        original = app.wait_for("label", starts=self.t["file.original"] + " ").name
        converted = app.wait_for("label", starts=self.t["file.converted"] + " ").name
        # The end is said with both sizes, not only the focused Export button.
        self.heard.wait_for([self.t["result.title"], original, converted], since)

    def result_keyboard(self):
        self.tab_round("result")

    def library(self):
        app = self.app
        app.press(app.wait_for("push button", self.t["home.back"]))
        app.press(app.wait_for("push button", self.t["history.allMP3s"]))
        listing = app.wait_for("list", self.t["history.title"])
        from atspi_tree import snapshot

        rows = [n for n in snapshot(listing.accessible) if n.on_screen and n.role == "push button"]
        deletes = [n for n in rows if n.name.startswith(self.t["delete"] + " ")]
        titles = [n.name for n in rows if n not in deletes]
        assert deletes and [n.name for n in deletes] == [self.t["delete"] + " " + t for t in titles], \
            "delete buttons do not name their exports: %s" % [n.name for n in rows]
        self.expect_names(app, "library")
        app.press(deletes[0])
        alert = app.wait_for("alert", self.t["delete.confirm"])
        # Its message names the MP3, read once: as the alert's description,
        # with the drawn text kept out of the tree.
        assert alert.description == titles[0], "the confirmation does not name the MP3: %r" % alert.description
        texts = [n.name for n in snapshot(alert.accessible) if n.role == "label"]
        assert titles[0] not in texts, "the confirmation names the MP3 twice: %r" % texts
        self.expect_names(app, "delete confirmation")
        self.return_on_cancel([n.name for n in rows])
        self.close_sheet()

    def return_on_cancel(self, rows):
        """Return on the focused Cancel of a delete confirmation closes it
        and deletes nothing."""
        from atspi_tree import KEY_RETURN, press_key, snapshot
        from gi.repository import Atspi

        app = self.app
        self.focus_window()
        # The focus on Cancel, as a reader's command to focus an item puts it.
        cancel = app.wait_for("push button", self.t["cancel"])
        cancel.accessible.get_component_iface().grab_focus()
        wait_until(lambda: cancel.accessible.get_state_set().contains(Atspi.StateType.FOCUSED), 5,
                   "the focus on Cancel")
        press_key(KEY_RETURN)
        app.wait_gone("alert", self.t["delete.confirm"], timeout=10)
        listing = app.wait_for("list", self.t["history.title"])
        left = [n.name for n in snapshot(listing.accessible) if n.on_screen and n.role == "push button"]
        assert left == rows, "Return on Cancel changed the library: %s, was %s" % (left, rows)
        exports = self.session.path("data")
        mp3s = [name for _, _, names in os.walk(exports) for name in names if name.endswith(".mp3")]
        assert mp3s, "Return on Cancel deleted the MP3 from the disk"

    def share_window(self):
        from atspi_tree import KEY_RETURN, press_key

        process = self.session.start([self.share_path, self.recording], "share")
        share = self.Program(self.session, process, "share")
        share.wait_for("frame")
        # Done is on offer once the copy is over, whatever its outcome.
        wait_until(lambda: any(n.enabled for n in share.find("push button", self.t["done"])), 20,
                   "the Done button to be enabled")
        self.expect_names(share, "share window")
        self.focus_window(share)
        # Focus starts on Done, so Return closes the window at once.
        press_key(KEY_RETURN)
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            raise AssertionError("the share window did not close on Return") from None


ORDER = ["home", "home_keyboard", "enter_opens_importer", "import_help", "privacy", "notices",
         "configure", "quality_names", "values", "quality_action", "repair_hint", "configure_keyboard",
         "switches", "result", "result_keyboard", "library", "share_window"]


def main(argv):
    if len(argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    app_path, share_path, table = argv[1:]
    # Stopped from outside (a test timeout): still take the session down.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("AtSpiTests: stopped"))
    try:
        session = Session()
    except SetupError as error:
        print("AtSpiTests: %s" % error, file=sys.stderr)
        return 1
    failed = []
    try:
        from atspi_tree import english_texts

        checks = Checks(session, app_path, share_path, english_texts(table))
        for name in ORDER:
            try:
                getattr(checks, name)()
                print("PASS %s" % name)
            except Exception:
                failed.append(name)
                print("FAIL %s\n%s" % (name, traceback.format_exc()))
        if failed:
            for label in ("app", "share"):
                log = session.log(label)
                if log:
                    print("--- %s output ---\n%s" % (label, log[-4000:]))
    finally:
        session.close()
    print("%d of %d checks failed%s" % (len(failed), len(ORDER), (": " + ", ".join(failed)) if failed else ""))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
