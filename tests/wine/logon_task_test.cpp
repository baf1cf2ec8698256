// Start as administrator at logon, through the program's own calls with the
// scheduler's replaced by a recorder: Wine's scheduler keeps no trigger, no
// principal and no action, never fails, and its token is always elevated,
// so what the task holds, each failure and the offer to restart as
// administrator are seen here. The Startup shortcut is the real one.
#include <windows.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/globals_win.h"
#include "common/own_path_win.h"
#include "desktop.h"
#include "res/resource.h"
#include "settings/logon_task_win.h"
#include "settings/settings_form_win.h"
#include "settings/startup_shortcut_win.h"
#include "win_test_support.h"
#include "xml_element.h"

namespace {

// The scheduler as the recorder keeps it, and what it was asked.
struct FakeScheduler {
    std::map<std::wstring, std::wstring> tasks;  // name: the program it starts
    HRESULT readFails = S_OK, registerFails = S_OK, removeFails = S_OK;
    bool elevated = true;
    bool elevatedStarts = true;
    DWORD elevatedExitCode = 0;
    std::vector<std::wstring> calls;
    std::wstring xml, user;
} Fake;

HRESULT FakeRead(const wchar_t* name, wchar_t (&szProgram)[kOwnPathChars])
{
    Fake.calls.push_back(std::wstring(L"read ") + name);
    szProgram[0] = L'\0';
    if (FAILED(Fake.readFails))
        return Fake.readFails;
    const auto it = Fake.tasks.find(name);
    if (it == Fake.tasks.end())
        return HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND);
    lstrcpynW(szProgram, it->second.c_str(), kOwnPathChars);
    return S_OK;
}

HRESULT FakeRegister(const wchar_t* name, const wchar_t* xml, const wchar_t* user)
{
    Fake.calls.push_back(std::wstring(L"register ") + name);
    Fake.xml = xml;
    Fake.user = user;
    if (FAILED(Fake.registerFails))
        return Fake.registerFails;
    Fake.tasks[name] = XmlElement(xml, L"Command", L"Exec");
    return S_OK;
}

HRESULT FakeRemove(const wchar_t* name)
{
    Fake.calls.push_back(std::wstring(L"remove ") + name);
    if (FAILED(Fake.removeFails))
        return Fake.removeFails;
    return Fake.tasks.erase(name) != 0 ? S_OK : HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND);
}

bool FakeElevated()
{
    return Fake.elevated;
}

bool FakeStartElevated(HWND, const wchar_t* arguments, DWORD* exitCode)
{
    Fake.calls.push_back(std::wstring(L"runas ") + arguments);
    if (exitCode != nullptr)
        *exitCode = Fake.elevatedExitCode;
    return Fake.elevatedStarts;
}

// The boxes shown meanwhile, and the answer each gets.
std::vector<std::wstring> Boxes;
int Answer = IDOK;

void CALLBACK ReadAndAnswerBox(HWND, UINT, UINT_PTR, DWORD)
{
    HWND box = FindWindowW(L"#32770", L"Tessivo");
    if (box == nullptr || !IsWindowVisible(box) || GetPropW(box, L"seen") != nullptr)
        return;
    SetPropW(box, L"seen", reinterpret_cast<HANDLE>(1));
    wchar_t text[1200] = L"";
    GetDlgItemTextW(box, 0xFFFF, text, 1200);
    Boxes.push_back(text);
    // A Yes/No box has no OK; an OK box takes Yes as nothing.
    PostMessageW(box, WM_COMMAND, GetDlgItem(box, IDOK) != nullptr ? IDOK : Answer, 0);
}

