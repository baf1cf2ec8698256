// What a command makes of the ways its request can fail to reach the copy.
// Wine runs every process elevated and has no message isolation, so the
// refusal of an elevated copy is made through the program's send call.
#include <windows.h>

#include <gtest/gtest.h>

#include "app/script_command_win.h"
#include "common/system_calls_win.h"
#include "placement/placement_win.h"
#include "res/resource.h"

namespace {

DWORD FailWith = 0;

LRESULT WINAPI FailingSend(HWND, UINT, WPARAM, LPARAM, UINT, UINT, PDWORD_PTR result)
{
    *result = 0;
    SetLastError(FailWith);
    return 0;
}

// A window that takes WM_COPYDATA as a window of an older copy does: it
// answers 0 and does nothing.
LRESULT CALLBACK AnswersNothing(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COPYDATA)
        return 0;
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

class ScriptCommandDelivery : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = System.sendMessageTimeout;
        WNDCLASSW wc = {};
        wc.lpfnWndProc = AnswersNothing;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"OlderCopy";
        RegisterClassW(&wc);
        hwnd_ = CreateWindowExW(0, L"OlderCopy", L"About Tessivo", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                wc.hInstance, nullptr);
        ScriptCommand parsed;
        ASSERT_EQ(ParseScriptCommand(L"move 5", &parsed), CommandParse::Command);
        command_ = parsed;
    }
    void TearDown() override
    {
        System.sendMessageTimeout = saved_;
        DestroyWindow(hwnd_);
    }

    decltype(&SendMessageTimeoutW) saved_ = nullptr;
    HWND hwnd_ = nullptr;
    ScriptCommand command_ = {};
};

TEST_F(ScriptCommandDelivery, AnElevatedCopyAHungOneAndAnOlderOneEachSayWhy)
{
    const struct {
        const char* name;
        bool fails;
        DWORD error;
        int exitCode;
        UINT text;
    } cases[] = {
        {"kept out by the message isolation: the copy runs as administrator", true, ERROR_ACCESS_DENIED,
         kExitRefused, IDS_CMD_BLOCKED},
        {"no answer within the bound", true, ERROR_TIMEOUT, kExitNoCopy, IDS_CMD_NO_ANSWER},
        {"an older copy, which answers 0", false, 0, kExitNoCopy, IDS_CMD_NO_ANSWER},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FailWith = c.error;
        System.sendMessageTimeout = c.fails ? FailingSend : saved_;
        const CommandReply reply = SendScriptCommand(hwnd_, command_);
        EXPECT_EQ(reply.exitCode, c.exitCode);
        EXPECT_EQ(reply.textId, c.text);
    }
}

BOOL WINAPI RefuseMove(HWND, HWND, int, int, int, int, UINT)
{
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
}

// A window of a program that runs as administrator refuses the move a
// command asks for; the copy answers so, and the command exits with 4.
TEST(ScriptCommandRefusal, AWindowThatRefusesTheMoveIsNamedAsSuch)
{
    HWND target = CreateWindowExW(0, L"STATIC", L"target", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 400, 300,
                                  nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    const auto real = System.setWindowPos;
    System.setWindowPos = RefuseMove;
    EXPECT_EQ(PlaceWindow(target, 1), KeyOutcome::RefusedForRights);
    System.setWindowPos = real;
    EXPECT_EQ(PlaceWindow(target, 1), KeyOutcome::Done);
    EXPECT_EQ(PlaceWindow(target, 1), KeyOutcome::Unchanged) << "already there";
    EXPECT_EQ(ExitCodeOf(CommandOutcome::Refused), kExitRefused);
    DestroyWindow(target);
}

}  // namespace
