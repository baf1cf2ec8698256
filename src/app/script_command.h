#pragma once
// Commands from scripts: "tessivo.exe move 7 --window Notepad" asks the
// running copy for one action and ends. The words, the record that carries
// them to the copy, and the copy's answer, each read and checked here; the
// text is outside input, as is every record the copy receives.
#include <cstddef>
#include <cstdint>

#include "keys/key_names.h"

enum class ScriptVerb : uint8_t {
    Move = 1,     // a grid cell, keypad numbering
    Fill,         // the fill key of a cell, keypad numbering
    Undo,
    Next,         // on to the neighbouring monitor, left or right
    Pause,
    Resume,
    PauseToggle,
    Settings,
    About,
    Status,
};

// Next's argument.
constexpr uint8_t kNextLeft = 1;
constexpr uint8_t kNextRight = 2;

// The window a placing command acts on.
enum class TargetKind : uint8_t {
    Front,    // the window in front
    Title,    // the top-most visible window whose title holds the text, in any case
    Program,  // the top-most visible window of the program file named by the text
    Handle,   // exactly this window
};

// A target's text holds at most this many characters.
constexpr size_t kTargetTextMax = 255;

struct ScriptCommand {
    ScriptVerb verb;
    uint8_t argument;  // Move and Fill: 1 to 9; Next: kNextLeft or kNextRight; otherwise 0
    TargetKind target;
    uint64_t handle;   // Handle only, never 0
    wchar_t text[kTargetTextMax + 1];  // Title and Program only, never empty
};

enum class CommandParse {
    NotACommand,  // a start of the program, as before
    Command,
    Bad,          // a command word with a missing, extra or wrong argument or target
};

// args is the argument text, after the program's name (may be null). A
// command is one of the words, in any case, its argument, and for the
// placing commands one target option after them; words split at blanks,
// and a quoted part ("Untitled - Notepad") is one word, as the system
// splits a command line. Text that starts with "x" or "c", the Startup
// shortcut's "logon", "remove-startup" and any other first word are not
// commands, so every start that worked before still does.
CommandParse ParseScriptCommand(const wchar_t* args, ScriptCommand* out);

// The rules a command meets, whoever made it: the argument in its verb's
// range, a target only for a placing command, a target's text of 1 to
// kTargetTextMax characters without NUL (a program's a file name ending in
// ".exe"), a handle that is not 0.
bool IsValidCommand(const ScriptCommand& command);

// The keypad's numbering (7 top-left, 3 bottom-right) as the grid's
// identifiers (1 top-left, in reading order); 0 outside 1 to 9.
int CellOfKeypadNumber(int number);

// The record, as the copy receives it in WM_COPYDATA: a little-endian
// header, then the target's text as UTF-16 without a terminator.
constexpr uint32_t kCommandRecordTag = 0x54535643;  // COPYDATASTRUCT's dwData
constexpr uint16_t kCommandRecordVersion = 1;
constexpr size_t kCommandHeaderBytes = 16;
constexpr size_t kCommandRecordMaxBytes = kCommandHeaderBytes + 2 * kTargetTextMax;

// Writes the record of a valid command into bytes; returns its size.
size_t EncodeCommandRecord(const ScriptCommand& command, uint8_t (&bytes)[kCommandRecordMaxBytes]);
// A record of any size and content: true only for one of this version whose
// command is valid, which then lands in out.
bool DecodeCommandRecord(const void* data, size_t size, ScriptCommand* out);

// The copy's answer, the result of the message: a tag, so that a window
// that answers 0 for everything (an older copy) is never taken for a copy
// that did it; the outcome; and for status the state of the copy.
enum class CommandOutcome : uint8_t {
    Done = 0,
    NoWindow = 1,        // no such window, or none to act on
    NothingToUndo = 2,
    AlreadyThere = 3,    // the window already stands there
    AlreadyPaused = 4,
    NotPaused = 5,
    Refused = 6,         // the window belongs to a program running with higher rights
    NotAvailable = 7,    // this copy has no such key
    BadRequest = 8,
    NoMonitor = 9,       // no monitor lies that way
};

struct CopyState {
    bool paused;
    uint32_t keyboardLayout;  // 0 the keypad, 1 the laptop keys
    uint32_t modifiers;       // kModAlt, kModControl, kModShift, kModWin
    bool extraMoves;          // the undo key and the walk are on
};

uint64_t EncodeAnswer(CommandOutcome outcome, const CopyState& state);
// False for an answer without the tag or with an outcome nobody sends.
bool DecodeAnswer(uint64_t answer, CommandOutcome* outcome, CopyState* state);

// Exit codes a script relies on.
constexpr int kExitDone = 0;
constexpr int kExitNothingToDo = 1;
constexpr int kExitBadCommand = 2;
constexpr int kExitNoCopy = 3;
constexpr int kExitRefused = 4;

int ExitCodeOf(CommandOutcome outcome);

// What became of the request, as the command sees it.
enum class Delivery {
    Answered,     // the copy answered with a tagged answer
    Blocked,      // the system kept the message out: the copy runs with higher rights
    NoAnswer,     // the copy did not answer in time, or does not know commands
};

// The delivery of a send: sent is what SendMessageTimeout returned, error
// the last error after it, answer the result it gave.
Delivery DeliveryOf(bool sent, uint32_t error, uint64_t answer);

// The words status puts around the keys, from the caller's texts.
struct StatusWords {
    const KeyWords& keys;
    const wchar_t* runs;    // "Tessivo runs"
    const wchar_t* paused;  // "Tessivo runs, its keys paused"
    const wchar_t* grid;    // "grid"
    const wchar_t* quit;    // "quit"
    const wchar_t* undo;    // "undo"
};
constexpr size_t kStatusTextChars = 256;

// "Tessivo runs; grid Ctrl+Win+Num 7 8 9 4 5 6 1 2 3; quit Ctrl+Win+Num 0;
// undo Ctrl+Win+Num Del", the undo key only where the extra moves are on.
void BuildStatusText(const CopyState& state, const StatusWords& words, wchar_t* text, size_t cchText);
