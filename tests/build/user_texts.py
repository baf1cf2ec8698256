#!/usr/bin/env python3
"""Checks the texts of every language against the identifiers and English.

  user_texts.py RESOURCE_H RESOURCE_SCRIPT LANGUAGE_FILE...

The resource script includes the language files; the English one is the
file under LANG_ENGLISH. English: every IDS_ identifier of the header has
its own number and exactly one text, not empty, in English's tables or the
table every language shares (LANG_NEUTRAL). Each other language has the
same identifiers as English's tables, each once and not empty, with the
same format specifiers (numbered %1 ones in any order, the others in
English's order), the same line breaks and the blanks at either end that
the program's joins rely on (where a CJK text ends in full-width punctuation,
which carries its own space, the blank may go); its menus have the same commands in the same
order, with the separators in the same places; its dialogs the same
controls, of the same classes and styles, in the same order (the geometry
may differ). Every language file stands in the resource script's includes,
so that none is left out of the program unseen; no wide string holds letters
beyond ASCII, which windres would misread. A missing text compiles and
shows the user nothing; several people add texts at once, each in a block
of numbers, so a number taken twice is caught here too."""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import rc_language  # noqa: E402

DEFINE = re.compile(r"^\s*#define\s+(IDS_\w+)\s+(\d+)\s*$")
INCLUDE = re.compile(r'^\s*#include\s+"(lang/[^"]+)"', re.M)
ENGLISH = 'LANG_ENGLISH, SUBLANG_ENGLISH_US'
SHARED = 'LANG_NEUTRAL, SUBLANG_NEUTRAL'
# FormatMessage's numbered inserts, and printf's conversions (no blank flag:
# "100 % de" is French, not a specifier).
NUMBERED = re.compile(r'%[1-9][0-9]?(?:![^!]*!)?')
POSITIONAL = re.compile(r'%[-+#0]*(?:\*|\d+)?(?:\.(?:\*|\d+))?(?:hh|h|ll|l|I64|I32|z|j|t|L|w)?[diouxXeEfgGaAcCsSpn]')


def specifiers(text):
    """The numbered inserts (as a sorted list) and the printf conversions
    (in order) of one text; %% is a percent sign."""
    numbered, positional = [], []
    i = 0
    while i < len(text):
        if text.startswith('%%', i):
            i += 2
            continue
        m = NUMBERED.match(text, i) or POSITIONAL.match(text, i)
        if m:
            (numbered if NUMBERED.match(text, i) else positional).append(m.group())
            i = m.end()
        else:
            i += 1
    return sorted(numbered), positional


def ends(text):
    """The blanks and line breaks at either end, as written in the file."""
    lead = re.match(r'(?: |\\n|\\r|\\t)*', text).group()
    trail = re.search(r'(?: |\\n|\\r|\\t)*$', text).group()
    return lead, trail


def full_width(c):
    """CJK punctuation and full-width forms, which carry their own space."""
    return '\u3000' <= c <= '\u303f' or '\uff00' <= c <= '\uffef'


def blanks_agree(text, source):
    """The same blanks at each end as English; only blanks (no line break)
    may go where full-width punctuation stands at that end instead."""
    (lead, trail), (source_lead, source_trail) = ends(text), ends(source)
    lead_ok = lead == source_lead or (lead == '' and source_lead.strip(' ') == '' and text[:1] != '' and full_width(text[0]))
    trail_ok = trail == source_trail or (trail == '' and source_trail.strip(' ') == '' and text[-1:] != ''
                                         and full_width(text[-1]))
    return lead_ok and trail_ok


def check_header(header, numbers, english, shared, problems):
    by_number = {}
    for name, value in numbers.items():
        by_number.setdefault(value, []).append(name)
    for value, names in sorted(by_number.items()):
        if len(names) > 1:
            problems.append(f"{header}: {' and '.join(names)} share the number {value}")
    for name in numbers:
        if name not in english.strings and name not in shared.strings:
            problems.append(f"{' and '.join(english.paths)}: no text for {name}")
    for table in (english, shared):
        for name, entries in table.strings.items():
            if name not in numbers:
                path, line, _ = entries[0]
                problems.append(f"{path}:{line}: {name} has no number in {header}")


def check_table(language, english, shared, problems):
    """Each text once and not empty; for a translation, the same set as
    English and the same specifiers."""
    for name, entries in language.strings.items():
        if len(entries) > 1:
            where = ', '.join(f'{p}:{n}' for p, n, _ in entries)
            problems.append(f"{name} has a text {len(entries)} times: {where}")
        path, line, text = entries[0]
        if text == "":
            problems.append(f"{path}:{line}: the text of {name} is empty")
        if language is english or language is shared:
            continue
        if name in shared.strings:
            problems.append(f"{path}:{line}: {name} stands in the table every language shares, not in a language's")
            continue
        if name not in english.strings:
            problems.append(f"{path}:{line}: {name} is not one of English's texts")
            continue
        source = english.strings[name][0][2]
        mine, theirs = specifiers(text), specifiers(source)
        if mine[0] != theirs[0]:
            problems.append(f"{path}:{line}: {name} has the inserts {mine[0] or 'none'}, English {theirs[0] or 'none'}")
        if mine[1] != theirs[1]:
            problems.append(f"{path}:{line}: {name} has the conversions {mine[1] or 'none'} in this order, English {theirs[1] or 'none'}")
        if text.count('\\n') != source.count('\\n'):
            problems.append(f"{path}:{line}: {name} breaks its lines {text.count(chr(92) + 'n')} times, English {source.count(chr(92) + 'n')}")
        if not blanks_agree(text, source):
            problems.append(f"{path}:{line}: {name} begins or ends with other blanks than English's "
                            f"{ends(source)!r}: the program joins it to other texts")
    if language is english or language is shared:
        return
    path = language.paths[0]
    for name in english.strings:
        if name not in language.strings:
            problems.append(f"{path}: no text for {name}")


