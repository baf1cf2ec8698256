// The per-user installer and its uninstaller, run silently as a user's
// script or Settings -> Apps would run them, and the installed program
// started the way its shortcuts start it. An installer's exit code proves
// nothing (a wrong stub installs nothing and still exits 0), so every test
// looks at the files, shortcuts and registry.
#include "e2e_fixture.h"
#include "settings_records.h"

#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <cstring>

namespace e2e {
namespace {

using testsupport::FileExists;
using testsupport::KeyExists;
using testsupport::GetString;
using testsupport::WaitFor;

const wchar_t kUninstallKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tessivo";

std::wstring KnownFolder(int csidl)
{
    wchar_t path[MAX_PATH] = L"";
    SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path);
    return path;
}

std::wstring DefaultInstallFolder()
{
    return KnownFolder(CSIDL_LOCAL_APPDATA) + L"\\Programs\\Tessivo";
}
std::wstring StartMenuShortcut()
{
    return KnownFolder(CSIDL_PROGRAMS) + L"\\Tessivo.lnk";
}

DWORD DwordValue(const wchar_t* path, const wchar_t* name)
{
    DWORD type = 0;
    std::vector<BYTE> data;
    if (!testsupport::GetRaw(path, name, &type, &data) || type != REG_DWORD || data.size() != 4)
        return 0xFFFFFFFF;
    return *reinterpret_cast<const DWORD*>(data.data());
}

// Runs a program with arguments and waits for it to end.
bool RunAndWait(const std::wstring& exe, const std::wstring& args, DWORD* exitCode = nullptr)
{
    std::wstring commandLine = L"\"" + exe + L"\" " + args;
    STARTUPINFOW si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    if (!CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        return false;
    const bool ended = WaitForSingleObject(pi.hProcess, 4 * kPatienceMs) == WAIT_OBJECT_0;
    if (exitCode != nullptr)
        GetExitCodeProcess(pi.hProcess, exitCode);
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
    return ended;
}

// The names in a folder, for a failure's message.
std::string Listing(const std::wstring& folder)
{
    std::string names;
    WIN32_FIND_DATAW found;
    HANDLE find = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (find == INVALID_HANDLE_VALUE)
        return " (nothing listed)";
    do
        names += " " + testsupport::Narrow(found.cFileName);
    while (FindNextFileW(find, &found));
    FindClose(find);
    return names;
}

std::wstring Lower(std::wstring s)
{
    CharLowerBuffW(&s[0], static_cast<DWORD>(s.size()));
    return s;
}

// The copy of Tessivo that is running, started by whomever, or null.
HWND RunningCopy()
{
    return FindWindowW(L"#32770", L"About Tessivo");
}

class Installer : public E2E {
protected:
    void SetUp() override
    {
        E2E::SetUp();
        CoInitialize(nullptr);
        setup_ = BesideDriver(L"tessivo-" TESSIVO_VERSION_W L"-win64-setup.exe");
        ASSERT_TRUE(FileExists(setup_)) << testsupport::Narrow(setup_);
    }
    void TearDown() override
    {
        // Whatever a test left running or installed goes, the settings too.
        installed_.Stop();
        if (RunningCopy() != nullptr)
            RunAndWait(BesideDriver(L"tessivo.exe"), L"x");
        for (const std::wstring& folder : folders_) {
            if (FileExists(folder + L"\\uninstall.exe"))
                Uninstall(folder, L"/REMOVESETTINGS");
        }
        DeleteFileW(StartMenuShortcut().c_str());
        DeleteFileW(StartupShortcut().c_str());
        testsupport::DeleteKeyTree(kUninstallKey);
        CoUninitialize();
        E2E::TearDown();
    }

    // Installs silently; folder empty for the default one.
    void Install(const std::wstring& options, const std::wstring& folder = L"")
    {
        const std::wstring target = folder.empty() ? DefaultInstallFolder() : folder;
        folders_.push_back(target);
        std::wstring args = L"/S " + options;
        if (!folder.empty())
            args += L" /D=" + folder;  // last, unquoted, as the installer wants it
        ASSERT_TRUE(RunAndWait(setup_, args));
        ASSERT_TRUE(FileExists(target + L"\\tessivo.exe")) << "nothing was installed";
    }

    // The silent uninstaller hands its work to a copy of itself in a temporary
    // folder and returns at once; done means that copy has ended (Un.exe, or
    // Au_.exe from an older NSIS) and the registration is gone.
    bool Uninstall(const std::wstring& folder, const wchar_t* options = L"")
    {
        if (!RunAndWait(folder + L"\\uninstall.exe", std::wstring(L"/S ") + options))
            return false;
        return WaitFor(
            [&] { return !KeyExists(kUninstallKey) && !ProcessRunning(L"Un.exe") && !ProcessRunning(L"Au_.exe"); },
            4 * kPatienceMs);
    }

    // Starts the installer as a user does, its wizard shown.
    bool StartWizard(PROCESS_INFORMATION* pi)
    {
        std::wstring commandLine = L"\"" + setup_ + L"\"";
        STARTUPINFOW si = {};
        si.cb = sizeof si;
        return CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, pi) != FALSE;
    }
    // Starts the installed program from the Start-menu shortcut's target in
    // its working directory.
    void StartFromShortcut()
    {
        const Shortcut link = ReadShortcut(StartMenuShortcut());
        ASSERT_TRUE(link.loaded);
        ASSERT_TRUE(installed_.Start("", link.directory, link.target.c_str()));
        ASSERT_TRUE(installed_.WaitReady());
    }

    std::wstring setup_;
    std::vector<std::wstring> folders_;
    TessivoProcess installed_;
};

TEST_F(Installer, InstallsForTheUserWithAndWithoutTheStartUpOption)
{
    for (bool startup : {false, true}) {
        SCOPED_TRACE(startup ? "with /STARTUP" : "without");
        Install(startup ? L"/STARTUP" : L"");
        const std::wstring folder = DefaultInstallFolder();
        for (const wchar_t* file : {L"tessivo.exe", L"README.txt", L"uninstall.exe"})
            EXPECT_TRUE(FileExists(folder + L"\\" + file)) << testsupport::Narrow(file);

        const Shortcut menu = ReadShortcut(StartMenuShortcut());
        ASSERT_TRUE(menu.loaded);
        EXPECT_EQ(Lower(menu.target), Lower(folder + L"\\tessivo.exe"));
        EXPECT_EQ(Lower(menu.directory), Lower(folder));
        const Shortcut start = ReadShortcut(StartupShortcut());
        EXPECT_EQ(start.loaded, startup);
        if (startup) {
            EXPECT_EQ(Lower(start.target), Lower(folder + L"\\tessivo.exe"));
            EXPECT_EQ(Lower(start.directory), Lower(folder));
            EXPECT_EQ(start.arguments, L"logon");
            // Started as Windows starts it at logon, it shows no balloon.
            TessivoProcess atLogon;
            ASSERT_TRUE(atLogon.Start(testsupport::Narrow(start.arguments), start.directory, start.target.c_str()));
            ASSERT_TRUE(atLogon.WaitReady());
            EXPECT_EQ(BalloonAskedForBefore(), L"");
            atLogon.Stop();
        }
        EXPECT_EQ(menu.arguments, L"");

        EXPECT_EQ(GetString(kUninstallKey, L"DisplayName"), L"Tessivo");
        EXPECT_EQ(GetString(kUninstallKey, L"DisplayVersion"), L"" TESSIVO_WINGET_VERSION_W);
        EXPECT_EQ(GetString(kUninstallKey, L"Publisher"), L"Orvandel");
        EXPECT_EQ(Lower(GetString(kUninstallKey, L"DisplayIcon")), Lower(folder + L"\\tessivo.exe,0"));
        EXPECT_EQ(Lower(GetString(kUninstallKey, L"UninstallString")), Lower(L"\"" + folder + L"\\uninstall.exe\""));
        EXPECT_EQ(Lower(GetString(kUninstallKey, L"QuietUninstallString")),
                  Lower(L"\"" + folder + L"\\uninstall.exe\" /S"));
        const DWORD size = DwordValue(kUninstallKey, L"EstimatedSize");
        EXPECT_GT(size, 500u);
        EXPECT_LT(size, 5000u);

        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(GetString(kSettingsKey, kSettingNames[i]), kDefaultSettingTexts[i])
                << testsupport::Narrow(kSettingNames[i]);
        EXPECT_EQ(GetString(kSettingsKey, L"ExtraMoves"), L"1");
        EXPECT_TRUE(testsupport::ValueExists(kSettingsKey, L"ExcludedPrograms"));
        EXPECT_EQ(GetString(kSettingsKey, L"ExcludedPrograms"), L"");

        // Started as its shortcut starts it, the program reads the registry.
        testsupport::SetString(kSettingsKey, L"Modifiers", L"3");
        StartFromShortcut();
        EXPECT_EQ(Held(GridKeys(MOD_CONTROL | MOD_ALT, 0)), AllHeld(10));
        EXPECT_EQ(Held(GridKeys(kCtrlWin, 0)), NoneHeld(10));

        // Uninstalled with the program running: it is closed, and everything
        // the installer made is gone but the settings.
        ASSERT_TRUE(Uninstall(folder));
        EXPECT_TRUE(installed_.Exited(kPatienceMs));
        EXPECT_FALSE(FileExists(folder)) << "the folder itself, holding:" << Listing(folder);
        EXPECT_FALSE(FileExists(StartMenuShortcut()));
        EXPECT_FALSE(FileExists(StartupShortcut()));
        EXPECT_FALSE(KeyExists(kUninstallKey));
        EXPECT_EQ(GetString(kSettingsKey, L"Modifiers"), L"3") << "kept unless asked";
        installed_.Stop();
        testsupport::DeleteKeyTree(kSettingsKey);  // the next round installs afresh
    }
    // Asked, the uninstaller removes the settings too.
    Install(L"");
    ASSERT_TRUE(Uninstall(DefaultInstallFolder(), L"/REMOVESETTINGS"));
    EXPECT_FALSE(KeyExists(kSettingsKey));
    EXPECT_FALSE(KeyExists(L"Software\\Orvandel")) << "nothing left behind";
}

TEST_F(Installer, AnUpgradeReplacesARunningCopyAndKeepsTheSettings)
{
    Install(L"");
    testsupport::SetString(kSettingsKey, L"Modifiers", L"9");  // Alt+Windows
    // As a key an earlier version made: without the setting that came later.
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_SET_VALUE, &key), ERROR_SUCCESS);
    RegDeleteValueW(key, L"ExtraMoves");
    RegDeleteValueW(key, L"ExcludedPrograms");
    RegCloseKey(key);
    StartFromShortcut();
    Install(L"");
    EXPECT_EQ(GetString(kSettingsKey, L"ExtraMoves"), L"1") << "added where missing";
    EXPECT_TRUE(testsupport::ValueExists(kSettingsKey, L"ExcludedPrograms")) << "added where missing";
    // The old copy was closed and a new one started from the installed file.
    EXPECT_TRUE(installed_.Exited(kPatienceMs));
    ASSERT_TRUE(WaitFor([] { return RunningCopy() != nullptr; }));
    DWORD pid = 0;
    GetWindowThreadProcessId(RunningCopy(), &pid);
    TessivoProcess restarted;
    ASSERT_TRUE(restarted.Adopt(pid));
    // Only a copy that has finished starting may be probed for its keys.
    ASSERT_TRUE(restarted.WaitReady());
    EXPECT_EQ(Held(GridKeys(MOD_ALT | MOD_WIN, 0)), AllHeld(10));
    EXPECT_EQ(GetString(kSettingsKey, L"Modifiers"), L"9");
    EXPECT_TRUE(restarted.MessageBoxes(L"Tessivo").empty());
    restarted.Stop();
}

