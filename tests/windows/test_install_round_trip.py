#!/usr/bin/python3
"""The Windows program as a user gets it: installed, used and removed again, under Wine.

On Xvfb under openbox, in a Wine prefix of its own (wine_support.py), with real key
presses, one line per step:
  0. first, in the fresh prefix, the portable zip: unpacked into a folder, as onto a USB
     stick, it holds the program folder and the marker .portable, which the folder the
     installer is made from lacks. Its program, run twice from there, keeps its settings in
     VelaFreeNestpose.ini beside itself (section Settings, the two values with scrambled
     names and data); the first run saves the result card through the save dialog, the
     second reads an old day from the file and asks, and after No stores today there.
     HKCU\\Software is key for key and value for value as before (no VelaFreeNestpose, no
     QtProject), the user's profile gains only the saved card, and the program's folder only
     the settings file. Mounted read-only (where mount is allowed), the folder still gives
     the program its settings: it asks, stores nothing, opens no page, shows nothing else and
     ends as always; the folder and the registry stay as they were;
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
the farewell screen, the French windows and the portable runs go to --screenshots, with the
registry before and after the portable runs (registry-*-portable.txt).

Run it through tools/windows/test-e2e, which builds the installer first when it is missing
and passes the configured hosts, or by hand:
    PYTHONPATH=tests/support tests/windows/test_install_round_trip.py \\
        --setup build/windows/VelaNestpose-1.0-setup.exe --folder build/windows/VelaNestpose-1.0 \\
        --zip build/windows/VelaNestpose-1.0-portable.zip \\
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
import os  # noqa: E402
import re  # noqa: E402
import subprocess  # noqa: E402
import time  # noqa: E402
import zipfile  # noqa: E402

import wine_support  # noqa: E402
from desktop_support import (  # noqa: E402
    BOX_CAPTION, CAPTION, SKIP, TIMEOUT, TOOLS, Desktop, Failed, missing_tools, note,
    run_in_workdir, step, wait_for)
from wine_support import (  # noqa: E402
    Clipboard, Translations, WinePrefix, access_key, blankness, frame_of, grab,
    message_box_parts, pixel, popups, read_ini, scramble, set_ini_value, shortcut_target,
    unscramble, write_png)

PRODUCT = "Vela Nestpose"
PROGRAM = "VelaFreeNestpose.exe"
SETTINGS_KEY = r"HKEY_CURRENT_USER\Software\VelaFreeNestpose"
SOFTWARE_KEY = r"HKEY_CURRENT_USER\Software"
# The store every Qt program's file dialog keeps its history in.
QT_SHARED_KEY = r"HKEY_CURRENT_USER\Software\QtProject"
# The file that makes the portable zip's folder portable, and the settings file beside the
# program that it brings.
# Wine's own store of volatile system parameters: no Windows has it, Wine never writes it to
# disk (user.reg), and it fills it when a program merely reads some of them: the mouse hover
# size that Qt reads at start leaves an empty key "Control Panel\\Mouse" there. Left out when
# the registry is compared, and shown apart.
WINE_VOLATILE_KEY = r"HKEY_CURRENT_USER\Software\Wine\Temporary System Parameters"
PORTABLE_MARKER = ".portable"
PORTABLE_SETTINGS = "VelaFreeNestpose.ini"
UNINSTALL_KEY = r"HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Uninstall"
SETUP_CAPTION = f"{PRODUCT} Setup"
UNINSTALLER = f"Uninstall {PRODUCT}.exe"
LOCALES = {"de": "de_DE.UTF-8", "pl": "pl_PL.UTF-8", "ja": "ja_JP.UTF-8", "ar": "ar_EG.UTF-8",
           "zh_TW": "zh_TW.UTF-8"}
# What the installer and the uninstaller say in a language: NSIS's own words and the
# installer's own (packaging/windows/languages.nsh). {version} is the product's version.
INSTALLER_WORDS = {
    "de": {
        "caption": f"Installation von {PRODUCT}",
        "welcome": f"{PRODUCT} {{version}} wird nur für Sie installiert, in Ihrem eigenen "
                   "Programmordner. Dafür sind keine Administratorrechte nötig.",
        "click": "Klicken Sie auf Weiter, um fortzufahren.",
        "next": "&Weiter >",
        "abort": f"Sind Sie sicher, dass Sie die Installation von {PRODUCT} abbrechen möchten?",
        "uncaption": f"Deinstallation von {PRODUCT}",
        "unconfirm": f"{PRODUCT} wird von Ihrem Computer entfernt.",
        "uninstall": "&Deinstallieren",
    },
    "pl": {
        "caption": f"Instalator {PRODUCT}",
        "welcome": f"{PRODUCT} {{version}} zostanie zainstalowany tylko dla Ciebie, we własnym "
                   "folderze programów. Nie są do tego potrzebne uprawnienia administratora.",
        "click": "Kliknij przycisk 'Dalej', aby kontynuować.",
        "next": "&Dalej >",
        "abort": f"Czy na pewno chcesz zakończyć działanie instalatora {PRODUCT}?",
    },
    "ja": {
        "caption": f"{PRODUCT} セットアップ",
        "welcome": f"セットアップは、{PRODUCT} {{version}} を、お使いのユーザー アカウント専用の"
                   "プログラム フォルダにインストールします。管理者権限は必要ありません。",
        "click": "「次へ」をクリックし続行します。",
        "next": "次へ(&N) >",
        "abort": f"{PRODUCT} セットアップを中止しますか？",
    },
    # Arabic, laid out from right to left; the texts are read back in their own order.
    "ar": {
        "caption": f"تنصيب {PRODUCT}",
        "welcome": f"سيتم تنصيب {PRODUCT} {{version}} لك وحدك، في مجلد برامجك الخاص. "
                   "لا يتطلب ذلك صلاحيات المسؤول.",
        "click": "إضغط على التالي للمتابعة.",
        "next": "ال&تالي >",
        "abort": f"هل أنت متأكد من إغلاق منصّب {PRODUCT}؟",
    },
    # Traditional Chinese, which neither the program nor the installer speaks: English, not
    # the Simplified Chinese NSIS would take as the nearest language.
    "zh_TW": {
        "caption": SETUP_CAPTION,
        "welcome": f"Setup will install {PRODUCT} {{version}} for you, in your own programs "
                   "folder. It needs no administrator rights.",
        "click": "Click Next to continue.",
        "next": "&Next >",
        "abort": f"Are you sure you want to quit {PRODUCT} Setup?",
    },
}
# Every first answer leads here (the quiz's own tests pin the same result).
FIRST_ANSWERS_RESULT = "Fireman's Carry"
# The dark brown of the picture beside the installer's first and last pages.
INSTALLER_PICTURE = (63, 43, 35)
# Qt's own words for a message box's Yes and No buttons in French (qtbase_fr), and in English.
QT_FRENCH_YES_NO = ["&Oui", "&Non"]
QT_YES_NO = ["&Yes", "&No"]
REMINDER = ["There maybe an update to this software available",
            "Do you want to check for an update?"]
# The caption of the save dialog.
QT_SAVE_AS = "Save As"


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

    def expect_end(self, what, process, status=0):
        try:
            ended = process.wait(TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failed(f"{what}: the program still runs {TIMEOUT:.0f} s later\n"
                         + self.desktop.describe())
        if ended != status:
            raise Failed(f"{what}: the program ended with status {ended}, not {status}")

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

        self.portable()
        self.silent_install()
        quiz, program = self.start_program()
        self.check_settings()
        self.second_copy(quiz, program)
        self.visit_us_online(quiz)
        self.result_page(quiz)
        self.farewell(quiz, program)
        self.french()
        self.uninstaller_language("de")
        self.silent_uninstall()
        self.installer_pages()
        for language in ("de", "pl", "ja", "ar", "zh_TW"):
            self.installer_language(language)

    # The portable zip, run from a folder as from a USB stick.

    def portable(self):
        """The zip unpacked into a folder, its program run twice from there: the settings in
        the file beside it, a card saved through the save dialog, and HKCU\\Software and the
        user's profile as they were. Then once more from the folder made read-only."""
        d, p = self.desktop, self.prefix
        folder = self.unpack_portable_zip()
        ini = os.path.join(folder, PORTABLE_SETTINGS)
        exe = "Z:" + folder.replace("/", "\\") + "\\" + PROGRAM
        before = p.export(SOFTWARE_KEY)
        if before is None:
            raise Failed(f"reg export {SOFTWARE_KEY} found no key")
        ours = [k for k in before if below(k, SETTINGS_KEY) or below(k, QT_SHARED_KEY)]
        if ours:
            raise Failed(f"before the portable run the registry already holds {ours}")
        profile = p.unix_path(p.environment_variable("USERPROFILE"))
        profile_before = tree_of(profile)
        self.write_registry("registry-before-portable", before)
        self.ok(f"{SOFTWARE_KEY} before the portable run: {registry_summary(before)}")

        # The first run: the settings go beside the program; a card is saved.
        program = p.start(exe, cwd=folder, log_name="portable")
        quiz = self.wait_window("the portable program's quiz window", CAPTION, program.pid)
        stored = self.portable_settings(ini)
        if stored["Install"] != "1":
            raise Failed(f"Install is {stored['Install']!r} after the portable first run, not 1")
        expect_today(stored["Duration"], "{m}/{d}/{y}", "the portable first run (en-US)")
        self.ok(f"the portable program opened the quiz window and keeps its settings in "
                f"{PORTABLE_SETTINGS} beside itself, [Settings] with two scrambled values: "
                f"Install = 1, Duration = {stored['Duration']}")
        card = self.save_card(quiz, program)
        self.farewell(quiz, program, shot="portable-farewell", other=False)
        self.ok("File > Exit, then the farewell screen's Exit, ended it with status 0")

        # The second run reads the file: an old day stored there brings the reminder.
        set_ini_value(ini, "Settings", scramble("Duration"), scramble("2020-01-01"))
        program = p.start(exe, cwd=folder, log_name="portable-second")
        box = self.expect_box("update reminder, portable", program.pid, BOX_CAPTION, REMINDER,
                              QT_YES_NO)
        d.keys("alt+" + access_key(QT_YES_NO[1]))
        wait_for("the reminder to close", lambda: box not in d.stacking(), describe=d.describe)
        quiz = self.wait_window("the portable program's quiz window, second run", CAPTION,
                                program.pid)
        stored = self.portable_settings(ini)
        expect_today(stored["Duration"], "{m}/{d}/{y}", "the portable second run's reminder")
        if stored["Install"] != "1":
            raise Failed(f"Install is {stored['Install']!r} after the reminder, not 1")
        self.farewell(quiz, program, shot="portable-farewell-2", other=False)
        if p.opened_pages():
            raise Failed(f"No to the reminder sent {p.opened_pages()} to the browser")
        self.ok(f"the second run read 2020-01-01 from {PORTABLE_SETTINGS}, asked "
                f"{REMINDER} {QT_YES_NO}; after No it stored today, {stored['Duration']}, "
                "there, and ended with status 0")

        after = p.export(SOFTWARE_KEY)
        self.write_registry("registry-after-portable", after)
        self.expect_registry_unchanged("the portable runs", before, after)
        self.ok(f"{SOFTWARE_KEY} after both runs is key for key and value for value as before, "
                f"Wine's own volatile key aside: {registry_summary(after)}")
        profile_after = tree_of(profile)
        made = sorted(set(profile_after) - set(profile_before))
        changed = sorted(f for f in profile_before if profile_after.get(f) != profile_before[f])
        if made != [card] or changed:
            raise Failed(f"in the user's profile the portable runs made {made} and changed or "
                         f"removed {changed}, where only the saved card {card!r} was expected")
        left = sorted(set(files_of(folder)) - set(self.zip_files))
        if left != [PORTABLE_SETTINGS]:
            raise Failed(f"beside the portable program the runs left {left}, not "
                         f"[{PORTABLE_SETTINGS!r}] alone")
        self.ok(f"in the user's profile only the saved card is new ({card}); beside the program "
                f"only {PORTABLE_SETTINGS}")
        self.portable_read_only(folder, before)

    def unpack_portable_zip(self):
        """Unpacks the zip into a folder of its own; checks that it holds the program folder
        with the marker, which the program folder the installer is made from lacks. The
        unpacked program folder."""
        stick = os.path.join(self.workdir, "stick")
        with zipfile.ZipFile(self.args.zip) as archive:
            archive.extractall(stick)
        top = os.listdir(stick)
        name = f"VelaNestpose-{self.args.version}"
        if top != [name]:
            raise Failed(f"the portable zip holds {top} at its top, not the folder {name}")
        folder = os.path.join(stick, name)
        unpacked, shipped = files_of(folder), files_of(self.args.folder)
        if PORTABLE_MARKER in shipped:
            raise Failed(f"the program folder {self.args.folder} that the installer is made "
                         f"from carries {PORTABLE_MARKER}")
        if PORTABLE_MARKER not in unpacked:
            raise Failed(f"the portable zip carries no {PORTABLE_MARKER} beside {PROGRAM}")
        rest = {f: h for f, h in unpacked.items() if f != PORTABLE_MARKER}
        if rest != shipped:
            differing = sorted(f for f in rest if f in shipped and rest[f] != shipped[f])
            raise Failed(f"the portable zip's folder differs from the program folder: lacks "
                         f"{sorted(set(shipped) - set(rest))}, adds "
                         f"{sorted(set(rest) - set(shipped))}, differs in {differing}")
        self.zip_files = unpacked
        self.ok(f"the portable zip unpacked into {folder}: the program folder's {len(shipped)} "
                f"files and {PORTABLE_MARKER}")
        return folder

    def portable_settings(self, ini):
        """The settings file beside the portable program, unscrambled: {name: value}."""
        if not os.path.isfile(ini):
            raise Failed(f"no {PORTABLE_SETTINGS} beside the portable program")
        with open(ini, encoding="utf-8") as file:
            raw = file.read()
        plain = [word for word in ("Install", "Duration") if word in raw]
        if plain:
            raise Failed(f"{ini} names {plain} unscrambled:\n{raw}")
        sections = read_ini(ini)
        expected = {scramble("Duration"), scramble("Install")}
        if list(sections) != ["Settings"] or set(sections["Settings"]) != expected:
            raise Failed(f"{ini} holds {sections}, not the section Settings with the scrambled "
                         f"names {sorted(expected)} of Duration and Install")
        return {unscramble(name): unscramble(value)
                for name, value in sections["Settings"].items()}

    def save_card(self, quiz, program):
        """Every first answer, then Ctrl+S on the result page: the save dialog (Qt's own in a
        portable run), where Enter saves the card under the name offered in the Pictures
        folder. Its path in the user's profile, relative to it."""
        d, p = self.desktop, self.prefix
        self.result_page(quiz, shot="portable-result")
        profile = p.unix_path(p.environment_variable("USERPROFILE"))
        before = set(tree_of(profile))
        d.keys("ctrl+s")
        dialog = self.wait_window(f'the save dialog "{QT_SAVE_AS}"', QT_SAVE_AS, program.pid)
        self.screenshot("portable-save-dialog", dialog, "the save dialog")
        d.keys("Return")
        wait_for("the save dialog to close", lambda: dialog not in d.stacking(),
                 describe=d.describe)
        card = f"{FIRST_ANSWERS_RESULT}.png"

        def saved():
            made = sorted(set(tree_of(profile)) - before)
            return made if made and all(os.path.basename(f) == card for f in made) else None

        made = wait_for(f"the card {card!r} to be saved", saved)
        with open(os.path.join(profile, made[0]), "rb") as file:
            if file.read(8) != b"\x89PNG\r\n\x1a\n":
                raise Failed(f"{made[0]} is no PNG picture")
        self.ok(f'Ctrl+S on the result page: the save dialog "{QT_SAVE_AS}", Enter saved '
                f"{made[0]} in the user's profile (screenshot portable-save-dialog.png)")
        return made[0]

    def portable_read_only(self, folder, before):
        """The portable folder mounted read-only (a locked stick, a CD), with an old day
        stored: the program reads it and asks, cannot store the answer, shows nothing else,
        opens no page and runs on; the folder and the registry stay as they were."""
        d, p = self.desktop, self.prefix
        set_ini_value(os.path.join(folder, PORTABLE_SETTINGS), "Settings", scramble("Duration"),
                      scramble("2020-01-01"))
        locked = os.path.join(self.workdir, "locked")
        os.makedirs(locked)
        mounted = subprocess.run(["mount", "--bind", folder, locked], capture_output=True,
                                 text=True)
        if mounted.returncode != 0:
            note("the read-only run is left out: mount --bind needs root "
                 f"({mounted.stderr.strip()})")
            return
        try:
            remounted = subprocess.run(["mount", "-o", "remount,bind,ro", locked],
                                       capture_output=True, text=True)
            probe = os.path.join(locked, "probe")
            try:
                open(probe, "w").close()
                os.remove(probe)
                writable = True
            except OSError:
                writable = False
            if remounted.returncode != 0 or writable:
                raise Failed(f"the bind mount {locked} could not be made read-only: "
                             f"{remounted.stderr.strip()}")
            files = files_of(locked)
            exe = "Z:" + locked.replace("/", "\\") + "\\" + PROGRAM
            # The second run's box copied the same words.
            self.clipboard.clear()
            program = p.start(exe, cwd=locked, log_name="portable-read-only")
            box = self.expect_box("update reminder, read-only", program.pid, BOX_CAPTION,
                                  REMINDER, QT_YES_NO)
            d.keys("alt+" + access_key(QT_YES_NO[0]))
            wait_for("the reminder to close", lambda: box not in d.stacking(),
                     describe=d.describe)
            quiz = self.wait_window("the quiz window from the read-only folder", CAPTION,
                                    program.pid)
            time.sleep(1.0)  # a box or a page too many would show up now
            others = [w for w in d.stacking() if d.pid(w) == program.pid and w != quiz]
            if others:
                raise Failed(f"from the read-only folder the program shows more than its quiz "
                             f"window: {[d.name(w) for w in others]}\n" + d.describe())
            if p.opened_pages():
                raise Failed(f"with nothing stored, Yes still sent {p.opened_pages()} to the "
                             "browser")
            self.screenshot("portable-read-only", quiz,
                            "the quiz window from the read-only folder")
            self.farewell(quiz, program, shot="portable-read-only-farewell", other=False)
            if files_of(locked) != files:
                raise Failed("the read-only folder changed")
            self.expect_registry_unchanged("the read-only run", before,
                                           p.export(SOFTWARE_KEY))
            self.ok("from the folder mounted read-only: the reminder read 2020-01-01 and asked; "
                    "Yes could store nothing and opened no page; no other box; the quiz window "
                    "and the farewell screen as always, status 0; folder and registry unchanged "
                    "(screenshot portable-read-only.png)")
        finally:
            subprocess.run(["umount", "-l", locked], capture_output=True)

    def expect_registry_unchanged(self, what, before, after):
        """The exports are the same but for Wine's own volatile key, whose changes are shown
        as a note."""
        kept = [{k: v for k, v in keys.items() if not below(k, WINE_VOLATILE_KEY)}
                for keys in (before, after)]
        if kept[0] != kept[1]:
            raise Failed(f"{what} changed {SOFTWARE_KEY}:\n" + registry_difference(*kept))
        if before != after:
            volatile = [{k: v for k, v in keys.items() if below(k, WINE_VOLATILE_KEY)}
                        for keys in (before, after)]
            note(f"{what}: Wine changed its own volatile key, left out of the comparison:\n"
                 + registry_difference(*volatile))

    def write_registry(self, name, keys):
        """The exported keys, one per line with its values, beside the screenshots."""
        if not self.shots:
            return
        with open(os.path.join(self.shots, name + ".txt"), "w", encoding="utf-8") as file:
            for key in sorted(keys):
                file.write(f"[{key}]\n")
                for value_name, value in sorted(keys[key].items()):
                    file.write(f"  {value_name or '@'!r} = {value!r}\n")

    # The installer and the installed program.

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
        if PORTABLE_MARKER in installed:
            raise Failed(f"the installer installed {PORTABLE_MARKER}: the installed program "
                         "would keep its settings in its own folder")
        self.ok(f"/S installed the program folder's {len(shipped)} files in {self.install_dir}, "
                f"and {extra}; no {PORTABLE_MARKER}")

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

    def result_page(self, quiz, shot="result"):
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
        self.screenshot(shot, quiz, "the result page")
        self.ok(f'twelve times Enter: the result page, "{match[1]}" (Ctrl+C copies it; '
                f"screenshot {shot}.png)")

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


    # The installer and the uninstaller in the user's language.

    def expect_texts(self, what, caption, expected):
        """The window titled caption shows every text of expected, whole (a control's text
        may hold more than one line)."""
        seen = []

        def shown():
            status, output = self.read_window(caption)
            seen[:] = [output]
            texts = [line.strip() for line in output.replace("\r", "").splitlines()
                     if line.strip()]
            joined = "\n".join(texts)
            return texts if status == 0 and all(t in joined for t in expected) else None
        return wait_for(what, shown, describe=lambda: f"  it shows {seen[0] if seen else None}"
                        f"\n  expected {expected}")

    def installer_language(self, language):
        """The installer started in a Windows whose display language is language: its title,
        its welcome page and its buttons speak that language, the program's own per-user
        welcome included. Cancelled on the welcome page, after NSIS's own question."""
        d, p = self.desktop, self.prefix
        words = INSTALLER_WORDS[language]
        locale = LOCALES[language]
        setup = p.start(self.args.setup, env={"LANG": locale, "LC_ALL": locale},
                        log_name=f"setup-{language}")
        caption = words["caption"]
        window = self.wait_window(f"the installer in {language}", caption, setup.pid)
        welcome = words["welcome"].format(version=self.args.version)
        texts = self.expect_texts(f"the installer's welcome page in {language}", caption,
                                  [caption, welcome, words["click"], words["next"]])
        shot = f"installer-{language}-welcome"
        self.screenshot(shot, window, f"the installer's welcome page in {language}")
        self.ok(f'in {language}, the installer is "{caption}" and its welcome page says '
                f'"{welcome}" and "{words["click"]}" beside "{words["next"]}" '
                f"(screenshot {shot}.png; it shows {len(texts)} texts)")
        d.keys("Escape")
        # NSIS asks whether to stop the installer, in the same language; Enter says yes.
        wait_for(f"the installer's question in {language}",
                 lambda: any(words["abort"] in text for text in
                             self.window_text_or_none(caption) or []) or None,
                 describe=lambda: f"  the windows titled {caption}: "
                 f"{self.window_text_or_none(caption)}")
        d.keys("Return")
        # NSIS ends a cancelled installer with status 1.
        self.expect_end(f"the installer in {language}, cancelled", setup, status=1)
        self.ok(f"Escape, then Enter on \"{words['abort']}\", closed it (status 1, cancelled)")

    def read_window(self, caption):
        """The window reader's (status, output) for the window titled caption. The reader
        runs in the C.UTF-8 locale, which every system has: Wine hands it its title in the
        code set of its locale, and a system without the locale the prefix names (a fresh
        root has no en_US.UTF-8) would turn a Japanese or Arabic title into question marks."""
        return self.prefix.run(self.args.window_text, caption, env={"LC_ALL": "C.UTF-8"})

    def window_text_or_none(self, caption):
        status, output = self.read_window(caption)
        return output.splitlines() if status == 0 else None

    def uninstaller_language(self, language):
        """The installed program's uninstaller started by hand in a Windows whose display
        language is language: its title and its confirmation page speak that language.
        Cancelled there; the silent uninstall follows."""
        d, p = self.desktop, self.prefix
        words = INSTALLER_WORDS[language]
        locale = LOCALES[language]
        uninstaller = self.install_dir + "\\" + UNINSTALLER
        # The uninstaller copies itself away and runs from there: its window belongs to the copy.
        p.start(uninstaller, env={"LANG": locale, "LC_ALL": locale},
                log_name=f"uninstaller-{language}")
        caption = words["uncaption"]
        window = self.wait_window(f"the uninstaller in {language}", caption)
        texts = self.expect_texts(f"the uninstaller's page in {language}", caption,
                                  [caption, words["unconfirm"], words["uninstall"]])
        shot = f"uninstaller-{language}"
        self.screenshot(shot, window, f"the uninstaller in {language}")
        self.ok(f'in {language}, the uninstaller is "{caption}" and asks "{words["unconfirm"]}" '
                f'with "{words["uninstall"]}" (screenshot {shot}.png; {len(texts)} texts)')
        d.keys("Escape")
        wait_for(f"the uninstaller in {language} to close", lambda: not self.windows(caption),
                 describe=d.describe)
        if not os.path.isfile(os.path.join(p.unix_path(self.install_dir), PROGRAM)):
            raise Failed(f"the uninstaller, cancelled, removed {PROGRAM}")
        self.ok("Escape closed it and removed nothing")


