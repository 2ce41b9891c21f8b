#!/usr/bin/env python3
"""Prints the accessibility tree of the program's window as a screen reader
reads it over AT-SPI: one JSON object a line, with its depth, role, name,
states and object attributes. Only the application whose name is the
first argument is read; objects without a name, role or text are kept, as
the test looks for what is missing."""
import json
import sys

import pyatspi

wanted = sys.argv[1].lower()
states_read = {
    pyatspi.STATE_FOCUSED: "focused",
    pyatspi.STATE_SELECTED: "selected",
    pyatspi.STATE_FOCUSABLE: "focusable",
    pyatspi.STATE_SENSITIVE: "sensitive",
}


def text_of(node):
    try:
        text = node.queryText()
        return text.getText(0, -1)
    except NotImplementedError:
        return ""


def attributes_of(node):
    try:
        return dict(a.split(":", 1) for a in node.getAttributes() if ":" in a)
    except Exception:  # an object that went while it was read
        return {}


def walk(node, depth, out):
    if node is None:
        return
    state = node.getState()
    out.append(
        {
            "depth": depth,
            "role": node.getRoleName(),
            "name": node.name or "",
            "text": text_of(node)[:200],
            "states": [name for key, name in states_read.items() if state.contains(key)],
            "attributes": attributes_of(node),
        }
    )
    for index in range(node.childCount):
        walk(node.getChildAtIndex(index), depth + 1, out)


desktop = pyatspi.Registry.getDesktop(0)
out = []
for index in range(desktop.childCount):
    app = desktop.getChildAtIndex(index)
    if app is not None and wanted in (app.name or "").lower():
        walk(app, 0, out)
for line in out:
    print(json.dumps(line, ensure_ascii=False))
