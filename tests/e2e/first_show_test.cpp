// What the user sees the first time each dialog opens, and what another
// program sees of the hidden ones before: the keyboard focus on the control
// a user expects, the pictures in place, and no hidden dialog active.
#include "e2e_fixture.h"

namespace e2e {
namespace {

using testsupport::WaitFor;

class FirstShow : public E2E {
protected:
    // Opens a dialog as the tray menu does and waits until it has the focus.
    HWND Open(UINT command, HWND dialog)
    {
        PostMessageW(tessivo_.MainWindow(), WM_COMMAND, command, 0);
        EXPECT_TRUE(WaitFor([&] { return IsShown(dialog) && ThreadInfo(dialog).hwndActive == dialog; }));
        WaitFor([&] { return FocusedId(dialog) != 0; }, 5000);
        return dialog;
    }

    TessivoProcess tessivo_;
};

TEST_F(FirstShow, TheFocusStartsOnTheControlAUserExpects)
{
    const struct {
        const char* ini;
        int settingsFocus;
    } cases[] = {
        {"", ids::kLayoutDefault},
        {"[Tessivo]\r\nKeyboardLayout=1\r\nModifiers=3\r\n", ids::kLayoutLaptop},  // the checked one
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ini);
        StartOn(tessivo_, c.ini);
        HWND about = tessivo_.MainWindow();
        HWND settings = tessivo_.SettingsWindow();
        const GUITHREADINFO hidden = ThreadInfo(about);
        EXPECT_TRUE(hidden.hwndActive != about && hidden.hwndActive != settings)
            << "a hidden dialog is active: " << (hidden.hwndActive == about ? "About" : "Settings");
        EXPECT_EQ(hidden.hwndFocus, nullptr);
        EXPECT_EQ(FocusedId(Open(ids::kTrayAbout, about)), IDCANCEL) << "the About box's OK";
        SendMessageW(about, WM_COMMAND, IDCANCEL, 0);
        EXPECT_EQ(FocusedId(Open(ids::kTraySettings, settings)), c.settingsFocus);
        tessivo_.Stop();
    }
}

}  // namespace
}  // namespace e2e
