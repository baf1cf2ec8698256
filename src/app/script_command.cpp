/*
 * Turns an argument text into a checked command, moves commands and answers between processes as
 * plain numbers, and words the status line. ParseScriptCommand picks the verb from the first word
 * and ParseWords reads the rest; EncodeCommandRecord lays a command out as bytes and
 * DecodeCommandRecord reads them back. Parser and decoder both end in IsValidCommand, so typed
 * text and received records meet the same rules. Nothing is kept between calls.
 */
#include "app/script_command.h"

#include "common/text.h"
#include "keys/hotkeys.h"
#include "keys/key_names.h"
#include "placement/placement.h"

namespace {

bool IsBlank(wchar_t c)
{
    return c == L' ' || c == L'\t';
}

// A word longer than a target's text is no word any command takes.
constexpr size_t kWordChars = kTargetTextMax + 1;

struct Word {
    wchar_t text[kWordChars];
    bool tooLong;
};

// The next word of p, as the system splits a command line: blanks split
// words outside quotes; 2n backslashes before a quote are n backslashes and
// the quote opens or closes, 2n+1 are n and a quote of the text; "" inside
// quotes is a quote of the text; other backslashes are themselves.
bool NextWord(const wchar_t*& p, Word* word)
{
    while (IsBlank(*p))
        ++p;
    if (*p == L'\0')
        return false;
    // One slot stays free for the terminator. A word that is too long is still read to its end, so
    // p lands behind it and only tooLong tells of the lost characters.
    size_t n = 0;
    word->tooLong = false;
    auto put = [&](wchar_t c) {
        if (n + 1 < kWordChars)
            word->text[n++] = c;
        else
            word->tooLong = true;
    };
    bool quoted = false;
    while (*p != L'\0' && (quoted || !IsBlank(*p))) {
        // Backslashes are counted before any is stored, because their meaning depends on what
        // follows. Three before a quote store one backslash (3 / 2) and, as 3 is odd, a literal
        // quote.
        size_t backslashes = 0;
        while (*p == L'\\') {
            ++backslashes;
            ++p;
        }
        if (*p == L'"') {
            for (size_t i = 0; i < backslashes / 2; ++i)
                put(L'\\');
            if (backslashes % 2 == 1) {
                put(L'"');
            } else if (quoted && p[1] == L'"') {
                put(L'"');
                // Steps over the first quote of the pair; the step shared by all three cases takes
                // the second.
                ++p;
            } else {
                quoted = !quoted;
            }
            ++p;
            continue;
        }
        for (size_t i = 0; i < backslashes; ++i)
            put(L'\\');
        // The run of backslashes may have ended at the terminator or at a blank that closes the
        // word, so both are tested again before a character is taken.
        if (*p != L'\0' && (quoted || !IsBlank(*p)))
            put(*p++);
    }
    word->text[n] = L'\0';
    return true;
}

// ASCII words, compared as Windows users type them: in any case.
bool IsWord(const wchar_t* text, const wchar_t* word)
{
    // Only text is folded, so word must be given in lower case. A shorter text stops the loop at
    // its own terminator, before anything behind it is read.
    size_t i = 0;
    while (word[i] != L'\0' && FoldAsciiCase(text[i]) == word[i])
        ++i;
    return word[i] == L'\0' && text[i] == L'\0';
}

struct VerbWord {
    const wchar_t* word;
    ScriptVerb verb;
};
// No word starts with "x" or "c": those letters start the program's older
// commands.
constexpr VerbWord kVerbs[] = {
    {L"move", ScriptVerb::Move},         {L"fill", ScriptVerb::Fill},   {L"undo", ScriptVerb::Undo},
    {L"next", ScriptVerb::Next},         {L"pause", ScriptVerb::Pause}, {L"resume", ScriptVerb::Resume},
    {L"settings", ScriptVerb::Settings}, {L"about", ScriptVerb::About}, {L"status", ScriptVerb::Status},
};

bool IsPlacing(ScriptVerb verb)
{
    return verb == ScriptVerb::Move || verb == ScriptVerb::Fill || verb == ScriptVerb::Undo ||
           verb == ScriptVerb::Next;
}

// Takes the raw byte so that a received value is tested before it becomes a ScriptVerb. The range
// holds only while Move stays the first enumerator and Status the last.
bool IsKnownVerb(uint8_t verb)
{
    return verb >= static_cast<uint8_t>(ScriptVerb::Move) && verb <= static_cast<uint8_t>(ScriptVerb::Status);
}

bool TakesCell(ScriptVerb verb)
{
    return verb == ScriptVerb::Move || verb == ScriptVerb::Fill;
}

bool IsProgramFileName(const wchar_t* name, size_t length)
{
    for (size_t i = 0; i < length; ++i)
        if (name[i] == L'\\' || name[i] == L'/' || name[i] == L':')
            return false;
    // More than four characters are required, so a bare ".exe" is refused and the step back never
    // leaves the string. IsWord needs the terminator to stand at name[length].
    return length > 4 && IsWord(name + length - 4, L".exe");
}

const VerbWord* VerbOf(const wchar_t* word)
{
    for (const VerbWord& v : kVerbs)
        if (IsWord(word, v.word))
            return &v;
    return nullptr;
}

// p follows the verb's word.
CommandParse ParseWords(ScriptVerb verb, const wchar_t* p, ScriptCommand* out)
{
    *out = ScriptCommand{};
    // The fields are filled while the words are read, so after Bad out may hold half a command.
    // From here on, more says whether word holds a word not yet used.
    out->verb = verb;
    Word word;
    bool more = NextWord(p, &word);
    if (TakesCell(out->verb)) {
        // Exactly one digit passes: "7" gives 7, while "77" fails at its second character and an
        // empty quoted word at its first.
        if (!more || word.text[0] < L'1' || word.text[0] > L'9' || word.text[1] != L'\0')
            return CommandParse::Bad;
        out->argument = static_cast<uint8_t>(word.text[0] - L'0');
        more = NextWord(p, &word);
    } else if (out->verb == ScriptVerb::Next) {
        // Without a direction the move goes right. A word that is neither direction stays unused
        // and is read as a target option next.
        out->argument = kNextRight;
        if (more && IsWord(word.text, L"left"))
            out->argument = kNextLeft;
        if (more && (IsWord(word.text, L"left") || IsWord(word.text, L"right")))
            more = NextWord(p, &word);
    } else if (out->verb == ScriptVerb::Pause && more && IsWord(word.text, L"toggle")) {
        out->verb = ScriptVerb::PauseToggle;
        more = NextWord(p, &word);
    }

    if (more && IsPlacing(out->verb)) {
        const struct {
            const wchar_t* option;
            TargetKind kind;
        } kOptions[] = {{L"--window", TargetKind::Title},
                        {L"--program", TargetKind::Program},
                        {L"--hwnd", TargetKind::Handle}};
        bool known = false;
        for (const auto& o : kOptions)
            if (IsWord(word.text, o.option)) {
                out->target = o.kind;
                known = true;
            }
        // An option needs a value behind it, and a value cut to fit would name another target, so
        // it is refused.
        if (!known || !NextWord(p, &word) || word.tooLong)
            return CommandParse::Bad;
        if (out->target == TargetKind::Handle) {
            const wchar_t* h = word.text;
            if (h[0] != L'0' || (h[1] != L'x' && h[1] != L'X') || h[2] == L'\0')
                return CommandParse::Bad;
            uint64_t value = 0;
            size_t digits = 0;
            for (h += 2; *h != L'\0'; ++h, ++digits) {
                const wchar_t c = FoldAsciiCase(*h);
                const int digit = c >= L'0' && c <= L'9' ? c - L'0' : c >= L'a' && c <= L'f' ? c - L'a' + 10 : -1;
                // Sixteen hex digits fill the 64 bits; a seventeenth would push the first out.
                // "0x1F" gives 1, then 1 * 16 + 15 = 31.
                if (digit < 0 || digits == 16)
                    return CommandParse::Bad;
                value = value << 4 | static_cast<uint64_t>(digit);
            }
            out->handle = value;
        } else {
            CopyText(out->text, kTargetTextMax + 1, word.text);
        }
        more = NextWord(p, &word);
    }
    // A word still unused here is one too many, such as a target after a verb that takes none.
    if (more)
        return CommandParse::Bad;
    // Catches what the word loop lets through, such as an empty title, a handle of 0x0 or a
    // program given with its path.
    return IsValidCommand(*out) ? CommandParse::Command : CommandParse::Bad;
}

// Stores the low byte first by shifting, so the record does not depend on the machine's byte order
// or on the alignment of at.
void PutU16(uint8_t* at, uint16_t v)
{
    at[0] = static_cast<uint8_t>(v);
    at[1] = static_cast<uint8_t>(v >> 8);
}

uint16_t GetU16(const uint8_t* at)
{
    return static_cast<uint16_t>(at[0] | at[1] << 8);
}

}  // namespace

