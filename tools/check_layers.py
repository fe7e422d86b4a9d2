#!/usr/bin/env python3
"""Keeps the platform layer's layers apart: a file under platform/ may include
headers of its own layer and of the layers below it, never of a layer above,
and nothing of the pack built on it.

Usage: check_layers.py [source root]   (default: the folder above tools/)

Prints each offending file with its line and include, and exits 1 if there is
one. docs/architecture.md explains the layers.
"""
import os
import re
import sys

# From the bottom up. A layer may use itself and every layer before it.
LAYERS = [
    "core",           # basic types and enumerations, keys, components, registry, collections, string lists, timers
    "graphics",       # colours, fonts, canvas, pictures, image lists
    "services",       # folders, drives, font database, colour dialog, locale formats, dates, beep, bounded calls
    "controls",       # the control base, scrolling, mouse tracking, dragging, the form
    "widgets",        # the platform's own controls and the bases of the pack's
    "standard",       # the class library's standard controls that real forms name
    "forms",          # the form description reader
    "accessibility",  # what a screen reader reads of the platform's controls
    "application",    # the application object, the message loop
]

# The pack and the demo, which are built on the platform and never below it.
PACK_FOLDERS = ["ZKVCtrl", "ZKVCtrlPlus", "ZKVBoxs", "ZKVLists", "ZKVICL", "Unit1D"]

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".cxx")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def files_under(folder):
    for parent, _, names in os.walk(folder):
        for name in sorted(names):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.join(parent, name)


def pack_headers(root):
    """Bare name -> folder, for every header of the pack and the demo."""
    names = {}
    for folder in PACK_FOLDERS:
        path = os.path.join(root, folder)
        if os.path.isdir(path):
            for file in files_under(path):
                names.setdefault(os.path.basename(file), folder)
    return names


def layer_of(platform, path):
    """The layer folder a file lies in, or None for a file outside every folder."""
    relative = os.path.relpath(path, platform)
    parts = relative.split(os.sep)
    return parts[0] if len(parts) > 1 else None


def check(root):
    platform = os.path.join(root, "platform")
    problems = []
    home = {}  # bare name -> layer of the header
    for folder in sorted(os.listdir(platform)):
        if os.path.isdir(os.path.join(platform, folder)) and folder not in LAYERS:
            problems.append(f"platform/{folder}/: a folder that is no layer; "
                            f"add it to LAYERS in tools/check_layers.py")
    files = list(files_under(platform))
    for file in files:
        layer = layer_of(platform, file)
        if layer is None:
            problems.append(f"{os.path.relpath(file, root)}: lies in no layer; "
                            f"move it into the folder of its layer")
        elif layer in LAYERS:
            home.setdefault(os.path.basename(file), layer)
    pack = pack_headers(root)

    for file in files:
        layer = layer_of(platform, file)
        if layer not in LAYERS:
            continue
        shown = os.path.relpath(file, root)
        with open(file, encoding="utf-8", errors="replace") as text:
            for number, line in enumerate(text, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                bracket, name = match.groups()
                base = os.path.basename(name)
                first = name.split("/")[0]
                if first in PACK_FOLDERS or (bracket == '"' and base not in home and base in pack):
                    owner = first if first in PACK_FOLDERS else pack[base]
                    problems.append(f'{shown}:{number}: includes {bracket}{name}'
                                    f'{">" if bracket == "<" else chr(34)} from {owner}/, '
                                    f"which is built on the platform")
                    continue
                if bracket != '"' or base not in home:
                    continue
                target = home[base]
                if LAYERS.index(target) > LAYERS.index(layer):
                    problems.append(f'{shown}:{number}: includes "{name}" of the {target} '
                                    f"layer, above its own layer {layer}")
    return problems


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    root = os.path.abspath(root)
    if not os.path.isdir(os.path.join(root, "platform")):
        print(f"check_layers: no platform/ folder in {root}", file=sys.stderr)
        return 2
    problems = check(root)
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        print(f"check_layers: the layers from the bottom up are {' < '.join(LAYERS)}",
              file=sys.stderr)
        return 1
    print("check_layers: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
