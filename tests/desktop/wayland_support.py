"""Wayland desktops for the built program: GNOME's compositor (mutter) and KDE's (KWin).

Each runs headless, with its own Xwayland, its own session bus and a runtime folder of its
own, as a Wayland session has them. A WaylandDesktop is a Desktop (desktop_support.py)
whose X server is the compositor's Xwayland: what the compositor publishes there about its
X11 windows (_NET_CLIENT_LIST_STACKING, _NET_WM_STATE, _NET_ACTIVE_WINDOW) is read the
same way, and xdotool's keys reach the active X11 window. Native Wayland windows do not
show there; KWin tells about all its windows, both kinds, through its scripting interface
(KWinDesktop.windows), and mutter about none, but takes clicks through its remote desktop
interface (MutterDesktop.pointer), which land on whichever window lies above.

Programs started here get WAYLAND_DISPLAY as the socket's full path, so that each can have
a runtime folder of its own, as a home of its own (own-home) lays it out.
"""

import glob
import json
import os
import re
import shutil
import stat
import subprocess

from desktop_support import (TIMEOUT, Desktop, Failed, Skipped, log_tail, own_home,
                             wait_for)

SOCKET = "nestpose-wayland"
X11_SOCKETS = "/tmp/.X11-unix"


def platform_plugins(pid):
    """The Qt platform plugins that the process has loaded: "xcb", "wayland" or both."""
    try:
        with open(f"/proc/{pid}/maps") as maps:
            text = maps.read()
    except OSError:
        return set()
    return ({"xcb"} if "/libqxcb.so" in text else set()) | (
        {"wayland"} if "/libqwayland-" in text else set())


def xlib_authority(path, workdir):
    """A copy of an X authority file for python-xlib, which only reads entries for this
    host by name: mutter's are for any host (FamilyWild)."""
    import socket
    import struct

    with open(path, "rb") as source:
        data = source.read()
    entries, at = [], 0
    while at < len(data):
        family, = struct.unpack_from(">H", data, at)
        at += 2
        fields = []
        for _ in range(4):  # address, display number, scheme, cookie
            length, = struct.unpack_from(">H", data, at)
            fields.append(data[at + 2:at + 2 + length])
            at += 2 + length
        if family == 0xFFFF:  # FamilyWild
            family, fields[0] = 256, socket.gethostname().encode()  # FamilyLocal
        entries.append((family, fields))
    copy = os.path.join(workdir, "xlib-authority")
    with open(copy, "wb") as target:
        for family, fields in entries:
            target.write(struct.pack(">H", family))
            for field in fields:
                target.write(struct.pack(">H", len(field)) + field)
    return copy


def wayland_plugin_missing():
    """Qt's Wayland platform plugin, when Debian's qt6-wayland is not installed."""
    if glob.glob("/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so"):
        return []
    return ["Qt's Wayland plugin (qt6-wayland)"]