def below(key, parent):
    """Whether the registry key is parent or lies below it (registry names ignore case)."""
    key, parent = key.lower(), parent.lower()
    return key == parent or key.startswith(parent + "\\")


def registry_summary(keys):
    """The exported keys in a line: how many keys and values, the keys at the top, and
    whether the program's or Qt's shared key is among them."""
    top = sorted({k.split("\\")[2] for k in keys if k.count("\\") >= 2}, key=str.lower)
    values = sum(len(v) for v in keys.values())
    found = [name for name in (SETTINGS_KEY, QT_SHARED_KEY) if any(below(k, name) for k in keys)]
    return (f"{len(keys)} keys, {values} values; at the top {', '.join(top)}; "
            + (f"with {found}" if found else "no VelaFreeNestpose, no QtProject"))


def registry_difference(before, after):
    """The keys and values that differ between two exports, a line each."""
    lines = [f"  new key {k}: {after[k]}" for k in sorted(set(after) - set(before))]
    lines += [f"  key gone {k}" for k in sorted(set(before) - set(after))]
    for key in sorted(set(before) & set(after)):
        if before[key] != after[key]:
            old, new = before[key], after[key]
            changed = {n: (old.get(n), new.get(n)) for n in set(old) | set(new)
                       if old.get(n) != new.get(n)}
            lines.append(f"  {key}: {changed}")
    return "\n".join(lines)


