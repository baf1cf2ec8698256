// The two messages an elevated copy must take from a lower integrity level.
// Wine has no message isolation, so the requests are seen through the
// program's lookup of the filter calls.
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "app/running_copies_win.h"
#include "common/globals_win.h"
#include "common/system_calls_win.h"
#include "replaced.h"

namespace {

struct Request {
    HWND hwnd;
    UINT message;
    DWORD action;
};
std::vector<Request> requests;

BOOL WINAPI PerWindow(HWND hwnd, UINT message, DWORD action, PCHANGEFILTERSTRUCT)
{
    requests.push_back({hwnd, message, action});
    return TRUE;
}

BOOL WINAPI PerProcess(UINT message, DWORD action)
{
    requests.push_back({nullptr, message, action});
    return TRUE;
}

class MessageFilter : public ::testing::Test {
protected:
    void SetUp() override
    {
        requests.clear();
        CloseMessage = RegisterWindowMessageW(L"Tessivo.Close");
        TaskbarCreatedMessage = RegisterWindowMessageW(L"TaskbarCreated");
        hwnd_ = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    }
    void TearDown() override
    {
        DestroyWindow(hwnd_);
    }

    // The cases set the calls in turn; the system's come back after the test.
    testsupport::Replaced<MessageFilterCalls (*)()> calls_{System.messageFilterCalls, System.messageFilterCalls};
    HWND hwnd_ = nullptr;
};

TEST_F(MessageFilter, TheCloseRequestAndTaskbarCreatedPassAndNothingElse)
{
    const struct {
        const char* system;
        MessageFilterCalls (*calls)();
        bool perWindow;  // the request names the main window
        DWORD action;
        size_t count;
    } cases[] = {
        {"Windows 7 on: for the main window alone", [] { return MessageFilterCalls{PerWindow, PerProcess}; }, true,
         MSGFLT_ALLOW, 2},
        {"Vista: for the process", [] { return MessageFilterCalls{nullptr, PerProcess}; }, false, MSGFLT_ADD, 2},
        {"XP: no isolation, nothing to ask", [] { return MessageFilterCalls{nullptr, nullptr}; }, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.system);
        requests.clear();
        System.messageFilterCalls = c.calls;
        AllowCopyAndShellMessages(hwnd_);
        ASSERT_EQ(requests.size(), c.count);
        for (const Request& r : requests) {
            EXPECT_EQ(r.hwnd, c.perWindow ? hwnd_ : nullptr);
            EXPECT_EQ(r.action, c.action);
        }
        if (c.count == 2) {
            EXPECT_EQ(requests[0].message, CloseMessage);
            EXPECT_EQ(requests[1].message, TaskbarCreatedMessage);
        }
    }
}

TEST_F(MessageFilter, TheSystemsCallsAreFoundWhereTheyExist)
{
    // Wine has both; the program looks them up at run time all the same.
    const MessageFilterCalls calls = calls_.saved()();
    EXPECT_NE(calls.perWindow, nullptr);
    EXPECT_NE(calls.perProcess, nullptr);
}

}  // namespace
