#!/usr/bin/env python3
"""Fails when two controls of one dialog, or two items of one menu, share an
access key (the letter after "&") in any language file: Alt with that
letter would then move between them instead of pressing the one the user
means. A text the program puts into a control at run time counts as that
control's. A translation also keeps an access key wherever English has one,
or the control can no longer be reached from the keyboard that way.

  access_keys.py LANGUAGE_FILE...   (English, under LANG_ENGLISH, among them)"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import rc_language  # noqa: E402
from rc_language import access_key  # noqa: E402

ENGLISH = 'LANG_ENGLISH, SUBLANG_ENGLISH_US'
# Texts that take a control's place at run time (settings_form_win.cpp: the
# administrator box names another copy's task).
RUN_TIME_TEXTS = {
    ('IDD_SETTINGS', 'IDC_START_AS_ADMIN'): ('IDS_ADMIN_BOX', 'IDS_ADMIN_BOX_ELSEWHERE'),
}


def clashes_in(scope, labelled, where, problems):
    """labelled: (owner, text) pairs; one owner may show several texts."""
    keys = {}
    for owner, text in labelled:
        key = access_key(text)
        if key is None:
            continue
        for other_owner, other_text in keys.get(key, []):
            if other_owner != owner:
                problems.append(f'{where}: {scope}: "{other_text}" and "{text}" both take Alt+{key.upper()}')
        keys.setdefault(key, []).append((owner, text))


def check_dialog(dialog, language, where, problems):
    labelled = []
    for index, control in enumerate(dialog.controls):
        owner = (index, control.id)
        labelled.append((owner, control.text))
        for name in RUN_TIME_TEXTS.get((dialog.name, control.id), ()):
            entries = language.strings.get(name)
            if entries:
                labelled.append((owner, entries[0][2]))
    clashes_in(dialog.name, labelled, where, problems)


def check_menu(name, items, where, problems):
    clashes_in(name, [(i, item.text) for i, item in enumerate(items) if item.text is not None], where, problems)
    for item in items:
        if item.items is not None:
            check_menu(f'{name} > {item.text}', item.items, where, problems)


def lacking_keys(pairs, scope, where, problems):
    """pairs: (English text, translated text) of the same control or item."""
    for source, text in pairs:
        if access_key(source) is not None and access_key(text) is None:
            problems.append(f'{where}: {scope}: "{text}" has no access key; English "{source}" has one')


def menu_pairs(source, items):
    for s, t in zip(source, items):
        if s.text is not None and t.text is not None:
            yield s.text, t.text
        if s.items is not None and t.items is not None:
            yield from menu_pairs(s.items, t.items)


def main(paths):
    try:
        languages = rc_language.read(paths)
    except rc_language.RcError as e:
        print(e)
        return 1
    english = languages.get(ENGLISH)
    problems = []
    for language in languages.values():
        if not language.dialogs and not language.menus:
            continue
        where = ' and '.join(language.paths)
        for dialog in language.dialogs.values():
            check_dialog(dialog, language, where, problems)
        for name, items in language.menus.items():
            # The top-level popups are shown as menus of their own.
            for item in items:
                check_menu(f'{name} > {item.text}', item.items or [], where, problems)
        if english is None or language is english:
            continue
        for name, dialog in language.dialogs.items():
            source = english.dialogs.get(name)
            if source and len(source.controls) == len(dialog.controls):
                lacking_keys([(s.text, t.text) for s, t in zip(source.controls, dialog.controls)], name, where, problems)
            for control in dialog.controls:
                for text_name in RUN_TIME_TEXTS.get((name, control.id), ()):
                    s, t = english.strings.get(text_name), language.strings.get(text_name)
                    if s and t:
                        lacking_keys([(s[0][2], t[0][2])], f'{name} {text_name}', where, problems)
        for name, items in language.menus.items():
            if name in english.menus:
                lacking_keys(menu_pairs(english.menus[name], items), name, where, problems)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