class LogonTaskCase : public testing::Test {
protected:
    void SetUp() override
    {
        hInstance = GetModuleHandleW(nullptr);
        WindowsGeneration = kGenerationEightAndLater;
        saved_ = LogonCalls;
        LogonCalls = LogonTaskCalls{FakeRead, FakeRegister, FakeRemove, FakeElevated, FakeStartElevated};
        Fake = FakeScheduler();
        Boxes.clear();
        Answer = IDOK;
        shortcut_ = e2e::StartupShortcut();
        SetFileAttributesW(shortcut_.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(shortcut_.c_str());
        wchar_t szUser[kTaskNameChars];
        ASSERT_TRUE(InteractiveUser(szUser));
        user_ = szUser;
        std::wstring domainDash = user_;
        for (auto& c : domainDash)
            if (c == L'\\')
                c = L'-';
        name_ = L"Tessivo (" + domainDash + L")";
        wchar_t szExe[kOwnPathChars];
        ASSERT_TRUE(ReadOwnPath(szExe));
        exe_ = szExe;
    }
    void TearDown() override
    {
        LogonCalls = saved_;
        SetFileAttributesW(shortcut_.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(shortcut_.c_str());
    }

    void Apply(StartChoice wanted, bool offerRestart = true)
    {
        Fake.calls.clear();
        const UINT_PTR timer = SetTimer(nullptr, 0, 50, ReadAndAnswerBox);
        ApplyStartAtLogon(nullptr, wanted, offerRestart);
        KillTimer(nullptr, timer);
    }
    void MakeShortcut()
    {
        wchar_t szPlace[kShortcutPlaceChars];
        ASSERT_TRUE(SetStartupShortcut(true, szPlace));
    }
    bool ShortcutThere() const { return testsupport::FileExists(shortcut_); }
    std::vector<std::wstring> Calls(std::initializer_list<const wchar_t*> verbs) const
    {
        std::vector<std::wstring> v;
        for (const wchar_t* verb : verbs)
            v.push_back(std::wstring(verb) + L" " + (std::wstring(verb) == L"runas" ? L"" : name_));
        return v;
    }

    LogonTaskCalls saved_ = {};
    std::wstring shortcut_, user_, name_, exe_;
};

const StartChoice kOff = {false, false}, kShortcut = {true, false}, kTask = {true, true};

TEST_F(LogonTaskCase, TickingRegistersTheTaskForTheSignedInUserThenRemovesTheShortcut)
{
    MakeShortcut();
    Apply(kTask);
    EXPECT_EQ(Fake.calls, Calls({L"read", L"register"}));
    EXPECT_TRUE(Boxes.empty());
    EXPECT_FALSE(ShortcutThere()) << "it starts once, by the task";
    // What the registration carries: this user, and the definition of
    // unit.StartAtLogon.TheDefinitionHoldsEverySettingThatAvoidsTheSchedulersTraps,
    // for this copy.
    EXPECT_EQ(Fake.user, user_);
    const std::wstring folder = exe_.substr(0, exe_.rfind(L'\\'));  // no INI, no key: the program's
    static wchar_t expected[kTaskXmlChars];
    ASSERT_TRUE(BuildLogonTaskXml(LogonTaskFields{user_.c_str(), exe_.c_str(), L"logon", folder.c_str()}, expected,
                                  kTaskXmlChars));
    EXPECT_EQ(Fake.xml, expected);
    EXPECT_EQ(XmlElement(Fake.xml, L"UserId", L"Principal"), user_);
    EXPECT_EQ(XmlElement(Fake.xml, L"Command", L"Exec"), exe_);
    EXPECT_EQ(XmlElement(Fake.xml, L"WorkingDirectory", L"Exec"), folder);
    const StartAtLogon now = ReadStartAtLogon();
    EXPECT_EQ(now.task, LogonTask::Here);
    EXPECT_FALSE(now.shortcut);

    // Ticked again: nothing more.
    Apply(kTask);
    EXPECT_EQ(Fake.calls, Calls({L"read"}));
}

TEST_F(LogonTaskCase, UntickingRemovesTheTaskAndRestoresTheShortcutIfStartWithWindowsStays)
{
    Fake.tasks[name_] = exe_;
    Apply(kShortcut);
    EXPECT_EQ(Fake.calls, Calls({L"read", L"remove"}));
    EXPECT_TRUE(ShortcutThere());
    EXPECT_TRUE(Boxes.empty());
    // Back to the task, then nothing at all.
    Apply(kTask);
    EXPECT_EQ(Fake.calls, Calls({L"read", L"register"}));
    EXPECT_FALSE(ShortcutThere());
    Apply(kOff);
    EXPECT_EQ(Fake.calls, Calls({L"read", L"remove"}));
    EXPECT_FALSE(ShortcutThere());
    EXPECT_TRUE(Fake.tasks.empty());
    EXPECT_TRUE(Boxes.empty());
}

TEST_F(LogonTaskCase, AFailedRegistrationLeavesThePreviousStateAndNamesTheCause)
{
    const struct {
        HRESULT hr;
        bool atRead;
        const wchar_t* cause;
    } cases[] = {
        {SCHED_E_SERVICE_NOT_RUNNING, false, L"The Task Scheduler service is not running"},
        {SCHED_E_SERVICE_NOT_RUNNING, true, L"The Task Scheduler service is not running"},
        {HRESULT_FROM_WIN32(ERROR_SERVICE_DISABLED), true, L"The Task Scheduler service is not running"},
        {E_ACCESSDENIED, false, L"Windows refused Tessivo access to the Task Scheduler"},
        {REGDB_E_CLASSNOTREG, true, L"This Windows has no Task Scheduler"},
        {E_FAIL, false, L"Can't set up the task"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.hr << " at read " << c.atRead);
        MakeShortcut();
        Fake = FakeScheduler();
        (c.atRead ? Fake.readFails : Fake.registerFails) = c.hr;
        Boxes.clear();
        Apply(kTask);
        EXPECT_EQ(Fake.calls, c.atRead ? Calls({L"read"}) : Calls({L"read", L"register"}));
        EXPECT_TRUE(ShortcutThere()) << "the shortcut still starts it";
        EXPECT_TRUE(Fake.tasks.empty());
        ASSERT_EQ(Boxes.size(), 1u);
        EXPECT_EQ(Boxes[0].find(c.cause), 0u) << testsupport::Narrow(Boxes[0].c_str());
        EXPECT_NE(Boxes[0].find(L"Nothing was changed."), std::wstring::npos);
        EXPECT_NE(Boxes[0].find(L"Task: " + name_), std::wstring::npos);
    }
}

TEST_F(LogonTaskCase, AStepThatFailsHalfWayIsUndone)
{
    // The task cannot go: the shortcut made for it goes again.
    Fake.tasks[name_] = exe_;
    Fake.removeFails = E_ACCESSDENIED;
    Apply(kShortcut);
    EXPECT_EQ(Fake.calls, Calls({L"read", L"remove"}));
    EXPECT_FALSE(ShortcutThere());
    EXPECT_EQ(Fake.tasks.count(name_), 1u);
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].find(L"Windows refused Tessivo access"), 0u);

