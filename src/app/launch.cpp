#include "app/launch.h"

#include <cstddef>

#include "common/text.h"
#include "stepaside/program_list.h"

namespace {

bool IsBlank(char c)
{
    const unsigned char u = static_cast<unsigned char>(c);
    return u != 0 && u <= ' ';
}

// The word as Windows users type words: without regard to case, and ended
// by the text's end or a blank.
bool IsWord(const char* args, const char* word)
{
    size_t i = 0;
    while (word[i] != '\0' && FoldAsciiCase(args[i]) == word[i])
        ++i;
    return word[i] == '\0' && (args[i] == '\0' || args[i] == ' ' || args[i] == '\t');
}

}  // namespace

const char* ArgumentsOf(const char* commandLine)
{
    if (commandLine == nullptr)
        return nullptr;
    const char* p = commandLine;
    if (*p == '"') {
        // A quoted name ends at its closing quote.
        do
            ++p;
        while (*p != '\0' && *p != '"');
        if (*p == '"')
            ++p;
    } else {
        while (*p != '\0' && !IsBlank(*p))
            ++p;
    }
    while (IsBlank(*p))
        ++p;
    return p;
}

LaunchCommand ClassifyCommandLine(const char* args)
{
    if (args == nullptr)
        return LaunchCommand::Normal;
    while (*args == ' ' || *args == '\t')
        ++args;
    switch (*args) {
    case 'x': return LaunchCommand::CloseOnly;
    case 'c': return LaunchCommand::ShowSettings;
    default:  break;
    }
    if (IsWord(args, kAtLogonWord))
        return LaunchCommand::AtLogon;
    if (IsWord(args, kRemoveStartupWord))
        return LaunchCommand::RemoveStartup;
    return LaunchCommand::Normal;
}

bool IsCopyOfTessivo(const wchar_t* imagePath, const wchar_t* ownPath)
{
    if (imagePath == nullptr)
        return false;
    const wchar_t* name = FileNameOf(imagePath);
    if (*name == L'\0')
        return false;
    if (SameFileName(name, L"tessivo.exe"))
        return true;
    return ownPath != nullptr && *FileNameOf(ownPath) != L'\0' && SameFileName(name, FileNameOf(ownPath));
}

bool IsPowerStatusKnown(uint8_t acLineStatus)
{
    return acLineStatus == 0 || acLineStatus == 1;
}
