#include "app/script_command_win.h"

#include <cwchar>

#include "app/running_copies_win.h"
#include "common/globals_win.h"
#include "common/language.h"
#include "common/language_win.h"
#include "common/late_bound_win.h"
#include "common/system_calls_win.h"
#include "common/text.h"
#include "common/user_text_win.h"
#include "keys/hotkeys.h"
#include "keys/key_names_win.h"
#include "placement/placement.h"
#include "placement/placement_win.h"
#include "res/resource.h"
#include "stepaside/program_list.h"
#include "stepaside/step_aside_win.h"
#include "stepaside/window_program_win.h"

namespace {

// The copy answers at once; a copy that is hung costs no more than this.
constexpr UINT kAnswerTimeoutMs = 2000;

// The command process.

// The pipe or file a caller handed over for the answer (a script that
// reads it), or null where the answer goes to a console; codePage is the
// one it is read in, the console's, as a console program's output is read.
HANDLE AnswerFile(UINT* codePage)
{
    // Its result does not decide: where the process has a console already,
    // the console is opened all the same, and where there is none, opening
    // it fails.
    if (const auto attach = LateBound::AttachConsole())
        attach(ATTACH_PARENT_PROCESS);
    HANDLE hOut = GetStdHandle(STD_OUTPUT_HANDLE);
    const DWORD type = hOut != nullptr && hOut != INVALID_HANDLE_VALUE ? GetFileType(hOut) : FILE_TYPE_UNKNOWN;
    *codePage = GetConsoleOutputCP() != 0 ? GetConsoleOutputCP() : CP_UTF8;
    return type == FILE_TYPE_DISK || type == FILE_TYPE_PIPE ? hOut : nullptr;
}

// A script reads a pipe or file in the console's code page. Where that
// cannot hold the language chosen (Japanese read as German DOS text, a
// German "ü" as Japanese), the answers are English, which every code page
// holds, rather than question marks; the console itself takes any text.
void KeepAnswersReadable()
{
    UINT codePage = CP_UTF8;
    if (UserLanguage() == kEnglish || AnswerFile(&codePage) == nullptr || codePage == CP_UTF8)
        return;
    // Each answer's words there and back: a code page without a letter
    // gives another one for it ("ü" as "u" in Japanese's, under Wine even
    // when asked for no such fit) or a question mark.
    for (UINT id = IDS_CMD_USAGE; id <= IDS_CMD_NOW_RESUMED; ++id) {
        const UserText text(id);
        char bytes[4 * kUserTextChars];
        const int n = WideCharToMultiByte(codePage, 0, text, -1, bytes, sizeof bytes, nullptr, nullptr);
        wchar_t back[kUserTextChars];
        if (n <= 0 || MultiByteToWideChar(codePage, 0, bytes, n, back, kUserTextChars) <= 0 ||
            std::wcscmp(back, text) != 0) {
            ChooseUserLanguage(kLanguages[kEnglish].tag);
            return;
        }
    }
}

// The one line of the answer: to the pipe or file a caller handed over for
// it, else to the console the command was started from, where there is one.
void PrintLine(const wchar_t* line)
{
    UINT codePage = CP_UTF8;
    HANDLE hOut = AnswerFile(&codePage);
    const DWORD cch = static_cast<DWORD>(wcslen(line));
    if (hOut != nullptr) {
        char bytes[4 * kUserTextChars];
        const int n = WideCharToMultiByte(codePage, 0, line, static_cast<int>(cch), bytes, sizeof bytes - 2,
                                          nullptr, nullptr);
        if (n <= 0)
            return;
        bytes[n] = '\r';
        bytes[n + 1] = '\n';
        DWORD written = 0;
        WriteFile(hOut, bytes, static_cast<DWORD>(n + 2), &written, nullptr);
        return;
    }
    HANDLE hConsole = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_EXISTING, 0, nullptr);
    if (hConsole == INVALID_HANDLE_VALUE)
        return;
    const OwnedHandle console(hConsole);
    DWORD written = 0;
    WriteConsoleW(console.get(), line, cch, &written, nullptr);
    WriteConsoleW(console.get(), L"\r\n", 2, &written, nullptr);
}