CommandParse ParseScriptCommand(const wchar_t* args, ScriptCommand* out)
{
    if (args == nullptr)
        return CommandParse::NotACommand;
    while (IsBlank(*args))
        ++args;
    if (*args == L'\0' || *args == L'x' || *args == L'c')
        return CommandParse::NotACommand;
    const wchar_t* p = args;
    Word first;
    NextWord(p, &first);
    // Any other text still starts the program, as it always has: a
    // shortcut or a script may pass words of its own.
    const VerbWord* verb = first.tooLong ? nullptr : VerbOf(first.text);
    if (verb == nullptr)
        return CommandParse::NotACommand;
    return ParseWords(verb->verb, p, out);
}

bool IsValidCommand(const ScriptCommand& c)
{
    if (!IsKnownVerb(static_cast<uint8_t>(c.verb)))
        return false;
    if (TakesCell(c.verb) ? c.argument < 1 || c.argument > 9
        : c.verb == ScriptVerb::Next ? c.argument != kNextLeft && c.argument != kNextRight
                                     : c.argument != 0)
        return false;
    if (c.target != TargetKind::Front && !IsPlacing(c.verb))
        return false;
    // The bound spans the whole array, so text without a terminator counts one above
    // kTargetTextMax and fails the case of each target below.
    const size_t length = BoundedLength(c.text, kTargetTextMax + 1);
    switch (c.target) {
    case TargetKind::Front:
        return c.handle == 0 && length == 0;
    case TargetKind::Handle:
        return c.handle != 0 && length == 0;
    case TargetKind::Title:
        return c.handle == 0 && length >= 1 && length <= kTargetTextMax;
    case TargetKind::Program:
        return c.handle == 0 && length <= kTargetTextMax && IsProgramFileName(c.text, length);
    }
    // Reached only by a target value outside the enumeration.
    return false;
}

