#include "keys/hotkeys.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Key {
    int id;
    uint32_t modifiers;
    uint32_t vk;
    bool operator==(const Key& o) const { return id == o.id && modifiers == o.modifiers && vk == o.vk; }
};

std::ostream& operator<<(std::ostream& os, const Key& k)
{
    return os << "{" << k.id << ", " << k.modifiers << ", 0x" << std::hex << k.vk << std::dec << "}";
}

std::vector<Key> Select(uint32_t layout, uint32_t modifiers, bool snap, bool quickLink, uint32_t generation,
                        bool extraMoves = false, bool fill = false)
{
    const HotKeySet set = SelectHotKeys(KeyChoices{layout, modifiers, snap, quickLink, generation, extraMoves, fill});
    std::vector<Key> keys;
    for (size_t i = 0; i < set.count; ++i)
        keys.push_back(Key{set.keys[i].id, set.keys[i].modifiers, set.keys[i].vk});
    return keys;
}

std::vector<Key> Grid(uint32_t modifiers, const std::vector<uint32_t>& vks)
{
    std::vector<Key> keys;
    for (size_t i = 0; i < vks.size(); ++i)
        keys.push_back(Key{static_cast<int>(i + 1), modifiers, vks[i]});
    return keys;
}

const std::vector<uint32_t> kNumpad = {0x67, 0x68, 0x69, 0x64, 0x65, 0x66, 0x61, 0x62, 0x63, 0x60};
const std::vector<uint32_t> kLaptop = {'7', '8', '9', 'U', 'I', 'O', 'J', 'K', 'L', 'M'};
const std::vector<Key> kSnap = {{12, kModWin, 0x25}, {13, kModWin, 0x26}, {14, kModWin, 0x27}, {15, kModWin, 0x28}};
const Key kWinX = {11, kModWin, 0x58};

std::vector<Key> Concat(std::vector<Key> a, const std::vector<Key>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(HotKeySet, KeysInRegistrationOrder)
{
    const uint32_t ctrlWin = kModControl | kModWin;
    const struct {
        const char* name;
        uint32_t layout, modifiers;
        bool snap, quickLink;
        uint32_t generation;
        std::vector<Key> expected;
    } cases[] = {
        {"defaults on Windows 7", 0, ctrlWin, false, true, 3, Concat(Grid(ctrlWin, kNumpad), {kWinX})},
        {"Windows 8 ignores both flags", 0, ctrlWin, true, true, 4, Grid(ctrlWin, kNumpad)},
        {"Windows 7 has its own Snap", 0, ctrlWin, true, false, 3, Grid(ctrlWin, kNumpad)},
        {"XP with both flags: all fifteen", 0, ctrlWin, true, true, 1,
         Concat(Concat(Grid(ctrlWin, kNumpad), kSnap), {kWinX})},
        {"Vista with Snap", 0, ctrlWin, true, false, 2, Concat(Grid(ctrlWin, kNumpad), kSnap)},
        {"unknown generation still takes Win+X", 0, ctrlWin, false, true, 0,
         Concat(Grid(ctrlWin, kNumpad), {kWinX})},
        {"unknown generation with Snap", 0, ctrlWin, true, false, 0, Concat(Grid(ctrlWin, kNumpad), kSnap)},
        {"laptop with Alt", 1, kModAlt, false, false, 3, Grid(kModAlt, kLaptop)},
        {"modifiers pass unmasked", 0, 0xFFFF, false, false, 4, Grid(0xFFFF, kNumpad)},
        {"any other layout takes the laptop row", 2, kModWin, false, false, 3, Grid(kModWin, kLaptop)},
        {"the largest layout number", 0xFFFFFFFF, kModWin, false, false, 3, Grid(kModWin, kLaptop)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Select(c.layout, c.modifiers, c.snap, c.quickLink, c.generation), c.expected) << c.name;
}

TEST(HotKeySet, TheUndoKeyFollowsTheGridWithTheExtraMoves)
{
    const uint32_t ctrlWin = kModControl | kModWin;
    // Keypad "." beside the keypad, "." below L on the laptop layout; every
    // Windows version, the largest set now sixteen keys.
    EXPECT_EQ(Select(0, ctrlWin, false, true, 3, true),
              Concat(Concat(Grid(ctrlWin, kNumpad), {{16, ctrlWin, 0x6E}}), {kWinX}));
    EXPECT_EQ(Select(1, kModAlt, false, false, 4, true), Concat(Grid(kModAlt, kLaptop), {{16, kModAlt, 0xBE}}));
    EXPECT_EQ(Select(0, ctrlWin, true, true, 1, true).size(), 16u);
}

// The fill keys are the grid keys of cells 1 to 9 with Shift added, after
// the undo key; the largest set is every key at once.
TEST(HotKeySet, TheFillKeysAreTheGridKeysWithShift)
{
    const uint32_t ctrlWin = kModControl | kModWin;
    std::vector<Key> fillLaptop, fillKeypad;
    for (int cell = 1; cell <= 9; ++cell) {
        fillLaptop.push_back(Key{16 + cell, ctrlWin | kModShift, kLaptop[cell - 1]});
        fillKeypad.push_back(Key{16 + cell, ctrlWin | kModShift, kNumpad[cell - 1]});
    }
    EXPECT_EQ(Select(1, ctrlWin, false, false, 4, false, true), Concat(Grid(ctrlWin, kLaptop), fillLaptop));
    EXPECT_EQ(Select(0, ctrlWin, false, true, 3, true, true),
              Concat(Concat(Concat(Grid(ctrlWin, kNumpad), {{16, ctrlWin, 0x6E}}), fillKeypad), {kWinX}));
    EXPECT_EQ(Select(0, ctrlWin, true, true, 1, true, true).size(), kMaxHotKeys);

    // Only the keypad's fill keys are taken as they arrive rather than registered.
    for (const Key& k : Concat(fillKeypad, fillLaptop)) {
        const bool keypad = k.vk >= 0x61 && k.vk <= 0x69;
        EXPECT_EQ(IsKeypadFillKey(HotKey{k.id, k.modifiers, k.vk}), keypad) << k;
    }
    EXPECT_FALSE(IsKeypadFillKey(HotKey{7, ctrlWin, 0x61})) << "a grid key";
    EXPECT_EQ(FillKeyOf(1), kHotKeyFillTopLeft);
    EXPECT_EQ(FillKeyOf(9), kHotKeyFillBottomRight);
    EXPECT_EQ(FillKeyOf(10), 0);
    EXPECT_EQ(CellOfFillKey(kHotKeyFillCentre), 5);
    EXPECT_EQ(CellOfFillKey(kHotKeyUndo), 0);
}

}  // namespace