UINT TextOf(CommandOutcome outcome, ScriptVerb verb, const CopyState& state)
{
    switch (outcome) {
    case CommandOutcome::Done:
        if (verb == ScriptVerb::Status)
            return 0;
        if (verb == ScriptVerb::Pause || verb == ScriptVerb::Resume || verb == ScriptVerb::PauseToggle)
            return state.paused ? IDS_CMD_NOW_PAUSED : IDS_CMD_NOW_RESUMED;
        return IDS_CMD_DONE;
    case CommandOutcome::NoWindow: return IDS_CMD_NO_WINDOW;
    case CommandOutcome::NothingToUndo: return IDS_CMD_NOTHING_TO_UNDO;
    case CommandOutcome::AlreadyThere: return IDS_CMD_ALREADY_THERE;
    case CommandOutcome::AlreadyPaused: return IDS_CMD_ALREADY_PAUSED;
    case CommandOutcome::NotPaused: return IDS_CMD_NOT_PAUSED;
    case CommandOutcome::Refused: return IDS_CMD_REFUSED;
    case CommandOutcome::NotAvailable: return IDS_CMD_NOT_AVAILABLE;
    case CommandOutcome::BadRequest: return IDS_CMD_BAD_REQUEST;
    case CommandOutcome::NoMonitor: return IDS_CMD_NO_MONITOR;
    }
    return IDS_CMD_BAD_REQUEST;
}

// The copy.

CopyState StateOfThisCopy()
{
    return CopyState{KeysPaused(), Settings.KeyboardLayout != 0 ? 1u : 0u, Settings.Modifiers,
                     Settings.ExtraMoves != 0};
}

// Window class names are at most 256 characters.
constexpr int kClassNameChars = 257;

// Never a target: the desktop, a taskbar, and this copy's own windows.
bool IsProtected(HWND hwnd)
{
    DWORD processId = 0;
    GetWindowThreadProcessId(hwnd, &processId);
    if (processId == GetCurrentProcessId())
        return true;
    wchar_t szClass[kClassNameChars];
    return GetClassNameW(hwnd, szClass, kClassNameChars) > 0 && IsShellWindowClass(szClass);
}

// A window hidden by the system though its style says visible (Windows
// 10's suspended Store apps, other virtual desktops) is no window the user
// sees.
bool IsCloaked(HWND hwnd)
{
    const auto call = LateBound::DwmGetWindowAttribute();
    DWORD cloaked = 0;
    return call != nullptr && SUCCEEDED(call(hwnd, DWMWA_CLOAKED, &cloaked, sizeof cloaked)) && cloaked != 0;
}

constexpr int kTitleChars = 1024;

struct Search {
    const ScriptCommand* command;
    wchar_t folded[kTargetTextMax + 1];  // Title: the text in upper case
    HWND found;
};

bool Matches(HWND hwnd, const Search& search)
{
    if (search.command->target == TargetKind::Title) {
        // Read without a message to the window, which may be hung.
        wchar_t szTitle[kTitleChars];
        const int n = InternalGetWindowText(hwnd, szTitle, kTitleChars);
        if (n <= 0)
            return false;
        CharUpperBuffW(szTitle, static_cast<DWORD>(n));
        return wcsstr(szTitle, search.folded) != nullptr;
    }
    wchar_t szPath[kImagePathChars];
    return ProgramOfWindow(hwnd, szPath) && SameFileName(FileNameOf(szPath), search.command->text);
}

BOOL CALLBACK FindTarget(HWND hwnd, LPARAM lParam)
{
    auto* search = reinterpret_cast<Search*>(lParam);
    if (!IsWindowVisible(hwnd) || IsProtected(hwnd) || IsCloaked(hwnd) || !Matches(hwnd, *search))
        return TRUE;
    search->found = hwnd;
    return FALSE;
}

