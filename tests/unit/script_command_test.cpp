#include "app/script_command.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "english_words.h"
#include "keys/hotkeys.h"

namespace {

std::string Narrow(const wchar_t* text)
{
    std::string s;
    for (; *text != L'\0'; ++text)
        s += *text < 0x80 ? static_cast<char>(*text) : '?';
    return s;
}

constexpr CommandParse kNot = CommandParse::NotACommand;
constexpr CommandParse kCommand = CommandParse::Command;
constexpr CommandParse kBad = CommandParse::Bad;

TEST(ScriptCommandLine, EveryWordItsArgumentsAndTarget)
{
    const struct {
        const wchar_t* args;
        CommandParse parse;
        ScriptVerb verb;
        uint8_t argument;
        TargetKind target;
        uint64_t handle;
        const wchar_t* text;
    } cases[] = {
        {L"move 7", kCommand, ScriptVerb::Move, 7, TargetKind::Front, 0, L""},
        {L"  MOVE\t1 ", kCommand, ScriptVerb::Move, 1, TargetKind::Front, 0, L""},
        {L"fill 9", kCommand, ScriptVerb::Fill, 9, TargetKind::Front, 0, L""},
        {L"undo", kCommand, ScriptVerb::Undo, 0, TargetKind::Front, 0, L""},
        {L"next", kCommand, ScriptVerb::Next, kNextRight, TargetKind::Front, 0, L""},
        {L"next left", kCommand, ScriptVerb::Next, kNextLeft, TargetKind::Front, 0, L""},
        {L"Next Right", kCommand, ScriptVerb::Next, kNextRight, TargetKind::Front, 0, L""},
        {L"pause", kCommand, ScriptVerb::Pause, 0, TargetKind::Front, 0, L""},
        {L"pause toggle", kCommand, ScriptVerb::PauseToggle, 0, TargetKind::Front, 0, L""},
        {L"resume", kCommand, ScriptVerb::Resume, 0, TargetKind::Front, 0, L""},
        {L"settings", kCommand, ScriptVerb::Settings, 0, TargetKind::Front, 0, L""},
        {L"about", kCommand, ScriptVerb::About, 0, TargetKind::Front, 0, L""},
        {L"status", kCommand, ScriptVerb::Status, 0, TargetKind::Front, 0, L""},
        // Targets, after the word and its argument.
        {L"move 5 --window Notepad", kCommand, ScriptVerb::Move, 5, TargetKind::Title, 0, L"Notepad"},
        {L"move 5 --window \"Untitled - Notepad\"", kCommand, ScriptVerb::Move, 5, TargetKind::Title, 0,
         L"Untitled - Notepad"},
        {L"undo --WINDOW \"say \\\"hi\\\"\"", kCommand, ScriptVerb::Undo, 0, TargetKind::Title, 0, L"say \"hi\""},
        {L"undo --window \"a \"\"b\"\"\"", kCommand, ScriptVerb::Undo, 0, TargetKind::Title, 0, L"a \"b\""},
        {L"move 5 --window C:\\dir\\", kCommand, ScriptVerb::Move, 5, TargetKind::Title, 0, L"C:\\dir\\"},
        {L"move 5 --window --hwnd", kCommand, ScriptVerb::Move, 5, TargetKind::Title, 0, L"--hwnd"},
        {L"next left --program notepad.exe", kCommand, ScriptVerb::Next, kNextLeft, TargetKind::Program, 0,
         L"notepad.exe"},
        {L"next --program \"My Editor.EXE\"", kCommand, ScriptVerb::Next, kNextRight, TargetKind::Program, 0,
         L"My Editor.EXE"},
        {L"fill 3 --hwnd 0x1A2b", kCommand, ScriptVerb::Fill, 3, TargetKind::Handle, 0x1A2B, L""},
        {L"move 3 --hwnd 0XFFFFFFFFFFFFFFFF", kCommand, ScriptVerb::Move, 3, TargetKind::Handle,
         0xFFFFFFFFFFFFFFFFull, L""},
        // Text beyond ASCII is kept as it came.
        {L"move 8 --window \u00c9diteur\u00a0\u4e2d\u6587", kCommand, ScriptVerb::Move, 8, TargetKind::Title, 0,
         L"\u00c9diteur\u00a0\u4e2d\u6587"},
    };
    for (const auto& c : cases) {
        ScriptCommand command;
        ASSERT_EQ(ParseScriptCommand(c.args, &command), c.parse) << Narrow(c.args);
        EXPECT_EQ(command.verb, c.verb) << Narrow(c.args);
        EXPECT_EQ(command.argument, c.argument) << Narrow(c.args);
        EXPECT_EQ(command.target, c.target) << Narrow(c.args);
        EXPECT_EQ(command.handle, c.handle) << Narrow(c.args);
        EXPECT_STREQ(command.text, c.text) << Narrow(c.args);
    }
}

TEST(ScriptCommandLine, BadWordsAndArgumentsAndWhatStaysAStart)
{
    const std::wstring longest(kTargetTextMax, L'a');
    const std::wstring tooLong = longest + L"a";
    const std::wstring longProgram = std::wstring(kTargetTextMax - 4, L'p') + L".exe";
    const struct {
        std::wstring args;
        CommandParse parse;
    } cases[] = {
        // Not commands: what started the program before still does.
        {L"", kNot},
        {L"   ", kNot},
        {L"x", kNot},
        {L"xmove 5", kNot},
        {L"c", kNot},
        {L"close", kNot},
        {L"  c status", kNot},
        {L"logon", kNot},
        {L"LOGON", kNot},
        {L"remove-startup", kNot},
        {L"X", kNot},
        {L"C", kNot},
        {L"Frobnicate", kNot},
        {L"-x", kNot},
        {L"/c", kNot},
        {L"--window Notepad move 5", kNot},
        {L"\"x\"", kNot},
        {L"\u00e7", kNot},
        {L"hello", kNot},
        {L"mvoe 5", kNot},
        {L"moves 5", kNot},
        {L"logons", kNot},
        {L"quit", kNot},
        // Missing, out of range, extra.
        {L"move", kBad},
        {L"move 0", kBad},
        {L"move 10", kBad},
        {L"move 05", kBad},
        {L"move +5", kBad},
        {L"move five", kBad},
        {L"move \uff15", kBad},  // a full-width digit
        {L"fill", kBad},
        {L"fill 5 5", kBad},
        {L"undo 1", kBad},
        {L"next up", kBad},
        {L"next left right", kBad},
        {L"pause now", kBad},
        {L"pause toggle toggle", kBad},
        {L"resume toggle", kBad},
        {L"status --window Notepad", kBad},
        {L"settings --hwnd 0x10", kBad},
        {L"about extra", kBad},
        // Targets.
        {L"move 5 --window", kBad},
        {L"move 5 --window \"\"", kBad},
        {L"move 5 --window a b", kBad},
        {L"move 5 --window a --program b.exe", kBad},
        {L"move 5 --title a", kBad},
        {L"move 5 -window a", kBad},
        {L"move 5 --window " + longest, kCommand},
        {L"move 5 --window " + tooLong, kBad},
        {L"move 5 --program notepad", kBad},
        {L"move 5 --program .exe", kBad},
        {L"move 5 --program C:\\Windows\\notepad.exe", kBad},
        {L"move 5 --program ..\\notepad.exe", kBad},
        {L"move 5 --program dir/notepad.exe", kBad},
        {L"move 5 --program " + longProgram, kCommand},
        {L"move 5 --program p" + longProgram, kBad},
        {L"move 5 --hwnd", kBad},
        {L"move 5 --hwnd 1234", kBad},
        {L"move 5 --hwnd 0x", kBad},
        {L"move 5 --hwnd 0x0", kBad},
        {L"move 5 --hwnd 0x12g4", kBad},
        {L"move 5 --hwnd -0x10", kBad},
        {L"move 5 --hwnd 0x10000000000000000", kBad},
        {L"move 5 --hwnd 0x00000000000000001", kBad},
    };
    for (const auto& c : cases) {
        ScriptCommand command;
        EXPECT_EQ(ParseScriptCommand(c.args.c_str(), &command), c.parse) << Narrow(c.args.c_str());
    }
    ScriptCommand command;
    EXPECT_EQ(ParseScriptCommand(nullptr, &command), kNot);
}

TEST(ScriptCommandLine, KeypadNumbersNameTheGridsCells)
{
    const int expected[10] = {0, 7, 8, 9, 4, 5, 6, 1, 2, 3};
    for (int number = 0; number <= 9; ++number)
        EXPECT_EQ(CellOfKeypadNumber(number), expected[number]) << number;
    EXPECT_EQ(CellOfKeypadNumber(10), 0);
    EXPECT_EQ(CellOfKeypadNumber(-7), 0);
}

ScriptCommand Parsed(const wchar_t* args)
{
    ScriptCommand command;
    EXPECT_EQ(ParseScriptCommand(args, &command), kCommand) << Narrow(args);
    return command;
}

// A valid record of the command, as the copy would receive it.
std::basic_string<uint8_t> RecordOf(const ScriptCommand& command)
{
    uint8_t bytes[kCommandRecordMaxBytes];
    const size_t size = EncodeCommandRecord(command, bytes);
    return std::basic_string<uint8_t>(bytes, size);
}

TEST(CommandRecord, EveryCommandArrivesAsItWasSent)
{
    const std::wstring longest(kTargetTextMax, L'\u4e2d');
    const std::wstring longestTitle = L"move 1 --window " + longest;
    for (const wchar_t* args : {L"move 7", L"fill 2 --hwnd 0xFFFFFFFFFFFFFFFF", L"undo --window \u00e9t\u00e9",
                                L"next left --program notepad.exe", L"pause toggle", L"resume", L"settings",
                                L"about", L"status", longestTitle.c_str()}) {
        const ScriptCommand sent = Parsed(args);
        const auto record = RecordOf(sent);
        ScriptCommand received;
        ASSERT_TRUE(DecodeCommandRecord(record.data(), record.size(), &received)) << Narrow(args);
        EXPECT_EQ(received.verb, sent.verb);
        EXPECT_EQ(received.argument, sent.argument);
        EXPECT_EQ(received.target, sent.target);
        EXPECT_EQ(received.handle, sent.handle);
        EXPECT_STREQ(received.text, sent.text);
    }
    EXPECT_EQ(RecordOf(Parsed(longestTitle.c_str())).size(), kCommandRecordMaxBytes);
}

TEST(CommandRecord, AnythingElseIsABadRequest)
{
    const auto good = RecordOf(Parsed(L"move 5 --window ab"));
    ASSERT_EQ(good.size(), kCommandHeaderBytes + 4);
    const struct {
        const char* name;
        size_t at;  // the byte changed, or the size cut to
        uint8_t value;
        bool cut;
    } cases[] = {
        {"empty", 0, 0, true},
        {"shorter than the header", kCommandHeaderBytes - 1, 0, true},
        {"text cut", kCommandHeaderBytes + 3, 0, true},
        {"another version", 0, 2, false},
        {"version 0", 0, 0, false},
        {"verb 0", 2, 0, false},
        {"an unknown verb", 2, 11, false},
        {"a cell out of range", 3, 10, false},
        {"cell 0", 3, 0, false},
        {"an unknown target", 4, 4, false},
        {"reserved byte set", 5, 1, false},
        {"a length longer than the data", 6, 3, false},
        {"a length shorter than the data", 6, 1, false},
        {"a handle beside a title", 8, 1, false},
        {"a NUL inside the text", kCommandHeaderBytes, 0, false},
    };
    for (const auto& c : cases) {
        auto record = good;
        if (c.cut)
            record.resize(c.at);
        else
            record[c.at] = c.value;
        ScriptCommand received;
        EXPECT_FALSE(DecodeCommandRecord(record.data(), record.size(), &received)) << c.name;
    }
    ScriptCommand received;
    EXPECT_FALSE(DecodeCommandRecord(nullptr, 0, &received));
    auto longer = good;
    longer.push_back(0);
    longer.push_back(0);
    EXPECT_FALSE(DecodeCommandRecord(longer.data(), longer.size(), &received)) << "data beyond the text";
    std::basic_string<uint8_t> huge(kCommandRecordMaxBytes + 2, 0);
    std::memcpy(&huge[0], good.data(), kCommandHeaderBytes);
    huge[6] = static_cast<uint8_t>(kTargetTextMax + 1);
    huge[7] = 0;
    EXPECT_FALSE(DecodeCommandRecord(huge.data(), huge.size(), &received)) << "a text too long";
}

TEST(CommandRecord, ValidityHoldsWhoeverMadeTheCommand)
{
    ScriptCommand c = Parsed(L"status");
    EXPECT_TRUE(IsValidCommand(c));
    c.handle = 1;
    EXPECT_FALSE(IsValidCommand(c)) << "a handle without its target";
    c = Parsed(L"move 5 --hwnd 0x10");
    c.text[0] = L'a';
    c.text[1] = L'\0';
    EXPECT_FALSE(IsValidCommand(c)) << "text beside a handle";
    c = Parsed(L"move 5 --window a");
    for (wchar_t& ch : c.text)
        ch = L'a';
    EXPECT_FALSE(IsValidCommand(c)) << "text without its end";
}

TEST(CommandAnswer, TaggedOutcomesAndTheCopysState)
{
    const CopyState states[] = {
        {false, 0, kModControl | kModWin, true},
        {true, 1, kModAlt | kModShift | kModControl | kModWin, false},
        {false, 0, 0, false},
    };
    for (const CopyState& s : states)
        for (int o = 0; o <= static_cast<int>(CommandOutcome::NoMonitor); ++o) {
            CommandOutcome outcome;
            CopyState state;
            ASSERT_TRUE(DecodeAnswer(EncodeAnswer(static_cast<CommandOutcome>(o), s), &outcome, &state)) << o;
            EXPECT_EQ(static_cast<int>(outcome), o);
            EXPECT_EQ(state.paused, s.paused);
            EXPECT_EQ(state.keyboardLayout, s.keyboardLayout);
            EXPECT_EQ(state.modifiers, s.modifiers);
            EXPECT_EQ(state.extraMoves, s.extraMoves);
        }
    const uint64_t done = EncodeAnswer(CommandOutcome::Done, states[0]);
    CommandOutcome outcome;
    CopyState state;
    // What a window that knows no commands answers, and what no copy sends.
    for (uint64_t other : {uint64_t{0}, uint64_t{1}, done & 0xFFFFFF, done | uint64_t{1} << 32, done | 0xFF,
                           done | 1u << 16, done | 1u << 11})
        EXPECT_FALSE(DecodeAnswer(other, &outcome, &state)) << std::hex << other;
}

TEST(CommandAnswer, ExitCodesAndDelivery)
{
    const struct {
        CommandOutcome outcome;
        int exitCode;
    } codes[] = {
        {CommandOutcome::Done, 0},          {CommandOutcome::NoWindow, 1},     {CommandOutcome::NothingToUndo, 1},
        {CommandOutcome::AlreadyThere, 1},  {CommandOutcome::AlreadyPaused, 1}, {CommandOutcome::NotPaused, 1},
        {CommandOutcome::NoMonitor, 1},     {CommandOutcome::Refused, 4},      {CommandOutcome::NotAvailable, 2},
        {CommandOutcome::BadRequest, 2},
    };
    for (const auto& c : codes)
        EXPECT_EQ(ExitCodeOf(c.outcome), c.exitCode) << static_cast<int>(c.outcome);

    const uint64_t answer = EncodeAnswer(CommandOutcome::Done, CopyState{});
    const struct {
        const char* name;
        bool sent;
        uint32_t error;
        uint64_t answer;
        Delivery delivery;
    } deliveries[] = {
        {"answered", true, 0, answer, Delivery::Answered},
        {"kept out by the message isolation: the copy runs with higher rights", false, 5, 0, Delivery::Blocked},
        {"timed out", false, 1460, 0, Delivery::NoAnswer},
        {"the window went", false, 1400, 0, Delivery::NoAnswer},
        {"a copy that knows no commands", true, 0, 0, Delivery::NoAnswer},
    };
    for (const auto& d : deliveries)
        EXPECT_EQ(DeliveryOf(d.sent, d.error, d.answer), d.delivery) << d.name;
}

TEST(CommandAnswer, StatusNamesTheStateAndTheKeys)
{
    const StatusWords words{kEnglishKeyWords, L"Runs", L"Paused", L"grid", L"quit", L"undo"};
    const struct {
        CopyState state;
        const wchar_t* expected;
    } cases[] = {
        {{false, 0, kModControl | kModWin, true},
         L"Runs; grid Ctrl+Win+Num\u00a07 8 9 4 5 6 1 2 3; quit Ctrl+Win+Num\u00a00; undo Ctrl+Win+Num\u00a0Del"},
        {{true, 1, kModControl | kModAlt, false}, L"Paused; grid Ctrl+Alt+7 8 9 U I O J K L; quit Ctrl+Alt+M"},
    };
    for (const auto& c : cases) {
        wchar_t text[kStatusTextChars];
        BuildStatusText(c.state, words, text, kStatusTextChars);
        EXPECT_STREQ(text, c.expected);
    }
    wchar_t cut[8];
    BuildStatusText(CopyState{false, 0, kModWin, true}, words, cut, 8);
    EXPECT_STREQ(cut, L"Runs; g");
}

}  // namespace