    // The shortcut cannot go (read-only): the task just made goes again.
    Fake = FakeScheduler();
    Boxes.clear();
    MakeShortcut();
    SetFileAttributesW(shortcut_.c_str(), FILE_ATTRIBUTE_READONLY);
    Apply(kTask);
    EXPECT_EQ(Fake.calls, Calls({L"read", L"register", L"remove"}));
    EXPECT_TRUE(Fake.tasks.empty());
    EXPECT_TRUE(ShortcutThere());
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].find(L"Can't remove the shortcut"), 0u);
}

TEST_F(LogonTaskCase, AnotherCopysTaskOfTheNameIsLeftAlone)
{
    const std::wstring other = L"D:\\Portable\\Tessivo\\tessivo.exe";
    Fake.tasks[name_] = other;
    MakeShortcut();
    EXPECT_EQ(ReadStartAtLogon().task, LogonTask::Elsewhere);
    Apply(kTask);
    EXPECT_EQ(Fake.calls, Calls({L"read"}));
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].find(L"The Task Scheduler already has a task of this name, and it starts another copy"), 0u);
    EXPECT_NE(Boxes[0].find(L"Starts: " + other), std::wstring::npos);
    EXPECT_TRUE(ShortcutThere());
    // Unticking the shortcut leaves that task too.
    Apply(kOff);
    EXPECT_EQ(Fake.calls, Calls({L"read"}));
    EXPECT_FALSE(ShortcutThere());
    EXPECT_EQ(Fake.tasks[name_], other);
}

TEST_F(LogonTaskCase, ACopyNotElevatedOffersToRestartAsAdministrator)
{
    Fake.elevated = false;
    MakeShortcut();
    Answer = IDNO;
    Apply(kTask);
    EXPECT_EQ(Fake.calls, Calls({L"read"}));
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].find(L"Only Tessivo running as administrator"), 0u);

    Answer = IDYES;
    Apply(kTask);
    EXPECT_EQ(Fake.calls, (std::vector<std::wstring>{L"read " + name_, L"runas at-logon task"}));
    EXPECT_TRUE(ShortcutThere()) << "the copy started as administrator carries it out";

    // The prompt refused: said, and nothing changed.
    Fake.elevatedStarts = false;
    Boxes.clear();
    Apply(kTask);
    ASSERT_EQ(Boxes.size(), 2u);
    EXPECT_EQ(Boxes[1].find(L"Tessivo was not restarted as administrator"), 0u);

    // That copy, not elevated after all, asks no more.
    Boxes.clear();
    Apply(kTask, false);
    EXPECT_EQ(Fake.calls, Calls({L"read"}));
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].find(L"Windows refused Tessivo access"), 0u);
    // The shortcut alone needs no administrator.
    Apply(kOff);
    EXPECT_EQ(Fake.calls, Calls({L"read"}));
    EXPECT_FALSE(ShortcutThere());
}

