#!/usr/bin/env python3
"""Writes the installer's list of settings from the program's one list.

    installer-settings.py SETTINGS_LIST_HEADER LANGUAGES_SOURCE OUT_NSH

Each row X(name, kind, default, rule, inOlderKeys) of the header becomes one
!insertmacro line of the macro TessivoSettings, which the installer expands
with a macro of its own for every setting; the longest text a text setting
may hold becomes SETTING_TEXT_MAX, and the bits HoldsModifier looks at
SETTING_MODIFIER_BITS, and the tags of the program's table of languages
(its rows {L"de-DE", ...}) the macro TessivoLanguageTags, which the
LanguageTag rule's check expands once a tag."""
import re
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
from generated_file import write_if_changed  # noqa: E402

TEXT_MAX = re.compile(r"^\s*constexpr size_t kSettingTextMax = (\d+);")
MODIFIER_BITS = re.compile(r"^\s*constexpr uint32_t kHeldModifierBits = (0x[0-9A-Fa-f]+|\d+);")
LANGUAGE_ROW = re.compile(r'^\s*\{L"([A-Za-z]{2,3}(?:-[A-Za-z0-9]{2,8})*)",\s*0x[0-9A-Fa-f]+,')
ROW = re.compile(r"^\s*X\((\w+),\s*(Number|Flag|Text),\s*(-?\w+|\{\}),\s*(\w+),\s*(Always|MayBeMissing)\)\s*\\?\s*$")


def default_text(kind, default):
    if kind == "Text":
        if default != "{}":
            raise ValueError(f"a text's default is empty ({{}}), not {default}")
        return ""
    if kind == "Flag":
        if default not in ("true", "false"):
            raise ValueError(f"a flag's default is true or false, not {default}")
        return "True" if default == "true" else "False"
    return str(int(default, 0))


def main():
    header, languages, out = sys.argv[1], sys.argv[2], sys.argv[3]
    rows = []
    text_max = None
    modifier_bits = None
    with open(header, encoding="utf-8") as f:
        for line in f:
            t = TEXT_MAX.match(line)
            if t:
                text_max = int(t.group(1))
            b = MODIFIER_BITS.match(line)
            if b:
                modifier_bits = int(b.group(1), 0)
            m = ROW.match(line)
            if m:
                name, kind, default, rule, in_older_keys = m.groups()
                rows.append((name, kind, default_text(kind, default), rule, in_older_keys))
    if not rows or text_max is None or modifier_bits is None:
        sys.exit(f"{header}: no settings, or no kSettingTextMax or kHeldModifierBits found")
    with open(languages, encoding="utf-8") as f:
        tags = [m.group(1) for m in map(LANGUAGE_ROW.match, f) if m]
    if not tags:
        sys.exit(f"{languages}: no table of languages found")
    lines = [f"; Made by the build from src/{header.split('/src/')[-1]} and src/{languages.split('/src/')[-1]}:"
             " change the lists there.",
             f"!define SETTING_TEXT_MAX {text_max}",
             f"!define SETTING_MODIFIER_BITS {modifier_bits}",
             "!macro TessivoSettings MACRO"]
    lines += [f'    !insertmacro ${{MACRO}} "{n}" "{k}" "{d}" "{r}" "{s}"' for n, k, d, r, s in rows]
    lines += ["!macroend", "!macro TessivoLanguageTags MACRO"]
    lines += [f'    !insertmacro ${{MACRO}} "{t}"' for t in tags]
    lines += ["!macroend", ""]
    text = "\n".join(lines)
    write_if_changed(out, text)


if __name__ == "__main__":
    main()
