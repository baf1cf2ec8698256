#!/usr/bin/env python3
"""Each language check catches the fault it is for: a translation made from
a copy of the English file, broken in one place, must fail the check with
the message that names the fault; a copy changed where changes are allowed
must pass.

  language_checks_test.py SOURCE_DIR"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE = None
HERE = os.path.dirname(os.path.abspath(__file__))
GERMAN = 'LANGUAGE LANG_GERMAN, SUBLANG_GERMAN'

# (name, changes to the German copy, changes to English, check, message
# expected or None for a pass). A change is (old, new); old must stand once.
CASES = [
    ('a plain copy passes', [], [], 'both', None),
    ('geometry and captions may differ',
     [('"Settings"\nFONT', '"Einstellungen"\nFONT'), ('13, 22, 39, 10', '13, 22, 60, 12')], [], 'both', None),
    ('a missing text', [('    IDS_LIST_FULL "The list is full. Remove a program to add another."\n', '')], [],
     'texts', 'no text for IDS_LIST_FULL'),
    ('a text English lacks', [('    IDS_CMD_DONE "Done."\n', '    IDS_CMD_DONE "Done."\n    IDS_CMD_FINE "Fine."\n')], [],
     'texts', "IDS_CMD_FINE is not one of English's texts"),
    ('a text twice', [('    IDS_CMD_DONE "Done."\n', '    IDS_CMD_DONE "Done."\n    IDS_CMD_DONE "Fertig."\n')], [],
     'texts', 'IDS_CMD_DONE has a text 2 times'),
    ('an empty text', [('IDS_CMD_DONE "Done."', 'IDS_CMD_DONE ""')], [], 'texts', 'the text of IDS_CMD_DONE is empty'),
    ('a lost insert', [('Windows refused to write %1.', 'Windows refused to write it.')], [],
     'texts', "IDS_SAVE_VALUES_REFUSED has the inserts none, English ['%1']"),
    ('an insert made a conversion', [('Windows refused to write %1.', 'Windows refused to write %s.')], [],
     'texts', "IDS_SAVE_VALUES_REFUSED has the conversions ['%s'] in this order, English none"),
    ('numbered inserts may change places',
     [('write %1.', 'write %2 of %1.')], [('write %1.', 'write %1 of %2.')], 'texts', None),
    ('conversions keep their order',
     [('write %1.', 'write %d of %s.')], [('write %1.', 'write %s of %d.')],
     'texts', "IDS_SAVE_VALUES_REFUSED has the conversions ['%d', '%s'] in this order, English ['%s', '%d']"),
    ('a percent sign is no specifier', [('IDS_CMD_DONE "Done."', 'IDS_CMD_DONE "100 % done, 5%% left."')], [], 'texts', None),
    ('a lost line break', [('settings.\\n\\nNot held', 'settings. Not held')], [],
     'texts', 'IDS_KEYS_NOT_HELD breaks its lines 0 times, English 2'),
    ('a lost blank before a joined piece', [('" place the window in front"', '"place the window in front"')], [],
     'texts', 'IDS_BALLOON_PLACE begins or ends with other blanks'),
    ('full-width punctuation carries its own blank', [('IDS_ADMIN_TASK_NAMED "Task: "', 'IDS_ADMIN_TASK_NAMED "任务："')], [],
     'texts', None),
    ('a blank lost after a plain colon', [('IDS_ADMIN_TASK_NAMED "Task: "', 'IDS_ADMIN_TASK_NAMED "任务:"')], [],
     'texts', 'IDS_ADMIN_TASK_NAMED begins or ends with other blanks'),
    ('a missing menu item', [('        MENUITEM "&Run", ID_QL_RUN\n', '')], [],
     'texts', "the menu IDM_MENUS differs from English's"),
    ('menu items in another order',
     [('MENUITEM "&Settings", ID_TRAY_SETTINGS\n        MENUITEM "&About", ID_TRAY_ABOUT',
       'MENUITEM "&About", ID_TRAY_ABOUT\n        MENUITEM "&Settings", ID_TRAY_SETTINGS')], [],
     'texts', "the menu IDM_MENUS differs from English's"),
    ('a separator moved',
     [('        MENUITEM SEPARATOR\n        MENUITEM "E&xit"', '        MENUITEM "E&xit"'),
      ('MENUITEM "&About", ID_TRAY_ABOUT\n', 'MENUITEM "&About", ID_TRAY_ABOUT\n        MENUITEM SEPARATOR\n')], [],
     'texts', "the menu IDM_MENUS differs from English's"),
    ('a control of another class', [('IDC_LANGUAGE, "ComboBox"', 'IDC_LANGUAGE, "ListBox"')], [],
     'texts', 'IDD_SETTINGS has the control IDC_LANGUAGE (ListBox) where English has IDC_LANGUAGE (ComboBox)'),
    ('a control of another style', [('IDC_STEP_ASIDE_REMOVE, "Button", BS_PUSHBUTTON | WS_TABSTOP',
                                     'IDC_STEP_ASIDE_REMOVE, "Button", BS_PUSHBUTTON')], [],
     'texts', "IDD_SETTINGS's control IDC_STEP_ASIDE_REMOVE has other styles than English's (adds none, lacks ['WS_TABSTOP'])"),
    ('a missing control', [('    CONTROL L"&Browse\\x2026", IDC_PROGRAM_BROWSE, "Button", BS_PUSHBUTTON | WS_GROUP | WS_TABSTOP, 7, 146, 50, 14\n', '')], [],
     'texts', 'IDD_ADD_PROGRAM has 4 controls, English 5'),
    ('another kind of control statement', [('CONTROL "OK", IDCANCEL, "Button", BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP,',
                                            'DEFPUSHBUTTON "OK", IDCANCEL,')], [],
     'texts', 'DEFPUSHBUTTON: write each control as a CONTROL statement'),
    ('two files of one language', 'twice', [], 'texts', 'IDD_SETTINGS stands twice under LANG_GERMAN, SUBLANG_GERMAN'),
    ('a file the script leaves out', 'not included', [], 'texts', 'does not include'),
    ('a wide string with letters beyond ASCII', [('L"&Browse\\x2026"', 'L"&Durchsuchen für\\x2026"')], [],
     'texts', 'the wide string L"&Durchsuchen für\\x2026" holds letters beyond ASCII'),
    ('the letters in a plain string', [('L"&Browse\\x2026"', '"&Durchsuchen für…"')], [], 'texts', None),
    ('two controls with one access key', [('"&Laptop", IDC_LAYOUT_LAPTOP', '"&Default 2", IDC_LAYOUT_LAPTOP')], [],
     'keys', 'IDD_SETTINGS: "&Default" and "&Default 2" both take Alt+D'),
    ('a run-time text with a control\'s access key', [('IDS_ADMIN_BOX_ELSEWHERE "as ad&ministrator', 'IDS_ADMIN_BOX_ELSEWHERE "&as administrator')], [],
     'keys', 'IDD_SETTINGS: "&Alt" and "&as administrator (another copy\'s task)" both take Alt+A'),
    ('two menu items with one access key', [('"&Pause hot keys"', '"&Settings paused"')], [],
     'keys', 'IDM_MENUS > File: "&Settings" and "&Settings paused" both take Alt+S'),
    ('a key in parentheses as Japanese writes it', [('"Programs and &Features"', '"プログラムと機能(&F)"'),
                                                    ('"Dis&k Management"', '"ディスクの管理(&F)"')], [],
     'keys', 'IDM_MENUS > WinX: "プログラムと機能(&F)" and "ディスクの管理(&F)" both take Alt+F'),
    ('a lost access key', [('"E&xit"', '"Beenden"')], [], 'keys', 'IDM_MENUS: "Beenden" has no access key; English "E&xit" has one'),
    ('a lost access key in a dialog', [('"Languag&e:"', '"Sprache:"')], [], 'keys', 'IDD_SETTINGS: "Sprache:" has no access key'),
]


def changed(text, changes, what):
    for old, new in changes:
        count = text.count(old)
        if count != 1:
            raise AssertionError(f'{what}: "{old}" stands {count} times in the English file; the case needs it once')
        text = text.replace(old, new)
    return text


class LanguageChecks(unittest.TestCase):
    def run_case(self, german_changes, english_changes, check):
        work = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, work)
        os.mkdir(os.path.join(work, 'lang'))
        with open(os.path.join(SOURCE, 'res', 'lang', 'en-US.rc'), encoding='utf-8') as f:
            english = f.read()
        german = changed(english.replace('LANGUAGE LANG_ENGLISH, SUBLANG_ENGLISH_US', GERMAN), german_changes
                         if isinstance(german_changes, list) else [], 'German')
        english = changed(english, english_changes, 'English')
        with open(os.path.join(SOURCE, 'res', 'tessivo.rc'), encoding='utf-8') as f:
            script = f.read()
        files = {'en-US.rc': english, 'de-DE.rc': german}
        if german_changes == 'twice':
            files['de-AT.rc'] = german
        include = '#include "lang/en-US.rc"\n'
        # The script's own includes of other languages give way to the case's.
        script = re.sub(r'#include "lang/(?!en-US)[^"]*"\n', '', script)
        extra = ''.join(f'#include "lang/{name}"\n' for name in files if name != 'en-US.rc')
        if german_changes == 'not included':
            extra = ''
        script = script.replace(include, include + extra)
        for name, text in files.items():
            with open(os.path.join(work, 'lang', name), 'w', encoding='utf-8') as f:
                f.write(text)
        with open(os.path.join(work, 'tessivo.rc'), 'w', encoding='utf-8') as f:
            f.write(script)
        languages = [os.path.join(work, 'lang', name) for name in files]
        runs = []
        if check in ('texts', 'both'):
            runs.append([os.path.join(HERE, 'user_texts.py'), os.path.join(SOURCE, 'res', 'resource.h'),
                         os.path.join(work, 'tessivo.rc')] + languages)
        if check in ('keys', 'both'):
            runs.append([os.path.join(HERE, 'access_keys.py')] + languages)
        results = []
        for run in runs:
            done = subprocess.run([sys.executable] + run, capture_output=True, text=True)
            results.append((done.returncode, done.stdout + done.stderr))
        return results

    def test_each_fault_is_caught(self):
        for name, german, english, check, expected in CASES:
            with self.subTest(name):
                for code, output in self.run_case(german, english, check):
                    if expected is None:
                        self.assertEqual(code, 0, output)
                    else:
                        self.assertNotEqual(code, 0, output)
                        self.assertIn(expected, output)


if __name__ == '__main__':
    SOURCE = sys.argv.pop(1)
    unittest.main()
