#include "quicklink/quicklink_commands.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using S = QuickLinkStart;
using F = QuickLinkFolder;

std::wstring Text(const wchar_t* s)
{
    return s ? std::wstring(s) : std::wstring(L"(none)");
}

struct Expected {
    S start;
    F fileFolder;
    const wchar_t* file;
    const wchar_t* parameters;
    F directory;
    uint32_t taskbar;
};

void ExpectCommand(uint32_t id, uint32_t generation, const Expected& e)
{
    QuickLinkCommand c;
    ASSERT_TRUE(LookupQuickLinkCommand(id, generation, &c)) << id;
    EXPECT_EQ(c.start, e.start) << id << " gen " << generation;
    EXPECT_EQ(c.fileFolder, e.fileFolder) << id << " gen " << generation;
    EXPECT_EQ(Text(c.file), Text(e.file)) << id << " gen " << generation;
    EXPECT_EQ(Text(c.parameters), Text(e.parameters)) << id << " gen " << generation;
    EXPECT_EQ(c.directory, e.directory) << id << " gen " << generation;
    EXPECT_EQ(c.taskbarCommand, e.taskbar) << id << " gen " << generation;
}

const wchar_t* const kNone = nullptr;

TEST(QuickLinkCommands, EveryCommandOnXpAndLater)
{
    const struct {
        uint32_t id;
        Expected xp, later;
    } rows[] = {
        {40001, {S::Shell, F::System32, L"rundll32.exe", L"shell32.dll,Control_RunDLL appwiz.cpl,,0", F::System32, 0},
                {S::Shell, F::System32, L"control.exe", L"/name Microsoft.ProgramsAndFeatures", F::System32, 0}},
        {40002, {S::ShellDesktopOwner, F::System32, L"mblctr.exe", kNone, F::System32, 0},
                {S::ShellDesktopOwner, F::System32, L"mblctr.exe", kNone, F::System32, 0}},
        {40003, {S::Shell, F::System32, L"rundll32.exe", L"shell32.dll,Control_RunDLL ups.cpl", F::System32, 0},
                {S::Shell, F::System32, L"control.exe", L"/name Microsoft.PowerOptions", F::System32, 0}},
        {40004, {S::Shell, F::System32, L"eventvwr.exe", kNone, F::System32, 0},
                {S::Shell, F::System32, L"eventvwr.exe", kNone, F::System32, 0}},
        {40005, {S::Shell, F::System32, L"rundll32.exe", L"shell32.dll,Control_RunDLL sysdm.cpl,,0", F::System32, 0},
                {S::Shell, F::System32, L"control.exe", L"/name Microsoft.System", F::System32, 0}},
        {40006, {S::Shell, F::System32, L"devmgmt.msc", kNone, F::System32, 0},
                {S::Shell, F::System32, L"control.exe", L"/name Microsoft.DeviceManager", F::System32, 0}},
        {40007, {S::Shell, F::System32, L"diskmgmt.msc", kNone, F::System32, 0},
                {S::Shell, F::System32, L"diskmgmt.msc", kNone, F::System32, 0}},
        {40008, {S::Shell, F::System32, L"compmgmt.msc", kNone, F::System32, 0},
                {S::Shell, F::System32, L"compmgmt.msc", kNone, F::System32, 0}},
        {40009, {S::Shell, F::System32, L"cmd.exe", kNone, F::Home, 0},
                {S::Shell, F::System32, L"cmd.exe", kNone, F::Home, 0}},
        {40010, {S::RunAsAdmin, F::System32, L"cmd.exe", kNone, F::System32, 0},
                {S::RunAsAdmin, F::System32, L"cmd.exe", kNone, F::System32, 0}},
        {40011, {S::TaskbarRequest, F::None, kNone, kNone, F::None, 420},
                {S::TaskbarRequest, F::None, kNone, kNone, F::None, 420}},
        {40012, {S::Shell, F::System32, L"control.exe", kNone, F::None, 0},
                {S::Shell, F::System32, L"control.exe", kNone, F::None, 0}},
        {40013, {S::Shell, F::Windows, L"explorer.exe", L"/e,::{20D04FE0-3AEA-1069-A2D8-08002B30309D}", F::Windows, 0},
                {S::Shell, F::Windows, L"explorer.exe", L"/e,::{20D04FE0-3AEA-1069-A2D8-08002B30309D}", F::Windows, 0}},
        {40014, {S::Shell, F::None, L"search:*", kNone, F::Windows, 0},
                {S::Shell, F::None, L"search:*", kNone, F::Windows, 0}},
        {40015, {S::Shell, F::System32, L"rundll32.exe", L"shell32.dll,#61", F::System32, 0},
                {S::Shell, F::Windows, L"explorer.exe", L"shell:::{2559a1f3-21d7-11d4-bdaf-00c04f60b9f0}", F::Windows, 0}},
        {40016, {S::TaskbarRequest, F::None, kNone, kNone, F::None, 419},
                {S::TaskbarRequest, F::None, kNone, kNone, F::None, 419}},
    };
    for (const auto& r : rows) {
        ExpectCommand(r.id, 1, r.xp);
        for (uint32_t generation : {0u, 2u, 3u, 4u})  // only XP takes the older routes
            ExpectCommand(r.id, generation, r.later);
    }
}

TEST(QuickLinkCommands, OtherIdentifiersAreNoCommands)
{
    QuickLinkCommand c;
    for (uint32_t id : {0u, 2u, 108u, 40000u, 40017u, 40019u, 65535u})
        EXPECT_FALSE(LookupQuickLinkCommand(id, 3, &c)) << id;
}

TEST(QuickLinkPaths, JoinedWithOneBackslashOrNotAtAll)
{
    const struct {
        const wchar_t* folder;
        const wchar_t* file;
        size_t cch;
        bool ok;
        const wchar_t* expected;
    } cases[] = {
        {L"C:\\windows\\system32", L"cmd.exe", 260, true, L"C:\\windows\\system32\\cmd.exe"},
        {L"C:\\", L"cmd.exe", 260, true, L"C:\\cmd.exe"},
        {L"C:\\w", L"cmd.exe", 13, true, L"C:\\w\\cmd.exe"},  // exactly fits with its NUL
        {L"C:\\w", L"cmd.exe", 12, false, L""},
        {L"C:\\windows", L"explorer.exe", 8, false, L""},
    };
    for (const auto& c : cases) {
        wchar_t out[260];
        EXPECT_EQ(JoinPath(out, c.cch, c.folder, c.file), c.ok) << c.folder;
        EXPECT_EQ(std::wstring(out), std::wstring(c.expected)) << c.folder;
    }
}

TEST(QuickLinkPaths, HomeFolderOnlyWhenFullyExpanded)
{
    const struct {
        const wchar_t* expanded;
        uint32_t needed;
        bool usable;
    } cases[] = {
        {L"C:\\users\\ann", 13, true},
        {L"", 0, false},                          // the call failed
        {L"", 1, false},                          // both variables empty
        {L"%HOMEDRIVE%%HOMEPATH%", 22, false},    // variables not set
        {L"C:%HOMEPATH%", 13, false},
        {L"C:\\users\\ann", 300, false},          // needed more than the buffer
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsUsableExpansion(c.expanded, c.needed, 260), c.usable) << c.expanded;
}

}  // namespace
