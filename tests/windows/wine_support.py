"""The Windows program as a user gets it, under Wine on a desktop of its own.

Shared by the scenarios in this folder. The desktop (Xvfb, openbox, a session bus) and the
view of what the window manager publishes come from tests/support/desktop_support.py; this
module adds what Wine needs:
  - WinePrefix: a Wine prefix of its own (its own HOME too), copied from the template that
    tools/windows/wine-run keeps in the cache, with its own Wine server kept running for the
    whole scenario, so that every start is quick and every process sees one registry. A
    stand-in xdg-open first on PATH writes down every page handed to the browser (Wine's
    winebrowser passes web addresses to xdg-open). The installed program is started with
    wine64 itself, not through wine-run: wine-run adds the MinGW runtime's folders to the DLL
    search path, which would hide a DLL missing from the installed folder;
  - the registry read through Wine's own `reg export`, which writes every name as it is
    (the scrambled setting names hold characters above 0x7f that `reg query` prints as "?");
  - Clipboard: the X clipboard, which Wine fills from the Windows one. Qt's message boxes
    copy their caption, text and buttons on Ctrl+C under Windows, and the result page copies
    the result: the only way to read a Qt window's text under Wine, which has no AT-SPI;
  - Screen: screenshots as PNG (no tool beyond python3-xlib), a check that one is not
    blank, and the override-redirect windows where Wine shows Qt's menus;
  - reading the program's own Linguist files, for the words and access keys a translated
    window must show.
"""

import os
import re
import struct
import subprocess
import tempfile
import time
import xml.etree.ElementTree as ElementTree
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, os.pardir, os.pardir))

from desktop_support import TIMEOUT, Failed, wait_for  # noqa: E402

# Where this Debian release keeps Wine: tools/windows/test-e2e says (tools/debian-release.sh).
WINE = os.environ.get("NESTPOSE_WINE", "/usr/lib/wine/wine64")
WINESERVER = os.environ.get("NESTPOSE_WINESERVER", "/usr/lib/wine/wineserver")
WINE_RUN = os.path.join(ROOT, "tools", "windows", "wine-run")
TOOLS = [WINE, WINESERVER]

SCRAMBLE_OFFSET = 20  # the settings' names and values: each character shifted up by 20


def scramble(text):
    return "".join(chr(ord(c) + SCRAMBLE_OFFSET) for c in text)


def unscramble(text):
    return "".join(chr(ord(c) - SCRAMBLE_OFFSET) for c in text)


# --- An INI file as Qt writes it (the portable program's settings) ----------------------------


def _ini_key(raw):
    """A key as Qt's INI format writes it: "%XX" and "%UXXXX" for other characters than
    letters, digits, "_", "-" and "."; "\\" for "/"."""
    return re.sub(r"%U([0-9A-Fa-f]{4})|%([0-9A-Fa-f]{2})",
                  lambda m: chr(int(m[1] or m[2], 16)), raw.strip().replace("\\", "/"))


def _ini_value(raw):
    raw = raw.strip()
    if len(raw) >= 2 and raw.startswith('"') and raw.endswith('"'):
        raw = raw[1:-1]
    return re.sub(r"\\(.)", r"\1", raw)


def read_ini(path):
    """{section: {key: value}} of an INI file Qt wrote, keys and values decoded."""
    sections, current = {}, None
    with open(path, encoding="utf-8") as file:
        for line in file.read().splitlines():
            if line.startswith("[") and line.rstrip().endswith("]"):
                current = sections.setdefault(_ini_key(line.strip()[1:-1]), {})
            elif "=" in line and current is not None:
                key, value = line.split("=", 1)
                current[_ini_key(key)] = _ini_value(value)
    return sections


def set_ini_value(path, section, key, value):
    """Replaces the value of an existing key in the INI file, other lines kept as they are.
    value must be plain: letters and digits."""
    with open(path, encoding="utf-8", newline="") as file:
        text = file.read()
    lines = text.splitlines()
    current, replaced = None, False
    for index, line in enumerate(lines):
        if line.startswith("[") and line.rstrip().endswith("]"):
            current = _ini_key(line.strip()[1:-1])
        elif current == section and "=" in line and _ini_key(line.split("=", 1)[0]) == key:
            lines[index] = line.split("=", 1)[0] + "=" + value
            replaced = True
    if not replaced:
        raise Failed(f"no key {key!r} in [{section}] of {path}")
    end = "\r\n" if "\r\n" in text else "\n"
    with open(path, "w", encoding="utf-8", newline="") as file:
        file.write(end.join(lines) + end)


