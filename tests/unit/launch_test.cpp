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
        {"a c x", LaunchCommand::Normal},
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

TEST(WindowsVersion, GenerationsByMajorAndMinor)
{
    const struct {
        uint32_t major, minor, generation;
    } cases[] = {
        {0, 0, 0},  // the call failed
        {4, 0, 0}, {5, 0, 0},            // Windows 2000
        {5, 1, 1}, {5, 2, 1}, {5, 9, 1}, // XP, Server 2003, XP x64
        {6, 0, 2}, {6, 1, 3}, {6, 2, 4},
        {6, 3, 0}, {10, 0, 0},           // what a supported-OS manifest would reveal
        {0xFFFFFFFF, 1, 0}, {6, 0xFFFFFFFF, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClassifyWindowsVersion(c.major, c.minor), c.generation) << c.major << "." << c.minor;
}

TEST(PowerStatus, OnlyOnAndOffLineAreKnown)
{
    EXPECT_TRUE(IsPowerStatusKnown(0));
    EXPECT_TRUE(IsPowerStatusKnown(1));
    EXPECT_FALSE(IsPowerStatusKnown(2));
    EXPECT_FALSE(IsPowerStatusKnown(255));
}

TEST(GenerationDefaults, SetBothFlagsPerGeneration)
{
    const struct {
        uint32_t generation;
        bool snap, quickLink;
    } cases[] = {{1, true, true}, {2, true, true}, {3, false, true}, {4, false, false}};
    for (const auto& c : cases) {
        for (bool start : {false, true}) {
            bool snap = start, quickLink = start;
            ApplyGenerationDefaults(c.generation, snap, quickLink);
            EXPECT_EQ(snap, c.snap) << c.generation;
            EXPECT_EQ(quickLink, c.quickLink) << c.generation;
        }
    }
}

TEST(GenerationDefaults, UnknownGenerationKeepsTheLoadedFlags)
{
    for (bool snap0 : {false, true}) {
        for (bool ql0 : {false, true}) {
            bool snap = snap0, quickLink = ql0;
            ApplyGenerationDefaults(0, snap, quickLink);
            EXPECT_EQ(snap, snap0);
            EXPECT_EQ(quickLink, ql0);
        }
    }
}

}  // namespace