TEST_F(Installer, AnIniInTheInstallFolderBecomesTheSettingsKey)
{
    const std::wstring folder = DefaultInstallFolder();
    SHCreateDirectoryExW(nullptr, folder.c_str(), nullptr);
    testsupport::WriteFileBytes(folder + L"\\Tessivo.ini", "[Tessivo]\r\nKeyboardLayout=1\r\nModifiers=3\r\n");
    Install(L"");
    EXPECT_EQ(GetString(kSettingsKey, L"KeyboardLayout"), L"1");
    EXPECT_EQ(GetString(kSettingsKey, L"Modifiers"), L"3");
    EXPECT_EQ(GetString(kSettingsKey, L"EmulateQuickLink"), L"True") << "missing INI keys take the defaults";
}

// The installer reads a Tessivo.ini by the program's own rules, so that
// nothing the program would refuse reaches the registry as it stands.
TEST_F(Installer, AnIniIsCheckedByTheProgramsRulesOnTheWayIn)
{
    std::string names1000;  // exactly as long as the list may be
    while (names1000.size() < 1000)
        names1000 += "abcdefghi;";
    const std::wstring wideNames1000(names1000.begin(), names1000.end());
    const struct {
        std::string ini;
        std::wstring texts[8];  // KeyboardLayout Modifiers EmulateSnap EmulateQuickLink ColorScheme ExtraMoves
                                // ExcludedPrograms Language
    } cases[] = {
        // Each install checks a value of every setting; the store's own
        // tests hold the longer table.
        {"Modifiers=\r\nKeyboardLayout=12abc\r\nColorScheme=3\r\nEmulateSnap=true\r\nExtraMoves=7\r\n"
         "ExcludedPrograms=mstsc.exe; vmconnect.exe\r\nLanguage=de-de\r\n",
         {L"12", L"10", L"False", L"True", L"0", L"1", L"mstsc.exe; vmconnect.exe", L"de-DE"}},
        {"Modifiers=4\r\nKeyboardLayout=99999999999\r\nColorScheme=-1\r\nEmulateQuickLink=False\r\nExtraMoves=0\r\n"
         "ExcludedPrograms=" + names1000 + "\r\nLanguage=de-AT\r\n",
         {L"2147483647", L"10", L"False", L"False", L"0", L"0", wideNames1000, L""}},
        {"Modifiers= +9\r\nKeyboardLayout=-99999999999\r\nColorScheme=1x\r\nEmulateSnap=True\r\n"
         "EmulateQuickLink=TRUE\r\nExcludedPrograms=" + names1000 + "x\r\n",
         {L"-2147483648", L"9", L"True", L"False", L"1", L"1", L"", L""}},  // one character too long
        {"Modifiers=" + std::string(254, '0') + "79\r\nKeyboardLayout=0010\r\nColorScheme=2\r\nExtraMoves=-1\r\n"
         "ExcludedPrograms=" + std::string(3000, 'x') + "\r\nLanguage=JA-JP\r\n",
         {L"10", L"3", L"False", L"True", L"2", L"1", L"", L"ja-JP"}},  // 7 without its Shift
    };
    const wchar_t* names[8] = {L"KeyboardLayout", L"Modifiers", L"EmulateSnap", L"EmulateQuickLink",
                               L"ColorScheme", L"ExtraMoves", L"ExcludedPrograms", L"Language"};
    const std::wstring folder = DefaultInstallFolder();
    SHCreateDirectoryExW(nullptr, folder.c_str(), nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ini.size() > 80 ? c.ini.substr(0, 80) : c.ini);
        testsupport::DeleteKeyTree(kSettingsKey);
        testsupport::WriteFileBytes(folder + L"\\Tessivo.ini", "[Tessivo]\r\n" + c.ini);
        Install(L"");
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(GetString(kSettingsKey, names[i]), c.texts[i]) << testsupport::Narrow(names[i]);
    }
}