// The window a placing command acts on; null with NoWindow or BadRequest
// in *outcome.
HWND TargetOf(const ScriptCommand& command, CommandOutcome* outcome)
{
    *outcome = CommandOutcome::NoWindow;
    switch (command.target) {
    case TargetKind::Front: {
        HWND hwnd = WindowInFront();
        return hwnd != nullptr && !IsProtected(hwnd) ? hwnd : nullptr;
    }
    case TargetKind::Handle: {
        HWND hwnd = reinterpret_cast<HWND>(static_cast<UINT_PTR>(command.handle));
        // Exactly that window, and one that stands on its own on the screen.
        if (static_cast<uint64_t>(reinterpret_cast<UINT_PTR>(hwnd)) != command.handle || !IsWindow(hwnd) ||
            GetAncestor(hwnd, GA_ROOT) != hwnd) {
            *outcome = CommandOutcome::BadRequest;
            return nullptr;
        }
        return IsProtected(hwnd) ? nullptr : hwnd;
    }
    case TargetKind::Title:
    case TargetKind::Program: {
        Search search = {&command, L"", nullptr};
        CopyText(search.folded, kTargetTextMax + 1, command.text);
        CharUpperBuffW(search.folded, static_cast<DWORD>(wcslen(search.folded)));
        // Top-most first: the system lists top-level windows in their order.
        EnumWindows(FindTarget, reinterpret_cast<LPARAM>(&search));
        return search.found;
    }
    }
    return nullptr;
}

CommandOutcome OutcomeOf(KeyOutcome key, CommandOutcome unchanged)
{
    switch (key) {
    case KeyOutcome::Done: return CommandOutcome::Done;
    case KeyOutcome::RefusedForRights: return CommandOutcome::Refused;
    case KeyOutcome::NoMonitor: return CommandOutcome::NoMonitor;
    case KeyOutcome::Unchanged: return unchanged;
    }
    return unchanged;
}

CommandOutcome Place(const ScriptCommand& command)
{
    int id = 0;
    if (command.verb == ScriptVerb::Move)
        id = CellOfKeypadNumber(command.argument);
    // A command fills whether or not the fill keys are held, as a move does
    // whatever the keys are.
    if (command.verb == ScriptVerb::Fill && (id = FillKeyOf(CellOfKeypadNumber(command.argument))) == 0)
        return CommandOutcome::NotAvailable;
    CommandOutcome outcome;
    HWND target = TargetOf(command, &outcome);
    if (target == nullptr)
        return outcome;
    if (command.verb == ScriptVerb::Undo)
        return OutcomeOf(UndoWindowMove(target), CommandOutcome::NothingToUndo);
    if (command.verb == ScriptVerb::Next)
        return OutcomeOf(MoveToNextMonitor(target, command.argument == kNextRight), CommandOutcome::AlreadyThere);
    return OutcomeOf(PlaceWindow(target, id), CommandOutcome::AlreadyThere);
}

// A tray command, after the answer: taking the keys back may show a
// message, and a dialog shown comes to the front, neither of which the
// command waits for.
CommandOutcome AfterAnswer(HWND hwnd, WORD trayCommand)
{
    PostMessageW(hwnd, WM_COMMAND, trayCommand, 0);
    return CommandOutcome::Done;
}

