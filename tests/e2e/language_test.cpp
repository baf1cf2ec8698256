// The program under a user language other than English: the entry's
// TESSIVO_LANGUAGE, which the bench makes the locale Wine takes the user's
// language from. What the program shows is checked against its own
// resources in that language, read from its file.
#include "e2e_fixture.h"

#include "program_resources.h"

namespace e2e {
namespace {

using testsupport::WaitFor;
using namespace ids;

constexpr LANGID kEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);

class UserLanguage : public E2E {
protected:
    void SetUp() override
    {
        E2E::SetUp();
        ASSERT_TRUE(resources_.loaded());
        language_ = testsupport::LanguageOfTag(testsupport::SessionLanguageTag());
        ASSERT_NE(language_, 0) << "the entry names no language of the program's";
        ASSERT_NE(language_, kEnglish) << "these tests are for a language other than English";
        ASSERT_TRUE(resources_.Dialog(kSettingsDialog, language_).found) << "the program has no such language";
    }
    void TearDown() override
    {
        tessivo_.Stop();
        E2E::TearDown();
    }

    // The Settings dialog as the program made it against the template of
    // language: the caption and every text the template gives, and the
    // texts the program puts in at run time from that language's table.
    void ExpectSettingsIn(LANGID language, int languageEntry)
    {
        const testsupport::DialogTexts expected = resources_.Dialog(kSettingsDialog, language);
        const testsupport::DialogTexts shown = testsupport::ShownDialog(tessivo_.SettingsWindow());
        ASSERT_TRUE(expected.found && shown.found);
        EXPECT_EQ(shown.caption, expected.caption);
        ASSERT_EQ(shown.controls.size(), expected.controls.size());
        for (size_t i = 0; i < shown.controls.size(); ++i) {
            const testsupport::ControlText& s = shown.controls[i];
            const testsupport::ControlText& e = expected.controls[i];
            SCOPED_TRACE(testing::Message() << "control " << i << ", id " << e.id << ", "
                                            << testsupport::Narrow(e.text));
            EXPECT_EQ(s.id, e.id);
            if (lstrcmpiW(e.cls.c_str(), L"ListBox") == 0 || (e.style & SS_TYPEMASK) == SS_BITMAP)
                continue;  // the programs listed, the picture's accessible name
            if (e.id == kStartAsAdmin)
                EXPECT_EQ(s.text, resources_.Text(kAdminBoxText, language));
            else if (e.id == kLanguageBox)
                EXPECT_EQ(s.text, languageEntry == 0 ? resources_.Text(kLanguageAsWindowsText, language)
                                                     : OwnName(languageEntry - 1));
            else
                EXPECT_EQ(s.text, e.text);
        }
        DWORD_PTR entry = 0;
        SendMessageTimeoutW(GetDlgItem(tessivo_.SettingsWindow(), kLanguageBox), CB_GETCURSEL, 0, 0,
                            SMTO_ABORTIFHUNG, 5000, &entry);
        EXPECT_EQ(static_cast<int>(entry), languageEntry);
    }

    std::wstring OwnName(int language) const
    {
        return resources_.Text(kLanguageNameEnText + static_cast<UINT>(language), MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL));
    }

    // The tip Wine's notification area shows while the pointer rests on
    // our icon, the only one, at its top-left.
    std::wstring HoveredTip() const
    {
        HWND tray = FindWindowW(nullptr, L"Wine System Tray");
        if (tray == nullptr)
            return L"<no notification area>";
        POINT pt = {GetSystemMetrics(SM_CXSMICON) / 2 + 2, GetSystemMetrics(SM_CYSMICON) / 2 + 2};
        ClientToScreen(tray, &pt);
        std::wstring tip;
        WaitFor([&] {
            SetCursorPos(pt.x + 1, pt.y);
            SetCursorPos(pt.x, pt.y);
            return WaitFor([&] { return !(tip = ShownBalloon()).empty(); }, 2000);
        });
        SetCursorPos(960, 540);
        return tip;
    }

    testsupport::ProgramResources resources_{BesideDriver(L"tessivo.exe")};
    LANGID language_ = 0;
    TessivoProcess tessivo_;
};

// Started with no Language stored, the program speaks the user's language:
// Settings' caption and controls, the language box's first entry, the tip.
TEST_F(UserLanguage, SettingsAndTheTipSpeakTheUsersLanguage)
{
    StartOn(tessivo_, "");
    ExpectSettingsIn(language_, 0);
    EXPECT_NE(resources_.Dialog(kSettingsDialog, language_).caption,
              resources_.Dialog(kSettingsDialog, kEnglish).caption)
        << "a caption that English has too proves nothing";

    // Windows' choice first, then every language in its own name.
    HWND box = GetDlgItem(tessivo_.SettingsWindow(), kLanguageBox);
    DWORD_PTR count = 0;
    SendMessageTimeoutW(box, CB_GETCOUNT, 0, 0, SMTO_ABORTIFHUNG, 5000, &count);
    ASSERT_EQ(count, 7u);
    for (int i = 0; i < 6; ++i) {
        wchar_t text[64] = L"";
        DWORD_PTR copied = 0;
        SendMessageTimeoutW(box, CB_GETLBTEXT, static_cast<WPARAM>(i + 1), reinterpret_cast<LPARAM>(text),
                            SMTO_ABORTIFHUNG, 5000, &copied);
        EXPECT_EQ(std::wstring(text), OwnName(i)) << i;
    }

    const std::wstring tip = HoveredTip();
    for (UINT word : {kAppTitleText, kKeyCtrlText, kKeyWindowsText}) {
        const std::wstring expected = resources_.Text(word, language_);
        EXPECT_NE(tip.find(expected), std::wstring::npos)
            << testsupport::Narrow(tip) << " lacks " << testsupport::Narrow(expected);
    }
}

// A stored Language wins over the user's; one the program does not speak
// is Windows' choice, and the box shows it so.
TEST_F(UserLanguage, AStoredLanguageOverridesTheUsersAndABadOneIsIgnored)
{
    const LANGID german = MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN);
    const LANGID japanese = MAKELANGID(LANG_JAPANESE, SUBLANG_JAPANESE_JAPAN);
    const bool inGerman = language_ == german;
    const struct {
        std::string stored;
        LANGID speaks;
        int entry;  // of the language box: 0 Windows' choice, then en, de, fr, it, ja, zh-CN
    } cases[] = {
        {inGerman ? "ja-JP" : "de-DE", inGerman ? japanese : german, inGerman ? 5 : 2},
        {"en-us", kEnglish, 1},
        {"xx-XX", language_, 0},
        {"", language_, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("Language=" + c.stored);
        StartOn(tessivo_, "[Tessivo]\r\nLanguage=" + c.stored + "\r\n");
        ExpectSettingsIn(c.speaks, c.entry);
        tessivo_.Stop();
    }
}

}  // namespace
}  // namespace e2e