def menu_shape(items):
    """What must agree: the commands in order, the separators, the popups."""
    shape = []
    for item in items:
        if item.items is not None:
            shape.append(('POPUP', menu_shape(item.items)))
        else:
            shape.append(item.id or 'SEPARATOR')
    return shape


def same_names(kind, path, mine, theirs, line_of, problems):
    """The names English has of a kind (menus, dialogs), no more, no fewer."""
    for name in theirs:
        if name not in mine:
            problems.append(f"{path}: no {kind} {name}")
    for name, value in mine.items():
        if name not in theirs:
            problems.append(f"{path}:{line_of(value)}: the {kind} {name} is not one of English's")


def check_menus(language, english, problems):
    path = language.paths[0]
    same_names('menu', path, language.menus, english.menus, lambda items: items[0].line if items else 0, problems)
    for name, items in english.menus.items():
        if name in language.menus and menu_shape(language.menus[name]) != menu_shape(items):
            problems.append(f"{path}: the menu {name} differs from English's in its commands, their order, "
                            f"its separators or its popups: {menu_shape(language.menus[name])} against {menu_shape(items)}")


def check_dialogs(language, english, problems):
    path = language.paths[0]
    same_names('dialog', path, language.dialogs, english.dialogs, lambda dialog: dialog.line, problems)
    for name, source in english.dialogs.items():
        dialog = language.dialogs.get(name)
        if dialog is None:
            continue
        if (dialog.style, dialog.exstyle) != (source.style, source.exstyle):
            problems.append(f"{path}:{dialog.line}: {name} has another style than English's")
        mine = [(c.id, c.cls, c.style, c.exstyle) for c in dialog.controls]
        theirs = [(c.id, c.cls, c.style, c.exstyle) for c in source.controls]
        if len(mine) != len(theirs):
            problems.append(f"{path}:{dialog.line}: {name} has {len(mine)} controls, English {len(theirs)}")
            continue
        for control, m, t in zip(dialog.controls, mine, theirs):
            if m[:2] != t[:2]:
                problems.append(f"{path}:{control.line}: {name} has the control {m[0]} ({m[1]}) where English has {t[0]} ({t[1]})")
            elif m[2:] != t[2:]:
                extra = sorted((m[2] | m[3]) - (t[2] | t[3]))
                lacking = sorted((t[2] | t[3]) - (m[2] | m[3]))
                problems.append(f"{path}:{control.line}: {name}'s control {m[0]} has other styles than English's"
                                f" (adds {extra or 'none'}, lacks {lacking or 'none'})")


def check_includes(script, languages, problems):
    """Every language file in the script's includes, English first."""
    with open(script, encoding='utf-8') as f:
        included = INCLUDE.findall(f.read())
    here = os.path.dirname(script)
    included = [os.path.normpath(os.path.join(here, p)) for p in included]
    for language in languages.values():
        for path in language.paths:
            if os.path.normpath(path) != os.path.normpath(script) and os.path.normpath(path) not in included:
                problems.append(f"{script}: does not include {path}")
    english = languages.get(ENGLISH)
    if included and english and included[0] not in [os.path.normpath(p) for p in english.paths]:
        problems.append(f"{script}: the English file must be included first, before {included[0]}")


def main(argv):
    header, script, files = argv[1], argv[2], argv[3:]
    numbers = {}
    with open(header, encoding="utf-8") as f:
        for line in f:
            m = DEFINE.match(line)
            if m:
                numbers[m.group(1)] = int(m.group(2))
    problems = []
    try:
        languages = rc_language.read([script] + files)
    except rc_language.RcError as e:
        print(e)
        return 1
    for language in languages.values():
        if len(language.paths) > 1 and language.name not in (ENGLISH, SHARED):
            problems.append(f"{' and '.join(language.paths)} are all {language.name}")
    english = languages.get(ENGLISH)
    shared = languages.get(SHARED, rc_language.Language(SHARED))
    if not numbers or english is None or not english.strings:
        sys.exit(f"no IDS_ identifiers in {header} or no English texts in {' and '.join([script] + files)}")
    for path, line, text in rc_language.wide_letters([script] + files):
        problems.append(f"{path}:{line}: the wide string {text} holds letters beyond ASCII, which windres misreads: "
                        "write it as a plain string, the letters as they are")
    check_header(header, numbers, english, shared, problems)
    check_includes(script, languages, problems)
    for language in languages.values():
        check_table(language, english, shared, problems)
        if language is not english and language is not shared:
            check_menus(language, english, problems)
            check_dialogs(language, english, problems)
    for p in problems:
        print(p)
    others = len([n for n in languages if n not in (ENGLISH, SHARED)])
    print(f"{len(numbers)} texts, {others} languages besides English, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