TEST_F(LogonTaskCase, TheUninstallerRemovesOnlyATaskThatStartsThisCopy)
{
    const struct {
        const wchar_t* program;  // null: no task
        bool elevated;
        HRESULT removeFails;
        int exitCode;
        std::vector<std::wstring> calls;
    } cases[] = {
        {nullptr, true, S_OK, 0, {L"read"}},
        {L"", true, S_OK, 0, {L"read", L"remove"}},
        {L"D:\\other\\tessivo.exe", true, S_OK, 0, {L"read"}},
        {L"(own)", true, S_OK, 0, {L"read", L"remove"}},
        {L"(own)", true, E_ACCESSDENIED, 1, {L"read", L"remove"}},
        // Not elevated: again as administrator, whose exit code counts.
        {L"(own)", false, E_ACCESSDENIED, 7, {L"read", L"remove", L"runas"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.program ? testsupport::Narrow(c.program) : "no task"));
        Fake = FakeScheduler();
        Fake.elevated = c.elevated;
        Fake.removeFails = c.removeFails;
        Fake.elevatedExitCode = 7;
        if (c.program != nullptr)
            Fake.tasks[name_] = std::wstring(c.program) == L"(own)" ? exe_ : c.program;
        EXPECT_EQ(RemoveOwnLogonTask(), c.exitCode);
        std::vector<std::wstring> expected;
        for (const auto& verb : c.calls)
            expected.push_back(verb == L"runas" ? L"runas remove-startup" : verb + L" " + name_);
        EXPECT_EQ(Fake.calls, expected);
    }
}

TEST_F(LogonTaskCase, SettingsShowsWhatStartsThisCopy)
{
    HWND hDlg = CreateDialogParamW(hInstance, MAKEINTRESOURCEW(IDD_SETTINGS), nullptr, SettingsDlgProc, 0);
    ASSERT_NE(hDlg, nullptr);
    const struct {
        const wchar_t* program;  // null: no task
        bool shortcut;
        bool start, admin;
        const wchar_t* adminText;
    } cases[] = {
        {nullptr, false, false, false, L"as ad&ministrator"},
        {nullptr, true, true, false, L"as ad&ministrator"},
        {L"(own)", false, true, true, L"as ad&ministrator"},
        {L"D:\\other\\tessivo.exe", false, false, false, L"as ad&ministrator (another copy's task)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.program ? testsupport::Narrow(c.program) : "no task") << c.shortcut);
        Fake.tasks.clear();
        if (c.program != nullptr)
            Fake.tasks[name_] = std::wstring(c.program) == L"(own)" ? exe_ : c.program;
        DeleteFileW(shortcut_.c_str());
        if (c.shortcut)
            MakeShortcut();
        ShowWindow(hDlg, SW_SHOW);
        EXPECT_EQ(IsDlgButtonChecked(hDlg, IDC_START_WITH_WINDOWS), c.start ? BST_CHECKED : BST_UNCHECKED);
        EXPECT_EQ(IsDlgButtonChecked(hDlg, IDC_START_AS_ADMIN), c.admin ? BST_CHECKED : BST_UNCHECKED);
        EXPECT_EQ(IsWindowEnabled(GetDlgItem(hDlg, IDC_START_AS_ADMIN)) != FALSE, c.start)
            << "it belongs to Start with Windows";
        wchar_t text[100] = L"";
        GetDlgItemTextW(hDlg, IDC_START_AS_ADMIN, text, 100);
        EXPECT_STREQ(text, c.adminText);
        ShowWindow(hDlg, SW_HIDE);
    }
    // Ticking Start with Windows offers the box at once.
    ShowWindow(hDlg, SW_SHOW);
    SendDlgItemMessageW(hDlg, IDC_START_WITH_WINDOWS, BM_CLICK, 0, 0);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(hDlg, IDC_START_AS_ADMIN)));
    DestroyWindow(hDlg);

    // Before Vista there is no such scheduler: the box is not there at all.
    for (const Generation generation : {kGenerationOther, kGenerationXp, kGenerationVista}) {
        WindowsGeneration = generation;
        hDlg = CreateDialogParamW(hInstance, MAKEINTRESOURCEW(IDD_SETTINGS), nullptr, SettingsDlgProc, 0);
        ShowWindow(hDlg, SW_SHOW);
        EXPECT_EQ(IsWindowVisible(GetDlgItem(hDlg, IDC_START_AS_ADMIN)) != FALSE, generation == kGenerationVista)
            << generation;
        DestroyWindow(hDlg);
    }
}

}  // namespace
