#include "app/launch.h"

namespace {

bool IsBlank(char c)
{
    const unsigned char u = static_cast<unsigned char>(c);
    return u != 0 && u <= ' ';
}

}  // namespace

const char* ArgumentsOf(const char* pszCommandLine)
{
    if (pszCommandLine == nullptr)
        return nullptr;
    const char* p = pszCommandLine;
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

LaunchCommand ClassifyCommandLine(const char* pszArgs)
{
    if (pszArgs == nullptr)
        return LaunchCommand::Normal;
    while (*pszArgs == ' ' || *pszArgs == '\t')
        ++pszArgs;
    switch (*pszArgs) {
    case 'x': return LaunchCommand::CloseOnly;
    case 'c': return LaunchCommand::ShowSettings;
    default:  return LaunchCommand::Normal;
    }
}

uint32_t ClassifyWindowsVersion(uint32_t major, uint32_t minor)
{
    if (major == 5 && minor >= 1)
        return 1;
    if (major == 6) {
        switch (minor) {
        case 0: return 2;
        case 1: return 3;
        case 2: return 4;
        default: break;
        }
    }
    return 0;
}

bool IsPowerStatusKnown(uint8_t acLineStatus)
{
    return acLineStatus == 0 || acLineStatus == 1;
}

void ApplyGenerationDefaults(uint32_t generation, bool& emulateSnap, bool& emulateQuickLink)
{
    switch (generation) {
    case 1:
    case 2: emulateSnap = true;  emulateQuickLink = true;  break;
    case 3: emulateSnap = false; emulateQuickLink = true;  break;
    case 4: emulateSnap = false; emulateQuickLink = false; break;
    default: break;
    }
}
