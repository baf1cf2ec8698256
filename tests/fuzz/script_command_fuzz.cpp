// The command words any caller can pass, and the record any program can
// send the running copy in WM_COPYDATA: both from the same bytes.
#include "app/script_command.h"

#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <vector>

#include "fuzz_text.h"

namespace {

bool Same(const ScriptCommand& a, const ScriptCommand& b)
{
    return a.verb == b.verb && a.argument == b.argument && a.target == b.target && a.handle == b.handle &&
           std::wcscmp(a.text, b.text) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // As a command line: whatever parses as a command is valid and reaches
    // the copy as it was.
    const std::vector<wchar_t> text = WideText(data, size);
    ScriptCommand parsed;
    if (ParseScriptCommand(text.data(), &parsed) == CommandParse::Command) {
        if (!IsValidCommand(parsed))
            std::abort();
        uint8_t bytes[kCommandRecordMaxBytes];
        const size_t n = EncodeCommandRecord(parsed, bytes);
        ScriptCommand received;
        if (!DecodeCommandRecord(bytes, n, &received) || !Same(parsed, received))
            std::abort();
    }
    // As a record: one the copy takes is valid and has one form only.
    ScriptCommand received;
    if (DecodeCommandRecord(data, size, &received)) {
        if (!IsValidCommand(received))
            std::abort();
        uint8_t bytes[kCommandRecordMaxBytes];
        if (EncodeCommandRecord(received, bytes) != size || std::memcmp(bytes, data, size) != 0)
            std::abort();
    }
    return 0;
}
