"""A real desktop for the built program, shared by the desktop scenarios (tests/desktop) and
the end-to-end test under Wine (tests/windows), which find it on PYTHONPATH (CTest and
tools/windows/test-e2e set it to this folder).

Qt's offscreen platform has no window manager, so it cannot show which window lies above
which, nor where the keyboard focus goes when a message box closes. The scenarios start
their own Xvfb, their own openbox and their own session bus (Desktop), run the built
program there in a home of its own (Program; own-home beside this file lays the folders
out), and drive it with real keys and clicks (xdotool). They read what the window manager
publishes on the root window: _NET_CLIENT_LIST_STACKING (bottom to top), _NET_ACTIVE_WINDOW
and each client's _NET_WM_STATE, cross-checked with the X server's own stacking of the
frames; and what a screen reader sees through AT-SPI (Accessibility), which also says
where on the screen a control lies, so that clicks go to a control found by its name.

Each scenario script imports this module after turning off bytecode writing, so that no
__pycache__ is left in the source tree, and hands its steps to main().
"""

import argparse
import importlib.util
import json
import os
import select
import shutil
import subprocess
import sys
import tempfile
import time
import urllib.parse

SKIP = 77  # CTest's SKIP_RETURN_CODE for these tests
CAPTION = "Vela Nestpose v1.0"  # the quiz window, the about box and the farewell screen
BOX_CAPTION = "Vela Nestpose"  # every message box
OTHER_NAME = "Another application"
TIMEOUT = 20.0  # seconds for anything to happen on the screen

TOOLS = ["Xvfb", "openbox", "xdotool", "dbus-daemon"]
OWN_HOME = os.path.join(os.path.dirname(os.path.abspath(__file__)), "own-home")


class Failed(Exception):
    pass


class Skipped(Exception):
    """The machine cannot run the scenario: reported as skipped, with the reason."""


def step(text):
    print(f"ok   {text}", flush=True)


def note(text):
    print(f"note {text}", flush=True)


def log_tail(workdir, name):
    try:
        with open(os.path.join(workdir, name + ".log"), errors="replace") as log:
            return log.read()[-3000:]
    except OSError:
        return ""


def wait_for(what, probe, timeout=TIMEOUT, describe=None):
    """Polls probe() until it returns something true, and returns that."""
    deadline = time.monotonic() + timeout
    while True:
        result = probe()
        if result:
            return result
        if time.monotonic() > deadline:
            detail = f"\n{describe()}" if describe else ""
            raise Failed(f"after {timeout:.0f} s still waiting for {what}{detail}")
        time.sleep(0.05)


def own_home(folder):
    """The environment of a home of its own in folder (home, config, run, tmp), made by
    tests/support/own-home, as a dict."""
    result = subprocess.run([OWN_HOME, folder], capture_output=True, text=True)
    if result.returncode != 0:
        raise Failed(f"{OWN_HOME} {folder} failed: {result.stderr.strip()}")
    return dict(line.split("=", 1) for line in result.stdout.splitlines())


# --- The desktop: an X server, a window manager and a view of what they publish ---------