TEST_F(Installer, ExistingSettingsAreNeverOverwrittenWhateverTheyHold)
{
    testsupport::CreateKey(kSettingsKey);
    testsupport::SetString(kSettingsKey, L"Modifiers", L"junk \x00e7 value");
    const DWORD odd = 77;
    testsupport::SetRaw(kSettingsKey, L"ColorScheme", REG_DWORD, &odd, sizeof odd);
    testsupport::SetString(kSettingsKey, L"ExtraMoves", L"0");
    testsupport::SetString(kSettingsKey, L"ExcludedPrograms", L";;mstsc.exe");
    Install(L"");
    EXPECT_EQ(GetString(kSettingsKey, L"ExtraMoves"), L"0") << "an existing value is never changed";
    EXPECT_EQ(GetString(kSettingsKey, L"ExcludedPrograms"), L";;mstsc.exe");
    EXPECT_EQ(GetString(kSettingsKey, L"Modifiers"), L"junk \x00e7 value");
    EXPECT_EQ(DwordValue(kSettingsKey, L"ColorScheme"), 77u);
    EXPECT_FALSE(testsupport::ValueExists(kSettingsKey, L"KeyboardLayout")) << "an existing key is left as it is";
}

TEST_F(Installer, AFolderWithSpacesAndAccentsAndFilesDeletedByHand)
{
    const std::wstring folder = dir_.path() + L"\\T\x00ebst Folder \x00e5\\Tessivo";
    Install(L"/STARTUP", folder);
    const Shortcut menu = ReadShortcut(StartMenuShortcut());
    EXPECT_EQ(Lower(menu.target), Lower(folder + L"\\tessivo.exe"));
    StartFromShortcut();
    installed_.Stop();
    // The user deleted the program and put a file of his own in the folder.
    ASSERT_TRUE(DeleteFileW((folder + L"\\tessivo.exe").c_str()));
    testsupport::WriteFileBytes(folder + L"\\notes.txt", "mine");
    ASSERT_TRUE(Uninstall(folder));
    EXPECT_FALSE(FileExists(StartMenuShortcut()));
    EXPECT_FALSE(FileExists(StartupShortcut()));
    EXPECT_FALSE(FileExists(folder + L"\\README.txt"));
    EXPECT_EQ(testsupport::ReadFileBytes(folder + L"\\notes.txt"), "mine") << "nothing of the user's is touched";
}

