#!/usr/bin/python3
"""The farewell screen on a real desktop: above every window, and keeping the keyboard.

On Xvfb under openbox (desktop_support.py), with a fresh home (a first run: no update
question) and real key presses, one line per step:
  - closing the quiz window with Alt+X brings up the farewell screen "Vela Nestpose v1.0",
    which stays above the other windows, even above another application that is activated;
  - a space typed into the e-mail box opens a message box above the farewell screen, with
    the focus; Enter closes it and the focus is back in the e-mail box;
  - a failing check of the form ("Please Enter Distinct Email Addresses") opens above the
    farewell screen with the focus too;
  - a complete form sent with Alt+N reaches the browser: a stand-in xdg-open, first on
    PATH, records the refer-a-friend address with taf1 to taf6. The values typed after the
    message box closed arrive there, which shows that the focus went back where it should;
  - through AT-SPI the farewell screen is a top-level "frame" named "Vela Nestpose v1.0".
    When the accessibility bus cannot be reached at all, this is reported and not counted
    as a failure; a wrong role or name is a failure;
  - Alt+X on the farewell screen ends the program with exit status 0.

Run it through CTest (desktop_farewell), which passes the program and the configured hosts:
    ctest --test-dir build/test -R desktop_farewell --output-on-failure
or by hand:
    PYTHONPATH=tests/support \\
    tests/desktop/test_farewell.py --program build/test/VelaFreeNestpose \\
        --forum-host forum.orivane.example --product-host nestpose.orivane.example [--keep]
It needs Xvfb, openbox, xdotool, dbus-daemon, Debian's python3 with python3-xlib and,
for the accessibility steps, python3-pyatspi and at-spi2-core (tools/test installs them).
With a tool missing it exits with status 77, which CTest reports as skipped.
"""

import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the sources

import time  # noqa: E402

from desktop_support import (  # noqa: E402
    BOX_CAPTION, CAPTION, Accessibility, Desktop, Failed, Program, check_referral,
    close_quiz_window, expect_exit_on_alt_x, main, note, step, wait_for, wait_for_quiz_window)


def expect_box_on_top(desktop, program, farewell, what):
    """A new message box: above the farewell screen, the topmost window, with the focus."""
    boxes = wait_for(f'the message box "{BOX_CAPTION}" ({what})',
                     lambda: program.windows(BOX_CAPTION), describe=desktop.describe)
    box = boxes[-1]
    wait_for(f"the message box ({what}) to be active and hold the keyboard",
             lambda: desktop.has_focus(box), describe=desktop.describe)
    if not desktop.is_above(box, farewell):
        raise Failed(f"the message box ({what}) opened below the farewell screen\n"
                     + desktop.describe())
    if desktop.stacking()[-1] != box or desktop.frame_order()[-1] != box:
        raise Failed(f"the message box ({what}) is not the topmost window\n" + desktop.describe())
    step(f"message box ({what}) 0x{box:08x} opens above the farewell screen, topmost, "
         "and has the focus")
    return box


def expect_box_text(accessibility, text):
    def shows(windows):
        return any(text in w["inside"] for w in windows if w["name"] == BOX_CAPTION)

    windows = accessibility.windows(shows)
    if windows is None:
        note(f"box text not read: AT-SPI unavailable ({accessibility.reason})")
    elif not shows(windows):
        raise Failed(f'the message box does not say "{text}"; AT-SPI sees {windows}')
    else:
        step(f'the box says "{text}" (read through AT-SPI)')


def close_box(desktop, box, farewell):
    desktop.keys("Return")
    wait_for("the message box to close after Enter",
             lambda: box not in desktop.stacking(), describe=desktop.describe)
    wait_for("the farewell screen to be active again with the keyboard",
             lambda: desktop.has_focus(farewell), describe=desktop.describe)


