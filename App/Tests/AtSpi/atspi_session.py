"""A private desktop session for driving the real programs through their
accessibility tree, as a screen reader does.

The session owns a virtual X server, a D-Bus session bus of its own (with no
service files, so nothing of the machine's desktop is activated on it), the
accessibility bus launcher on that bus, and the programs it starts. Settings,
data and runtime files live in one temporary folder. Everything is stopped
when the session closes, whatever happened in between.

Waits poll the tree until a condition holds or a timeout passes; nothing
sleeps for a fixed time in the hope that the program has caught up.
"""

import ctypes
import os
import select
import shutil
import signal
import subprocess
import tempfile
import time

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
PR_SET_PDEATHSIG = 1

SESSION_BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir={folder}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""


class SetupError(RuntimeError):
    """The session could not be made (a missing tool, a server that did not start)."""


def wait_until(condition, timeout, what, interval=0.05):
    """Polls `condition` until it returns something true and returns that;
    raises AssertionError naming `what` after `timeout` seconds."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError("timed out after %g s waiting for %s" % (timeout, what))
        pump_events()
        time.sleep(interval)


def pump_events():
    """Lets the accessibility library handle the events that arrived."""
    from gi.repository import GLib

    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def _die_with_parent():
    # Should the test itself be killed, its servers go with it.
    ctypes.CDLL(None).prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


def _read_line(fd, timeout, what):
    deadline = time.monotonic() + timeout
    data = b""
    while not data.endswith(b"\n"):
        if time.monotonic() > deadline:
            raise SetupError("no answer from %s" % what)
        ready, _, _ = select.select([fd], [], [], 0.1)
        if ready:
            chunk = os.read(fd, 4096)
            if not chunk:
                raise SetupError("%s ended before it answered" % what)
            data += chunk
    return data.decode().strip()


class Session:
    def __init__(self):
        for tool in ("Xvfb", "dbus-daemon"):
            if shutil.which(tool) is None:
                raise SetupError("%s is missing (tools/tavrel.sh installs it)" % tool)
        if not os.access(BUS_LAUNCHER, os.X_OK):
            raise SetupError("at-spi2-core is missing (tools/tavrel.sh installs it)")
        self.folder = tempfile.mkdtemp(prefix="tavrel-atspi-")
        self.processes = []
        self.env = {}
        try:
            self._start()
        except BaseException:
            self.close()
            raise

    def path(self, *parts):
        return os.path.join(self.folder, *parts)

    def _spawn(self, argv, env, **kwargs):
        # Each child leads a process group of its own, so what it starts in
        # turn (the accessibility bus and registry) stops with it.
        process = subprocess.Popen(argv, env=env, start_new_session=True, preexec_fn=_die_with_parent, **kwargs)
        self.processes.append(process)
        return process

    def _start(self):
        runtime = self.path("runtime")
        os.mkdir(runtime, 0o700)
        for name in ("home", "config", "data", "cache"):
            os.mkdir(self.path(name))
        base = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self.path("home"),
            "XDG_CONFIG_HOME": self.path("config"),
            "XDG_DATA_HOME": self.path("data"),
            "XDG_CACHE_HOME": self.path("cache"),
            "XDG_RUNTIME_DIR": runtime,
            "LANG": "C.UTF-8",
            "LANGUAGE": "en",
        }
        # Playback is not exercised, but the app's audio output may look for
        # the sound server of the test run.
        outer_runtime = os.environ.get("XDG_RUNTIME_DIR")
        if outer_runtime and os.path.exists(os.path.join(outer_runtime, "pulse", "native")):
            base["PULSE_SERVER"] = "unix:" + os.path.join(outer_runtime, "pulse", "native")

        read_fd, write_fd = os.pipe()
        self._spawn(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1280x1024x24",
                     "-nolisten", "tcp", "-noreset"],
                    base, pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        display = ":" + _read_line(read_fd, 20, "Xvfb")
        os.close(read_fd)

        config = self.path("session-bus.conf")
        with open(config, "w") as f:
            f.write(SESSION_BUS_CONFIG.format(folder=runtime))
        read_fd, write_fd = os.pipe()
        self._spawn(["dbus-daemon", "--nofork", "--config-file=" + config,
                     "--print-address=%d" % write_fd],
                    base, pass_fds=(write_fd,), stdout=subprocess.DEVNULL,
                    stderr=open(self.path("dbus.log"), "wb"))
        os.close(write_fd)
        bus = _read_line(read_fd, 20, "dbus-daemon")
        os.close(read_fd)

        self.env = dict(base, DISPLAY=display, DBUS_SESSION_BUS_ADDRESS=bus)
        self._spawn([BUS_LAUNCHER, "--launch-immediately"], self.env,
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

        # The accessibility library reads the buses from the environment when
        # it is first loaded.
        os.environ.update(self.env)
        import gi

        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi

        self.atspi = Atspi
        wait_until(self._accessibility_bus_ready, 30, "the accessibility bus")
        Atspi.get_desktop(0).set_cache_mask(Atspi.Cache.NONE)

    def _accessibility_bus_ready(self):
        from gi.repository import Gio, GLib

        try:
            connection = Gio.bus_get_sync(Gio.BusType.SESSION, None)
            reply = connection.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                         None, GLib.VariantType.new("(s)"),
                                         Gio.DBusCallFlags.NO_AUTO_START, 1000, None)
            return bool(reply.unpack()[0])
        except GLib.Error:
            return False

    def program_env(self):
        """The environment for a program of the app under test: X, the
        private buses, the accessibility bridge always on."""
        return dict(self.env,
                    QT_QPA_PLATFORM="xcb",
                    QT_ACCESSIBILITY="1",
                    QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")

    def start(self, argv, log_name, env=None):
        """Starts a program of the session, with `env` added to its environment."""
        log = open(self.path(log_name + ".log"), "wb")
        return self._spawn(argv, dict(self.program_env(), **(env or {})), stdout=log, stderr=subprocess.STDOUT)

    def log(self, log_name):
        try:
            with open(self.path(log_name + ".log"), errors="replace") as f:
                return f.read()
        except OSError:
            return ""

    def application(self, process, timeout=30):
        """The accessible application object of a started program."""

        def find():
            if process.poll() is not None:
                raise AssertionError("the program ended early with status %s" % process.returncode)
            desktop = self.atspi.get_desktop(0)
            for i in range(desktop.get_child_count()):
                app = desktop.get_child_at_index(i)
                try:
                    if app is not None and app.get_process_id() == process.pid:
                        return app
                except Exception:
                    continue
            return None

        return wait_until(find, timeout, "the program on the accessibility bus")

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for process in reversed(self.processes):
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                try:
                    os.killpg(process.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                process.wait(timeout=10)
            # Whatever the leader started stops with its group.
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except (ProcessLookupError, PermissionError):
                pass
        self.processes = []
        shutil.rmtree(self.folder, ignore_errors=True)