def names_in(folder):
    """The files below folder, by their paths relative to it; a folder that another
    process is emptying gives no error."""
    return sorted(os.path.relpath(os.path.join(directory, name), folder)
                  for directory, _, names in os.walk(folder) for name in names)


def tree_of(folder):
    """Every folder, file and link below folder, links not followed: {relative path:
    "folder", "-> target" or the file's SHA-256}."""
    found = {}
    for directory, folders, names in os.walk(folder):
        for name in folders + names:
            path = os.path.join(directory, name)
            relative = os.path.relpath(path, folder)
            if os.path.islink(path):
                found[relative] = "-> " + os.readlink(path)
            elif os.path.isdir(path):
                found[relative] = "folder"
            else:
                with open(path, "rb") as file:
                    found[relative] = hashlib.sha256(file.read()).hexdigest()
    return found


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
    parser.add_argument("--zip", required=True,
                        help="the portable zip, VelaNestpose-*-portable.zip")
    parser.add_argument("--version", default="1.0")
    parser.add_argument("--window-text", required=True,
                        help="nestpose-window-text.exe of the cross build, to read a window's texts")
    parser.add_argument("--forum-host", required=True)
    parser.add_argument("--product-host", required=True)
    parser.add_argument("--screenshots", help="a folder for the screenshots (made when missing)")
    parser.add_argument("--keep", action="store_true", help="keep the prefix and the logs")
    args = parser.parse_args()

    missing = missing_tools(TOOLS + wine_support.TOOLS)
    if missing:
        print(f"SKIPPED: the Windows round trip needs {', '.join(missing)}; "
              "tools/windows/test-e2e installs what it needs")
        return SKIP
    for path in (args.setup, args.zip, os.path.join(args.folder, PROGRAM)):
        if not os.path.isfile(path):
            print(f"FAIL: no {path}: tools/package-windows makes it")
            return 1
    args.setup = os.path.abspath(args.setup)
    if args.screenshots:
        os.makedirs(args.screenshots, exist_ok=True)
        for old in os.listdir(args.screenshots):
            if old.endswith(".png"):
                os.remove(os.path.join(args.screenshots, old))

    started = time.monotonic()

    def run(workdir):
        scenario = Scenario(args, workdir)
        try:
            scenario.run()
        except Failed as failure:
            raise Failed(f"{scenario.elapsed()} {failure}") from failure

    status = run_in_workdir("nestpose-wine-e2e-", run,
                            ["portable", "portable-second", "portable-read-only", "program",
                             "second-copy", "french", "setup"], args.keep, kept="prefix and logs")
    if status == 0:
        print(f"PASS: installed, used and removed under Wine in "
              f"{time.monotonic() - started:.0f} s"
              + (f"; screenshots in {args.screenshots}" if args.screenshots else ""))
    return status


if __name__ == "__main__":
    sys.exit(main())