def run(args, workdir):
    started = time.monotonic()
    desktop = Desktop(workdir)
    program = None
    try:
        step(f"Xvfb on {desktop.display_name}, openbox and a session bus are up")
        other = desktop.open_other_window()

        program = Program(desktop, args.program, workdir)
        accessibility = Accessibility(program, desktop.env)
        quiz = wait_for_quiz_window(desktop, program)
        step(f"the quiz window 0x{quiz:08x} is up and active (first run, no question)")

        # Closing the quiz window brings up the farewell screen, above everything.
        farewell = close_quiz_window(desktop, program, quiz)
        if "_NET_WM_STATE_ABOVE" not in desktop.states(farewell):
            raise Failed("the farewell screen does not ask to stay above other windows\n"
                         + desktop.describe())
        if not desktop.is_above(farewell, other):
            raise Failed("the farewell screen opened below another window\n" + desktop.describe())
        step(f'Alt+X closed the quiz window; the farewell screen 0x{farewell:08x} "{CAPTION}" '
             "is active, _NET_WM_STATE_ABOVE, above the other window")

        desktop.activate(other)
        wait_for("the other application to become active", lambda: desktop.has_focus(other),
                 describe=desktop.describe)
        if not desktop.is_above(farewell, other):
            raise Failed("the farewell screen fell behind an activated application\n"
                         + desktop.describe())
        step("another application, activated, stays below the farewell screen")
        desktop.activate(farewell)
        wait_for("the farewell screen to be active again", lambda: desktop.has_focus(farewell),
                 describe=desktop.describe)

        # A screen reader sees a window of its own, not a panel.
        def holding_form(windows):
            return [w for w in windows if "Refer A Friend" in w["inside"]]

        windows = accessibility.windows(holding_form)
        if windows is None:
            note(f"AT-SPI not checked: {accessibility.reason}")
        else:
            seen = [(w["role"], w["name"]) for w in holding_form(windows)]
            if seen != [("frame", CAPTION)]:
                raise Failed(f'through AT-SPI the farewell screen is {seen}, not one top-level '
                             f'frame "{CAPTION}"; all windows: '
                             f"{[(w['role'], w['name']) for w in windows]}")
            step(f'through AT-SPI the farewell screen is a top-level frame "{CAPTION}"')

        # Tab order from Exit: Check1, txtName, cmdSubmit, txtEmail.
        desktop.keys("Tab", "Tab")
        desktop.type("Ann Example")
        desktop.keys("Tab", "Tab")
        desktop.keys("space")
        box = expect_box_on_top(desktop, program, farewell, "space in the e-mail box")
        expect_box_text(accessibility, "Email Address Cannot Contain Space")
        close_box(desktop, box, farewell)
        step("Enter closed the box; the farewell screen is active and has the keyboard")
        desktop.type("ann@example.org")  # must land in the e-mail box, checked below

        # The same address for the friend fails the first check of the form.
        desktop.keys("Tab")
        desktop.type("ann@example.org")
        desktop.keys("alt+n")
        box = expect_box_on_top(desktop, program, farewell, "same address twice")
        expect_box_text(accessibility, "Please Enter Distinct Email Addresses")
        if program.opened_pages():
            raise Failed(f"a failing form opened a page: {program.opened_pages()}")
        close_box(desktop, box, farewell)
        step("Enter closed the box; nothing was opened")

        # Alt+N left the focus on the button: Tab to the friend's address and correct it.
        desktop.keys("Tab", "Tab", "ctrl+a")
        desktop.type("bob@example.net")
        desktop.keys("Tab")
        desktop.type("Bob Example")
        desktop.keys("alt+n")
        pages = wait_for("the refer-a-friend address to reach xdg-open", program.opened_pages,
                         describe=desktop.describe)
        time.sleep(0.5)  # a second page, or a box, would show up now
        check_referral(program.opened_pages(), args)
        if program.windows(BOX_CAPTION):
            raise Failed("a message box came up for a valid form\n" + desktop.describe())
        step(f"Alt+N sent the form; xdg-open got {pages[0]}")

        # Exit ends the program.
        if not desktop.has_focus(farewell):
            raise Failed("the farewell screen lost the keyboard after sending\n"
                         + desktop.describe())
        expect_exit_on_alt_x(desktop, program, started)
    finally:
        if program:
            program.stop()
        desktop.close()


if __name__ == "__main__":
    sys.exit(main(run, __doc__, "the farewell screen behaves on a real desktop"))
