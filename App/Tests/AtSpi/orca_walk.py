#!/usr/bin/python3
"""Walks the app with the Orca screen reader and prints what Orca spoke: a
switch on the configure page toggled twice with Space, and a licence notice
in the settings opened and closed with Space.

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


class Walk:
    def __init__(self, session, app_path, texts):
        from AtSpiTests import Checks, write_recording

        self.session = session
        self.t = texts
        self.debug_log = session.path("orca-debug.out")
        self.recording = session.path("home", "Take 4.wav")
        self.steps = []
        write_recording(self.recording, seconds=20)
        # The helpers of the accessibility tests drive the app the same way.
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
        step belongs to it."""
        self.steps.append((datetime.datetime.now().strftime("%H:%M:%S.%f"), what))
        action()
        time.sleep(SETTLE_SECONDS)

    def run(self):
        from atspi_tree import KEY_SPACE, press_key

        checks = self.checks
        time.sleep(SETTLE_SECONDS)
        app = checks.start_app(self.recording)
        app.wait_for("heading", self.t["configure.title"], timeout=30)
        checks.focus_window()
        time.sleep(SETTLE_SECONDS)
        name = self.t["audio.denoise"]
        self.step("focus on the %r switch" % name, lambda: checks.focus_on(None, name))
        self.step("Space on the %r switch" % name, lambda: press_key(KEY_SPACE))
        self.step("Space on the %r switch again" % name, lambda: press_key(KEY_SPACE))

        self.step("back home and into the settings", lambda: (
            app.press(app.wait_for("push button", self.t["home.back"])),
            app.press(app.wait_for("push button", self.t["settings.title"])),
            app.wait_for("dialog", self.t["settings.title"])))
        title = "LAME 3.100 · LGPL"
        self.step("focus on the %r notice" % title, lambda: checks.focus_on(None, title))
        self.step("Space on the %r notice (opens it)" % title, lambda: press_key(KEY_SPACE))
        self.step("Space on the %r notice (closes it)" % title, lambda: press_key(KEY_SPACE))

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
