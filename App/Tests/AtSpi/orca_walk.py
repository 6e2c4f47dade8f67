#!/usr/bin/python3
"""Walks the app with the Orca screen reader and prints what Orca spoke at
each step of the road a keyboard user takes: the home page by Tab; the
configure page (playback, a quality card moved with the arrow keys, the noise
reduction switch, the click scan and its previews); the conversion and its
result; the export actions; the settings (language, theme, a licence notice,
privacy and support with its delete confirmation, cancelled); the library
sheet with a delete confirmation, cancelled by Return.

Usage: orca_walk.py APP ENGLISH_TABLE
       (ORCA_WALK_KEEP_LOG=FILE keeps Orca's whole debug log there)

Not part of the test run: Orca is no build dependency (`apt-get install orca
speech-dispatcher-espeak-ng pulseaudio` brings what it needs). Orca runs in
the same private session as the accessibility tests, with a speech server
and a silent sound output of its own, and its speech is read back from its
debug log.
"""

import datetime
import os
import re
import shutil
import signal
import subprocess
import sys
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from atspi_session import Session, wait_until  # noqa: E402

# Orca as its own command starts it, but with its debug log written line by
# line: Orca writes it in blocks and leaves the last one unwritten when it is
# stopped.
ORCA_LAUNCHER = """
import builtins, runpy, sys
log, real_open = sys.argv[1], builtins.open
def line_buffered(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode:
        return real_open(file, mode, 1)
    return real_open(file, mode, *args, **kwargs)
builtins.open = line_buffered
sys.argv = ["orca"] + sys.argv[2:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
"""
# One spoken line of Orca's debug log: its time, the text, then the voice.
SPOKEN = re.compile(r"^(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*)'(?: voice=\S+)?(?:\{.*\})?\s*$", re.M)
# Orca speaks a while after each event: each step waits this long for Orca
# to catch up before the next one starts.
SETTLE_SECONDS = 4
# How many Tab presses the home page may take to reach its settings button.
HOME_TABS = 12
# X key symbols the accessibility helpers have no use for.
KEY_LEFT = 0xFF51
KEY_RIGHT = 0xFF53


