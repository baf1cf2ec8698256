#include "tessivo_process.h"

#include <cstdio>

#include "tessivo_ids.h"
#include "win_test_support.h"

namespace e2e {

namespace {

const wchar_t kAppDefaults[] = L"Software\\Wine\\AppDefaults\\tessivo.exe";

struct EnumQuery {
    DWORD pid;
    const wchar_t* cls;
    const wchar_t* title;
    std::vector<HWND>* out;
};

BOOL CALLBACK CollectWindow(HWND hwnd, LPARAM lParam)
{
    auto* q = reinterpret_cast<EnumQuery*>(lParam);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    if (pid != q->pid)
        return TRUE;
    wchar_t cls[64] = L"";
    GetClassNameW(hwnd, cls, 64);
    if (q->cls && lstrcmpW(cls, q->cls) != 0)
        return TRUE;
    if (q->title && WindowText(hwnd) != q->title)
        return TRUE;
    q->out->push_back(hwnd);
    return TRUE;
}

BOOL CALLBACK CollectStaticText(HWND hwnd, LPARAM lParam)
{
    wchar_t cls[32] = L"";
    GetClassNameW(hwnd, cls, 32);
    if (lstrcmpiW(cls, L"Static") == 0) {
        std::wstring text = WindowText(hwnd);
        if (!text.empty()) {
            auto* out = reinterpret_cast<std::wstring*>(lParam);
            if (!out->empty())
                *out += L"\n";
            *out += text;
        }
    }
    return TRUE;
}

}  // namespace

std::wstring BesideDriver(const wchar_t* name)
{
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring dir(path);
    dir.resize(dir.find_last_of(L'\\') + 1);
    return dir + name;
}

void SetReportedVersion(const wchar_t* value)
{
    if (value == nullptr)
        testsupport::DeleteKeyTree(kAppDefaults);
    else
        testsupport::SetString(kAppDefaults, L"Version", value);
}

std::vector<HWND> WindowsOf(DWORD pid, const wchar_t* cls, const wchar_t* title)
{
    std::vector<HWND> out;
    EnumQuery q{pid, cls, title, &out};
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&q));
    return out;
}

std::wstring WindowText(HWND hwnd)
{
    // As long as the longest message the program writes (the clash warning).
    constexpr int kTextChars = 2048;
    wchar_t text[kTextChars] = L"";
    GetWindowTextW(hwnd, text, kTextChars);
    return text;
}

std::wstring MessageBoxText(HWND box)
{
    std::wstring text;
    EnumChildWindows(box, CollectStaticText, reinterpret_cast<LPARAM>(&text));
    return text;
}

bool IsShown(HWND hwnd)
{
    return hwnd != nullptr && IsWindowVisible(hwnd);
}

bool CreateProcessWithRetry(std::wstring commandLine, const std::wstring& cwd, STARTUPINFOW& si, bool inheritHandles,
                       PROCESS_INFORMATION* pi)
{
    auto create = [&] {
        return CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, inheritHandles, 0, nullptr, cwd.c_str(), &si,
                              pi);
    };
    if (create())
        return true;
    // Under Wine on a loaded machine CreateProcess now and then fails once
    // (seen in one of a soak's two hundred starts); what fails for a reason
    // of the program's own, a missing import or a bad file, fails the second
    // time too.
    const DWORD error = GetLastError();
    std::fprintf(stderr, "CreateProcess failed with error %lu; trying once more\n", error);
    Sleep(200);
    return create() != FALSE;
}

TessivoProcess::~TessivoProcess()
{
    Stop();
}

bool TessivoProcess::Start(const std::string& args, const std::wstring& cwd, const wchar_t* exe)
{
    const std::wstring file(exe);
    const bool absolute = file.find(L':') != std::wstring::npos;
    std::wstring commandLine = L"\"" + (absolute ? file : BesideDriver(exe)) + L"\"";
    if (!args.empty()) {
        // As CreateProcessA would take the ANSI text: through the ANSI code page.
        const int n = MultiByteToWideChar(CP_ACP, 0, args.data(), static_cast<int>(args.size()), nullptr, 0);
        std::wstring wide(static_cast<size_t>(n), L'\0');
        MultiByteToWideChar(CP_ACP, 0, args.data(), static_cast<int>(args.size()), &wide[0], n);
        commandLine += L" " + wide;
    }
    STARTUPINFOW si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    if (!CreateProcessWithRetry(commandLine, cwd, si, false, &pi))
        return false;
    CloseHandle(pi.hThread);
    process_ = pi.hProcess;
    pid_ = pi.dwProcessId;
    return true;
}

bool TessivoProcess::Adopt(DWORD pid)
{
    Stop();
    process_ = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION | PROCESS_TERMINATE, FALSE, pid);
    pid_ = process_ != nullptr ? pid : 0;
    return process_ != nullptr;
}

