#!/usr/bin/python3
"""Drives the real kraxwin under an X server as a user would, and reads it as a screen reader
would: types a selection, presses Alt+D and Enter at "Sure ?!?", checks the disk, and reads
the result lines and the totals through AT-SPI.

Usage: xvfb-run -a kraxwin_xvfb_test.py BUILD/kraxwin
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from desktop_session import (application, nodes, start_with_window, wait_for,  # noqa: E402
                             window_named)


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def start_accessibility_bus():
    bus = subprocess.run(["dbus-launch", "--sh-syntax"], capture_output=True, text=True,
                         check=True).stdout
    for line in bus.splitlines():
        if line.startswith("DBUS_SESSION_BUS_ADDRESS=") or line.startswith("DBUS_SESSION_BUS_PID="):
            key, value = line.rstrip(";").split("=", 1)
            os.environ[key] = value.strip("'")
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    os.environ["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    return launcher


def main():
    program = os.path.abspath(sys.argv[1])
    work = tempfile.mkdtemp(prefix="kraxwin-xvfb-")
    drive = os.path.join(work, "C")
    os.makedirs(os.path.join(drive, "WORK"))
    for name, content in (("A.TXT", "keep me"), ("B.BAK", "12345"), ("C.BAK", "123")):
        with open(os.path.join(drive, "WORK", name), "w") as file:
            file.write(content)
    os.environ.update(KRAX_DRIVES=f"C={drive}", KRAX_WINDIR=os.path.join(work, "WINDOWS"))
    launcher = start_accessibility_bus()
    kraxwin, main_window = start_with_window([program], "KRAX Windows",
                                             cwd=os.path.join(drive, "WORK"))
    try:
        xdotool("windowfocus", "--sync", main_window)
        # The focus starts in the selection edit line, the panel's first tab stop.
        xdotool("type", "--delay", "20", "C:\\WORK\\*.BAK,")
        xdotool("key", "alt+d")
        sure = wait_for("the question", lambda: window_named("KRAX"))
        xdotool("windowfocus", "--sync", sure)
        xdotool("key", "Return")
        # The run deletes one file after the other: wait for the last one.
        wait_for("the deletion",
                 lambda: not any(os.path.exists(os.path.join(drive, "WORK", name))
                                 for name in ("B.BAK", "C.BAK")))
        assert os.path.exists(os.path.join(drive, "WORK", "A.TXT")), "A.TXT was deleted"

        def results():
            tree = application(kraxwin.pid)
            if tree is None:
                return None
            items = [node.name for node in nodes(tree) if node.getRoleName() == "list item"]
            lines = [item for item in items if item.startswith("C:\\WORK\\")]
            totals = [node.name for node in nodes(tree)
                      if node.getRoleName() == "label" and node.name.endswith(" Bytes")]
            return (lines, totals) if len(lines) == 2 and totals else None

        lines, totals = wait_for("the result lines through AT-SPI", results)
        expected = ["C:\\WORK\\B.BAK - 5 - Deleted ", "C:\\WORK\\C.BAK - 3 - Deleted "]
        assert lines == expected, lines
        assert totals == ["2 Files, 0 Directories, 8 Bytes"], totals
        print("ok:", lines, totals)
    finally:
        kraxwin.terminate()
        kraxwin.wait(10)
        launcher.terminate()
        bus_pid = os.environ.get("DBUS_SESSION_BUS_PID")
        if bus_pid:
            os.kill(int(bus_pid), 15)
        subprocess.run(["rm", "-rf", work])


if __name__ == "__main__":
    main()