int CellOfKeypadNumber(int number)
{
    if (number < 1 || number > 9)
        return 0;
    // The keypad counts its rows from the bottom and the grid from the top, so the row is flipped.
    // 7 gives row 0, column 0 and cell 1; 3 gives row 2, column 2 and cell 9.
    const int row = 2 - (number - 1) / 3;
    return row * 3 + (number - 1) % 3 + 1;
}

size_t EncodeCommandRecord(const ScriptCommand& c, uint8_t (&bytes)[kCommandRecordMaxBytes])
{
    const size_t length = BoundedLength(c.text, kTargetTextMax);
    // Bytes 0-1 hold the version, 2 the verb, 3 the argument, 4 the target, 5 zero, 6-7 the text
    // length in characters, 8-15 the handle, and the text follows from 16. Three characters make
    // 16 + 6 = 22 bytes. DecodeCommandRecord reads the same offsets, so both change together.
    PutU16(bytes, kCommandRecordVersion);
    bytes[2] = static_cast<uint8_t>(c.verb);
    bytes[3] = c.argument;
    bytes[4] = static_cast<uint8_t>(c.target);
    bytes[5] = 0;
    PutU16(bytes + 6, static_cast<uint16_t>(length));
    for (int i = 0; i < 8; ++i)
        bytes[8 + i] = static_cast<uint8_t>(c.handle >> (8 * i));
    for (size_t i = 0; i < length; ++i)
        PutU16(bytes + kCommandHeaderBytes + 2 * i, static_cast<uint16_t>(c.text[i]));
    return kCommandHeaderBytes + 2 * length;
}

bool DecodeCommandRecord(const void* data, size_t size, ScriptCommand* out)
{
    // The size is checked before any header byte is read.
    if (data == nullptr || size < kCommandHeaderBytes || size > kCommandRecordMaxBytes)
        return false;
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    const size_t length = GetU16(bytes + 6);
    // The size must match the stated length exactly, which keeps the text loop inside data and
    // leaves no unread bytes at the end.
    if (GetU16(bytes) != kCommandRecordVersion || bytes[5] != 0 || length > kTargetTextMax ||
        size != kCommandHeaderBytes + 2 * length)
        return false;
    const uint8_t target = bytes[4];
    if (!IsKnownVerb(bytes[2]) || target > static_cast<uint8_t>(TargetKind::Handle))
        return false;
    ScriptCommand c{};
    c.verb = static_cast<ScriptVerb>(bytes[2]);
    c.argument = bytes[3];
    c.target = static_cast<TargetKind>(target);
    for (int i = 0; i < 8; ++i)
        c.handle |= static_cast<uint64_t>(bytes[8 + i]) << (8 * i);
    for (size_t i = 0; i < length; ++i) {
        c.text[i] = static_cast<wchar_t>(GetU16(bytes + kCommandHeaderBytes + 2 * i));
        // A NUL inside the text would end it earlier than the length field says.
        if (c.text[i] == L'\0')
            return false;
    }
    c.text[length] = L'\0';
    // The command is built in a local and copied only after this check, so a refused record leaves
    // out untouched.
    if (!IsValidCommand(c))
        return false;
    *out = c;
    return true;
}

