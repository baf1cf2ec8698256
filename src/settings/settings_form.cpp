#include "settings/settings_form.h"

#include "common/language.h"
#include "common/text.h"
#include "generation/windows_generation.h"
#include "keys/hotkeys.h"
#include "res/resource.h"

SettingsForm FormFromSettings(const SettingsRecord& s, uint32_t generation)
{
    SettingsForm f{};
    f.layoutDefault = s.KeyboardLayout == 0;
    f.layoutLaptop = s.KeyboardLayout == 1;
    f.laptopPicture = s.KeyboardLayout != 0;
    f.ctrl = (s.Modifiers & kModControl) != 0;
    f.windows = (s.Modifiers & kModWin) != 0;
    f.alt = (s.Modifiers & kModAlt) != 0;
    f.snapEnabled = OffersSnapEmulation(generation);
    f.snapChecked = f.snapEnabled && s.EmulateSnap;
    f.quickLinkEnabled = OffersQuickLinkEmulation(generation);
    f.quickLinkChecked = f.quickLinkEnabled && s.EmulateQuickLink;
    f.extraMoves = s.ExtraMoves != 0;
    f.fillCell = s.FillCell != 0;
    f.placeAtPointer = s.PlaceAtPointer != 0;
    f.pointerFollows = s.PointerFollows != 0;
    f.black = s.ColorScheme == 0;
    f.gray = s.ColorScheme == 1;
    f.white = s.ColorScheme == 2;
    f.programs = s.ExcludedPrograms;
    f.fullScreen = s.StepAsideForFullScreen != 0;
    const size_t language = FindLanguageTag(s.Language.text);
    f.language = language < kLanguageCount ? static_cast<int>(language) + 1 : 0;
    return f;
}

uint32_t FormModifiers(const SettingsForm& f)
{
    return (f.ctrl ? kModControl : 0) | (f.windows ? kModWin : 0) | (f.alt ? kModAlt : 0);
}

SettingsRecord SettingsFromForm(const SettingsForm& f, const SettingsRecord& current)
{
    SettingsRecord s = current;
    if (f.layoutDefault)
        s.KeyboardLayout = 0;
    else if (f.layoutLaptop)
        s.KeyboardLayout = 1;
    s.Modifiers = FormModifiers(f);
    s.EmulateSnap = f.snapChecked;
    s.EmulateQuickLink = f.quickLinkChecked;
    s.ExtraMoves = f.extraMoves ? 1 : 0;
    s.FillCell = f.fillCell ? 1 : 0;
    s.PlaceAtPointer = f.placeAtPointer ? 1 : 0;
    s.PointerFollows = f.pointerFollows ? 1 : 0;
    if (f.black)
        s.ColorScheme = 0;
    else if (f.gray)
        s.ColorScheme = 1;
    else if (f.white)
        s.ColorScheme = 2;
    s.ExcludedPrograms = f.programs;
    s.StepAsideForFullScreen = f.fullScreen ? 1 : 0;
    if (f.language == 0)
        CopyText(s.Language.text, kSettingTextMax + 1, L"");
    else if (f.language > 0 && f.language <= static_cast<int>(kLanguageCount))
        CopyText(s.Language.text, kSettingTextMax + 1, kLanguages[f.language - 1].tag);
    return s;
}

int LayoutTabStop(const SettingsForm& f)
{
    return f.layoutLaptop ? IDC_LAYOUT_LAPTOP : IDC_LAYOUT_DEFAULT;
}

int ColorTabStop(const SettingsForm& f)
{
    if (f.gray)
        return IDC_COLOR_GRAY;
    return f.white ? IDC_COLOR_WHITE : IDC_COLOR_BLACK;
}

void BuildLayoutPictureName(bool laptop, const PictureNameWords& words, wchar_t* name, size_t cchName)
{
    const uint32_t layout = laptop ? 1 : 0;
    CopyText(name, cchName, words.keys);
    for (int id = kHotKeyFirstCell; id <= kHotKeyLastCell; ++id) {
        // A row a group: "7 8 9, 4 5 6".
        AppendText(name, cchName, id > kHotKeyFirstCell && (id - kHotKeyFirstCell) % 3 == 0 ? L", " : L" ");
        AppendChar(name, cchName, KeyCap(layout, id));
    }
    AppendText(name, cchName, words.quitKey);
    AppendChar(name, cchName, KeyCap(layout, kHotKeyQuit));
    AppendText(name, cchName, words.quits);
}