class Desktop:
    def __init__(self, workdir):
        self.workdir = workdir
        self.processes = []
        try:
            self._start(workdir)
        except BaseException:
            self.close()  # a desktop half started leaves no server behind
            raise

    def _start(self, workdir):
        self.display_name = ":" + self._start_server(
            "xvfb", ["Xvfb", "-displayfd", "{fd}", "-screen", "0", "1280x1024x24",
                     "-nolisten", "tcp", "-noreset"])
        # The desktop's own services get a home of their own, apart from the program's.
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "DISPLAY": self.display_name,
            "LANG": "C.UTF-8",
            **own_home(os.path.join(workdir, "desktop")),
        }
        # A session bus of our own: the accessibility bus is started through it.
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self._start_server(
            "dbus", ["dbus-daemon", "--session", "--nofork", "--print-address={fd}"],
            env=self.env)
        from Xlib import display

        self.x = display.Display(self.display_name)
        self.root = self.x.screen().root
        self._start_openbox()

    def _log(self, name):
        return open(os.path.join(self.workdir, name + ".log"), "wb")

    def _start_server(self, name, command, env=None):
        """Starts a server that writes where to reach it to the pipe given as {fd}."""
        read_end, write_end = os.pipe()
        server = subprocess.Popen([part.format(fd=write_end) for part in command], env=env,
                                  pass_fds=(write_end,), stdout=self._log(name),
                                  stderr=subprocess.STDOUT)
        self.processes.append(server)
        os.close(write_end)
        answer = b""
        deadline = time.monotonic() + TIMEOUT
        while not answer.endswith(b"\n"):
            ready, _, _ = select.select([read_end], [], [], max(0, deadline - time.monotonic()))
            chunk = os.read(read_end, 256) if ready else b""
            if not chunk:
                raise Failed(f"{name} did not start:\n" + log_tail(self.workdir, name))
            answer += chunk
        os.close(read_end)
        return answer.decode().strip()

    def _start_openbox(self):
        # openbox runs the startup command once it has taken over the screen, right
        # before it starts handling requests; windows mapped earlier can be missed.
        ready = os.path.join(self.workdir, "openbox-ready")
        openbox = subprocess.Popen(["openbox", "--sm-disable", "--startup", f"touch {ready}"],
                                   env=self.env, stdout=self._log("openbox"),
                                   stderr=subprocess.STDOUT)
        self.processes.append(openbox)
        wait_for("openbox to manage the screen", lambda: os.path.exists(ready),
                 describe=lambda: log_tail(self.workdir, "openbox"))

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()

    # Reading the window manager's view.

    def atom(self, name):
        return self.x.intern_atom(name)

    def _property(self, window, name):
        from Xlib import X, error

        try:
            value = window.get_full_property(self.atom(name), X.AnyPropertyType)
        except (error.BadWindow, error.BadMatch):
            return None
        return value.value if value else None

    def root_window_property(self, name):
        return self._property(self.root, name)

    def window(self, wid):
        return self.x.create_resource_object("window", wid)

    def name(self, wid):
        value = self._property(self.window(wid), "_NET_WM_NAME")
        if value is None:
            value = self._property(self.window(wid), "WM_NAME")
        if value is None:
            return None
        return value.decode("utf-8", "replace") if isinstance(value, bytes) else str(value)

    def pid(self, wid):
        value = self._property(self.window(wid), "_NET_WM_PID")
        return int(value[0]) if value is not None and len(value) else None

    def states(self, wid):
        value = self._property(self.window(wid), "_NET_WM_STATE")
        return [self.x.get_atom_name(a) for a in value] if value is not None else []

    def stacking(self):
        """Managed windows, bottom to top, as the window manager publishes them."""
        value = self.root_window_property("_NET_CLIENT_LIST_STACKING")
        return [int(w) for w in value] if value is not None else []

    def active(self):
        value = self.root_window_property("_NET_ACTIVE_WINDOW")
        return int(value[0]) if value is not None and len(value) else 0

    def focus(self):
        """The window that holds the X input focus, or 0."""
        focus = self.x.get_input_focus().focus
        return focus.id if hasattr(focus, "id") else 0

    def frame_order(self):
        """The managed windows in the X server's own stacking of their frames."""
        children = [w.id for w in self.root.query_tree().children]  # bottom to top
        order = {}
        for wid in self.stacking():
            window = self.window(wid)
            try:
                while True:
                    parent = window.query_tree().parent
                    if parent.id == self.root.id:
                        break
                    window = parent
            except Exception:
                continue
            if window.id in children:
                order[wid] = children.index(window.id)
        return sorted(order, key=order.get)

    def is_above(self, upper, lower):
        """True when both the manager's list and the server's frames have upper above lower."""
        published, frames = self.stacking(), self.frame_order()
        return all(upper in order and lower in order and order.index(upper) > order.index(lower)
                   for order in (published, frames))

    def client_area(self, wid):
        """Where a window's client area lies on the screen, as the X server has it:
        (x, y, width, height)."""
        geometry = self.window(wid).get_geometry()
        corner = self.root.translate_coords(self.window(wid), 0, 0)
        return corner.x, corner.y, geometry.width, geometry.height

    def describe(self):
        lines = ["  managed windows, bottom to top:"]
        for wid in self.stacking():
            flags = [s.replace("_NET_WM_STATE_", "") for s in self.states(wid)]
            lines.append(f"    0x{wid:08x} pid={self.pid(wid)} {self.name(wid)!r} "
                         + " ".join(flags))
        lines.append(f"  active window 0x{self.active():08x}, input focus 0x{self.focus():08x}")
        return "\n".join(lines)

    def activate(self, wid):
        """Asks the window manager to activate a window, as a taskbar would."""
        from Xlib import X
        from Xlib.protocol import event

        message = event.ClientMessage(
            window=self.window(wid), client_type=self.atom("_NET_ACTIVE_WINDOW"),
            data=(32, [2, X.CurrentTime, 0, 0, 0]))
        self.root.send_event(message,
                             event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        self.x.flush()

    def has_focus(self, wid):
        """The window is the active one and holds the keyboard."""
        return self.active() == wid and self.focus() == wid

    def open_other_window(self):
        """An ordinary window of another application, over the middle of the screen."""
        from Xlib import X, Xutil

        screen = self.x.screen()
        window = self.root.create_window(
            140, 120, 1000, 780, 0, screen.root_depth, X.InputOutput, X.CopyFromParent,
            background_pixel=screen.white_pixel)
        window.set_wm_name(OTHER_NAME)
        window.change_property(self.atom("_NET_WM_NAME"), self.atom("UTF8_STRING"), 8,
                               OTHER_NAME.encode())
        window.set_wm_class("other", "Other")
        window.set_wm_hints(flags=Xutil.InputHint, input=1)
        window.map()
        self.x.flush()
        return wait_for("the other application's window to be managed",
                        lambda: window.id if window.id in self.stacking() else None)

    # Driving it: real keys and a real pointer.

    def keys(self, *keys):
        subprocess.run(["xdotool", "key", "--delay", "40", *keys], env=self.env, check=True)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "40", text], env=self.env, check=True)

    def click_at(self, x, y):
        """A left click at (x, y) on the screen, with the real pointer."""
        subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"],
                       env=self.env, check=True)