namespace {

constexpr uint64_t kAnswerTag = 0xA5;

}  // namespace

uint64_t EncodeAnswer(CommandOutcome outcome, const CopyState& state)
{
    // Bits 0-7 hold the outcome, 8 paused, 9 the layout, 10 the extra moves, 12-15 the modifiers
    // and 24-31 the tag. Done from a paused copy with modifiers 3 gives 0xA5003100.
    return kAnswerTag << 24 | static_cast<uint64_t>(outcome) | (state.paused ? 1u << 8 : 0u) |
           (state.keyboardLayout != 0 ? 1u << 9 : 0u) | (state.extraMoves ? 1u << 10 : 0u) |
           static_cast<uint64_t>(state.modifiers & 0xF) << 12;
}

bool DecodeAnswer(uint64_t answer, CommandOutcome* outcome, CopyState* state)
{
    const uint64_t code = answer & 0xFF;
    // The shift also refuses bits above the tag. The mask covers bits 11 and 16-23, which
    // EncodeAnswer leaves zero. NoMonitor must stay the highest outcome, or a newer one would be
    // refused here.
    if (answer >> 24 != kAnswerTag || (answer & 0xFF0800) != 0 || code > static_cast<uint64_t>(CommandOutcome::NoMonitor))
        return false;
    *outcome = static_cast<CommandOutcome>(code);
    *state = CopyState{(answer & 1u << 8) != 0, (answer & 1u << 9) != 0 ? 1u : 0u,
                       static_cast<uint32_t>(answer >> 12 & 0xF), (answer & 1u << 10) != 0};
    return true;
}

int ExitCodeOf(CommandOutcome outcome)
{
    switch (outcome) {
    case CommandOutcome::Done:
        return kExitDone;
    case CommandOutcome::Refused:
        return kExitRefused;
    case CommandOutcome::NotAvailable:
    case CommandOutcome::BadRequest:
        return kExitBadCommand;
    default:
        // The remaining outcomes, from NoWindow to NoMonitor, share one code: the request was
        // understood but nothing was changed.
        return kExitNothingToDo;
    }
}

Delivery DeliveryOf(bool sent, uint32_t error, uint64_t answer)
{
    // The error counts only when the send failed; after a successful send the answer alone
    // decides, and an untagged one such as 0 is no answer.
    if (!sent)
        return error == kErrorAccessDenied ? Delivery::Blocked : Delivery::NoAnswer;
    CommandOutcome outcome;
    CopyState state;
    return DecodeAnswer(answer, &outcome, &state) ? Delivery::Answered : Delivery::NoAnswer;
}

void BuildStatusText(const CopyState& state, const StatusWords& words, wchar_t* text, size_t cchText)
{
    // With no room even for a terminator, nothing may be written.
    if (cchText == 0)
        return;
    CopyText(text, cchText, state.paused ? words.paused : words.runs);
    wchar_t key[kKeyNameChars];
    auto append = [&](const wchar_t* word, uint32_t vk) {
        AppendText(text, cchText, L"; ");
        AppendText(text, cchText, word);
        AppendText(text, cchText, L" ");
        BuildKeyName(state.modifiers, vk, words.keys, key, kKeyNameChars);
        AppendText(text, cchText, key);
    };
    // Only the first grid key is named in full with its modifiers; the loop adds the bare caps of
    // cells 2 to 9 behind it.
    append(words.grid, GridKey(state.keyboardLayout, 1));
    for (int id = 2; id <= 9; ++id) {
        AppendChar(text, cchText, L' ');
        AppendChar(text, cchText, KeyCap(state.keyboardLayout, id));
    }
    append(words.quit, GridKey(state.keyboardLayout, kHotKeyQuit));
    if (state.extraMoves)
        append(words.undo, UndoKeyOf(state.keyboardLayout));
}
