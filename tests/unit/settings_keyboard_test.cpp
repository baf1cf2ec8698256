#include "settings/settings_form.h"

#include "keys/hotkeys.h"
#include "res/resource.h"
#include "settings_records.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SettingsKeyboard, TabEntersEachRadioGroupAtItsCheckedButton)
{
    const struct {
        uint32_t layout, color;
        int layoutStop, colorStop;
    } cases[] = {
        {0, 0, IDC_LAYOUT_DEFAULT, IDC_COLOR_BLACK},
        {1, 1, IDC_LAYOUT_LAPTOP, IDC_COLOR_GRAY},
        {0, 2, IDC_LAYOUT_DEFAULT, IDC_COLOR_WHITE},
        {2, 3, IDC_LAYOUT_DEFAULT, IDC_COLOR_BLACK},  // none checked: the group's first
    };
    for (const auto& c : cases) {
        const SettingsForm f = FormFromSettings(RecordOf(c.layout, 10, false, true, c.color), 3);
        EXPECT_EQ(LayoutTabStop(f), c.layoutStop) << c.layout;
        EXPECT_EQ(ColorTabStop(f), c.colorStop) << c.color;
    }
}

}  // namespace