def close_window(desktop, wid):
    """Asks an X11 window to close, as its close button does (WM_DELETE_WINDOW)."""
    from Xlib import X
    from Xlib.protocol import event

    message = event.ClientMessage(
        window=desktop.window(wid), client_type=desktop.atom("WM_PROTOCOLS"),
        data=(32, [desktop.atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
    desktop.window(wid).send_event(message)
    desktop.x.flush()


def check_x11_socket_folder():
    """Xwayland puts its socket in /tmp/.X11-unix, which a desktop system makes at start,
    writable by all and sticky. Where it is missing, it is made so here; mutter makes it
    with the umask taken off the mode and then refuses it. Skipped when it is there but
    not so."""
    try:
        os.mkdir(X11_SOCKETS)
        os.chmod(X11_SOCKETS, 0o1777)
    except FileExistsError:
        pass
    mode = stat.S_IMODE(os.stat(X11_SOCKETS).st_mode)
    if mode & 0o1022 != 0o1022:
        raise Skipped(f"{X11_SOCKETS} has mode {mode:o}, not 1777: Xwayland cannot start "
                      "there (a desktop system makes it writable by all, and sticky)")


class WaylandDesktop(Desktop):
    """A compositor, its Xwayland and a session bus. env is what a program of the session
    gets: WAYLAND_DISPLAY, XDG_SESSION_TYPE=wayland, DISPLAY and XAUTHORITY."""

    compositor_name = "compositor"

    def _start(self, workdir):
        check_x11_socket_folder()
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "LANG": "C.UTF-8",
            **own_home(os.path.join(workdir, "desktop")),
        }
        self.runtime_dir = self.env["XDG_RUNTIME_DIR"]
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self._start_server(
            "dbus", ["dbus-daemon", "--session", "--nofork", "--print-address={fd}"],
            env=self.env)
        name = self.compositor_name
        self.compositor = subprocess.Popen(
            self._command(workdir), env=self._compositor_env(), stdout=self._log(name),
            stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
        self.processes.append(self.compositor)

        def started():
            if self.compositor.poll() is not None:
                raise Failed(f"{name} ended with status {self.compositor.returncode}:\n"
                             + log_tail(workdir, name))
            return self._xwayland(workdir)

        self.display_name, xauthority = wait_for(
            f"{name} to start Wayland and Xwayland", started,
            describe=lambda: log_tail(workdir, name))
        self.wayland_socket = os.path.join(self.runtime_dir, SOCKET)
        self.env.update({
            "WAYLAND_DISPLAY": self.wayland_socket,
            "XDG_SESSION_TYPE": "wayland",
            "DISPLAY": self.display_name,
        })
        if xauthority:
            self.env["XAUTHORITY"] = xauthority
            os.environ["XAUTHORITY"] = xlib_authority(xauthority, workdir)
        from Xlib import display

        self.x = display.Display(self.display_name)
        self.root = self.x.screen().root
        wait_for(f"{name} to manage the X11 windows",
                 lambda: self.root_window_property("_NET_SUPPORTING_WM_CHECK") is not None)

    def _compositor_env(self):
        return dict(self.env)

    def session(self):
        """The session's environment for a program (None: not set)."""
        return {name: self.env.get(name)
                for name in ("WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "DISPLAY", "XAUTHORITY")}


class OtherWindow:
    """Another application's window (other-window.cpp), a native Wayland client that fills
    the screen. presses() tells where the mouse presses it got landed, in its own
    coordinates."""

    def __init__(self, desktop, path, workdir, caption):
        self.caption = caption
        self.log_path = os.path.join(workdir, "other-window.log")
        env = {**desktop.env, "QT_QPA_PLATFORM": "wayland"}
        for name in ("DISPLAY", "XAUTHORITY"):
            env.pop(name, None)
        self.process = subprocess.Popen([path, caption], env=env,
                                        stdout=open(self.log_path, "wb"),
                                        stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
        desktop.processes.append(self.process)
        self.pid = self.process.pid

    def presses(self):
        with open(self.log_path, errors="replace") as log:
            return [tuple(int(n) for n in line.split()[1:3]) for line in log
                    if line.startswith("pressed ")]

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait()


class MutterPointer:
    """A mouse of its own on mutter's screen, through mutter's remote desktop interface:
    it moves to a point and clicks there, and the click goes wherever the compositor sends
    a user's click there, to an X11 or a Wayland window."""

    BUTTON_LEFT = 272  # BTN_LEFT

    def __init__(self, bus_address):
        import gi

        gi.require_version("Gio", "2.0")
        from gi.repository import Gio, GLib

        self.GLib = GLib
        # The session lasts as long as this connection.
        self.bus = Gio.DBusConnection.new_for_address_sync(
            bus_address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        reply = self.bus.call_sync(
            "org.gnome.Mutter.RemoteDesktop", "/org/gnome/Mutter/RemoteDesktop",
            "org.gnome.Mutter.RemoteDesktop", "CreateSession", None,
            GLib.VariantType("(o)"), 0, int(TIMEOUT * 1000), None)
        self.session = reply.unpack()[0]
        self._call("Start")

    def _call(self, method, signature=None, *arguments):
        self.bus.call_sync(
            "org.gnome.Mutter.RemoteDesktop", self.session,
            "org.gnome.Mutter.RemoteDesktop.Session", method,
            self.GLib.Variant(signature, arguments) if signature else None, None, 0,
            int(TIMEOUT * 1000), None)

    def click_at(self, x, y):
        # Relative moves, unaccelerated: first into the top left corner, then to the point.
        self._call("NotifyPointerMotionRelative", "(dd)", -10000.0, -10000.0)
        self._call("NotifyPointerMotionRelative", "(dd)", float(x), float(y))
        self._call("NotifyPointerButton", "(ib)", self.BUTTON_LEFT, True)
        self._call("NotifyPointerButton", "(ib)", self.BUTTON_LEFT, False)


class MutterDesktop(WaylandDesktop):
    """GNOME's compositor, headless, with one virtual monitor. It shows nothing of its
    Wayland windows; where a click lands (pointer()) shows which window lies above."""

    compositor_name = "mutter"
    tools = ["mutter", "Xwayland", "dbus-daemon"]

    def _command(self, workdir):
        return ["mutter", "--wayland", "--headless", "--virtual-monitor", "1280x1024",
                f"--wayland-display={SOCKET}"]

    def pointer(self):
        return MutterPointer(self.env["DBUS_SESSION_BUS_ADDRESS"])

    def _xwayland(self, workdir):
        # mutter says which display its Xwayland took, and leaves the key to it in the
        # runtime folder. (A command given to mutter would tell both, but mutter ends with it.)
        shown = re.search(r"Using public X11 display (:\d+)",
                          log_tail(workdir, self.compositor_name))
        keys = glob.glob(os.path.join(self.runtime_dir, ".mutter-Xwaylandauth.*"))
        return (shown.group(1), keys[0]) if shown and keys else None


class KWinDesktop(WaylandDesktop):
    """KDE's compositor on a virtual output, drawing with QPainter (no GPU here). Its
    scripting interface lists every window it manages, X11 and Wayland alike, in its
    stacking order, and activates one as a taskbar would."""

    compositor_name = "kwin"
    tools = ["kwin_wayland", "Xwayland", "dbus-daemon", "dbus-send"]

    def _command(self, workdir):
        # Run by KWin once Xwayland is up, with the session's environment, which it writes down.
        self.announced = os.path.join(workdir, "session")
        announce = os.path.join(workdir, "announce-session")
        with open(announce, "w") as script:
            script.write('#!/bin/sh\nprintf "%s\\n%s\\n" "$DISPLAY" "${XAUTHORITY-}" > "$1.part"\n'
                         'mv "$1.part" "$1"\n')
        os.chmod(announce, 0o755)
        # kwin_wayland carries the file capability cap_sys_resource; where the bounding set
        # lacks it, as in a container, the kernel refuses to run that file. A copy without
        # the capability is the same program.
        kwin = os.path.join(workdir, "kwin_wayland")
        shutil.copy(shutil.which("kwin_wayland"), kwin)
        # The scripting calls below are KWin 5's (Debian 12). KWin 6 (Debian 13) names its
        # script objects and window lists otherwise; there mutter's scenarios stand alone.
        # (kwin_wayland --version needs a session of its own: the package says it.)
        version = subprocess.run(["dpkg-query", "-W", "-f=${Version}", "kwin-wayland"],
                                 capture_output=True, text=True, timeout=TIMEOUT).stdout
        major = version.split(":")[-1].split(".")[0]
        if major.isdigit() and int(major) >= 6:
            raise Skipped(f"KWin {version}: its scripting interface is not KWin 5's, which "
                          "this scenario speaks; the mutter scenario covers this release")
        self.scripts = 0
        # The last argument is a command line that KWin runs once Xwayland is up.
        return [kwin, "--virtual", "--width", "1280", "--height", "1024", "--xwayland",
                "--socket", SOCKET, "--no-lockscreen", "--no-global-shortcuts",
                "--no-kactivities", f"{announce} {self.announced}"]

    def _xwayland(self, workdir):
        if not os.path.exists(self.announced):
            return None
        with open(self.announced) as lines:
            return tuple(lines.read().split("\n")[:2])

    def _compositor_env(self):
        return {**self.env, "KWIN_COMPOSE": "Q"}

    def _run_script(self, code):
        """Runs a KWin script, in which NAME stands for a name of its own, and returns that
        name. What the script prints lands in KWin's log, "js: " before each line."""
        self.scripts += 1
        name = f"nestpose{self.scripts}"
        path = os.path.join(self.workdir, name + ".js")
        with open(path, "w") as script:
            script.write(code.replace("NAME", name))

        def call(path, method, *arguments):
            result = subprocess.run(
                ["dbus-send", "--session", "--print-reply", "--dest=org.kde.KWin", path,
                 method, *arguments], env=self.env, capture_output=True, text=True,
                timeout=TIMEOUT)
            if result.returncode != 0:
                raise Failed(f"KWin's scripting: {method} failed: {result.stderr.strip()}")
            return result.stdout

        reply = call("/Scripting", "org.kde.kwin.Scripting.loadScript", f"string:{path}",
                     f"string:{name}")
        number = reply.split()[-1]
        call(f"/{number}", "org.kde.kwin.Script.run")
        call("/Scripting", "org.kde.kwin.Scripting.unloadScript", f"string:{name}")
        return name

    def windows(self):
        """Every window KWin manages, bottom to top: id, caption, pid, x11 (its X11 window,
        or None for a Wayland window), above (kept above others), active, stacking."""
        name = self._run_script(
            "var found = workspace.clientList().map(function (w) {\n"
            "    return {id: String(w.internalId), caption: w.caption, pid: w.pid,\n"
            "            x11: w.windowId || null,\n"
            "            above: w.keepAbove, active: w.active, stacking: w.stackingOrder};\n"
            "});\n"
            'print("NAME " + JSON.stringify(found));\n')
        prefix = f"js: {name} "

        def printed():
            path = os.path.join(self.workdir, self.compositor_name + ".log")
            with open(path, errors="replace") as log:
                for line in log:
                    if line.startswith(prefix):
                        return [json.loads(line[len(prefix):])]
            return None

        found = wait_for("KWin's list of windows", printed)[0]
        return sorted(found, key=lambda w: w["stacking"])

    def activate(self, window_id):
        """Asks KWin to activate the window with KWin's id, as a click on its taskbar entry
        would."""
        self._run_script(
            "workspace.clientList().forEach(function (w) {\n"
            f"    if (String(w.internalId) == {json.dumps(window_id)})\n"
            "        workspace.activeClient = w;\n"
            "});\n")

    def close_window(self, window_id):
        """Asks the window with KWin's id to close, as its close button does."""
        self._run_script(
            "workspace.clientList().forEach(function (w) {\n"
            f"    if (String(w.internalId) == {json.dumps(window_id)})\n"
            "        w.closeWindow();\n"
            "});\n")

    def describe(self):
        lines = ["  KWin's windows, bottom to top:"]
        try:
            for w in self.windows():
                kind = f"X11 0x{w['x11']:08x}" if w["x11"] else "Wayland"
                flags = " ".join(f for f in ("above", "active") if w[f])
                lines.append(f"    pid={w['pid']} {kind} {w['caption']!r} {flags}")
        except Failed as failure:
            lines.append(f"    (not known: {failure})")
        return "\n".join(lines)