// A copy installed and started as administrator at logon: the uninstaller
// removes its task with it.
TEST_F(Installer, TheUninstallerRemovesTheTaskThatStartsTheInstalledCopy)
{
    Install(L"");
    const std::wstring exe = DefaultInstallFolder() + L"\\tessivo.exe";
    ASSERT_TRUE(installed_.Start("at-logon task", DefaultInstallFolder(), exe.c_str()));
    ASSERT_TRUE(installed_.WaitReady());
    ASSERT_TRUE(WaitFor([&] { return FileExists(StoredLogonTask()); }));
    EXPECT_FALSE(FileExists(StartupShortcut()));
    ASSERT_TRUE(Uninstall(DefaultInstallFolder()));
    EXPECT_FALSE(FileExists(StoredLogonTask()));
    EXPECT_FALSE(FileExists(exe));
}

// An upgrade shows the Startup box as the Startup folder has it: a silent
// one keeps the shortcut, and /NOSTARTUP removes it.
TEST_F(Installer, AnUpgradeKeepsOrRemovesTheStartupShortcutAsAsked)
{
    Install(L"/STARTUP");
    ASSERT_TRUE(FileExists(StartupShortcut()));
    Install(L"");
    EXPECT_TRUE(FileExists(StartupShortcut())) << "a silent upgrade keeps it";
    EXPECT_EQ(ReadShortcut(StartupShortcut()).arguments, L"logon");
    Install(L"/NOSTARTUP");
    EXPECT_FALSE(FileExists(StartupShortcut())) << "unticked, the box removes it";
    Install(L"");
    EXPECT_FALSE(FileExists(StartupShortcut())) << "and an upgrade without it makes none";
}

