#include "common/registry_win.h"

#include "common/handles_win.h"
#include "common/system_calls_win.h"
#include "common/text.h"

#include <climits>

namespace {

// Bytes RegReadString lets a value deliver: half the buffer's characters.
constexpr DWORD kRegReadBytes = 256;

OwnedRegKey OpenKey(HKEY hRoot, const wchar_t* path, REGSAM access)
{
    HKEY hOpenedKey = nullptr;
    if (RegOpenKeyExW(hRoot, path, 0, access, &hOpenedKey) != ERROR_SUCCESS)
        return OwnedRegKey();
    return OwnedRegKey(hOpenedKey);
}

}  // namespace

// A key that exists but cannot be opened for writing counts as absent, on
// purpose: the settings then go to the INI file, where a save can succeed,
// rather than to a key that would refuse every write.
int RegKeyWritable(HKEY hRoot, const wchar_t* path)
{
    return OpenKey(hRoot, path, KEY_QUERY_VALUE | KEY_SET_VALUE) ? 1 : 0;
}

int RegReadString(HKEY hRoot, const wchar_t* path, const wchar_t* name,
                  wchar_t (&szBuffer)[kRegTextChars])
{
    return RegReadText(hRoot, path, name, szBuffer, kRegTextChars, kRegReadBytes);
}

int RegReadText(HKEY hRoot, const wchar_t* path, const wchar_t* name, wchar_t* szBuffer, size_t cchBuffer,
                DWORD maxBytes)
{
    if (cchBuffer == 0)
        return 0;
    ZeroMemory(szBuffer, cchBuffer * sizeof(wchar_t));
    // Reading asks for no more than reading (Internet Explorer's key among others).
    OwnedRegKey hOpenedKey = OpenKey(hRoot, path, KEY_READ);
    if (!hOpenedKey)
        return 0;
    DWORD type = 0;
    DWORD bytes = maxBytes;
    const LONG result = RegQueryValueExW(hOpenedKey.get(), name, nullptr, &type,
                                         reinterpret_cast<BYTE*>(szBuffer), &bytes);
    hOpenedKey.reset();
    if (result != ERROR_SUCCESS) {
        szBuffer[0] = L'\0';
        return 0;
    }
    // A number written by another tool means its number, not its bytes.
    if (type == REG_DWORD && bytes == sizeof(DWORD)) {
        DWORD number = 0;
        CopyMemory(&number, szBuffer, sizeof number);
        wsprintfW(szBuffer, L"%d", static_cast<int>(number));
        return 1;
    }
    if (type == REG_QWORD && bytes == sizeof(ULONGLONG)) {
        LONGLONG number = 0;
        CopyMemory(&number, szBuffer, sizeof number);
        // Beyond 32 bits it saturates, as the same number written as text does.
        const int clamped = number > INT_MAX ? INT_MAX : number < INT_MIN ? INT_MIN : static_cast<int>(number);
        wsprintfW(szBuffer, L"%d", clamped);
        return 1;
    }
    TerminateReceivedText(szBuffer, cchBuffer, bytes);
    return 1;
}

int RegWriteString(HKEY hRoot, const wchar_t* path, const wchar_t* name, const wchar_t* data,
                   DWORD bytes, bool createMissing, bool* missing)
{
    if (missing != nullptr)
        *missing = false;
    OwnedRegKey hOpenedKey = OpenKey(hRoot, path, KEY_QUERY_VALUE | KEY_SET_VALUE);
    if (!hOpenedKey)
        return 0;
    // Only whether the value exists: its type and length do not matter, as
    // it is replaced by text the program itself reads back.
    const LONG found = RegQueryValueExW(hOpenedKey.get(), name, nullptr, nullptr, nullptr, nullptr);
    if (found != ERROR_SUCCESS && !(found == ERROR_FILE_NOT_FOUND && createMissing)) {
        if (missing != nullptr)
            *missing = found == ERROR_FILE_NOT_FOUND;
        return 0;
    }
    return System.regSetValue(hOpenedKey.get(), name, 0, REG_SZ, reinterpret_cast<const BYTE*>(data), bytes) ==
                   ERROR_SUCCESS
               ? 1
               : 0;
}