# --- The program under test ---------------------------------------------------------------


class Program:
    def __init__(self, desktop, path, workdir, browser=True, platform="xcb", arguments=(),
                 environment=None):
        """With browser, a stand-in xdg-open first on PATH writes down every page the
        program opens, and the QT_QPA_PLATFORM it was started with. Without, PATH is one
        empty folder, so no browser launcher can be found, and the program logs every page
        that it could not have opened. platform is the program's QT_QPA_PLATFORM (None: not
        set), arguments its command line, environment more variables (None: not set)."""
        self.desktop = desktop
        bin_dir = os.path.join(workdir, "bin")
        os.makedirs(bin_dir, mode=0o700)
        # Qt hands web pages to xdg-open when it knows no desktop; this one writes them down.
        self.opened_log = os.path.join(workdir, "opened-pages")
        open(self.opened_log, "w").close()
        if browser:
            xdg_open = os.path.join(bin_dir, "xdg-open")
            with open(xdg_open, "w") as script:
                script.write('#!/bin/sh\nprintf "%s\\n" "$*" >> "$NESTPOSE_OPENED_PAGES"\n'
                             'printf "%s\\n" "${QT_QPA_PLATFORM-(not set)}" '
                             '>> "$NESTPOSE_OPENED_PAGES.platform"\n')
            os.chmod(xdg_open, 0o755)

        # The desktop's environment carries no BROWSER, DESKTOP_SESSION nor
        # XDG_CURRENT_DESKTOP: Qt takes its generic way to a browser.
        env = dict(desktop.env)
        # A home of its own, fresh: a first run, with no update question.
        env.update(own_home(os.path.join(workdir, "program")))
        env.update({
            # The program runs nothing itself: without a browser, PATH holds nothing at all.
            "PATH": bin_dir + os.pathsep + env["PATH"] if browser else bin_dir,
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "NESTPOSE_OPENED_PAGES": self.opened_log,
        })
        if platform is not None:
            env["QT_QPA_PLATFORM"] = platform
        for name, value in (environment or {}).items():
            if value is None:
                env.pop(name, None)
            else:
                env[name] = value
        if not browser:
            env["QT_LOGGING_RULES"] = "nestpose.links=true"
        # A sanitizer build reads its options from the environment.
        for name in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
            if name in os.environ:
                env[name] = os.environ[name]
        self.env = env
        self.output_path = os.path.join(workdir, "program.log")
        self.output = open(self.output_path, "wb")
        self.process = subprocess.Popen([path, *arguments], env=env, stdout=self.output,
                                        stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
        self.pid = self.process.pid

    def log_lines(self):
        """What the program has written to its standard output and error so far."""
        with open(self.output_path, errors="replace") as log:
            return log.read().splitlines()

    def windows(self, caption):
        """This program's managed windows with the caption, bottom to top."""
        d = self.desktop
        return [w for w in d.stacking() if d.pid(w) == self.pid and d.name(w) == caption]

    def opened_pages(self):
        with open(self.opened_log) as log:
            return log.read().splitlines()

    def browser_platforms(self):
        """The QT_QPA_PLATFORM that the browser was started with, for each page."""
        try:
            with open(self.opened_log + ".platform") as log:
                return log.read().splitlines()
        except FileNotFoundError:
            return []

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.output.close()


# --- Accessibility -------------------------------------------------------------------------


# Run with the desktop's environment, on its accessibility bus:
#   windows PID       the program's top-level windows: role, name, the names inside
#   find PID NAME     everything named NAME in the program's windows, with its extents
#                     on the screen and whether it is showing
#   tree PID          every accessible, indented, with role, name and extents
ATSPI_PROBE = r"""
import json, sys
import pyatspi

def descendants(node, depth=0):
    for child in node if depth < 8 else []:
        if child is not None:
            yield child, depth
            yield from descendants(child, depth + 1)

def extents(node):
    try:
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    except NotImplementedError:
        return None
    return [box.x, box.y, box.width, box.height]

mode, pid = sys.argv[1], int(sys.argv[2])
for app in pyatspi.Registry.getDesktop(0):
    if app is None or app.get_process_id() != pid:
        continue
    windows = [w for w in app if w is not None]
    if mode == "windows":
        print(json.dumps([{"role": w.getRoleName(), "name": w.name,
                           "inside": [n.name for n, _ in descendants(w) if n.name]}
                          for w in windows]))
    elif mode == "find":
        print(json.dumps([{"window": w.name, "role": n.getRoleName(), "name": n.name,
                           "extents": extents(n),
                           "showing": n.getState().contains(pyatspi.STATE_SHOWING)}
                          for w in windows for n, _ in descendants(w)
                          if n.name == sys.argv[3]]))
    else:
        for w in windows:
            print(f"{w.getRoleName()} {w.name!r} {extents(w)}")
            for n, depth in descendants(w):
                print(f"{'  ' * (depth + 1)}{n.getRoleName()} {n.name!r} {extents(n)}")
    sys.exit(0)
sys.exit(3)
"""


class Accessibility:
    """The program's windows as a screen reader sees them, through AT-SPI."""

    def __init__(self, program, env):
        self.program = program
        self.env = env
        # Looked for, not imported: it would connect to whatever bus this process has.
        self.reason = None if importlib.util.find_spec("pyatspi") else "no python3-pyatspi"

    def _probe(self, *arguments):
        try:
            result = subprocess.run([sys.executable, "-c", ATSPI_PROBE, arguments[0],
                                     str(self.program.pid), *arguments[1:]],
                                    env=self.env, capture_output=True, text=True, timeout=15)
        except subprocess.TimeoutExpired:
            return None, "the accessibility bus did not answer within 15 s"
        if result.returncode == 0:
            return result.stdout, None
        if result.returncode == 3:
            return None, "the program is not registered on the accessibility bus"
        return None, "the AT-SPI probe failed: " + result.stderr.strip()[-400:]

    def _poll(self, wanted, timeout, *arguments):
        """The probe's JSON answer once wanted(answer) holds or the time is up; None
        when AT-SPI cannot be reached, with the reason in self.reason."""
        if self.reason:
            return None
        deadline = time.monotonic() + timeout
        while True:
            output, problem = self._probe(*arguments)
            answer = json.loads(output) if output is not None else None
            if answer is not None and wanted(answer):
                return answer
            if time.monotonic() > deadline:
                if answer is None:
                    self.reason = problem
                return answer
            time.sleep(0.3)

    def windows(self, wanted, timeout=TIMEOUT):
        """The top-level windows (role, name, and the names of everything inside) once
        wanted(windows) holds or the time is up; None when AT-SPI cannot be reached, with
        the reason in self.reason."""
        return self._poll(wanted, timeout, "windows")

    def tree(self):
        """Every accessible of the program, one a line, for a failure's message."""
        output, problem = self._probe("tree")
        return output if output is not None else f"(no tree: {problem})"

    def find(self, name, window, timeout=TIMEOUT):
        """Where the one showing control named name in the top-level window named window
        lies on the screen: (x, y, width, height). AT-SPI out of reach, no such control,
        or more than one, fails the test, saying which: a click needs a place found, not
        guessed."""
        def showing(found):
            return [f for f in found if f["window"] == window and f["showing"]]

        found = self._poll(showing, timeout, "find", name)
        if found is None:
            raise Failed(f'cannot find "{name}" to click it: AT-SPI is out of reach '
                         f"({self.reason}); the clicks go to controls found through it")
        matches = showing(found)
        if len(matches) != 1:
            raise Failed(f'expected one showing control named "{name}" in the window '
                         f'"{window}", found {matches} (everything so named: {found}); the '
                         f"program's accessibles:\n{self.tree()}")
        if not matches[0]["extents"] or min(matches[0]["extents"][2:]) <= 0:
            raise Failed(f'AT-SPI gives "{name}" no place on the screen: {matches[0]}')
        return tuple(matches[0]["extents"])


def click_control(desktop, accessibility, wid, name):
    """A left click in the middle of the control named name, inside the window wid. The
    middle must lie in the window's client area as the X server has it, which guards
    against a place AT-SPI got wrong."""
    window = desktop.name(wid)
    x, y, width, height = accessibility.find(name, window)
    middle = (x + width // 2, y + height // 2)
    left, top, client_width, client_height = desktop.client_area(wid)
    if not (left <= middle[0] < left + client_width and top <= middle[1] < top + client_height):
        raise Failed(f'AT-SPI puts "{name}" at {(x, y, width, height)}, whose middle is outside '
                     f'the window "{window}" at {(left, top, client_width, client_height)}')
    desktop.click_at(*middle)
    return middle


# --- Steps both scenarios take ---------------------------------------------------------------


def wait_for_active_window(desktop, program, what):
    """The program's window captioned CAPTION (what names it), once it is up and has the
    keyboard."""
    window = wait_for(what, lambda: program.windows(CAPTION), describe=desktop.describe)[0]
    wait_for(f"{what} to be active", lambda: desktop.has_focus(window),
             describe=desktop.describe)
    return window


def wait_for_quiz_window(desktop, program):
    """The quiz window, once it is up and has the keyboard."""
    return wait_for_active_window(desktop, program, "the quiz window")


def close_quiz_window(desktop, program, quiz):
    """Alt+X closes the quiz window; returns the farewell screen, once it is active."""
    desktop.keys("alt+x")
    wait_for("the quiz window to close on Alt+X", lambda: quiz not in desktop.stacking(),
             describe=desktop.describe)
    return wait_for_active_window(desktop, program, "the farewell screen")


def expect_exit_on_alt_x(desktop, program, started):
    """Alt+X on the farewell screen ends the program at once, with status 0."""
    desktop.keys("alt+x")
    try:
        status = program.process.wait(TIMEOUT)
    except subprocess.TimeoutExpired:
        raise Failed(f"the program still runs {TIMEOUT:.0f} s after Alt+X on the farewell "
                     "screen\n" + desktop.describe())
    if status != 0:
        raise Failed(f"the program ended with status {status} after Alt+X")
    step(f"Alt+X on the farewell screen ended the program with status 0 "
         f"({time.monotonic() - started:.1f} s in all)")


def check_referral(pages, args):
    """The one page opened is the forum's refer-a-friend script with the form that both
    scenarios fill in."""
    if len(pages) != 1:
        raise Failed(f"expected one page opened, got {len(pages)}: {pages}")
    url = urllib.parse.urlsplit(pages[0])
    where = (url.scheme, url.netloc, url.path)
    if where != ("http", args.forum_host, "/zelt-refer-a-friend.php"):
        raise Failed(f"the form went to {where}, not to the forum's refer-a-friend script")
    query = urllib.parse.parse_qsl(url.query, keep_blank_values=True)
    expected = [
        ("taf1", "Ann Example"),
        ("taf2", "ann@example.org"),  # typed right after the space box closed
        ("taf3", "Your Message\r\n"),  # the untouched message box
        ("taf4", "Bob Example"),
        ("taf5", "bob@example.net"),
        ("taf6", f"http://{args.product_host}/"),
    ]
    if query != expected:
        raise Failed(f"the form sent {query},\n  expected {expected}")


# --- Running a scenario ---------------------------------------------------------------------


def missing_tools(tools, modules=("Xlib",)):
    """What a test needs and the machine lacks: of the tools (names on PATH, or paths), and
    of the Python modules (as Debian's packages name them)."""
    missing = [tool for tool in tools if not shutil.which(tool)]
    packages = {"Xlib": "python3-xlib", "pyatspi": "python3-pyatspi"}
    missing += [f"{packages.get(module, module)} (for {sys.executable})" for module in modules
                if not importlib.util.find_spec(module)]
    return missing


def run_in_workdir(prefix, scenario, logs, keep, kept="logs"):
    """Runs scenario(workdir) in a fresh working folder, which goes afterwards unless keep.
    Returns 0 when it passed; 1 when it raised Failed, printed with the end of each of the
    logs named (workdir/<name>.log); SKIP when it raised Skipped."""
    workdir = tempfile.mkdtemp(prefix=prefix)
    try:
        scenario(workdir)
    except Skipped as reason:
        print(f"SKIPPED: {reason}", flush=True)
        return SKIP
    except Failed as failure:
        print(f"FAIL {failure}", flush=True)
        for name in logs:
            output = log_tail(workdir, name).strip()
            if output:
                print(f"  the output of {name} ends with:\n{output}", flush=True)
        if keep:
            print(f"  {kept} in {workdir}", flush=True)
        return 1
    finally:
        if not keep:
            shutil.rmtree(workdir, ignore_errors=True)
    return 0


def main(scenario, doc, passed, extra_arguments=(), needs_pyatspi=False, tools=TOOLS,
         also_missing=None):
    """Parses the arguments, checks the tools (and whatever also_missing(), when given, says
    is missing), runs scenario(args, workdir) in a fresh working folder and returns the exit
    status: 0 when it passed (printing passed), 1 when it failed, SKIP when a tool it needs
    is missing or the scenario raised Skipped."""
    parser = argparse.ArgumentParser(description=doc.split("\n\n")[0])
    parser.add_argument("--program", required=True, help="the built VelaFreeNestpose")
    parser.add_argument("--forum-host", required=True)
    parser.add_argument("--product-host", required=True)
    for name in extra_arguments:
        parser.add_argument(name, required=True)
    parser.add_argument("--keep", action="store_true", help="keep the logs of the run")
    args = parser.parse_args()

    missing = missing_tools(tools, ("Xlib", "pyatspi") if needs_pyatspi else ("Xlib",))
    if also_missing:
        missing += also_missing()
    if missing:
        print(f"SKIPPED: the desktop test needs {', '.join(missing)}; "
              "tools/test installs what it needs")
        return SKIP
    if not os.access(args.program, os.X_OK):
        print(f"FAIL: no program at {args.program}")
        return 1

    status = run_in_workdir("nestpose-desktop-", lambda workdir: scenario(args, workdir),
                            ["program"], args.keep)
    if status == 0:
        print(f"PASS: {passed}")
    return status
