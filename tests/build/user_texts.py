#!/usr/bin/env python3
"""Checks the STRINGTABLE against the identifiers of its texts.

  user_texts.py RESOURCE_H RESOURCE_SCRIPT...

Every IDS_ identifier of the header has its own number and exactly one text
in the script's STRINGTABLE, and that text is not empty: a missing text
compiles and shows the user an empty message. Several people add texts at
once, each in a block of numbers, so a number taken twice is caught here."""
import re
import sys

DEFINE = re.compile(r"^\s*#define\s+(IDS_\w+)\s+(\d+)\s*$")
ENTRY = re.compile(r'^\s*(IDS_\w+)\s*,?\s*L?"(.*)"\s*$')


def read_tables(path, texts):
    in_table = False
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            word = line.strip()
            if word == "STRINGTABLE":
                in_table = True
            elif in_table and word == "END":
                in_table = False
            elif in_table:
                m = ENTRY.match(line)
                if m:
                    texts.setdefault(m.group(1), []).append((number, m.group(2)))


def main():
    header, scripts = sys.argv[1], sys.argv[2:]
    script = " and ".join(scripts)
    numbers = {}
    with open(header, encoding="utf-8") as f:
        for line in f:
            m = DEFINE.match(line)
            if m:
                numbers[m.group(1)] = int(m.group(2))
    texts = {}
    problems = []
    for path in scripts:
        read_tables(path, texts)
    if not numbers or not texts:
        sys.exit(f"no IDS_ identifiers in {header} or no STRINGTABLE texts in {script}")
    by_number = {}
    for name, value in numbers.items():
        by_number.setdefault(value, []).append(name)
    for value, names in sorted(by_number.items()):
        if len(names) > 1:
            problems.append(f"{header}: {' and '.join(names)} share the number {value}")
    for name in numbers:
        entries = texts.get(name, [])
        if not entries:
            problems.append(f"{script}: no text for {name}")
        elif len(entries) > 1:
            problems.append(f"{script}: {name} has a text at lines {', '.join(str(n) for n, _ in entries)}")
        elif entries[0][1] == "":
            problems.append(f"{script}:{entries[0][0]}: the text of {name} is empty")
    for name, entries in texts.items():
        if name not in numbers:
            problems.append(f"{script}:{entries[0][0]}: {name} has no number in {header}")
    for p in problems:
        print(p)
    print(f"{len(numbers)} texts, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