class Walk:
    def __init__(self, session, app_path, texts):
        from AtSpiTests import Checks

        self.session = session
        self.t = texts
        self.debug_log = session.path("orca-debug.out")
        self.recording = session.path("home", "Take 4.wav")
        self.steps = []
        # The helpers of the accessibility tests drive the app the same way.
        # Its recording has clicks to find and is long enough for the
        # converting page to be heard.
        self.checks = Checks(session, app_path, None, texts)
        self.orca = session.start(["/usr/bin/python3", "-c", ORCA_LAUNCHER, self.debug_log, "--replace",
                                   "--debug-file", self.debug_log, "--user-prefs", session.path("orca-prefs")],
                                  "orca", self._start_speech())
        wait_until(self._orca_on_bus, 60, "Orca on the accessibility bus")

    def _start_speech(self):
        """A sound server with a silent output and the speech server on it,
        both of the session, so they stop with it. Orca waits for each
        utterance to be taken, and a speech server without a sound output
        takes none. Returns the environment that finds them."""
        session = self.session
        runtime = session.path("runtime")
        sound = {"XDG_RUNTIME_DIR": runtime, "PULSE_SERVER": "unix:" + os.path.join(runtime, "pulse", "native")}
        session.start(["pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "--system=false", "-n",
                       "--load=module-native-protocol-unix", "--load=module-null-sink sink_name=silent"],
                      "pulseaudio", sound)
        wait_until(lambda: os.path.exists(os.path.join(runtime, "pulse", "native")), 20, "the sound server")
        socket = os.path.join(runtime, "speech-dispatcher", "speechd.sock")
        os.makedirs(os.path.dirname(socket), exist_ok=True)
        os.makedirs(session.path("speech-logs"), exist_ok=True)
        session.start(["speech-dispatcher", "--run-single", "--timeout", "0", "--communication-method",
                       "unix_socket", "--socket-path", socket, "--log-dir", session.path("speech-logs")],
                      "speech-dispatcher", sound)
        wait_until(lambda: os.path.exists(socket), 20, "the speech server")
        return dict(sound, SPEECHD_ADDRESS="unix_socket:" + socket)

    def _orca_on_bus(self):
        if self.orca.poll() is not None:
            raise AssertionError("Orca ended with status %s:\n%s" % (self.orca.returncode, self.session.log("orca")))
        desktop = self.session.atspi.get_desktop(0)
        return any((desktop.get_child_at_index(i).get_name() or "") == "orca"
                   for i in range(desktop.get_child_count()))

    def step(self, what, action):
        """Carries out one step; what Orca spoke from then on until the next
        step belongs to it. What the action returns is added to the step's
        name (where the focus went, say)."""
        index = len(self.steps)
        self.steps.append((datetime.datetime.now().strftime("%H:%M:%S.%f"), what))
        try:
            outcome = action()
        except AssertionError as error:
            # The walk goes on: what Orca spoke still tells what went wrong.
            outcome = "did not go as meant: %s" % error
        if isinstance(outcome, str):
            self.steps[index] = (self.steps[index][0], "%s (%s)" % (what, outcome))
        time.sleep(SETTLE_SECONDS)

    def focus(self, role, name=None, starts=None):
        """The focus put on a shown control, as a reader's command to focus
        an item does; `starts` finds it by the start of its name. (A sheet
        that is not open keeps its controls, a Done among them, in the tree.)"""
        from gi.repository import Atspi

        app = self.checks.app
        self.checks.focus_window()
        # A control the bridge gives no extents (the result page's Settings)
        # is taken from the whole tree.
        node = wait_until(lambda: next(iter(app.find(role, name, starts) or app.find(role, name, starts,
                                                                                     app.nodes())), None), 10,
                          "%s %r" % (role, name if starts is None else starts + "…"))
        node.accessible.grab_focus()
        wait_until(lambda: node.accessible.get_state_set().contains(Atspi.StateType.FOCUSED), 5,
                   "the focus on %s" % node)
        return node

    def focused(self):
        """The focused control, as the step's outcome: the innermost focused
        node (a dialog holding the focus reads as focused too)."""
        app = self.checks.app
        try:
            node = wait_until(lambda: ([n for n in app.shown() if n.focused] or [None])[-1], 3, "a focused control")
            return "focus on %s %r" % (node.role, node.name)
        except AssertionError:
            return "focus on nothing"

    def moved_from(self, previous):
        node = self.checks.app.focused()
        if node is None or previous is None:
            return node
        return node if (node.role, node.name, node.rect) != (previous.role, previous.name, previous.rect) else None

    def key(self, keysym):
        """A key pressed, and where the focus is then."""
        from atspi_tree import press_key

        def action():
            press_key(keysym)
            time.sleep(0.5)
            return self.focused()

        return action

    def run(self):
        for part in (self.home, self.configure, self.result, self.settings, self.export, self.library):
            part()

    def home(self):
        from atspi_tree import KEY_TAB, press_key

        checks = self.checks
        time.sleep(SETTLE_SECONDS)

        def start():
            app = checks.start_app()
            app.wait_for("heading", self.t["home.title"], timeout=30)
            checks.focus_window()
            return self.focused()

        self.step("home: the app started", start)
        app = checks.app
        wanted = {self.t["import.button"], self.t["import.voiceMemos"], self.t["settings.title"]}
        for i in range(HOME_TABS):
            previous = app.focused()
            self.step("home: Tab", lambda: (press_key(KEY_TAB),
                                            wait_until(lambda: self.moved_from(previous), 5, "focus to move"),
                                            self.focused())[-1])
            node = app.focused()
            wanted.discard(node.name if node else None)
            if not wanted:
                break

    def configure(self):
        from atspi_tree import KEY_SPACE

        checks, t = self.checks, self.t

        def start():
            app = checks.start_app(self.recording)
            app.wait_for("heading", t["configure.title"], timeout=30)
            checks.focus_window()
            return self.focused()

        self.step("configure: the app started with a recording", start)
        app = checks.app
        # The page opens with the focus on Back (the step above says so).
        self.step("configure: focus on %r" % t["listen.original"],
                  lambda: self.focus("push button", t["listen.original"]))
        self.step("configure: Space on %r (plays)" % t["listen.original"], self.key(KEY_SPACE))
        self.step("configure: Space again (pauses)", self.key(KEY_SPACE))

        standard = "%s, 128 kbps" % t["quality.standard"]
        self.step("configure: focus on the %r card" % standard, lambda: self.focus("radio button", starts=standard))
        self.step("configure: Right arrow on the quality cards", self.key(KEY_RIGHT))
        self.step("configure: Left arrow on the quality cards", self.key(KEY_LEFT))

        name = t["audio.denoise"]
        self.step("configure: focus on the %r switch" % name, lambda: self.focus(None, name))
        self.step("configure: Space on the %r switch" % name, self.key(KEY_SPACE))
        self.step("configure: Space on the %r switch again" % name, self.key(KEY_SPACE))

        original = t["repair.original"]
        self.step("configure: focus on %r" % t["repair.scan"], lambda: self.focus("push button", t["repair.scan"]))
        self.step("configure: Space on %r (the scan, then its outcome)" % t["repair.scan"], lambda: (
            self.key(KEY_SPACE)(),
            wait_until(lambda: app.find("push button", original) or app.find("label", t["repair.none"])
                       or app.find("label", t["repair.dense"]), 30, "the click scan to finish"),
            time.sleep(1),
            self.focused())[-1])
        self.step("configure: focus on %r" % t["repair.next"], lambda: self.focus("push button", t["repair.next"]))
        self.step("configure: Space on %r" % t["repair.next"], self.key(KEY_SPACE))
        repaired = t["repair.repaired"]
        self.step("configure: focus on %r" % repaired, lambda: self.focus("push button", repaired))
        self.step("configure: Space on %r (plays the repaired click)" % repaired, lambda: (
            self.key(KEY_SPACE)(),
            wait_until(lambda: any(n.enabled for n in app.find("check box", t["repair.apply"])), 10,
                       "%r to be on offer" % t["repair.apply"]),
            self.focused())[-1])
        self.step("configure: focus on %r" % t["repair.apply"], lambda: self.focus("check box", t["repair.apply"]))

    def result(self):
        from atspi_tree import KEY_SPACE

        t, app = self.t, self.checks.app
        self.step("configure: focus on %r" % t["convert.button"],
                  lambda: self.focus("push button", t["convert.button"]))
        self.step("configure: Space on %r (converting, then the result)" % t["convert.button"], lambda: (
            self.key(KEY_SPACE)(),
            app.wait_for("heading", t["result.title"], timeout=120),
            time.sleep(1),
            self.focused())[-1])

    def export(self):
        from atspi_tree import KEY_ESCAPE, KEY_SPACE

        t, app = self.t, self.checks.app
        def open_popup():
            self.focus("push button", t["export"])
            self.key(KEY_SPACE)()
            app.wait_for("push button", t["export.copyFile"])
            time.sleep(0.5)
            return self.focused()

        def page_back():
            # The page behind is back in the tree once the popup has gone.
            try:
                app.wait_for("push button", t["export"], timeout=5)
                return "the page behind is shown again"
            except AssertionError:
                return "the page behind is still missing from the tree"

        self.step("result: Space on %r (the popup opens)" % t["export"], open_popup)
        self.step("export: Escape (the popup closes)", lambda: "%s; %s" % (self.key(KEY_ESCAPE)(), page_back()))
        self.step("result: Space on %r again" % t["export"], open_popup)
        self.step("export: focus on %r" % t["export.copyFile"],
                  lambda: self.focus("push button", t["export.copyFile"]))
        self.step("export: Space on %r" % t["export.copyFile"],
                  lambda: "%s; %s" % (self.key(KEY_SPACE)(), page_back()))

    def settings(self):
        from atspi_tree import KEY_ESCAPE, KEY_SPACE

        t, app = self.t, self.checks.app
        self.step("result: Space on %r" % t["settings.title"], lambda: (
            self.focus("push button", t["settings.title"]),
            self.key(KEY_SPACE)(),
            app.wait_for("dialog", t["settings.title"]),
            time.sleep(0.5),
            self.focused())[-1])
        self.step("settings: focus on the %r row" % t["settings.language"],
                  lambda: self.focus("push button", starts=t["settings.language"]))
        midnight, studio = t["theme.midnight"], t["theme.studio"]
        self.step("settings: focus on the %r theme" % midnight, lambda: self.focus(None, midnight))
        self.step("settings: Space on the %r theme" % midnight, self.key(KEY_SPACE))
        self.step("settings: focus on the %r theme" % studio, lambda: self.focus(None, studio))
        self.step("settings: Space on the %r theme" % studio, self.key(KEY_SPACE))

        title = "LAME 3.100 · LGPL"
        self.step("settings: focus on the %r notice" % title, lambda: self.focus(None, title))
        self.step("settings: Space on the %r notice (opens it)" % title, self.key(KEY_SPACE))
        self.step("settings: Space on the %r notice (closes it)" % title, self.key(KEY_SPACE))

        privacy, delete = t["legal.title"], t["legal.deleteAudio"]
        self.step("settings: Space on %r" % privacy, lambda: (
            self.focus("push button", privacy),
            self.key(KEY_SPACE)(),
            app.wait_for("push button", delete),
            time.sleep(0.5),
            self.focused())[-1])
        self.step("privacy: focus on %r" % delete, lambda: self.focus("push button", delete))
        self.step("privacy: Space on %r (the confirmation)" % delete, lambda: (
            self.key(KEY_SPACE)(),
            app.wait_for(None, t["legal.deleteTitle"]),
            time.sleep(0.5),
            self.focused())[-1])
        self.step("privacy: Escape on the confirmation", self.key(KEY_ESCAPE))
        self.step("privacy: Space on %r again" % delete, lambda: (
            self.focus("push button", delete),
            self.key(KEY_SPACE)(),
            app.wait_for(None, t["legal.deleteTitle"]),
            time.sleep(0.5),
            self.focused())[-1])
        self.step("privacy: Space on the focused %r" % t["cancel"], lambda: (
            self.key(KEY_SPACE)(),
            app.wait_gone(None, t["legal.deleteTitle"], timeout=5),
            time.sleep(0.5),
            self.focused())[-1])
        self.step("privacy: Space on %r (the sheet closes)" % t["done"], lambda: (
            self.focus("push button", t["done"]),
            self.key(KEY_SPACE)(),
            app.wait_gone("dialog", privacy, timeout=5),
            time.sleep(0.5),
            self.focused())[-1])

    def library(self):
        from atspi_tree import KEY_RETURN, KEY_SPACE, snapshot

        t, app = self.t, self.checks.app
        self.step("result: Space on %r (home)" % t["home.back"], lambda: (
            self.focus("push button", t["home.back"]),
            self.key(KEY_SPACE)(),
            app.wait_for("push button", t["history.allMP3s"]),
            time.sleep(0.5),
            self.focused())[-1])
        self.step("home: Space on %r" % t["history.allMP3s"], lambda: (
            self.focus("push button", t["history.allMP3s"]),
            self.key(KEY_SPACE)(),
            app.wait_for("list", t["history.title"]),
            time.sleep(0.5),
            self.focused())[-1])

        def rows():
            return [n.name for n in snapshot(app.wait_for("list", t["history.title"]).accessible)
                    if n.on_screen and n.role == "push button"]

        before = rows()
        delete = next(name for name in before if name.startswith(t["delete"] + " "))
        self.step("library: focus on %r" % delete, lambda: self.focus("push button", delete))
        self.step("library: Space on %r (the confirmation)" % delete, lambda: (
            self.key(KEY_SPACE)(),
            app.wait_for("alert", t["delete.confirm"]),
            time.sleep(0.5),
            self.focused())[-1])
        self.step("library: Return on the focused control", lambda: (
            self.key(KEY_RETURN)(),
            app.wait_gone("alert", t["delete.confirm"], timeout=5),
            "rows %s, were %s; %s" % ("unchanged" if rows() == before else rows(), len(before), self.focused()))[-1])
        self.step("library: Space on %r (the sheet closes)" % t["done"], lambda: (
            self.focus("push button", t["done"]),
            self.key(KEY_SPACE)(),
            app.wait_gone("list", t["history.title"], timeout=5),
            time.sleep(0.5),
            self.focused())[-1])

    def report(self):
        """Ends Orca and prints what it spoke in each step (Orca's log gives
        the time of day, so a walk across midnight is misread)."""
        self.steps.append((datetime.datetime.now().strftime("%H:%M:%S.%f"), None))
        if self.orca.poll() is None:
            self.orca.send_signal(signal.SIGTERM)
            try:
                self.orca.wait(timeout=30)
            except subprocess.TimeoutExpired:
                # It may hang on its way out; its log is complete all the
                # same, and the session stops it.
                pass
        with open(self.debug_log, errors="replace") as f:
            spoken = SPOKEN.findall(f.read())
        for (start, what), (end, _) in zip(self.steps, self.steps[1:]):
            said = [text for when, text in spoken if start <= when < end]
            print("%s:\n  %s" % (what, "\n  ".join(repr(s) for s in said) if said else "(nothing)"))


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    if shutil.which("orca") is None:
        print("orca_walk: Orca is not installed (apt-get install orca)", file=sys.stderr)
        return 1
    app_path, table = argv[1:]
    session = Session()
    try:
        from atspi_tree import english_texts

        walk = Walk(session, app_path, english_texts(table))
        try:
            walk.run()
        finally:
            walk.report()
    finally:
        # Orca's whole debug log, for a closer look at what it heard.
        keep = os.environ.get("ORCA_WALK_KEEP_LOG")
        if keep and os.path.exists(session.path("orca-debug.out")):
            shutil.copy(session.path("orca-debug.out"), keep)
        session.close()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
