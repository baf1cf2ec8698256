#include "settings/settings_form.h"

#include "common/windows_generation.h"
#include "hotkeys/hotkey_set.h"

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
    f.black = s.ColorScheme == 0;
    f.gray = s.ColorScheme == 1;
    f.white = s.ColorScheme == 2;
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
    if (f.black)
        s.ColorScheme = 0;
    else if (f.gray)
        s.ColorScheme = 1;
    else if (f.white)
        s.ColorScheme = 2;
    return s;
}
