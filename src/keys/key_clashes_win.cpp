#include "keys/key_clashes_win.h"

#include "common/globals_win.h"
#include "common/system_calls_win.h"
#include "common/user_text_win.h"
#include "keys/hotkeys_win.h"
#include "keys/key_clashes.h"
#include "keys/key_names_win.h"
#include "res/resource.h"

size_t FindKeyClashes(const SettingsRecord& record, KeyClash* clashes)
{
    return FindKeyClashes(HotKeysFor(record), WindowsGeneration, System.keyTypes, clashes);
}

bool ConfirmKeyClashes(HWND hwnd, const SettingsRecord& record)
{
    KeyClash clashes[kMaxHotKeys];
    const size_t count = WithoutClashesInForce(clashes, FindKeyClashes(record, clashes), HotKeysFor(Settings));
    if (count == 0)
        return true;
    wchar_t szText[kClashWarningChars];
    const UserKeyWords keys;
    const UserText intro(IDS_CLASH_INTRO), types(IDS_CLASH_TYPES), question(IDS_CLASH_QUESTION),
        separator(IDS_CLASH_SEPARATOR);
    BuildClashWarning(clashes, count,
                      ClashWarningWords{keys.words(), intro, types, question, separator, LoadUserText}, szText,
                      kClashWarningChars);
    return ShowUserMessage(hwnd, szText, MB_ICONWARNING | MB_YESNO | MB_DEFBUTTON2) == IDYES;
}
