#include "tray/tray.h"

#include <gtest/gtest.h>

namespace {

uint64_t Anchor(int16_t x, int16_t y)
{
    return static_cast<uint16_t>(x) | (static_cast<uint64_t>(static_cast<uint16_t>(y)) << 16);
}

TEST(TrayCallback, TheTwoFormsOfTheShell)
{
    // Version 4: the event in the low word, our icon's id (0) above it.
    EXPECT_EQ(TrayEventOf(true, Anchor(5, 6), kWmContextMenu), kWmContextMenu);
    EXPECT_EQ(TrayEventOf(true, 0, (1u << 16) | kWmLButtonDblClk), 0u) << "another icon";
    // Before: the id in wParam, the event in lParam.
    EXPECT_EQ(TrayEventOf(false, 0, kWmRButtonUp), kWmRButtonUp);
    EXPECT_EQ(TrayEventOf(false, 7, kWmRButtonUp), 0u);
}

TEST(TrayCallback, WhatEachEventAsksFor)
{
    const struct {
        const char* what;
        bool version4;
        uint32_t event, previous;
        TrayAction action;
        bool atAnchor, fromKeyboard;
    } cases[] = {
        {"double click", true, kWmLButtonDblClk, 0, TrayAction::OpenSettings, false, false},
        {"Enter or Space", true, kNinKeySelect, 0, TrayAction::OpenSettings, false, false},
        {"Enter on XP", false, kNinKeySelect, 0, TrayAction::OpenSettings, false, false},
        {"a single click", true, kNinSelect, 0, TrayAction::None, false, false},
        {"right button up, the menu follows it", true, kWmRButtonUp, 0, TrayAction::None, false, false},
        {"a right click's menu event", true, kWmContextMenu, kWmRButtonUp, TrayAction::OpenMenu, true, false},
        {"Shift+F10", true, kWmContextMenu, 0, TrayAction::OpenMenu, true, true},
        {"Shift+F10 after a mouse move", true, kWmContextMenu, 0x0200, TrayAction::OpenMenu, true, true},
        {"XP: right button up", false, kWmRButtonUp, 0, TrayAction::OpenMenu, false, false},
        {"XP: the menu event after it", false, kWmContextMenu, kWmRButtonUp, TrayAction::None, false, false},
        {"XP: the keyboard", false, kWmContextMenu, 0, TrayAction::OpenMenu, false, true},
    };
    for (const auto& c : cases) {
        const TrayDecision d = DecideTrayCallback(c.version4, Anchor(-20, 1070), c.event, c.previous);
        EXPECT_EQ(d.action, c.action) << c.what;
        EXPECT_EQ(d.atAnchor, c.atAnchor) << c.what;
        EXPECT_EQ(d.fromKeyboard, c.fromKeyboard) << c.what;
        if (d.atAnchor) {
            EXPECT_EQ(d.x, -20) << c.what << ": signed, a monitor left of the primary";
            EXPECT_EQ(d.y, 1070) << c.what;
        }
    }
}

}  // namespace
