#!/usr/bin/env python3
"""Writes the installer's defines of the names the program shares with it.

    installer-names.py SHARED_NAMES_HEADER OUT_NSH

Each line #define TESSIVO_NAME "text" of the header becomes
!define NAME "text" for the installer: the C escapes \\ and \" become the
characters, TESSIVO_PUBLISHER becomes ${PUBLISHER} (the installer's own
define), and "$" is written as NSIS writes it."""
import re
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
from generated_file import write_if_changed  # noqa: E402

DEFINE = re.compile(r"^\s*#define TESSIVO_(\w+) (.+?)\s*$")
TOKEN = re.compile(r'\s*(?:"((?:[^"\\]|\\.)*)"|(\w+))')
MACROS = {"TESSIVO_PUBLISHER": "${PUBLISHER}"}


def nsis_text(value, line):
    out, pos = [], 0
    while pos < len(value):
        m = TOKEN.match(value, pos)
        if not m:
            raise ValueError(f"line {line}: not a string or a known name: {value[pos:]}")
        literal, name = m.groups()
        if name is not None:
            if name not in MACROS:
                raise ValueError(f"line {line}: {name} has no installer counterpart")
            out.append(MACROS[name])
        else:
            text = re.sub(r"\\(.)", lambda e: e.group(1) if e.group(1) in '\\"' else "\0", literal)
            if "\0" in text:
                raise ValueError(f"line {line}: only \\\\ and \\\" are known escapes")
            out.append(text.replace("$", "$$").replace('"', '$\\"'))
        pos = m.end()
    return "".join(out)


def main():
    header, out = sys.argv[1], sys.argv[2]
    lines = [f"; Made by the build from res/{header.split('/res/')[-1]}: change the names there."]
    with open(header, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            m = DEFINE.match(line)
            if m:
                lines.append(f'!define {m.group(1)} "{nsis_text(m.group(2), number)}"')
    if len(lines) == 1:
        sys.exit(f"{header}: no names found")
    text = "\n".join(lines + [""])
    write_if_changed(out, text)


if __name__ == "__main__":
    main()
