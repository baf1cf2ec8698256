#include "app/launch.h"

#include <cstddef>
#include <type_traits>

#include "common/text.h"
#include "stepaside/program_list.h"

namespace {

template <typename Char>
bool IsBlank(Char c)
{
    const auto u = static_cast<std::make_unsigned_t<Char>>(c);
    return u != 0 && u <= ' ';
}

template <typename Char>
const Char* ArgumentsOfLine(const Char* commandLine)
{
    if (commandLine == nullptr)
        return nullptr;
    const Char* p = commandLine;
    if (*p == Char('"')) {
        // A quoted name ends at its closing quote.
        do
            ++p;
        while (*p != Char('\0') && *p != Char('"'));
        if (*p == Char('"'))
            ++p;
    } else {
        while (*p != Char('\0') && !IsBlank(*p))
            ++p;
    }
    while (IsBlank(*p))
        ++p;
    return p;
}

}  // namespace

const char* ArgumentsOf(const char* commandLine)
{
    return ArgumentsOfLine(commandLine);
}

const wchar_t* ArgumentsOf(const wchar_t* commandLine)
{
    return ArgumentsOfLine(commandLine);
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
    // The words as Windows users type words: without regard to case.
    if (AfterCommandWord(args, kAtLogonWord) != nullptr)
        return LaunchCommand::AtLogon;
    if (AfterCommandWord(args, kRemoveStartupWord) != nullptr)
        return LaunchCommand::RemoveStartup;
    if (AfterCommandWord(args, TESSIVO_START_CHOICE_ARGUMENT) != nullptr)
        return LaunchCommand::StartChoice;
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
