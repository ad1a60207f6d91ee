#!/usr/bin/python3
"""The Windows program as a user gets it: installed, used and removed again, under Wine.

On Xvfb under openbox, in a Wine prefix of its own (wine_support.py), with real key
presses, one line per step:
  1. the installer, run silently (/S), installs the program folder file for file under
     %LOCALAPPDATA%\\Programs\\Vela Nestpose, with a Start menu shortcut to the program and
     an "Apps & features" entry under HKCU\\...\\Uninstall (name, version, publisher, icon,
     install location, a size that matches what was installed). Wine reports status 0 even
     for an installer that never started, so every file is looked for;
  2. the installed program, started from its folder, opens the quiz window
     "Vela Nestpose v1.0" with the keyboard, showing question 1 (a screenshot, not blank);
  3. its settings are in the registry, under HKCU\\Software\\VelaFreeNestpose\\Settings and
     nowhere else below that key: two values whose names and data are scrambled (every
     character 20 up): "Install" = 1 and "Duration" = today;
  4. a second copy is refused: a message box "Vela Nestpose" comes up above the quiz window
     and says "Application is already running" (read through Ctrl+C, which Qt's message
     boxes answer under Windows); after Enter the second copy ends with status 0, and the
     first still runs;
  5. Help > Visit Us Online (Alt+H, V) reaches the browser: a stand-in xdg-open, first on
     PATH, records the forum's address that Wine's winebrowser hands it;
  6. twelve times Enter (every first answer) brings up the result page, whose Ctrl+C copies
     "Your Couple Sleeping Position is Fireman's Carry: ...";
  7. File > Exit (Alt+F, X) closes the quiz window; the farewell screen asks to stay above
     other windows and stays above another application even when that is activated; Alt+X
     on it ends the program with status 0;
  8. with a French Windows display language and an old day stored under "Duration", the
     update reminder asks at start in French with Qt's own buttons in French (Oui, Non),
     and Alt+O sends the download page to the browser; the quiz window's menus are French:
     Aide > Visiter notre site reaches the forum, Fichier > Quitter the farewell screen,
     whose Quitter ends the program; the reminder stored today's day again;
  9. the uninstaller registered as QuietUninstallString removes every file, the folder, the
     shortcut and the uninstall entry, and leaves the user's settings;
 10. the installer run as a user would, Enter on each page (welcome, licence, folder,
     finish), installs again, and Finish, with "Start Vela Nestpose" ticked as it comes,
     starts the program.
Screenshots of the installer's pages, question 1, the second copy's box, the result page,
the farewell screen and the French windows go to --screenshots.

Run it through tools/windows/test-e2e, which builds the installer first when it is missing
and passes the configured hosts, or by hand:
    tests/windows/test_install_round_trip.py \\
        --setup build/windows/VelaNestpose-1.0-setup.exe --folder build/windows/VelaNestpose-1.0 \\
        --forum-host forum.orivane.example --product-host nestpose.orivane.example \\
        [--screenshots DIR] [--keep]
It needs Xvfb, openbox, xdotool, dbus-daemon, wine64 and Debian's python3 with python3-xlib;
with one missing it exits with status 77 (skipped).
"""

import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the sources

import argparse  # noqa: E402
import datetime  # noqa: E402
import hashlib  # noqa: E402
import importlib.util  # noqa: E402
import os  # noqa: E402
import re  # noqa: E402
import shutil  # noqa: E402
import subprocess  # noqa: E402
import tempfile  # noqa: E402
import time  # noqa: E402

import wine_support  # noqa: E402  (puts tests/desktop on the path)
from desktop_support import (  # noqa: E402
    BOX_CAPTION, CAPTION, SKIP, TIMEOUT, Desktop, Failed, log_tail, note, step, wait_for)
from wine_support import (  # noqa: E402
    Clipboard, Translations, WinePrefix, access_key, blankness, frame_of, grab,
    message_box_parts, pixel, popups, scramble, shortcut_target, unscramble, write_png)