CommandOutcome Carry(HWND hwnd, const ScriptCommand& command, CopyState* state)
{
    switch (command.verb) {
    case ScriptVerb::Move:
    case ScriptVerb::Fill:
    case ScriptVerb::Undo:
    case ScriptVerb::Next:
        return Place(command);
    case ScriptVerb::Pause:
        if (state->paused)
            return CommandOutcome::AlreadyPaused;
        state->paused = true;
        return AfterAnswer(hwnd, ID_TRAY_PAUSE);
    case ScriptVerb::Resume:
        if (!state->paused)
            return CommandOutcome::NotPaused;
        state->paused = false;
        return AfterAnswer(hwnd, ID_TRAY_PAUSE);
    case ScriptVerb::PauseToggle:
        state->paused = !state->paused;
        return AfterAnswer(hwnd, ID_TRAY_PAUSE);
    case ScriptVerb::Settings:
        return AfterAnswer(hwnd, ID_TRAY_SETTINGS);
    case ScriptVerb::About:
        return AfterAnswer(hwnd, ID_TRAY_ABOUT);
    case ScriptVerb::Status:
        return CommandOutcome::Done;
    }
    return CommandOutcome::BadRequest;
}

}  // namespace

CommandReply SendScriptCommand(HWND copy, const ScriptCommand& command)
{
    uint8_t bytes[kCommandRecordMaxBytes];
    COPYDATASTRUCT cds = {};
    cds.dwData = kCommandRecordTag;
    cds.cbData = static_cast<DWORD>(EncodeCommandRecord(command, bytes));
    cds.lpData = bytes;
    DWORD_PTR answer = 0;
    SetLastError(ERROR_SUCCESS);
    const bool sent = System.sendMessageTimeout(copy, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds),
                                                SMTO_ABORTIFHUNG | SMTO_NORMAL, kAnswerTimeoutMs, &answer) != 0;
    const DWORD error = GetLastError();
    CommandReply reply = {kExitNoCopy, IDS_CMD_NO_ANSWER, CopyState{}};
    switch (DeliveryOf(sent, error, answer)) {
    case Delivery::Blocked:
        reply.exitCode = kExitRefused;
        reply.textId = IDS_CMD_BLOCKED;
        break;
    case Delivery::Answered: {
        CommandOutcome outcome;
        DecodeAnswer(answer, &outcome, &reply.state);
        reply.exitCode = ExitCodeOf(outcome);
        reply.textId = TextOf(outcome, command.verb, reply.state);
        break;
    }
    case Delivery::NoAnswer:
        break;
    }
    return reply;
}

int RunScriptCommand(CommandParse parse, const ScriptCommand& command)
{
    KeepAnswersReadable();
    if (parse != CommandParse::Command) {
        PrintLine(UserText(IDS_CMD_USAGE));
        return kExitBadCommand;
    }
    DWORD processId = 0;
    HWND copy = FindRunningCopy(&processId);
    if (copy == nullptr) {
        PrintLine(UserText(IDS_CMD_NOT_RUNNING));
        return kExitNoCopy;
    }
    // The dialog asked for comes to the front, as it does from the tray.
    AllowSetForegroundWindow(processId);
    const CommandReply reply = SendScriptCommand(copy, command);
    if (reply.textId != 0) {
        PrintLine(UserText(reply.textId));
    } else {
        const UserText runs(IDS_CMD_STATUS_RUNS), paused(IDS_CMD_STATUS_PAUSED), grid(IDS_CMD_STATUS_GRID),
            quit(IDS_CMD_STATUS_QUIT), undo(IDS_CMD_STATUS_UNDO);
        wchar_t szStatus[kStatusTextChars];
        const UserKeyWords keys;
        BuildStatusText(reply.state, StatusWords{keys.words(), runs, paused, grid, quit, undo}, szStatus,
                        kStatusTextChars);
        PrintLine(szStatus);
    }
    return reply.exitCode;
}

INT_PTR AnswerScriptCommand(HWND hwnd, LPARAM lParam)
{
    const auto* cds = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    ScriptCommand command;
    CopyState state = StateOfThisCopy();
    CommandOutcome outcome = CommandOutcome::BadRequest;
    if (cds != nullptr && cds->dwData == kCommandRecordTag &&
        DecodeCommandRecord(cds->lpData, cds->cbData, &command))
        outcome = Carry(hwnd, command, &state);
    SetWindowLongPtrW(hwnd, DWLP_MSGRESULT, static_cast<LONG_PTR>(EncodeAnswer(outcome, state)));
    return TRUE;
}
