#include "app/launch.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLine, OnlyTheFirstLowerCaseLetterCounts)
{
    const struct {
        const char* args;
        LaunchCommand expected;
    } cases[] = {
        {nullptr, LaunchCommand::Normal},
        {"", LaunchCommand::Normal},
        {"x", LaunchCommand::CloseOnly},
        {"xyz anything", LaunchCommand::CloseOnly},
        {"c", LaunchCommand::ShowSettings},
        {"configure", LaunchCommand::ShowSettings},
        {"  \tx", LaunchCommand::CloseOnly},
        {"   c", LaunchCommand::ShowSettings},
        {"X", LaunchCommand::Normal},
        {"C", LaunchCommand::Normal},
        {"-x", LaunchCommand::Normal},
        {"/c", LaunchCommand::Normal},
        {"\"x\"", LaunchCommand::Normal},
        {"\xc3\xa7", LaunchCommand::Normal},  // non-ASCII bytes
        {"\xff" "c", LaunchCommand::Normal},
        // The Startup shortcut's word: a quiet start, as a word of its own
        // only, in any case as a user types it.
        {"logon", LaunchCommand::AtLogon},
        {"  logon", LaunchCommand::AtLogon},
        {"logon c", LaunchCommand::AtLogon},
        {"Logon", LaunchCommand::AtLogon},
        {"LOGON", LaunchCommand::AtLogon},
        {"lOgOn\t", LaunchCommand::AtLogon},
        {"logons", LaunchCommand::Normal},
        {"log", LaunchCommand::Normal},
        {"l", LaunchCommand::Normal},
        {"L", LaunchCommand::Normal},
        {"a c x", LaunchCommand::Normal},
        // A package manager's uninstall script removes this copy's Startup
        // shortcut; the word alone, in any case, never a prefix of it.
        {"remove-startup", LaunchCommand::RemoveStartup},
        {" \tREMOVE-Startup", LaunchCommand::RemoveStartup},
        {"remove-startup x", LaunchCommand::RemoveStartup},
        {"remove-startups", LaunchCommand::Normal},
        {"remove-start", LaunchCommand::Normal},
        {"remove", LaunchCommand::Normal},
        {"remove startup", LaunchCommand::Normal},
        {"\"remove-startup\"", LaunchCommand::Normal},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClassifyCommandLine(c.args), c.expected) << (c.args ? c.args : "(null)");
}

TEST(CommandLine, ArgumentsFollowTheProgramName)
{
    const struct {
        const char* commandLine;
        const char* args;
    } cases[] = {
        {"tessivo.exe", ""},
        {"tessivo.exe x", "x"},
        {"tessivo.exe   \t c d", "c d"},
        {"\"C:\\Program Files\\tessivo.exe\" x", "x"},
        {"\"C:\\Program Files\\tessivo.exe\"x", "x"},
        {"C:\\tools\\tessivo.exe \xe7x", "\xe7x"},
        {"\"unterminated quote x", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(ArgumentsOf(c.commandLine), c.args) << c.commandLine;
    EXPECT_EQ(ArgumentsOf(nullptr), nullptr);
}

TEST(PowerStatus, OnlyOnAndOffLineAreKnown)
{
    EXPECT_TRUE(IsPowerStatusKnown(0));
    EXPECT_TRUE(IsPowerStatusKnown(1));
    EXPECT_FALSE(IsPowerStatusKnown(2));
    EXPECT_FALSE(IsPowerStatusKnown(255));
}

TEST(RunningCopy, OnlyAProcessOfTessivosOwnFileIsACopy)
{
    const struct {
        const wchar_t* image;
        const wchar_t* own;
        bool copy;
    } cases[] = {
        {L"C:\\Users\\a\\AppData\\Local\\Programs\\Tessivo\\tessivo.exe", L"D:\\tessivo.exe", true},
        {L"\\Device\\HarddiskVolume2\\Tools\\TESSIVO.EXE", L"C:\\x\\tessivo.exe", true},  // XP's device path
        {L"C:\\Tools\\notepad.exe", L"C:\\x\\tessivo.exe", false},  // a look-alike window's program
        {L"C:\\Tools\\tessivo.exe.bak", L"C:\\x\\tessivo.exe", false},
        {L"C:\\Tools\\mytessivo.exe", L"C:\\x\\tessivo.exe", false},
        {L"C:\\Tools\\tessivo-old.exe", L"C:\\x\\Tessivo-Old.exe", true},  // a renamed copy closes its kind
        {L"C:\\Tools\\tessivo-old.exe", L"", false},
        {L"C:\\Tools\\", L"C:\\Tools\\", false},
        {L"", L"", false},
        {nullptr, L"C:\\tessivo.exe", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsCopyOfTessivo(c.image, c.own), c.copy) << (c.image ? c.image : L"(null)");
}

}  // namespace