# --- The prefix ------------------------------------------------------------------------------


class WinePrefix:
    """A Wine prefix of its own in workdir/prefix, with its own HOME and Wine server."""

    def __init__(self, workdir, display_name, base_env):
        self.path = os.path.join(workdir, "prefix")
        self.workdir = workdir
        bin_dir = os.path.join(workdir, "bin")
        os.makedirs(bin_dir)
        self.opened_log = os.path.join(workdir, "opened-pages")
        open(self.opened_log, "w").close()
        xdg_open = os.path.join(bin_dir, "xdg-open")
        with open(xdg_open, "w") as script:
            script.write('#!/bin/sh\nprintf "%s\\n" "$*" >> "$NESTPOSE_OPENED_PAGES"\n')
        os.chmod(xdg_open, 0o755)

        # The prefix as wine-run makes it from its template; a prefix of our own name is kept
        # by wine-run, and removed here with the working folder.
        # (wine-run waits for the prefix's Wine server to end before it returns.)
        with open(os.path.join(workdir, "wine-run.log"), "w+") as log:
            made = subprocess.run([WINE_RUN, "cmd", "/c", "exit"], stdin=subprocess.DEVNULL,
                                  stdout=log, stderr=subprocess.STDOUT, timeout=300,
                                  env={**os.environ, "NESTPOSE_WINE_PREFIX": self.path})
            log.seek(0)
            if made.returncode != 0 or not os.path.exists(os.path.join(self.path, "system.reg")):
                raise Failed(f"{WINE_RUN} made no prefix in {self.path} (status "
                             f"{made.returncode}):\n{log.read().strip()[-2000:]}")
        self.env = {
            "PATH": bin_dir + os.pathsep + base_env["PATH"],
            "DISPLAY": display_name,
            "HOME": os.path.join(self.path, ".home"),
            "WINEPREFIX": self.path,
            "WINEDEBUG": "-all",
            # No download of Mono or Gecko is offered: the prefix has neither.
            "WINEDLLOVERRIDES": "mscoree,mshtml=",
            # An English (United States) Windows unless a start says otherwise.
            "LANG": "en_US.UTF-8",
            "NESTPOSE_OPENED_PAGES": self.opened_log,
        }
        os.makedirs(self.env["HOME"], exist_ok=True)
        self.started = []
        # One Wine server for the whole scenario, running until close().
        subprocess.run([WINESERVER, "-p"], env=self.env, check=True, stdin=subprocess.DEVNULL)

    def close(self):
        for process in self.started:
            if process.poll() is None:
                process.kill()
                process.wait()
        subprocess.run([WINESERVER, "-k"], env=self.env, capture_output=True)
        # wineserver -k returns before the server is gone; it goes with its last client.
        try:
            subprocess.run([WINESERVER, "-w"], env=self.env, capture_output=True, timeout=10)
        except subprocess.TimeoutExpired:
            pass

    def run(self, *arguments, timeout=60, env=None):
        """A Windows program run to its end: (status, output)."""
        # The output goes to a file, not a pipe: Wine's own services, started by the first
        # program, inherit it and keep a pipe open long after the program has ended.
        with tempfile.TemporaryFile(dir=self.workdir) as output:
            process = subprocess.Popen([WINE, *arguments], env={**self.env, **(env or {})},
                                       stdin=subprocess.DEVNULL, stdout=output,
                                       stderr=subprocess.STDOUT, cwd=self.workdir)
            try:
                status = process.wait(timeout)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
                raise Failed(f"wine64 {' '.join(arguments)} still runs after {timeout} s")
            output.seek(0)
            return status, output.read().decode("utf-8", "replace")

    def start(self, program, arguments=(), cwd=None, env=None, log_name="program"):
        """A Windows program started and left running; its output goes to a log."""
        log = open(os.path.join(self.workdir, f"{log_name}.log"), "ab")
        process = subprocess.Popen([WINE, program, *arguments], env={**self.env, **(env or {})},
                                   cwd=cwd or self.workdir, stdout=log, stderr=subprocess.STDOUT,
                                   stdin=subprocess.DEVNULL)
        log.close()
        self.started.append(process)
        return process

    def environment_variable(self, name):
        """A Windows environment variable as the prefix's programs see it."""
        status, output = self.run("cmd", "/c", f"echo %{name}%")
        value = output.strip().splitlines()[-1].strip() if output.strip() else ""
        if status != 0 or not value or value == f"%{name}%":
            raise Failed(f"cmd does not know %{name}% (status {status}): {output!r}")
        return value

    def unix_path(self, windows_path):
        """Where a Windows path (drive letter, backslashes) lies on this machine, through the
        prefix's own drive links."""
        match = re.fullmatch(r"([A-Za-z]):\\?(.*)", windows_path)
        if not match:
            raise Failed(f"not a path with a drive letter: {windows_path!r}")
        drive = os.path.realpath(os.path.join(self.path, "dosdevices", match[1].lower() + ":"))
        parts = [p for p in match[2].split("\\") if p]
        return os.path.join(drive, *parts)

    def opened_pages(self):
        with open(self.opened_log) as log:
            return log.read().splitlines()

    # The registry.

    def export(self, key):
        """Every key under key (itself included) with its values, as Wine's reg.exe
        exports them: {key path: {value name: value}}, or None when key does not exist.
        Strings come as str, DWORDs as int, anything else as its text in the file."""
        target = os.path.join(self.workdir, "export.reg")
        if os.path.exists(target):
            os.remove(target)
        status, output = self.run("reg", "export", key, "Z:" + target.replace("/", "\\"), "/y")
        if status != 0:
            if "Unable to find" in output or not os.path.exists(target):
                return None
            raise Failed(f"reg export {key} failed with status {status}: {output.strip()}")
        with open(target, "rb") as file:
            return parse_reg_file(file.read())

    def import_values(self, key, values):
        """Writes string values under key through reg.exe import; names and values may hold
        any character, as a .reg file carries them in UTF-16."""
        lines = ["Windows Registry Editor Version 5.00", "", f"[{key}]"]
        lines += [f'"{reg_escape(name)}"="{reg_escape(value)}"' for name, value in values.items()]
        target = os.path.join(self.workdir, "import.reg")
        with open(target, "wb") as file:
            file.write(b"\xff\xfe" + ("\r\n".join(lines) + "\r\n\r\n").encode("utf-16-le"))
        status, output = self.run("reg", "import", "Z:" + target.replace("/", "\\"))
        if status != 0:
            raise Failed(f"reg import into {key} failed with status {status}: {output.strip()}")