PRODUCT = "Vela Nestpose"
PROGRAM = "VelaFreeNestpose.exe"
SETTINGS_KEY = r"HKEY_CURRENT_USER\Software\VelaFreeNestpose"
UNINSTALL_KEY = r"HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Uninstall"
SETUP_CAPTION = f"{PRODUCT} Setup"
# Every first answer leads here (the quiz's own tests pin the same result).
FIRST_ANSWERS_RESULT = "Fireman's Carry"
# The dark brown of the picture beside the installer's first and last pages.
INSTALLER_PICTURE = (63, 43, 35)
# Qt's own words for a message box's Yes and No buttons in French (qtbase_fr).
QT_FRENCH_YES_NO = ["&Oui", "&Non"]


class Scenario:
    def __init__(self, args, workdir):
        self.args = args
        self.workdir = workdir
        self.started = time.monotonic()
        self.shots = args.screenshots

    def elapsed(self):
        return f"[{time.monotonic() - self.started:5.1f} s]"

    def ok(self, text):
        step(f"{self.elapsed()} {text}")

    # What both the desktop and the prefix answer.

    def windows(self, caption, pid=None):
        """Managed windows with the caption (of the process pid, when given), bottom to top.
        (The installer's inner pages add a space to its caption.)"""
        d = self.desktop
        return [w for w in d.stacking()
                if d.name(w) is not None and d.name(w).rstrip() == caption
                and (pid is None or d.pid(w) == pid)]

    def wait_window(self, what, caption, pid=None, focus=True, timeout=TIMEOUT):
        d = self.desktop
        wid = wait_for(what, lambda: self.windows(caption, pid), timeout=timeout,
                       describe=d.describe)[-1]
        if focus:
            wait_for(f"{what} to be active with the keyboard", lambda: d.has_focus(wid),
                     describe=d.describe)
        return wid

    def activate(self, what, wid):
        self.desktop.activate(wid)
        wait_for(f"{what} to be active again", lambda: self.desktop.has_focus(wid),
                 describe=self.desktop.describe)

    def screenshot(self, name, wid=None, what=""):
        """A picture of a window with its frame (or of the whole screen), once it shows
        something and has stopped changing; saved as NAME.png. Returns the picture."""
        d = self.desktop
        area = None
        if wid is not None:
            area = d.client_area(frame_of(d, wid))
        found = []

        def drawn():
            first = grab(d, area)
            time.sleep(0.2)
            picture = grab(d, area)
            found[:] = [blankness(picture) or ("it is still changing" if picture != first
                                               else None)]
            return picture if found[0] is None else None

        picture = wait_for(f"{what or name} to show something, not a blank window", drawn,
                           describe=lambda: f"  {found[0]}" if found else "")
        if self.shots:
            write_png(os.path.join(self.shots, name + ".png"), picture)
        return picture

    def menu(self, what, menu_key, item_key):
        """Opens a menu of the menu bar with its access key (Alt+key), waits for it to show,
        and picks an item with its access key."""
        d = self.desktop
        before = set(popups(d))
        d.keys(f"alt+{menu_key}")
        wait_for(f"the menu {what} to open on Alt+{menu_key.upper()}",
                 lambda: set(popups(d)) - before, describe=d.describe)
        d.keys(item_key)
        wait_for(f"the menu {what} to close on {item_key.upper()}",
                 lambda: not (set(popups(d)) - before), describe=d.describe)

    def expect_box(self, what, pid, caption, lines, buttons, above=None, shot=None):
        """A message box of the process pid: above the window above, with the keyboard,
        saying lines with the buttons, as its Ctrl+C copy shows. Returns it."""
        d = self.desktop
        box = self.wait_window(f'the message box "{caption}" ({what})', caption, pid)
        if above is not None and not d.is_above(box, above):
            raise Failed(f"the message box ({what}) opened below its window\n" + d.describe())
        text = self.clipboard.after(
            f"the message box ({what}) to copy its text on Ctrl+C",
            lambda: d.keys("ctrl+c"), lambda t: caption in t)
        seen = message_box_parts(text)
        if seen != (caption, lines, buttons):
            raise Failed(f"the message box ({what}) shows {seen},\n  expected "
                         f"{(caption, lines, buttons)}")
        if shot:
            self.screenshot(shot, what=f"the message box ({what})")
        return box

    def expect_pages(self, what, pages):
        """The browser has been handed exactly pages, in this order, since the start."""
        wait_for(what, lambda: len(self.prefix.opened_pages()) >= len(pages),
                 describe=lambda: f"  the browser got {self.prefix.opened_pages()}")
        time.sleep(0.3)  # a page too many would show up now
        got = self.prefix.opened_pages()
        if got != pages:
            raise Failed(f"the browser got {got},\n  expected {pages}")

    def expect_end(self, what, process):
        try:
            status = process.wait(TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failed(f"{what}: the program still runs {TIMEOUT:.0f} s later\n"
                         + self.desktop.describe())
        if status != 0:
            raise Failed(f"{what}: the program ended with status {status}")

    # The steps.

    def run(self):
        self.desktop = Desktop(self.workdir)
        try:
            self.ok(f"Xvfb on {self.desktop.display_name}, openbox and a session bus are up")
            self.prefix = WinePrefix(self.workdir, self.desktop.display_name, self.desktop.env)
            try:
                self.clipboard = Clipboard(self.desktop.display_name)
                try:
                    self.steps()
                finally:
                    self.clipboard.close()
            finally:
                self.prefix.close()
        finally:
            self.desktop.close()

    def steps(self):
        p = self.prefix
        self.local = p.environment_variable("LOCALAPPDATA")
        self.roaming = p.environment_variable("APPDATA")
        self.install_dir = self.local + "\\Programs\\" + PRODUCT
        self.exe = self.install_dir + "\\" + PROGRAM
        self.shortcut = (self.roaming + "\\Microsoft\\Windows\\Start Menu\\Programs\\"
                         + PRODUCT + ".lnk")
        self.ok(f"a Wine prefix of its own in {p.path}; %LOCALAPPDATA% is {self.local}")

        self.silent_install()
        quiz, program = self.start_program()
        self.check_settings()
        self.second_copy(quiz, program)
        self.visit_us_online(quiz)
        self.result_page(quiz)
        self.farewell(quiz, program)
        self.french()
        self.silent_uninstall()
        self.installer_pages()

    def silent_install(self):
        p = self.prefix
        status, output = p.run(self.args.setup, "/S", timeout=120)
        if status != 0:
            raise Failed(f"the silent install ended with status {status}: {output.strip()}")
        folder = p.unix_path(self.install_dir)
        if not os.path.isfile(os.path.join(folder, PROGRAM)):
            raise Failed(f"the silent install reported success but installed no {PROGRAM} in "
                         f"{folder} (a 32-bit installer does not start under a 64-bit Wine)")
        # File for file the program folder, and the uninstaller beside it.
        installed, shipped = files_of(folder), files_of(self.args.folder)
        missing = sorted(set(shipped) - set(installed))
        differing = sorted(f for f in shipped if f in installed and shipped[f] != installed[f])
        extra = sorted(set(installed) - set(shipped))
        if missing or differing:
            raise Failed(f"the installed folder lacks {missing} and differs in {differing} "
                         f"from the program folder {self.args.folder}")
        self.ok(f"/S installed the program folder's {len(shipped)} files in {self.install_dir}, "
                f"and {extra}")

        link = p.unix_path(self.shortcut)
        if not os.path.isfile(link):
            raise Failed(f"no Start menu shortcut {self.shortcut}")
        target = shortcut_target(link)
        if target.lower() != self.exe.lower():
            raise Failed(f"the Start menu shortcut points at {target!r}, not at {self.exe!r}")
        self.ok(f'the Start menu shortcut "{PRODUCT}.lnk" points at the installed program')

        entry_key, entry = self.uninstall_entry()
        if entry is None:
            raise Failed(f'no uninstall entry named "{PRODUCT}" under {UNINSTALL_KEY}')
        size_kib = sum(os.path.getsize(os.path.join(d, f)) for d, _, fs in os.walk(folder)
                       for f in fs) / 1024
        problems = []
        expected = {"DisplayName": PRODUCT, "DisplayVersion": self.args.version}
        for name, value in expected.items():
            if entry.get(name) != value:
                problems.append(f"{name} is {entry.get(name)!r}, not {value!r}")
        if not entry.get("Publisher"):
            problems.append("no Publisher")
        icon = str(entry.get("DisplayIcon", ""))
        if re.sub(r",-?\d+$", "", icon).strip('"').lower() != self.exe.lower():
            problems.append(f"DisplayIcon {icon!r} is not the installed program")
        location = str(entry.get("InstallLocation", "")).rstrip("\\")
        if location.lower() != self.install_dir.lower():
            problems.append(f"InstallLocation {location!r} is not {self.install_dir!r}")
        estimated = entry.get("EstimatedSize")
        if not isinstance(estimated, int) or not 0.9 * size_kib <= estimated <= 1.1 * size_kib:
            problems.append(f"EstimatedSize {estimated!r} KiB is not the {size_kib:.0f} KiB "
                            "installed")
        if problems:
            raise Failed(f"the uninstall entry {entry_key}: " + "; ".join(problems)
                         + f"\n  all of it: {entry}")
        self.entry = entry
        self.ok(f"the uninstall entry {entry_key.rsplit(chr(92), 1)[-1]}: {PRODUCT} "
                f"{entry['DisplayVersion']} by {entry['Publisher']}, its icon and location the "
                f"installed program's, {estimated} KiB")

    def uninstall_entry(self):
        """(key, values) of the current user's uninstall entry named after the product, or
        (None, None)."""
        entries = self.prefix.export(UNINSTALL_KEY) or {}
        found = [(key, values) for key, values in entries.items()
                 if values.get("DisplayName") == PRODUCT]
        if len(found) > 1:
            raise Failed(f"more than one uninstall entry is named {PRODUCT}: {found}")
        return found[0] if found else (None, None)

    def start_program(self):
        program = self.prefix.start(self.exe, cwd=self.prefix.unix_path(self.install_dir))
        quiz = self.wait_window("the quiz window", CAPTION, program.pid)
        self.screenshot("quiz-question-1", quiz, "the quiz window at question 1")
        self.ok(f'the installed program opened the quiz window "{CAPTION}" with the keyboard '
                "(screenshot quiz-question-1.png)")
        return quiz, program

    def settings(self):
        keys = self.prefix.export(SETTINGS_KEY)
        if keys is None:
            raise Failed(f"no key {SETTINGS_KEY}: the program keeps its settings elsewhere")
        strays = [k for k in keys if k not in (SETTINGS_KEY, SETTINGS_KEY + "\\Settings")
                  or (k == SETTINGS_KEY and keys[k])]
        if strays:
            raise Failed(f"below {SETTINGS_KEY} there is more than the key Settings: "
                         f"{ {k: keys[k] for k in strays} } (an OrganizationDefaults key means "
                         "the store was opened by organisation alone)")
        values = keys.get(SETTINGS_KEY + "\\Settings", {})
        expected = {scramble("Duration"), scramble("Install")}
        if set(values) != expected:
            raise Failed(f"{SETTINGS_KEY}\\Settings holds the values {sorted(values)}, not the "
                         f"scrambled names {sorted(expected)} of Duration and Install")
        return {unscramble(name): unscramble(value) for name, value in values.items()}

    def check_settings(self):
        stored = self.settings()
        if stored["Install"] != "1":
            raise Failed(f"Install is {stored['Install']!r} after the first run, not 1")
        expect_today(stored["Duration"], "{m}/{d}/{y}", "the first run (en-US)")
        self.ok(f"{SETTINGS_KEY}\\Settings holds two scrambled values and nothing else: "
                f"Install = 1, Duration = {stored['Duration']}")

    def second_copy(self, quiz, program):
        d = self.desktop
        second = self.prefix.start(self.exe, cwd=self.prefix.unix_path(self.install_dir),
                                   log_name="second-copy")
        box = self.expect_box("second copy", second.pid, BOX_CAPTION,
                              ["Application is already running"], ["OK"], above=quiz,
                              shot="second-copy")
        self.ok(f'a second copy brings up "{BOX_CAPTION}" above the quiz window, with the '
                'keyboard: "Application is already running" [OK] (screenshot second-copy.png)')
        d.keys("Return")
        wait_for("the box to close after Enter", lambda: box not in d.stacking(),
                 describe=d.describe)
        self.expect_end("the second copy after Enter", second)
        if program.poll() is not None or quiz not in d.stacking():
            raise Failed(f"the first copy went too (status {program.poll()})\n" + d.describe())
        self.ok("Enter closed the box, the second copy ended with status 0, the first still runs")

    def visit_us_online(self, quiz):
        self.activate("the quiz window", quiz)
        self.menu("Help", "h", "v")
        self.expect_pages("Help > Visit Us Online to reach the browser",
                          [f"http://{self.args.forum_host}/"])
        self.ok(f"Help > Visit Us Online (Alt+H, V): xdg-open got http://{self.args.forum_host}/")

    def result_page(self, quiz):
        d = self.desktop
        self.activate("the quiz window", quiz)
        d.keys(*["Return"] * 12)
        text = self.clipboard.after(
            "the result page to copy its result on Ctrl+C", lambda: d.keys("ctrl+c"),
            lambda t: t.startswith("Your Couple Sleeping Position is"))
        match = re.match(r"Your Couple Sleeping Position is (.+?): (.+)", text, re.S)
        if not match or match[1] != FIRST_ANSWERS_RESULT or not match[2].strip():
            raise Failed(f"after every first answer the result copies as {text!r}, not as "
                         f"{FIRST_ANSWERS_RESULT!r} with its interpretation")
        self.screenshot("result", quiz, "the result page")
        self.ok(f'twelve times Enter: the result page, "{match[1]}" (Ctrl+C copies it; '
                "screenshot result.png)")

    def farewell(self, quiz, program, exit_keys=("f", "x"), close_key="x", shot="farewell",
                 other=True):
        """File > Exit closes the quiz window; the farewell screen stays above another
        application; its Exit ends the program."""
        d = self.desktop
        other_window = d.open_other_window() if other else None
        self.activate("the quiz window", quiz)
        self.menu("File", *exit_keys)
        wait_for("the quiz window to close", lambda: quiz not in d.stacking(),
                 describe=d.describe)
        farewell = self.wait_window("the farewell screen", CAPTION, program.pid)
        if other_window is not None:
            if "_NET_WM_STATE_ABOVE" not in d.states(farewell):
                raise Failed("the farewell screen does not ask to stay above other windows\n"
                             + d.describe())
            if not d.is_above(farewell, other_window):
                raise Failed("the farewell screen opened below another window\n" + d.describe())
            d.activate(other_window)
            wait_for("the other application to become active",
                     lambda: d.has_focus(other_window), describe=d.describe)
            if not d.is_above(farewell, other_window):
                raise Failed("the farewell screen fell behind an activated application\n"
                             + d.describe())
        self.screenshot(shot, what="the farewell screen")
        if other_window is not None:
            self.ok(f'File > Exit: the farewell screen "{CAPTION}" is _NET_WM_STATE_ABOVE and '
                    f"stays above another application, activated (screenshot {shot}.png)")
            self.desktop.window(other_window).destroy()
            self.desktop.x.flush()
        self.activate("the farewell screen", farewell)
        d.keys(f"alt+{close_key}")
        self.expect_end("the farewell screen's Exit", program)

    def french(self):
        d, p = self.desktop, self.prefix
        french = Translations("fr")
        p.import_values(SETTINGS_KEY + "\\Settings",
                        {scramble("Duration"): scramble("2020-01-01")})
        pages = p.opened_pages()
        program = p.start(self.exe, cwd=p.unix_path(self.install_dir),
                          env={"LANG": "fr_FR.UTF-8", "LC_ALL": "fr_FR.UTF-8"}, log_name="french")
        question = french("UpdateReminder", "There maybe an update to this software available\r"
                                            "Do you want to check for an update?")
        box = self.expect_box("update reminder in French", program.pid, BOX_CAPTION,
                              question.split("\r"), QT_FRENCH_YES_NO, shot="french-reminder")
        self.ok(f"in French, with 2020-01-01 stored, the reminder asks {question.split(chr(13))} "
                f"with Qt's buttons {QT_FRENCH_YES_NO} (screenshot french-reminder.png)")
        d.keys("alt+" + access_key(QT_FRENCH_YES_NO[0]))
        wait_for("the reminder to close", lambda: box not in d.stacking(), describe=d.describe)
        pages.append(f"http://{self.args.product_host}/download-vela-free-nestpose.html")
        self.expect_pages("Oui to send the download page to the browser", pages)

        quiz = self.wait_window("the quiz window (French)", CAPTION, program.pid)
        self.screenshot("french-window", quiz, "the French quiz window")
        help_menu, visit = french("frmMain", "&Help"), french("frmMain", "&Visit Us Online")
        self.menu(help_menu, access_key(help_menu), access_key(visit))
        pages.append(f"http://{self.args.forum_host}/")
        self.expect_pages(f"{help_menu} > {visit} to reach the browser", pages)
        self.ok(f"Oui sent {pages[-2]} to the browser; the French quiz window's "
                f"{help_menu} > {visit} sent {pages[-1]} (screenshot french-window.png)")

        file_menu, exit_item = french("frmMain", "&File"), french("frmMain", "E&xit")
        farewell_exit = french("frmNagScreen2", "E&xit")
        self.farewell(quiz, program, exit_keys=(access_key(file_menu), access_key(exit_item)),
                      close_key=access_key(farewell_exit), shot="french-farewell", other=False)
        stored = self.settings()
        expect_today(stored["Duration"], "{dd}/{mm}/{y}", "the French run's reminder")
        self.ok(f"{file_menu} > {exit_item}, then the farewell screen's {farewell_exit}, ended "
                f"it with status 0; Duration is today again: {stored['Duration']} "
                "(screenshot french-farewell.png)")

    def silent_uninstall(self):
        p = self.prefix
        quiet = self.entry.get("QuietUninstallString", "")
        match = re.fullmatch(r'"([^"]+)"\s*(.*)', quiet) or re.fullmatch(r"(\S+)\s*(.*)", quiet)
        if not match or "/S" not in match[2].split():
            raise Failed(f"QuietUninstallString {quiet!r} does not run an uninstaller with /S")
        status, output = p.run(match[1], *match[2].split(), timeout=120)
        if status != 0:
            raise Failed(f"{quiet} ended with status {status}: {output.strip()}")
        folder, link = p.unix_path(self.install_dir), p.unix_path(self.shortcut)

        # The uninstaller goes on from a copy of itself in %TEMP%: wait for it to finish.
        def left():
            found = []
            if os.path.isdir(folder):
                found.append(f"the folder, with {names_in(folder)}")
            if os.path.exists(link):
                found.append("the Start menu shortcut")
            if self.uninstall_entry()[0] is not None:
                found.append("the uninstall entry")
            return found

        try:
            wait_for("the uninstaller to finish", lambda: not left(), timeout=60)
        except Failed:
            raise Failed(f"after {quiet}: left behind {left()}")
        stored = self.settings()
        self.ok(f"{quiet}: no file, folder, shortcut or uninstall entry is left; the user's "
                f"settings stay ({sorted(stored)})")
        temp = p.unix_path(p.environment_variable("TEMP"))
        copies = [os.path.join(d, f) for d, _, fs in os.walk(temp) for f in fs
                  if f.lower().endswith(".exe")]
        if copies:
            note(f"the uninstaller's own copy stays in %TEMP% until Windows restarts (as every "
                 f"NSIS uninstaller's does): {[os.path.relpath(c, temp) for c in copies]}")

    def installer_pages(self):
        d, p = self.desktop, self.prefix
        setup = p.start(self.args.setup, log_name="setup")
        window = self.wait_window(f'the installer "{SETUP_CAPTION}"', SETUP_CAPTION, setup.pid)

        def page(name, what, previous=None, picture=None):
            """The page once it is drawn, differs from the previous one, is steady and
            has (or lacks) the picture beside it."""
            area = d.client_area(window)
            seen = []

            def steady():
                first = grab(d, area)
                time.sleep(0.2)
                second = grab(d, area)
                seen[:] = [second]
                if first != second or blankness(second) or second == previous:
                    return None
                if picture is not None and (pixel(second, 8, 8) == INSTALLER_PICTURE) != picture:
                    return None
                return second

            shown = wait_for(f"the installer's {what} page", steady, timeout=60,
                             describe=lambda: f"  the window's top-left pixel is "
                             f"{pixel(seen[0], 8, 8) if seen else None}")
            if self.shots:
                write_png(os.path.join(self.shots, name + ".png"), grab(d, d.client_area(
                    frame_of(d, window))))
            return shown

        shown = page("installer-1-welcome", "welcome", picture=True)
        d.keys("Return")
        shown = page("installer-2-licence", "licence", shown, picture=False)
        d.keys("Return")
        shown = page("installer-3-folder", "installation folder", shown, picture=False)
        d.keys("Return")
        page("installer-4-finish", "finish", shown, picture=True)
        if not os.path.isfile(os.path.join(p.unix_path(self.install_dir), PROGRAM)):
            raise Failed(f"the installer's finish page came without {PROGRAM} installed")
        self.ok("the installer's welcome, licence, folder and finish pages, Enter on each "
                "(screenshots installer-*.png)")
        d.keys("Return")
        self.expect_end("the installer's Finish", setup)
        quiz = self.wait_window("the quiz window, started by Finish", CAPTION)
        started_by_finish = d.pid(quiz)
        self.activate("the quiz window", quiz)
        self.menu("File", "f", "x")
        farewell = wait_for("the farewell screen", lambda: [
            w for w in self.windows(CAPTION) if w != quiz], describe=d.describe)[-1]
        self.activate("the farewell screen", farewell)
        d.keys("alt+x")
        wait_for("the program started by Finish to end", lambda: not self.windows(CAPTION)
                 and not any(d.pid(w) == started_by_finish for w in d.stacking()),
                 describe=d.describe)
        self.ok("Finish, with \"Start Vela Nestpose\" ticked, started the installed program")


def names_in(folder):
    """The files below folder, by their paths relative to it; a folder that another
    process is emptying gives no error."""
    return sorted(os.path.relpath(os.path.join(directory, name), folder)
                  for directory, _, names in os.walk(folder) for name in names)


def files_of(folder):
    """Every file below folder: {relative path: SHA-256}."""
    found = {}
    for directory, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(directory, name)
            with open(path, "rb") as file:
                found[os.path.relpath(path, folder)] = hashlib.sha256(file.read()).hexdigest()
    return found


def expect_today(stored, layout, what):
    """stored is today's date (or yesterday's, around midnight) written as layout, or
    ISO 8601, where the program falls back to it."""
    days = [datetime.date.today() - datetime.timedelta(days=n) for n in (0, 1)]
    accepted = [layout.format(y=day.year, m=day.month, d=day.day, mm=f"{day.month:02d}",
                              dd=f"{day.day:02d}") for day in days]
    accepted += [day.isoformat() for day in days]
    if stored not in accepted:
        raise Failed(f"Duration after {what} is {stored!r}, not today ({accepted[0]!r} or "
                     f"{accepted[2]!r})")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--setup", required=True, help="the installer, VelaNestpose-*-setup.exe")
    parser.add_argument("--folder", required=True,
                        help="the program folder the installer was made from")
    parser.add_argument("--version", default="1.0")
    parser.add_argument("--forum-host", required=True)
    parser.add_argument("--product-host", required=True)
    parser.add_argument("--screenshots", help="a folder for the screenshots (made when missing)")
    parser.add_argument("--keep", action="store_true", help="keep the prefix and the logs")
    args = parser.parse_args()

    missing = [tool for tool in ["Xvfb", "openbox", "xdotool", "dbus-daemon"]
               if not shutil.which(tool)]
    missing += [tool for tool in wine_support.TOOLS if not os.access(tool, os.X_OK)]
    if not importlib.util.find_spec("Xlib"):
        missing.append(f"python3-xlib (for {sys.executable})")
    if missing:
        print(f"SKIPPED: the Windows round trip needs {', '.join(missing)}; "
              "tools/windows/test-e2e installs what it needs")
        return SKIP
    for path in (args.setup, os.path.join(args.folder, PROGRAM)):
        if not os.path.isfile(path):
            print(f"FAIL: no {path}: tools/package-windows makes it")
            return 1
    args.setup = os.path.abspath(args.setup)
    if args.screenshots:
        os.makedirs(args.screenshots, exist_ok=True)
        for old in os.listdir(args.screenshots):
            if old.endswith(".png"):
                os.remove(os.path.join(args.screenshots, old))

    workdir = tempfile.mkdtemp(prefix="nestpose-wine-e2e-")
    scenario = Scenario(args, workdir)
    try:
        scenario.run()
    except Failed as failure:
        print(f"FAIL {scenario.elapsed()} {failure}", flush=True)
        for name in ("program", "second-copy", "french", "setup"):
            output = log_tail(workdir, name).strip()
            if output:
                print(f"  the output of {name} ends with:\n{output}", flush=True)
        if args.keep:
            print(f"  prefix and logs in {workdir}", flush=True)
        return 1
    finally:
        if not args.keep:
            shutil.rmtree(workdir, ignore_errors=True)
    print(f"PASS: installed, used and removed under Wine in "
          f"{time.monotonic() - scenario.started:.0f} s"
          + (f"; screenshots in {args.screenshots}" if args.screenshots else ""))
    return 0


if __name__ == "__main__":
    sys.exit(main())