// An upgrade, silent as winget runs it, goes to the folder the installed
// copy lives in: one copy afterwards, its shortcuts starting the new file.
// An explicit /D= still chooses the folder.
TEST_F(Installer, AnUpgradeGoesToTheInstalledCopysFolderUnlessToldOtherwise)
{
    const std::wstring folder = dir_.path() + L"\\My Tools";
    Install(L"/STARTUP", folder);
    EXPECT_EQ(Lower(GetString(kUninstallKey, L"InstallLocation")), Lower(folder));
    // The file the upgrade must bring back, so that it shows where it went.
    ASSERT_TRUE(DeleteFileW((folder + L"\\README.txt").c_str()));
    ASSERT_TRUE(RunAndWait(setup_, L"/S"));
    EXPECT_TRUE(FileExists(folder + L"\\README.txt")) << "the upgrade went elsewhere";
    EXPECT_FALSE(FileExists(DefaultInstallFolder())) << "a second copy:" << Listing(DefaultInstallFolder());
    EXPECT_EQ(Lower(GetString(kUninstallKey, L"InstallLocation")), Lower(folder));
    for (const std::wstring& path : {StartMenuShortcut(), StartupShortcut()}) {
        const Shortcut link = ReadShortcut(path);
        ASSERT_TRUE(link.loaded) << testsupport::Narrow(path);
        EXPECT_EQ(Lower(link.target), Lower(folder + L"\\tessivo.exe")) << testsupport::Narrow(path);
    }
    EXPECT_EQ(ReadShortcut(StartupShortcut()).arguments, L"logon");

    const std::wstring elsewhere = dir_.path() + L"\\Elsewhere";
    Install(L"", elsewhere);
    EXPECT_EQ(Lower(GetString(kUninstallKey, L"InstallLocation")), Lower(elsewhere)) << "/D= wins";
    EXPECT_EQ(Lower(ReadShortcut(StartMenuShortcut()).target), Lower(elsewhere + L"\\tessivo.exe"));
}

