#include "generation/windows_generation.h"

#include <gtest/gtest.h>

namespace {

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

TEST(WindowsGeneration, WhatEachGenerationOffers)
{
    const struct {
        uint32_t generation;
        bool snap, quickLink, mobilityWithPower;
    } cases[] = {
        {0, true, true, true},     // unknown: offered, as on the oldest known
        {1, true, true, false},    // XP has no Mobility Center
        {2, true, true, true},
        {3, false, true, true},    // Windows 7 snaps by itself
        {4, false, false, true},   // Windows 8 has its own Win+X too
        {5, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "generation " << c.generation);
        EXPECT_EQ(OffersSnapEmulation(c.generation), c.snap);
        EXPECT_EQ(OffersQuickLinkEmulation(c.generation), c.quickLink);
        EXPECT_EQ(MobilityCenterAvailable(c.generation, true), c.mobilityWithPower);
        EXPECT_FALSE(MobilityCenterAvailable(c.generation, false));
    }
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
    for (uint32_t generation : {0u, 5u, 0xFFFFFFFFu}) {
        for (bool snap0 : {false, true}) {
            for (bool ql0 : {false, true}) {
                bool snap = snap0, quickLink = ql0;
                ApplyGenerationDefaults(generation, snap, quickLink);
                EXPECT_EQ(snap, snap0) << generation;
                EXPECT_EQ(quickLink, ql0) << generation;
            }
        }
    }
}

}  // namespace
