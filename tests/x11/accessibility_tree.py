#!/usr/bin/python3
"""Prints an application's accessibility tree as a screen reader sees it
over AT-SPI: one node a line, indented by depth, with its role, name,
description and whether it is showing, separated by tabs.

usage: accessibility_tree.py APPLICATION SECONDS [NAME DESCRIPTION-PATTERN]

Waits up to SECONDS for the application to join the bus and, when given,
for a node called NAME whose description matches the pattern; prints the
last tree it read. Exits 2 when the application never appeared, 3 when the
node never matched."""
import re
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def find_application(name):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(i)
        if application is not None and application.get_name() == name:
            return application
    return None


def read_tree(node, depth, lines):
    states = node.get_state_set()
    showing = "showing" if states.contains(Atspi.StateType.SHOWING) else "hidden"
    fields = [node.get_role_name(), node.get_name() or "", node.get_description() or "", showing]
    lines.append("  " * depth + "\t".join(f.replace("\t", " ").replace("\n", " ") for f in fields))
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            read_tree(child, depth + 1, lines)


def main():
    application_name, seconds = sys.argv[1], float(sys.argv[2])
    wanted = (sys.argv[3], re.compile(sys.argv[4])) if len(sys.argv) > 4 else None
    deadline = time.time() + seconds
    lines, found, matched = [], False, wanted is None
    while time.time() < deadline:
        application = find_application(application_name)
        if application is not None:
            found = True
            lines = []
            try:
                read_tree(application, 0, lines)
            except Exception as error:  # the tree may change while it is read
                lines.append("error\t" + str(error))
            if wanted is not None:
                matched = any(
                    line.strip().split("\t")[1:3][0] == wanted[0]
                    and wanted[1].fullmatch(line.strip().split("\t")[2])
                    for line in lines if line.count("\t") == 3)
            if matched:
                break
        time.sleep(0.3)
    print("\n".join(lines))
    sys.exit(0 if found and matched else (2 if not found else 3))


main()
