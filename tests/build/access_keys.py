#!/usr/bin/env python3
"""Fails when two controls of one dialog in the resource script share an
access key (the letter after "&"): Alt with that letter would then move
between them instead of pressing the one the user means."""
import re
import sys

DIALOG = re.compile(r'^(\w+)\s+DIALOGEX\b')
TEXT = re.compile(r'^\s*CONTROL\s+L?"((?:[^"\\]|\\.)*)"')


def access_key(text):
    i = 0
    while i < len(text) - 1:
        if text[i] == '&':
            if text[i + 1] != '&':
                return text[i + 1].lower()
            i += 1
        i += 1
    return None


def main(path):
    clashes = []
    dialog = None
    keys = {}
    with open(path, encoding='utf-8') as rc:
        for line in rc:
            start = DIALOG.match(line)
            if start:
                dialog, keys = start.group(1), {}
                continue
            if dialog and line.strip() == 'END':
                dialog = None
                continue
            control = TEXT.match(line) if dialog else None
            if not control:
                continue
            key = access_key(control.group(1))
            if key is None:
                continue
            if key in keys:
                clashes.append(f'{dialog}: "{keys[key]}" and "{control.group(1)}" both take Alt+{key.upper()}')
            else:
                keys[key] = control.group(1)
    for clash in clashes:
        print(clash)
    return 1 if clashes else 0


if __name__ == '__main__':
    sys.exit(max(main(path) for path in sys.argv[1:]))