def reg_escape(text):
    return text.replace("\\", "\\\\").replace('"', '\\"')


def _reg_unescape(text):
    return re.sub(r"\\(.)", r"\1", text)


def parse_reg_file(data):
    """A .reg file (REGEDIT5, UTF-16 with a byte-order mark) as {key: {name: value}}."""
    text = data.decode("utf-16") if data[:2] in (b"\xff\xfe", b"\xfe\xff") else data.decode()
    keys, current = {}, None
    # Long binary values go on over several lines, each but the last ending in a backslash.
    logical = re.sub(r"\\\r?\n\s*", "", text)
    for line in logical.splitlines():
        if line.startswith("[") and line.endswith("]"):
            current = keys.setdefault(line[1:-1], {})
            continue
        match = re.fullmatch(r'(@|"((?:[^"\\]|\\.)*)")=(.*)', line)
        if not match or current is None:
            continue
        name = "" if match[1] == "@" else _reg_unescape(match[2])
        raw = match[3]
        if raw.startswith('"') and raw.endswith('"'):
            current[name] = _reg_unescape(raw[1:-1])
        elif raw.startswith("dword:"):
            current[name] = int(raw[6:], 16)
        else:
            current[name] = raw
    return keys


def shortcut_target(path):
    """The local path a shell link (.lnk) points at: its LinkInfo's LocalBasePath."""
    with open(path, "rb") as file:
        data = file.read()
    if len(data) < 0x4C or data[:4] != b"\x4c\x00\x00\x00":
        raise Failed(f"{path} is not a shell link")
    flags = struct.unpack_from("<I", data, 0x14)[0]
    offset = 0x4C
    if flags & 0x1:  # HasLinkTargetIDList
        offset += 2 + struct.unpack_from("<H", data, offset)[0]
    if not flags & 0x2:  # HasLinkInfo
        raise Failed(f"the shell link {path} carries no target path")
    info_flags, base_path_offset = struct.unpack_from("<I4xI", data, offset + 8)
    if not info_flags & 0x1:  # VolumeIDAndLocalBasePath
        raise Failed(f"the shell link {path} points at no local path")
    start = offset + base_path_offset
    return data[start:data.index(b"\0", start)].decode("cp1252")