// The Apps list tells about the program, and the licence is installed
// beside it.
TEST_F(Installer, TheAppsListLinksToThePublisherAndTheLicenceIsInstalled)
{
    Install(L"");
    EXPECT_EQ(GetString(kUninstallKey, L"URLInfoAbout"), L"https://www.orvandel.example/tessivo/");
    EXPECT_EQ(GetString(kUninstallKey, L"HelpLink"), L"https://www.orvandel.example/tessivo/support/");
    const std::string licence = testsupport::ReadFileBytes(DefaultInstallFolder() + L"\\LICENSE.txt");
    EXPECT_NE(licence.find("MIT License\r\n\r\nCopyright (c) 2026 Orvandel\r\n"), std::string::npos);
    ASSERT_TRUE(Uninstall(DefaultInstallFolder()));
    EXPECT_FALSE(FileExists(DefaultInstallFolder())) << Listing(DefaultInstallFolder());
}

// An older installer over a newer copy changes nothing unless the user
// says so: silently it exits with the code the winget manifest names, and
// asked, No leaves everything as it was.
TEST_F(Installer, AnOlderInstallerRefusesToReplaceANewerCopy)
{
    Install(L"");
    const std::wstring folder = DefaultInstallFolder();
    // As a later release registers itself.
    testsupport::SetString(kUninstallKey, L"VersionOrder", L"1.10.0.9");
    testsupport::SetString(kUninstallKey, L"DisplayVersion", L"1.10.0");
    ASSERT_TRUE(DeleteFileW((folder + L"\\README.txt").c_str()));
    DWORD code = 0;
    ASSERT_TRUE(RunAndWait(setup_, L"/S", &code));
    EXPECT_EQ(code, 3u);
    EXPECT_FALSE(FileExists(folder + L"\\README.txt")) << "nothing is installed";
    EXPECT_EQ(GetString(kUninstallKey, L"DisplayVersion"), L"1.10.0");

    // Interactively it asks, naming both versions; No ends it.
    PROCESS_INFORMATION pi = {};
    ASSERT_TRUE(StartWizard(&pi));
    HWND question = nullptr;
    EXPECT_TRUE(WaitFor([&] { return (question = FindWindowW(L"#32770", L"Tessivo Setup")) != nullptr; },
                        4 * kPatienceMs));
    if (question != nullptr) {
        wchar_t text[512] = L"";
        GetDlgItemTextW(question, 0xFFFF, text, 512);
        EXPECT_NE(std::wstring(text).find(L"A newer Tessivo (1.10.0) is installed."), std::wstring::npos)
            << testsupport::Narrow(text);
        EXPECT_NE(std::wstring(text).find(L"older Tessivo"), std::wstring::npos);
        PostMessageW(question, WM_COMMAND, IDNO, 0);
    }
    EXPECT_EQ(WaitForSingleObject(pi.hProcess, 4 * kPatienceMs), static_cast<DWORD>(WAIT_OBJECT_0));
    GetExitCodeProcess(pi.hProcess, &code);
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
    EXPECT_EQ(code, 3u);
    EXPECT_FALSE(FileExists(folder + L"\\README.txt"));

    // The same or an older version installed: it goes on silently.
    testsupport::SetString(kUninstallKey, L"VersionOrder", L"0.9.0.9");
    ASSERT_TRUE(RunAndWait(setup_, L"/S", &code));
    EXPECT_EQ(code, 0u);
    EXPECT_TRUE(FileExists(folder + L"\\README.txt"));
}

// Under a German user language (its CTest entry runs the session in a
// German locale, from which Wine takes it) the wizard speaks German, its
// own texts too; a silent install is the same in every language.
class InstallerInUserLanguage : public Installer {
protected:
    // Every text of the window and its descendants, the page's included.
    static std::vector<std::wstring> TextsOf(HWND window)
    {
        std::vector<std::wstring> texts;
        texts.push_back(WindowText(window));
        EnumChildWindows(
            window,
            [](HWND child, LPARAM param) -> BOOL {
                reinterpret_cast<std::vector<std::wstring>*>(param)->push_back(WindowText(child));
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&texts));
        return texts;
    }
    static std::wstring WindowText(HWND window)
    {
        wchar_t text[1024] = L"";
        DWORD_PTR copied = 0;
        SendMessageTimeoutW(window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 5000,
                            &copied);
        return text;
    }
};

