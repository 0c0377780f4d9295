#!/usr/bin/python3
"""kraxwin on a real X server, as a user and a screen reader meet it.

Run under an X server and inside a session bus (see CMakeLists.txt): starts the accessibility
bus, starts kraxwin on a temporary drive, saves a screenshot of its window to OUTPUT_DIR, checks
the window's size against the panel's template, reads its controls through AT-SPI, hears a
file's and a directory's host name where the lists show an alias, opens the About box and the
help window from their buttons, lists a deep directory and hears the end of the run announced,
enlarges the window and saves a screenshot of the whole screen (enlarged.png), and closes the
window as a window manager would, expecting exit code 0.
Usage: desktop_test.py KRAXWIN OUTPUT_DIR
"""
import ctypes
import os
import re
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from desktop_session import (application, fail, nodes, start_with_window, wait_for,  # noqa: E402
                             window_named)

PANEL_UNITS = (283, 231)
ABOUT_BUTTON_UNITS = (71, 14)
HELP_TITLE = "Notepad - KRAX_ENW.HLP"
# Where the panel starts: deep enough that the path line must be cut.
DEEP = ["WORK", "PROJECTS", "ARCHIVES", "OLDFILES", "BACKUPS", "DAILY", "MONDAY"]
# A file and a directory of the start directory that DOS knows by an alias only, as their lines
# in the lists show them.
HOST_NAME = "report_2021.txt"
HOST_DIRECTORY = "old projects"
ALIASED = [(r"RE~[0-9A-Z]{5}\.TXT", HOST_NAME), (r"\[OL~[0-9A-Z]{5}\]", HOST_DIRECTORY)]


def close_window(window):
    """Sends WM_DELETE_WINDOW, as a window manager's close button does."""
    x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                    ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                    ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("l", ctypes.c_long * 5)]

    class Event(ctypes.Union):
        _fields_ = [("client", ClientMessage), ("pad", ctypes.c_long * 24)]

    display = x11.XOpenDisplay(None)
    event = Event()
    event.client.type = 33  # ClientMessage
    event.client.window = int(window)
    event.client.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.client.format = 32
    event.client.l[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.POINTER(Event)]
    x11.XSendEvent(display, int(window), 0, 0, ctypes.byref(event))
    x11.XFlush(ctypes.c_void_p(display))
    x11.XCloseDisplay(ctypes.c_void_p(display))


def base_unit(pixels, units, divisor):
    """The base unit that lays `units` dialog units out as `pixels`."""
    for base in range(1, 40):
        if units * base // divisor == pixels:
            return base
    fail("no base unit gives %d pixels for %d dialog units" % (pixels, units))


def screenshot(window, path):
    subprocess.run(["import", "-window", window, path], check=True)
    size = subprocess.run(["identify", "-format", "%w %h", path], capture_output=True,
                          text=True, check=True).stdout.split()
    print("screenshot: %s (%s x %s)" % (path, size[0], size[1]))
    return int(size[0]), int(size[1])


def pump_events(seconds, until=lambda: False):
    """Lets the accessibility bus deliver its events for `seconds`, or until `until()`."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline and not until():
        while context.pending():
            context.iteration(False)
        time.sleep(0.05)
    return until()


def check_governed_names(found):
    """The date field and the drive list are named after the boxes that enable them."""
    if not any(n.name == "Delete According to Date" for n in found.get("text", [])):
        fail("the date field is not named after its box")
    if not any(n.name == "Across Partitions" for n in found.get("list", [])):
        fail("the drive list is not named after its box")


def check_host_names_in_lists(found):
    """A file or directory whose 8.3 name is an alias carries its host name as the accessible
    description of its line in the file or directory list, as a screen reader reads it after the
    name; an entry whose 8.3 name is its host name carries none."""
    items = {item.name: item.description for item in found.get("list item", [])}
    for pattern, host_name in ALIASED:
        aliases = [name for name in items if re.fullmatch(pattern, name)]
        if len(aliases) != 1:
            fail("no single alias of %s in the lists: %r" % (host_name, sorted(items)))
        if items[aliases[0]] != host_name:
            fail("%s is described as %r" % (aliases[0], items[aliases[0]]))
        print("lists: %s described as %r" % (aliases[0], host_name))
    if items.get("MONDAY.LOG") != "":
        fail("MONDAY.LOG is described as %r" % items.get("MONDAY.LOG"))


def check_help_window(app, found):
    """Help with no $KRAX_NOTEPAD opens the program's own window holding the help text, and Esc
    closes it."""
    next(n for n in found["push button"] if n.name == "Help").queryAction().doAction(0)
    window = wait_for("the help window", lambda: window_named(HELP_TITLE))

    def help_text():
        for node in nodes(app):
            if node.getRoleName() == "text" and node.name == "Help":
                return node.queryText().getText(0, -1)
        return None

    text = wait_for("the help text through AT-SPI", help_text)
    if "KRAX for Windows - the Omnierase command" not in text or "KRAX_DRIVES" not in text:
        fail("the help window does not hold the help text: %r" % text[:200])
    subprocess.run(["xdotool", "windowfocus", "--sync", window, "key", "Escape"], check=True)
    wait_for("the help window to close", lambda: window_named(HELP_TITLE) is None)
    print("help window: %d characters of help, closed with Esc" % len(text))


def list_and_hear_the_end(window, found):
    """Types a selection, starts "List Only" with its mnemonic, and waits for the announcement
    of the run's end on the accessibility bus, as a screen reader hears it."""
    heard = []

    def on_showing(event):
        if event.detail1 == 1 and event.source.getRoleName() == "notification":
            heard.append(event.source.name)

    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    pump_events(1)  # the program learns of the listener
    selection = next(n for n in found["text"] if n.name == "Files/Directories to delete")
    selection.queryComponent().grabFocus()
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
    subprocess.run(["xdotool", "type", "--delay", "20", "C:\\" + "\\".join(DEEP) + "\\*.*,"],
                   check=True)
    subprocess.run(["xdotool", "key", "alt+l"], check=True)
    if not pump_events(30, lambda: heard):
        fail("no announcement of the run's end")
    pyatspi.Registry.deregisterEventListener(on_showing, "object:state-changed:showing")
    if heard != ["Listing ended: 4 Files, 0 Directories, 44 Bytes"]:
        fail("announced %r" % heard)
    print("announced: %r" % heard[0])