bool TessivoProcess::WaitReady(DWORD ms) const
{
    // Ready means start-up has reached the message loop (or a message box's
    // modal loop). A posted message is handled only there, so: flip a check
    // box of the hidden Settings dialog, post WM_SHOWWINDOW, which refills the
    // controls from the settings, and wait until the box is back.
    HWND settings = nullptr;
    if (!testsupport::WaitFor([&] { return ((settings = SettingsWindow()) && MainWindow()) || Exited(0); }, ms))
        return false;
    if (Exited(0))
        return true;
    // Not SMTO_ABORTIFHUNG: a program still starting does not pump yet, and
    // on a loaded machine it may not for more than the five seconds after
    // which the system calls its thread hung.
    HWND box = GetDlgItem(settings, ids::kModAlt);
    DWORD_PTR original = 0;
    if (!SendMessageTimeoutW(box, BM_GETCHECK, 0, 0, SMTO_NORMAL, ms, &original))
        return false;
    SendMessageTimeoutW(box, BM_SETCHECK, original == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED, 0, SMTO_NORMAL, ms,
                        nullptr);
    PostMessageW(settings, WM_SHOWWINDOW, FALSE, 0);
    return testsupport::WaitFor(
        [&] {
            DWORD_PTR now = 0;
            return (SendMessageTimeoutW(box, BM_GETCHECK, 0, 0, SMTO_NORMAL, 1000, &now) && now == original) ||
                   Exited(0);
        },
        ms);
}

bool TessivoProcess::Exited(DWORD ms, DWORD* exitCode) const
{
    if (process_ == nullptr)
        return true;
    if (!testsupport::WaitFor([this] { return WaitForSingleObject(process_, 0) == WAIT_OBJECT_0; }, ms))
        return false;
    if (exitCode)
        GetExitCodeProcess(process_, exitCode);
    return true;
}

bool TessivoProcess::Barrier(DWORD ms) const
{
    HWND box = GetDlgItem(SettingsWindow(), ids::kModAlt);
    DWORD_PTR original = 0;
    if (box == nullptr || !SendMessageTimeoutW(box, BM_GETCHECK, 0, 0, SMTO_NORMAL, ms, &original))
        return false;
    // Set by a posted message, not a refill: a Settings dialog the test has
    // changed keeps its changes.
    const WPARAM flipped = original == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
    PostMessageW(box, BM_SETCHECK, flipped, 0);
    const bool handled = testsupport::WaitFor(
        [&] {
            DWORD_PTR now = 0;
            return SendMessageTimeoutW(box, BM_GETCHECK, 0, 0, SMTO_NORMAL, 1000, &now) && now == flipped;
        },
        ms);
    SendMessageTimeoutW(box, BM_SETCHECK, original, 0, SMTO_NORMAL, ms, nullptr);
    // Wine answers the program's move of a driver's window at once and
    // delivers it when the driver looks at its messages.
    testsupport::PumpFor(0);
    return handled;
}

HWND TessivoProcess::MainWindow() const
{
    auto found = WindowsOf(pid_, L"#32770", L"About Tessivo");
    return found.empty() ? nullptr : found.front();
}

HWND TessivoProcess::SettingsWindow() const
{
    // By a control of its own, as its caption is in the language the
    // program speaks.
    for (HWND hwnd : WindowsOf(pid_, L"#32770", nullptr))
        if (GetDlgItem(hwnd, ids::kLayoutDefault) != nullptr)
            return hwnd;
    return nullptr;
}

std::vector<HWND> TessivoProcess::MessageBoxes(const wchar_t* title) const
{
    std::vector<HWND> boxes;
    for (HWND hwnd : WindowsOf(pid_, L"#32770", title))
        if (IsWindowVisible(hwnd))
            boxes.push_back(hwnd);
    return boxes;
}

HWND TessivoProcess::WaitMessageBox(const wchar_t* title, DWORD ms) const
{
    HWND box = nullptr;
    testsupport::WaitFor(
        [&] {
            auto boxes = MessageBoxes(title);
            box = boxes.empty() ? nullptr : boxes.front();
            return box != nullptr;
        },
        ms);
    return box;
}

void TessivoProcess::Stop()
{
    if (process_ == nullptr)
        return;
    if (!Exited(0)) {
        // A message box left open would keep the quit waiting; close them first.
        for (HWND box : WindowsOf(pid_, L"#32770", nullptr))
            if (box != MainWindow() && box != SettingsWindow() && IsWindowVisible(box))
                Dismiss(box);
        const UINT close = RegisterWindowMessageW(L"Tessivo.Close");
        if (HWND main = MainWindow())
            PostMessageW(main, close, 0, 0);
        if (!Exited(kPatienceMs)) {
            TerminateProcess(process_, 1);
            Exited(kPatienceMs);
        }
    }
    CloseHandle(process_);
    process_ = nullptr;
}

std::wstring OpenedUrlsFile()
{
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    return std::wstring(temp) + L"tessivo-opened-urls.txt";
}

void RegisterUrlRecorder()
{
    const std::wstring command = L"\"" + BesideDriver(L"tessivo_driver.exe") + L"\" --record-url \"%1\"";
    for (const wchar_t* scheme : {L"http", L"https"}) {
        const std::wstring shell = std::wstring(scheme) + L"\\shell\\open";
        RegDeleteTreeW(HKEY_CLASSES_ROOT, (shell + L"\\ddeexec").c_str());
        HKEY key = nullptr;
        if (RegCreateKeyExW(HKEY_CLASSES_ROOT, (shell + L"\\command").c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                            nullptr, &key, nullptr) == ERROR_SUCCESS) {
            RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()),
                           static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t)));
            RegCloseKey(key);
        }
    }
}

void Dismiss(HWND box)
{
    PostMessageW(box, WM_COMMAND, IDOK, 0);
}

}  // namespace e2e
