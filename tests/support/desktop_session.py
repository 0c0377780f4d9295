"""What the tests that drive kraxwin under an X server share: waiting, finding a window by its
title, and walking a program's controls on the accessibility bus as a screen reader does."""
import subprocess
import sys
import time


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def wait_for(what, probe, seconds=60):
    """The first true value `probe` gives within `seconds`; the test fails without one."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = probe()
        if found:
            return found
        time.sleep(0.1)
    fail("gave up waiting for " + what)


def window_named(title):
    """The newest window whose title is exactly `title`, or None."""
    found = subprocess.run(["xdotool", "search", "--name", "^" + title + "$"],
                           capture_output=True, text=True).stdout.split()
    return found[-1] if found else None


def start_with_window(argv, title, **popen_args):
    """`argv` started, and its newest window titled `title`. A program that ends before its
    window shows (now and then Qt cannot reach the display xvfb-run has just made ready, which
    other clients reach) is started again, four times at most."""
    for _ in range(5):
        program = subprocess.Popen(argv, **popen_args)
        shown = wait_for("the window " + repr(title),
                         lambda: window_named(title) or program.poll() is not None)
        if shown is not True:
            return program, shown
    fail("%s ended five times before its window showed" % argv[0])


def application(pid):
    """The accessible application of process `pid`, or None while it is not on the bus."""
    import pyatspi
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def nodes(node):
    """`node` and everything below it."""
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from nodes(child)