# --- The screen ------------------------------------------------------------------------------


def frame_of(desktop, wid):
    """The window manager's frame around a client window (the client itself when it has
    none)."""
    window = desktop.window(wid)
    try:
        while True:
            parent = window.query_tree().parent
            if parent.id == desktop.root.id:
                return window.id
            window = parent
    except Exception:
        return wid


def grab(desktop, area=None):
    """The screen, or an area of it (x, y, width, height), as (width, height, RGB bytes)."""
    from Xlib import X

    geometry = desktop.root.get_geometry()
    x, y, width, height = area or (0, 0, geometry.width, geometry.height)
    # Clipped to the screen: a window may reach past its edge.
    x0, y0 = max(x, 0), max(y, 0)
    x1, y1 = min(x + width, geometry.width), min(y + height, geometry.height)
    width, height = x1 - x0, y1 - y0
    image = desktop.root.get_image(x0, y0, width, height, X.ZPixmap, 0xFFFFFFFF)
    pixels = image.data  # 32 bits a pixel: blue, green, red, unused
    if len(pixels) != width * height * 4:
        raise Failed(f"the X server gave {len(pixels)} bytes for a {width}x{height} picture")
    rgb = bytearray(width * height * 3)
    rgb[0::3], rgb[1::3], rgb[2::3] = pixels[2::4], pixels[1::4], pixels[0::4]
    return width, height, bytes(rgb)


