// Start as administrator at logon through the real program and Wine's own
// Task Scheduler: the task it registers is read back from where the
// scheduler stores it, C:\windows\system32\tasks. Wine's scheduler keeps
// the definition's settings but writes no trigger, principal or action, and
// every process is elevated, so no prompt comes; the rest is proven in
// process (wine.logontask) and in the unit tests.
#include "e2e_fixture.h"

#include "xml_element.h"

namespace e2e {
namespace {

using testsupport::WaitFor;
using namespace ids;

// The stored XML as text, whether the scheduler wrote UTF-16 or UTF-8.
std::wstring StoredTask()
{
    const std::string bytes = testsupport::ReadFileBytes(StoredLogonTask());
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
        static_cast<unsigned char>(bytes[1]) == 0xFE)
        return std::wstring(reinterpret_cast<const wchar_t*>(bytes.data() + 2), (bytes.size() - 2) / 2);
    return std::wstring(bytes.begin(), bytes.end());
}

class LogonTask : public E2E {
protected:
    void SetUp() override
    {
        E2E::SetUp();
        DeleteFileW(StoredLogonTask().c_str());
        DeleteFileW(StartupShortcut().c_str());
    }
    void TearDown() override
    {
        DeleteFileW(StoredLogonTask().c_str());
        DeleteFileW(StartupShortcut().c_str());
        E2E::TearDown();
    }
    void Show()
    {
        PostMessageW(tessivo_.MainWindow(), WM_COMMAND, kTraySettings, 0);
        ASSERT_TRUE(WaitFor([&] { return IsShown(dlg_); }));
    }
    LRESULT Send(int id, UINT msg) const
    {
        DWORD_PTR result = 0;
        SendMessageTimeoutW(GetDlgItem(dlg_, id), msg, 0, 0, SMTO_ABORTIFHUNG, 5000, &result);
        return static_cast<LRESULT>(result);
    }
    void Click(int id) const { Send(id, BM_CLICK); }
    bool Checked(int id) const { return Send(id, BM_GETCHECK) == BST_CHECKED; }
    void Confirm()
    {
        PostMessageW(dlg_, WM_COMMAND, IDOK, 0);
        ASSERT_TRUE(WaitFor([&] { return !IsShown(dlg_); }));
        EXPECT_TRUE(tessivo_.MessageBoxes(L"Tessivo").empty());
    }
    bool TaskStored() const { return testsupport::FileExists(StoredLogonTask()); }
    bool ShortcutThere() const { return testsupport::FileExists(StartupShortcut()); }

    TessivoProcess tessivo_;
    HWND dlg_ = nullptr;
};

TEST_F(LogonTask, TickedTheSchedulerStoresTheTaskUntickedTheShortcutComesBack)
{
    StartOn(tessivo_, "");
    dlg_ = tessivo_.SettingsWindow();
    Show();
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dlg_, kStartAsAdmin))) << "only under Start with Windows";
    Click(kStartWithWindows);
    Click(kStartAsAdmin);
    Confirm();
    ASSERT_TRUE(TaskStored()) << testsupport::Narrow(StoredLogonTask());
    EXPECT_FALSE(ShortcutThere()) << "the task alone starts it";
    // What Wine's scheduler keeps of the definition.
    const std::wstring xml = StoredTask();
    const wchar_t* const kept[][2] = {
        {L"DisallowStartIfOnBatteries", L"false"}, {L"StopIfGoingOnBatteries", L"false"},
        {L"ExecutionTimeLimit", L"PT0S"},          {L"Priority", L"4"},
        {L"MultipleInstancesPolicy", L"IgnoreNew"}, {L"Enabled", L"true"},
    };
    for (const auto& k : kept)
        EXPECT_EQ(XmlElement(xml, k[0]), k[1]) << testsupport::Narrow(xml);
    Show();
    EXPECT_TRUE(Checked(kStartWithWindows));
    EXPECT_TRUE(Checked(kStartAsAdmin)) << "reopened, the boxes show the task";

    // "as administrator" unticked: the task goes, the shortcut is back.
    Click(kStartAsAdmin);
    Confirm();
    EXPECT_FALSE(TaskStored());
    CoInitialize(nullptr);
    const Shortcut made = ReadShortcut(StartupShortcut());
    CoUninitialize();
    ASSERT_TRUE(made.loaded);
    EXPECT_EQ(testsupport::Narrow(made.target), testsupport::Narrow(BesideDriver(L"tessivo.exe")));

    // Back to the task, then "Start with Windows" unticked: nothing starts it.
    Show();
    Click(kStartAsAdmin);
    Confirm();
    EXPECT_TRUE(TaskStored());
    EXPECT_FALSE(ShortcutThere());
    Show();
    Click(kStartWithWindows);
    Confirm();
    EXPECT_FALSE(TaskStored());
    EXPECT_FALSE(ShortcutThere());
    Show();
    EXPECT_FALSE(Checked(kStartWithWindows));
    EXPECT_FALSE(Checked(kStartAsAdmin));
}

// The copy a non-elevated one starts as administrator (ShellExecute,
// "runas") carries out the choice, then shows Settings with the result.
TEST_F(LogonTask, TheCopyStartedAsAdministratorCarriesTheChoiceOut)
{
    TessivoProcess before;
    StartOn(before, "");
    {
        TessivoProcess elevated;
        ASSERT_TRUE(elevated.Start("at-logon task", dir_.path()));
        ASSERT_TRUE(elevated.WaitReady());
        ASSERT_TRUE(WaitFor([&] { return IsShown(elevated.SettingsWindow()); }));
        EXPECT_TRUE(before.Exited(kPatienceMs)) << "it replaced the copy that asked";
        EXPECT_TRUE(TaskStored());
        dlg_ = elevated.SettingsWindow();
        EXPECT_TRUE(Checked(kStartAsAdmin));
        EXPECT_TRUE(elevated.MessageBoxes(L"Tessivo").empty());
    }
    TessivoProcess again;
    ASSERT_TRUE(again.Start("at-logon shortcut", dir_.path()));
    ASSERT_TRUE(again.WaitReady());
    ASSERT_TRUE(WaitFor([&] { return IsShown(again.SettingsWindow()); }));
    EXPECT_FALSE(TaskStored());
    EXPECT_TRUE(ShortcutThere());
    again.Stop();

    // A package manager's uninstall script removes the task as well as the
    // shortcut, whichever starts the copy.
    for (const char* choice : {"at-logon task", "at-logon shortcut"}) {
        SCOPED_TRACE(choice);
        TessivoProcess chooser;
        ASSERT_TRUE(chooser.Start(choice, dir_.path()));
        ASSERT_TRUE(chooser.WaitReady());
        ASSERT_TRUE(WaitFor([&] { return TaskStored() || ShortcutThere(); }));
        TessivoProcess remover;
        ASSERT_TRUE(remover.Start("remove-startup", dir_.path()));
        DWORD code = 99;
        ASSERT_TRUE(remover.Exited(kPatienceMs, &code));
        EXPECT_EQ(code, 0u);
        EXPECT_FALSE(TaskStored());
        EXPECT_FALSE(ShortcutThere());
        chooser.Stop();
    }
}

}  // namespace
}  // namespace e2e