TEST_F(InstallerInUserLanguage, TheWelcomePageIsGermanAndASilentInstallTheSame)
{
    if (PRIMARYLANGID(GetUserDefaultUILanguage()) != LANG_GERMAN)
        GTEST_SKIP() << "this session's user language is not German: run it with TESSIVO_LANGUAGE=de-DE";
    PROCESS_INFORMATION pi = {};
    ASSERT_TRUE(StartWizard(&pi));
    HWND wizard = nullptr;
    std::vector<std::wstring> texts;
    const auto welcomed = [&] {
        texts = wizard != nullptr ? TextsOf(wizard) : std::vector<std::wstring>();
        for (const std::wstring& text : texts)
            if (text.rfind(L"Dieser Assistent installiert Tessivo ", 0) == 0)
                return true;
        return false;
    };
    EXPECT_TRUE(WaitFor(
        [&] { return (wizard = FindWindowW(L"#32770", L"Installation von Tessivo")) != nullptr && welcomed(); },
        4 * kPatienceMs));
    std::string shown;
    for (const std::wstring& text : texts)
        shown += "\"" + testsupport::Narrow(text) + "\" ";
    EXPECT_NE(wizard, nullptr) << "no wizard captioned in German";
    EXPECT_TRUE(welcomed()) << "the welcome page shows: " << shown;
    TerminateProcess(pi.hProcess, 1);
    WaitForSingleObject(pi.hProcess, 4 * kPatienceMs);
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);

    Install(L"/STARTUP");
    EXPECT_EQ(GetString(kUninstallKey, L"DisplayName"), L"Tessivo");
    EXPECT_TRUE(FileExists(StartupShortcut()));
}

// A Startup shortcut that starts another copy (a portable one, Scoop's) is
// that copy's: neither an upgrade without the box nor the uninstaller
// removes it.
TEST_F(Installer, AnotherCopysStartupShortcutIsLeftAlone)
{
    Install(L"");
    Shortcut other;
    other.target = dir_.path() + L"\\portable\\tessivo.exe";
    other.arguments = L"logon";
    other.directory = dir_.path() + L"\\portable";
    ASSERT_TRUE(WriteShortcut(StartupShortcut(), other));
    Install(L"/NOSTARTUP");
    EXPECT_EQ(Lower(ReadShortcut(StartupShortcut()).target), Lower(other.target)) << "the upgrade removed it";
    ASSERT_TRUE(Uninstall(DefaultInstallFolder()));
    const Shortcut kept = ReadShortcut(StartupShortcut());
    ASSERT_TRUE(kept.loaded) << "the uninstaller removed it";
    EXPECT_EQ(Lower(kept.target), Lower(other.target));
    EXPECT_EQ(kept.arguments, L"logon");
}

// What winget finds in the Apps list after a silent install is what its
// manifest says it will find.
TEST_F(Installer, TheAppsListEntryIsTheOneTheWingetManifestNames)
{
    Install(L"");
    const std::string manifest = testsupport::ReadFileBytes(BesideDriver(L"winget\\Orvandel.Tessivo" TESSIVO_PACKAGE_SUFFIX_W L".installer.yaml"));
    ASSERT_FALSE(manifest.empty());
    // The value of the first "key: value" line at or after from, quotes removed.
    const auto value = [&](const std::string& key, size_t from) {
        const size_t at = manifest.find(key + ": ", from);
        if (at == std::string::npos)
            return std::string("<missing>");
        std::string v = manifest.substr(at + key.size() + 2, manifest.find('\n', at) - at - key.size() - 2);
        if (v.size() >= 2 && v.front() == '"')
            v = v.substr(1, v.size() - 2);
        return v;
    };
    const size_t entry = manifest.find("AppsAndFeaturesEntries:");
    ASSERT_NE(entry, std::string::npos);
    const std::string productCode = value("ProductCode", entry);
    EXPECT_EQ(value("ProductCode", 0), productCode) << "the installer's and the entry's";
    const std::wstring key = std::wstring(L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\") +
                             std::wstring(productCode.begin(), productCode.end());
    ASSERT_TRUE(KeyExists(key.c_str())) << "the uninstall key is named by the product code";
    for (const char* name : {"DisplayName", "Publisher", "DisplayVersion"}) {
        const std::wstring wide(name, name + std::strlen(name));
        EXPECT_EQ(testsupport::Narrow(GetString(key.c_str(), wide.c_str())), value(name, entry)) << name;
    }
}

}  // namespace
}  // namespace e2e
