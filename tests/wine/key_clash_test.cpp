// Keys that type a character on the user's keyboard layout. Wine has one
// layout only (the X server's: LoadKeyboardLayout gives it back whatever
// is asked), so the layout's answers are a table here, in place of
// ToUnicodeEx, and the program's own search runs over them.
#include <windows.h>

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "common/globals_win.h"
#include "common/system_calls_win.h"
#include "keys/hotkeys_win.h"
#include "keys/key_clashes.h"
#include "keys/key_clashes_win.h"

namespace {

// What AltGr (Ctrl+Alt) with a key types on some layouts, as their layout
// tables give it.
const std::map<std::wstring, std::map<wchar_t, wchar_t>> kAltGr = {
    {L"German", {{L'7', L'{'}, {L'8', L'['}, {L'9', L']'}, {L'Q', L'@'}, {L'E', L'\u20ac'}, {L'M', L'\u00b5'}}},
    {L"Polish (programmers)", {{L'O', L'\u00f3'}, {L'L', L'\u0142'}, {L'E', L'\u0119'}}},
    {L"US", {}},
};
const std::map<wchar_t, wchar_t>* Layout = nullptr;
unsigned Asked = 0, AskedWithShift = 0;

// AltGr with Shift types nothing on these tables.
bool TypedOnTableLayout(uint32_t vk, uint32_t modifiers, wchar_t (&typed)[4])
{
    ++Asked;
    EXPECT_EQ(modifiers & (MOD_CONTROL | MOD_ALT), static_cast<uint32_t>(MOD_CONTROL | MOD_ALT));
    if ((modifiers & MOD_SHIFT) != 0) {
        ++AskedWithShift;
        return false;
    }
    const auto found = Layout->find(static_cast<wchar_t>(vk));
    if (found == Layout->end())
        return false;
    typed[0] = found->second;
    typed[1] = L'\0';
    return true;
}

std::wstring Typed(const std::wstring& layout, uint32_t modifiers, bool fill = false)
{
    Layout = &kAltGr.at(layout);
    SettingsRecord record;
    record.KeyboardLayout = 1;
    record.Modifiers = modifiers;
    record.FillCell = fill ? 1 : 0;
    KeyClash clashes[kMaxHotKeys];
    const size_t count = FindKeyClashes(record, clashes);
    std::wstring out;
    for (size_t i = 0; i < count; ++i)
        out += clashes[i].shortcut != nullptr ? L'!' : clashes[i].typed[0];
    return out;
}

TEST(KeyClashWarning, AltGrCharactersOfTheLayoutAreFound)
{
    WindowsGeneration = kGenerationEightAndLater;
    const auto real = System.keyTypes;
    System.keyTypes = TypedOnTableLayout;
    // The laptop layout with Ctrl+Alt: 7 8 9, U I O, J K L, M.
    EXPECT_EQ(Typed(L"German", MOD_CONTROL | MOD_ALT), L"{[]\u00b5");
    EXPECT_EQ(Typed(L"Polish (programmers)", MOD_CONTROL | MOD_ALT), L"\u00f3\u0142");
    EXPECT_EQ(Typed(L"US", MOD_CONTROL | MOD_ALT), L"");
    // With the Windows key nothing types; the layout is not asked.
    Asked = 0;
    EXPECT_EQ(Typed(L"German", MOD_CONTROL | MOD_ALT | MOD_WIN), L"!") << "only Win+L, which Windows takes";
    EXPECT_EQ(Asked, 0u);
    // The fill keys are asked with Shift, as any other key.
    AskedWithShift = 0;
    EXPECT_EQ(Typed(L"German", MOD_CONTROL | MOD_ALT, true), L"{[]\u00b5");
    EXPECT_EQ(AskedWithShift, 9u);
    System.keyTypes = real;
}

}  // namespace
