#include "keys/hotkeys.h"
#include "keys/keypad_fill.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An event and what the chord answers it: "-" pass, "s" swallow, "1".."9" fill that cell.
struct Step {
    KeyEvent event;
    char answer;
};

constexpr bool kExt = true, kUp = true;

KeyEvent Down(uint32_t vk, bool extended = false) { return KeyEvent{vk, extended, false}; }
KeyEvent Up(uint32_t vk, bool extended = false) { return KeyEvent{vk, extended, kUp}; }

// Ctrl and Windows down, then the steps, then both released.
std::vector<Step> WithCtrlWin(std::vector<Step> steps)
{
    std::vector<Step> all = {{Down(kVkLControl), '-'}, {Down(kVkLWin, kExt), '-'}};
    all.insert(all.end(), steps.begin(), steps.end());
    all.push_back({Up(kVkLWin, kExt), '-'});
    all.push_back({Up(kVkLControl), '-'});
    return all;
}

std::string Answers(KeypadFillChord& chord, const std::vector<Step>& steps, std::string* expected)
{
    std::string got;
    for (const Step& s : steps) {
        const KeypadDecision d = chord.OnKey(s.event);
        got += d.answer == KeypadAnswer::Pass ? '-' : d.answer == KeypadAnswer::Swallow ? 's' : char('0' + d.cell);
        *expected += s.answer;
    }
    return got;
}

TEST(KeypadFill, TheChordAsWindowsAndWineSendIt)
{
    const uint32_t ctrlWin = kModControl | kModWin;
    const uint32_t numpad7 = kVkNumpad0 + 7;
    const struct {
        const char* what;
        uint32_t modifiers;
        std::vector<Step> steps;
    } cases[] = {
        // Windows, Num Lock on: Shift released by the system before the
        // keypad's Home and pressed again after it.
        {"Windows, Num Lock on", ctrlWin,
         WithCtrlWin({{Down(kVkLShift), '-'},
                      {Up(kVkLShift, kExt), '-'},
                      {Down(kVkHome), '1'},
                      {Up(kVkHome), 's'},
                      {Down(kVkLShift, kExt), '-'},
                      {Up(kVkLShift), '-'}})},
        // Wine (measured with real X keys, Num Lock on or off), and Windows
        // with Num Lock off: Shift stays down.
        {"Wine, and Windows with Num Lock off", ctrlWin,
         WithCtrlWin({{Down(kVkLShift), '-'}, {Down(kVkHome), '1'}, {Up(kVkHome), 's'}, {Up(kVkLShift), '-'}})},
        {"each keypad key is its cell", ctrlWin,
         WithCtrlWin({{Down(kVkRShift), '-'},
                      {Down(kVkUp), '2'}, {Up(kVkUp), 's'},
                      {Down(kVkPrior), '3'}, {Up(kVkPrior), 's'},
                      {Down(kVkLeft), '4'}, {Up(kVkLeft), 's'},
                      {Down(kVkClear), '5'}, {Up(kVkClear), 's'},
                      {Down(kVkRight), '6'}, {Up(kVkRight), 's'},
                      {Down(kVkEnd), '7'}, {Up(kVkEnd), 's'},
                      {Down(kVkDown), '8'}, {Up(kVkDown), 's'},
                      {Down(kVkNext), '9'}, {Up(kVkNext), 's'},
                      {Up(kVkRShift), '-'}})},
        {"a digit that still arrives with Shift held (SendInput)", ctrlWin,
         WithCtrlWin({{Down(kVkShift), '-'}, {Down(kVkNumpad0 + 3), '9'}, {Up(kVkNumpad0 + 3), 's'},
                      {Up(kVkShift), '-'}})},
        {"held down, it repeats as a hot key does", ctrlWin,
         WithCtrlWin({{Down(kVkLShift), '-'}, {Down(kVkHome), '1'}, {Down(kVkHome), '1'}, {Up(kVkHome), 's'},
                      {Up(kVkLShift), '-'}})},
        {"right-hand modifiers", ctrlWin,
         {{Down(kVkRControl, kExt), '-'}, {Down(kVkRWin, kExt), '-'}, {Down(kVkRShift), '-'}, {Down(kVkEnd), '7'},
          {Up(kVkEnd), 's'}}},
        // Not the chord: the keys go on.
        {"Num Lock on without Shift: the digit, a grid key's", ctrlWin,
         WithCtrlWin({{Down(numpad7), '-'}, {Up(numpad7), '-'}})},
        {"Num Lock off without Shift: Home alone", ctrlWin, WithCtrlWin({{Down(kVkHome), '-'}, {Up(kVkHome), '-'}})},
        {"the separate Home key carries the extended flag", ctrlWin,
         WithCtrlWin({{Down(kVkLShift), '-'}, {Down(kVkHome, kExt), '-'}, {Up(kVkHome, kExt), '-'}})},
        {"Shift released by hand before a digit", ctrlWin,
         WithCtrlWin({{Down(kVkLShift), '-'}, {Up(kVkLShift), '-'}, {Down(numpad7), '-'}, {Up(numpad7), '-'}})},
        {"a key between Shift's release and Home", ctrlWin,
         WithCtrlWin({{Down(kVkLShift), '-'}, {Up(kVkLShift), '-'}, {Down('A'), '-'}, {Down(kVkHome), '-'}})},
        {"Alt as well as the grid's modifiers", ctrlWin,
         WithCtrlWin({{Down(kVkLMenu), '-'}, {Down(kVkLShift), '-'}, {Down(kVkHome), '-'}})},
        {"Ctrl alone of Ctrl+Windows", ctrlWin,
         {{Down(kVkLControl), '-'}, {Down(kVkLShift), '-'}, {Down(kVkHome), '-'}, {Up(kVkHome), '-'}}},
        {"Windows released again", ctrlWin,
         {{Down(kVkLControl), '-'}, {Down(kVkLWin, kExt), '-'}, {Up(kVkLWin, kExt), '-'}, {Down(kVkLShift), '-'},
          {Down(kVkHome), '-'}}},
        {"no modifiers take nothing", 0, {{Down(kVkLShift), '-'}, {Down(kVkHome), '-'}}},
        {"Ctrl+Alt", kModControl | kModAlt,
         {{Down(kVkControl), '-'}, {Down(kVkMenu), '-'}, {Down(kVkLShift), '-'}, {Down(kVkClear), '5'}}},
    };
    for (const auto& c : cases) {
        KeypadFillChord chord(c.modifiers);
        std::string expected;
        const std::string got = Answers(chord, c.steps, &expected);
        EXPECT_EQ(got, expected) << c.what;
    }
}

TEST(KeypadFill, KeypadCells)
{
    const uint32_t digits[9] = {7, 8, 9, 4, 5, 6, 1, 2, 3};
    for (int cell = 1; cell <= 9; ++cell)
        EXPECT_EQ(KeypadCellOf(kVkNumpad0 + digits[cell - 1], false), cell) << cell;
    EXPECT_EQ(KeypadCellOf(kVkNumpad0, false), 0) << "keypad 0 quits; it has no cell";
    EXPECT_EQ(KeypadCellOf(kVkHome, true), 0);
    EXPECT_EQ(KeypadCellOf('7', false), 0);
}

}  // namespace