def write_png(path, picture):
    width, height, rgb = picture
    stride = width * 3
    raw = b"".join(b"\0" + rgb[row * stride:(row + 1) * stride] for row in range(height))

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body
                + struct.pack(">I", zlib.crc32(kind + body)))

    with open(path, "wb") as file:
        file.write(b"\x89PNG\r\n\x1a\n"
                   + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                   + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def colours(picture):
    """How often each colour occurs, counted on every fourth pixel of every fourth row."""
    width, height, rgb = picture
    counts = {}
    for row in range(0, height, 4):
        line = rgb[row * width * 3:(row + 1) * width * 3]
        for column in range(0, width * 3, 12):
            colour = line[column:column + 3]
            counts[colour] = counts.get(colour, 0) + 1
    return counts


def blankness(picture):
    """Why a picture looks blank (one colour nearly everywhere, or hardly any colours), or
    None when it shows something."""
    counts = colours(picture)
    total = sum(counts.values())
    if not total:
        return "the picture is empty"
    top = max(counts.values())
    if top > 0.97 * total:
        return f"one colour covers {100 * top / total:.0f}% of it"
    if len(counts) < 8:
        return f"it has only {len(counts)} colours"
    return None


def pixel(picture, x, y):
    width, _, rgb = picture
    start = (y * width + x) * 3
    return tuple(rgb[start:start + 3])


def popups(desktop):
    """The mapped override-redirect windows: where Wine shows a Qt menu."""
    from Xlib import X

    found = []
    for window in desktop.root.query_tree().children:
        try:
            attributes = window.get_attributes()
        except Exception:
            continue
        if attributes.override_redirect and attributes.map_state == X.IsViewable:
            geometry = window.get_geometry()
            if geometry.width > 8 and geometry.height > 8:
                found.append(window.id)
    return found


# --- The clipboard ---------------------------------------------------------------------------


class Clipboard:
    """The X clipboard's text, read as any X program would read it."""

    def __init__(self, display_name):
        from Xlib import X, display

        self.x = display.Display(display_name)
        self.window = self.x.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
        self.selection = self.x.intern_atom("CLIPBOARD")
        self.utf8 = self.x.intern_atom("UTF8_STRING")
        self.property = self.x.intern_atom("NESTPOSE_CLIPBOARD")

    def close(self):
        self.x.close()

    def clear(self):
        """Takes the clipboard from whoever holds it and leaves it empty: a copy that follows
        is a new text even when it copies the same words as the last one."""
        from Xlib import X
        from Xlib.protocol import request

        request.SetSelectionOwner(display=self.x.display, window=X.NONE,
                                  selection=self.selection, time=X.CurrentTime)
        self.x.sync()
        wait_for("the clipboard to be empty", lambda: self.text() is None)

    def text(self, timeout=5.0):
        """The clipboard's text, or None when nobody holds it or it has none."""
        from Xlib import X

        if self.x.get_selection_owner(self.selection) == X.NONE:
            return None
        self.window.convert_selection(self.selection, self.utf8, self.property, X.CurrentTime)
        self.x.flush()
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            while self.x.pending_events():
                event = self.x.next_event()
                if event.type != X.SelectionNotify:
                    continue
                if event.property == X.NONE:
                    return None
                value = self.window.get_full_property(self.property, X.AnyPropertyType)
                self.window.delete_property(self.property)
                if value is None:
                    return None
                if value.property_type == self.x.intern_atom("INCR"):
                    raise Failed("the clipboard's text came in pieces (INCR), which this "
                                 "test does not read")
                data = value.value
                return data.decode("utf-8", "replace") if isinstance(data, bytes) else str(data)
            time.sleep(0.02)
        return None

    def after(self, what, action, wanted, timeout=TIMEOUT):
        """Runs action (a key press that copies) and waits until the clipboard holds a new
        text for which wanted(text) holds; returns that text."""
        before = self.text()
        action()
        seen = []

        def probe():
            text = self.text()
            if text is not None and text != before:
                seen[:] = [text]
                return text if wanted(text) else None
            return None

        return wait_for(what, probe, timeout=timeout,
                        describe=lambda: f"  the clipboard holds {seen[0]!r}" if seen
                        else f"  the clipboard still holds {before!r}")


def message_box_parts(text):
    """A Qt message box's Ctrl+C text as (caption, message lines, button texts). Qt writes
    the parts between lines of dashes; the buttons keep their "&" access keys."""
    parts = [p.strip("\r\n") for p in re.split(r"-{10,}", text)]
    parts = [p for p in parts if p.strip()]
    if len(parts) < 3:
        raise Failed(f"not a message box's text: {text!r}")
    lines = [line.rstrip() for line in re.split(r"\r\n|\r|\n", parts[1])]
    buttons = [b for b in re.split(r"\s{2,}", parts[-1].strip()) if b]
    return parts[0].strip(), lines, buttons


# --- The program's own translations ----------------------------------------------------------


class Translations:
    """A Linguist file of the program (translations/nestpose_<language>.ts)."""

    def __init__(self, language):
        self.path = os.path.join(ROOT, "translations", f"nestpose_{language}.ts")
        if not os.path.exists(self.path):
            raise Failed(f"no Linguist file {self.path}")
        self.tree = ElementTree.parse(self.path)

    @staticmethod
    def _text(element):
        # Characters XML cannot carry, such as "\r", stand as <byte value="xd"/>.
        text = element.text or ""
        for child in element:
            if child.tag == "byte":
                value = child.get("value", "")
                text += chr(int(value[1:], 16) if value.startswith("x") else int(value))
            text += child.tail or ""
        return text

    def __call__(self, context, source):
        for element in self.tree.getroot().iter("context"):
            if element.findtext("name") != context:
                continue
            for message in element.iter("message"):
                if self._text(message.find("source")) == source:
                    translation = message.find("translation")
                    if translation is None or translation.get("type") in ("unfinished",
                                                                          "obsolete"):
                        raise Failed(f"{self.path}: {source!r} in {context} is not translated")
                    return self._text(translation)
        raise Failed(f"{self.path}: no {source!r} in the context {context}")


def access_key(text):
    """The access key of a text with "&" (the character after the first single "&")."""
    match = re.search(r"&([^&])", text.replace("&&", ""))
    if not match:
        raise Failed(f"{text!r} has no access key")
    return match[1].lower()
