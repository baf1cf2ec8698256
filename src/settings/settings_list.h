#pragma once
// The one list of stored settings. The record, the store (registry and INI)
// and the installer's defaults and checks are all made from it; the build
// reads these rows to write the installer's include
// (scripts/installer-settings.py), so keep each row on one line, in this form.
//
//   X(name, kind, default, rule, inOlderKeys)
//   kind:  Number (unsigned 32-bit, stored as "%d"), Flag (stored as "True"/"False")
//          or Text (at most kSettingTextMax characters, stored as they are)
//   rule:  what a stored value must be; one that is not loads as the default
//   inOlderKeys: Always where a registry key any Tessivo created holds the
//          value, MayBeMissing where an older Tessivo's key lacks it: such a
//          key reads its default, and a save creates it (one that is always
//          there is only ever replaced)
#define TESSIVO_SETTINGS(X)                                      \
    X(KeyboardLayout, Number, 0, AnyNumber, Always)              \
    X(Modifiers, Number, 10, HoldsModifier, Always)              \
    X(EmulateSnap, Flag, false, AnyFlag, Always)                 \
    X(EmulateQuickLink, Flag, true, AnyFlag, Always)             \
    X(ColorScheme, Number, 0, ColorIndex, Always)                \
    X(ExtraMoves, Number, 1, OnOff, MayBeMissing)                \
    X(ExcludedPrograms, Text, {}, ProgramList, MayBeMissing)     \
    X(StepAsideForFullScreen, Number, 1, OnOff, MayBeMissing)    \
    X(FillCell, Number, 1, OnOff, MayBeMissing)                  \
    X(PlaceAtPointer, Number, 0, OnOff, MayBeMissing)            \
    X(PointerFollows, Number, 0, OnOff, MayBeMissing)            \
    X(Language, Text, {}, LanguageTag, MayBeMissing)

#include <cstddef>
#include <cstdint>

// The bits HoldsModifier looks at: Alt, Ctrl and Windows, as keys/hotkeys.h
// has them (stored_settings.cpp ties them); the installer's check reads
// this line too.
constexpr uint32_t kHeldModifierBits = 0x000B;

// A stored text longer than this breaks every text setting's rule.
constexpr size_t kSettingTextMax = 1000;
struct SettingText {
    wchar_t text[kSettingTextMax + 1];
};

// The field type of each kind.
#define TESSIVO_SETTING_TYPE_Number uint32_t
#define TESSIVO_SETTING_TYPE_Flag bool
#define TESSIVO_SETTING_TYPE_Text SettingText

enum class SettingKind { Number, Flag, Text };

// AnyNumber: taken as it is (the layout: 0 the keypad, anything else the
// laptop keys). HoldsModifier: at least one of Ctrl, Windows and Alt, so no
// hot key ever goes without one; only those three bits are kept. ColorIndex: 0 to 2.
// OnOff: 0 or 1. AnyFlag: any text ("True" alone is true). ProgramList:
// program file names separated by ";", each name that breaks it dropped
// (stepaside/program_list.h). LanguageTag: empty (Windows' choice) or the tag
// of a language the program speaks (common/language.h), in any case, kept as
// that table spells it; anything else is empty.
enum class SettingRule { AnyNumber, HoldsModifier, ColorIndex, OnOff, AnyFlag, ProgramList, LanguageTag };

enum class SettingInOlderKeys { Always, MayBeMissing };

// The settings by number, in the list's order.
enum class SettingId {
#define TESSIVO_SETTING_ID(name, kind, def, rule, inOlderKeys) name,
    TESSIVO_SETTINGS(TESSIVO_SETTING_ID)
#undef TESSIVO_SETTING_ID
};

constexpr int kSettingCount = 0
#define TESSIVO_SETTING_COUNT(name, kind, def, rule, inOlderKeys) +1
    TESSIVO_SETTINGS(TESSIVO_SETTING_COUNT)
#undef TESSIVO_SETTING_COUNT
    ;
