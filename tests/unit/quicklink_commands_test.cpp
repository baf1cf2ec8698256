#include "quicklink/quicklink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

namespace {

using S = QuickLinkStart;
using F = QuickLinkFolder;

std::wstring Text(const wchar_t* s)
{
    return s ? std::wstring(s) : std::wstring(L"(none)");
}

bool Same(const QuickLinkCommand& a, const QuickLinkCommand& b)
{
    return a.start == b.start && a.fileFolder == b.fileFolder && Text(a.file) == Text(b.file) &&
           Text(a.parameters) == Text(b.parameters) && a.directory == b.directory &&
           a.taskbarCommand == b.taskbarCommand;
}

QuickLinkCommand Lookup(uint32_t id, uint32_t generation)
{
    QuickLinkCommand c = {};
    EXPECT_TRUE(LookupQuickLinkCommand(id, generation, &c)) << id << " on generation " << generation;
    return c;
}

// Every command, on every generation, names a tool the Win32 side can start
// safely: by its folder, a protocol, or the taskbar.
TEST(QuickLinkCommands, EveryIdentifierResolvesToAStartableToolOnEveryGeneration)
{
    for (uint32_t id = kQuickLinkFirst; id <= kQuickLinkLast; ++id) {
        for (uint32_t generation : {0u, 1u, 2u, 3u, 4u, 5u}) {
            SCOPED_TRACE(testing::Message() << id << " on generation " << generation);
            const QuickLinkCommand c = Lookup(id, generation);
            if (c.start == S::TaskbarRequest) {
                EXPECT_EQ(c.file, nullptr);
                EXPECT_TRUE(c.taskbarCommand == 420 || c.taskbarCommand == 419);
                continue;
            }
            ASSERT_NE(c.file, nullptr);
            EXPECT_EQ(c.taskbarCommand, 0u);
            // No bare file name, which the current directory could supply.
            if (c.fileFolder == F::None)
                EXPECT_EQ(Text(c.file), L"search:*");
            else
                EXPECT_TRUE(c.fileFolder == F::System32 || c.fileFolder == F::Windows);
        }
    }
}

// Only XP (generation 1) takes older routes, exactly where the system
// offers no Control Panel canonical name or shell object; every other
// generation, the unknown one included, takes the same.
TEST(QuickLinkCommands, XpDiffersExactlyWhereTheSystemDoes)
{
    const uint32_t olderOnXp[] = {40001, 40003, 40005, 40006, 40015};
    for (uint32_t id = kQuickLinkFirst; id <= kQuickLinkLast; ++id) {
        SCOPED_TRACE(id);
        const QuickLinkCommand later = Lookup(id, 3);
        for (uint32_t generation : {0u, 2u, 4u, 5u})
            EXPECT_TRUE(Same(Lookup(id, generation), later)) << generation;
        const bool differs = std::find(std::begin(olderOnXp), std::end(olderOnXp), id) != std::end(olderOnXp);
        EXPECT_EQ(!Same(Lookup(id, 1), later), differs);
        if (differs) {
            const QuickLinkCommand xp = Lookup(id, 1);
            // XP's routes: shell32's Control Panel entry points, or the snap-in itself.
            EXPECT_TRUE(Text(xp.file) == L"rundll32.exe" || Text(xp.file) == L"devmgmt.msc") << Text(xp.file);
        }
    }
    // The two commands whose start differs from a plain shell start.
    EXPECT_EQ(Lookup(kQuickLinkMobilityCenter, 3).start, S::ShellDesktopOwner);
    EXPECT_EQ(Lookup(40010, 3).start, S::RunAsAdmin);
    EXPECT_EQ(Lookup(40009, 3).directory, F::Home);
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