def enlarged_screenshot(window, output):
    """The window made larger, as the whole 1280 x 1024 screen."""
    subprocess.run(["xdotool", "windowmove", "--sync", window, "20", "20"], check=True)
    subprocess.run(["xdotool", "windowsize", "--sync", window, "1200", "900"], check=True)
    time.sleep(1)  # the panel repaints at its new size
    path = os.path.join(output, "enlarged.png")
    subprocess.run(["import", "-window", "root", path], check=True)
    size = subprocess.run(["identify", "-format", "%w %h", path], capture_output=True,
                          text=True, check=True).stdout.split()
    if size != ["1280", "1024"]:
        fail("screenshot of %s" % size)
    print("screenshot: %s (1280 x 1024)" % path)


def main():
    kraxwin, output = sys.argv[1], sys.argv[2]
    os.makedirs(output, exist_ok=True)
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    drive = tempfile.mkdtemp()
    deep = os.path.join(drive, *DEEP)
    os.makedirs(os.path.join(deep, HOST_DIRECTORY))
    for name, size in (("MONDAY.LOG", 20), ("REPORT.TXT", 12), ("TOTALS.CSV", 7), (HOST_NAME, 5)):
        with open(os.path.join(deep, name), "w") as file:
            file.write("x" * size)
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       KRAX_DRIVES="C=" + drive, KRAX_WINDIR=os.path.join(drive, "WIN"))
    environment.pop("QT_QPA_PLATFORM", None)
    environment.pop("KRAX_NOTEPAD", None)
    program, window = start_with_window([kraxwin], "KRAX Windows", cwd=deep, env=environment)
    try:
        app = wait_for("kraxwin on the accessibility bus", lambda: application(program.pid))

        found = {}
        for node in wait_for("the panel's controls",
                             lambda: [n for n in nodes(app) if n.getRoleName() == "check box"]
                             and list(nodes(app))):
            found.setdefault(node.getRoleName(), []).append(node)
        names = {role: [n.name for n in found.get(role, [])] for role in found}
        print("controls: " + repr(names))
        for role, expected in [
                ("push button", ["About KRAX...", "Help", "Add Dir. Below", "Add File(s) Below",
                                 "List Only", "Delete", "Quit", "Save Options", "Last"]),
                ("check box", ["Confirm Files", "Delete Hidden & System Files",
                               "Delete Read-Only Files", "Fill Files with Zeroes (0's)",
                               "Delete According to Date", "Delete Recursively",
                               "Across Partitions  :", "Confirm Directories", "Keep Directories",
                               "First Level Only"]),
                ("radio button", ["Older Than", "Newer Than"]),
                ("label", ["Files/Directories to delete",
                           "KRAX for Windows - the Omnierase command - version 0.91"])]:
            missing = [name for name in expected if name not in names.get(role, [])]
            if missing:
                fail("no %s named %r" % (role, missing))
        if len(found.get("list", [])) != 4:
            fail("expected the four lists, found %d" % len(found.get("list", [])))
        check_governed_names(found)
        check_host_names_in_lists(found)
        edits = [n for n in found.get("text", [])]
        if not any(n.name == "Files/Directories to delete" for n in edits):
            fail("the selection edit line has no name")
        boxes = {node.name: node.getState() for node in found["check box"]}
        recursive = boxes["Delete Recursively"].contains(pyatspi.STATE_CHECKED)
        dependent = ["Across Partitions  :", "Confirm Directories", "Keep Directories",
                     "First Level Only"]
        for name, state in boxes.items():
            expected = recursive if name in dependent else True
            if state.contains(pyatspi.STATE_ENABLED) != expected:
                fail("%s is %s" % (name, "disabled" if expected else "enabled"))

        width, height = screenshot(window, os.path.join(output, "kraxwin.png"))
        about = next(n for n in found["push button"] if n.name == "About KRAX...")
        extents = about.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        base_x = base_unit(extents.width, ABOUT_BUTTON_UNITS[0], 4)
        base_y = base_unit(extents.height, ABOUT_BUTTON_UNITS[1], 8)
        expected = (PANEL_UNITS[0] * base_x // 4, PANEL_UNITS[1] * base_y // 8)
        if (width, height) != expected:
            fail("window %d x %d, template gives %d x %d" % (width, height) + expected)

        about.queryAction().doAction(0)
        box = wait_for("the About box",
                       lambda: window_named(" KRAX - The Omnierase Command v 0.91"))
        screenshot(box, os.path.join(output, "about.png"))
        subprocess.run(["xdotool", "windowfocus", "--sync", box, "key", "Escape"], check=True)
        wait_for("the About box to close",
                 lambda: window_named(" KRAX - The Omnierase Command v 0.91") is None)

        check_help_window(app, found)
        list_and_hear_the_end(window, found)
        enlarged_screenshot(window, output)

        close_window(window)
        code = program.wait(timeout=20)
        if code != 0:
            fail("exit code %d" % code)
        print("PASS")
    finally:
        if program.poll() is None:
            program.kill()
        bus.terminate()
        subprocess.run(["rm", "-rf", drive])


if __name__ == "__main__":
    main()
