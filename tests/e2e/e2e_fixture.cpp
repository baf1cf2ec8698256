#include "e2e_fixture.h"

#include <memory>

namespace e2e {

const DismissWay kDismissWays[3] = {
    {"button 2", [](HWND d) { Click(d, IDCANCEL); }},
    {"close box", [](HWND d) { PostMessageW(d, WM_SYSCOMMAND, SC_CLOSE, 0); }},
    {"Escape", [](HWND d) {
         BringToFront(d);
         testsupport::PressChord(0, VK_ESCAPE);
     }},
};

void ExpectMove(TestWindow& window, Chord chord, const RECT& expected, const std::string& what)
{
    ASSERT_TRUE(window.Foreground()) << what;
    const unsigned before = TestWindow::PositionRequests();
    testsupport::PressChord(chord.modifiers, chord.vk);
    EXPECT_TRUE(testsupport::WaitFor([&] { return TestWindow::PositionRequests() > before; }))
        << what << ": not handled";
    EXPECT_TRUE(window.WaitRect(expected)) << what << ": at " << Describe(window.Rect()) << ", expected "
                                           << Describe(expected);
}

void E2E::SetUp()
{
    testsupport::DeleteKeyTree(kSettingsKey);
    SetReportedVersion(nullptr);
}

void E2E::TearDown()
{
    testsupport::DeleteKeyTree(kSettingsKey);
    SetReportedVersion(nullptr);
    // Every test's program has a current folder of its own with an INI in
    // it, so nothing may reach the INI beside the shared program, which the
    // next test would read.
    const std::wstring shared = BesideDriver(L"Tessivo.ini");
    if (testsupport::FileExists(shared)) {
        DeleteFileW(shared.c_str());
        ADD_FAILURE() << "settings were written beside the program";
    }
}

void E2E::StartOn(TessivoProcess& t, const std::string& ini, const wchar_t* version, const char* args,
                  const wchar_t* exe)
{
    DeleteFileW(IniPath().c_str());
    // A portable copy's INI in the folder it starts from, empty for the
    // defaults, unless the registry holds the settings.
    if (!ini.empty() || !testsupport::KeyExists(kSettingsKey))
        WriteIni(ini);
    SetReportedVersion(version);
    ASSERT_TRUE(t.Start(args, dir_.path(), exe));
    ASSERT_TRUE(t.WaitReady());
}

void E2E::StartCopiesOverEachOther(int rounds)
{
    auto previous = std::make_unique<TessivoProcess>();
    ASSERT_TRUE(previous->Start("", dir_.path()));
    ASSERT_TRUE(previous->WaitReady());
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        auto next = std::make_unique<TessivoProcess>();
        const bool started = next->Start("", dir_.path());
        const DWORD error = GetLastError();
        ASSERT_TRUE(started) << "CreateProcess failed, error " << error;
        ASSERT_TRUE(next->WaitReady());
        DWORD code = 99;
        ASSERT_TRUE(previous->Exited(kPatienceMs, &code));
        ASSERT_EQ(code, 0u);
        ASSERT_TRUE(next->MessageBoxes(L"Tessivo").empty());
        ASSERT_EQ(Held(GridKeys(kCtrlWin, 0)), AllHeld(10));
        ASSERT_EQ(Held({QuickLinkKey()}), "1");
        previous = std::move(next);
    }
}

void E2E::WriteIni(const std::string& text)
{
    testsupport::WriteFileBytes(IniPath(), text);
}

std::string E2E::ReadIni() const
{
    return testsupport::ReadFileBytes(IniPath());
}

}  // namespace e2e
