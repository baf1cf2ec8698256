#include "stepaside/program_list.h"

#include "common/text.h"

#include <cwchar>
#include <initializer_list>

namespace {

bool IsBlank(wchar_t c)
{
    return c == L' ' || c == L'\t';
}

bool IsForbidden(wchar_t c)
{
    if (c < 0x20)
        return true;
    for (const wchar_t* p = L"<>:\"|?*"; *p != L'\0'; ++p)
        if (c == *p)
            return true;
    return false;
}

wchar_t FoldAscii(wchar_t c)
{
    return FoldAsciiCase(c);
}

// Two names of the given lengths whose characters fold alike.
bool SameName(const wchar_t* a, size_t lengthA, const wchar_t* b, size_t lengthB, FoldChar fold = FoldAscii)
{
    if (lengthA != lengthB)
        return false;
    for (size_t i = 0; i < lengthA; ++i)
        if (fold(a[i]) != fold(b[i]))
            return false;
    return true;
}

// A name of dots alone: "." and ".." name folders, and Windows drops
// trailing dots, so no file has such a name.
bool OnlyDots(const wchar_t* name, size_t length)
{
    for (size_t i = 0; i < length; ++i)
        if (name[i] != L'.')
            return false;
    return true;
}

// The name of a device, which Windows opens in place of a file of that
// name in any folder and with any extension: CON, PRN, AUX, NUL, COM0 to
// COM9 and LPT0 to LPT9 (also with a superscript 1, 2 or 3), blanks before
// the extension ignored.
bool IsDeviceName(const wchar_t* name, size_t length)
{
    size_t stem = 0;
    while (stem < length && name[stem] != L'.')
        ++stem;
    while (stem > 0 && name[stem - 1] == L' ')
        --stem;
    for (const wchar_t* device : {L"con", L"prn", L"aux", L"nul", L"conin$", L"conout$"})
        if (SameName(name, stem, device, std::wcslen(device)))
            return true;
    if (stem != 4 || !(SameName(name, 3, L"com", 3) || SameName(name, 3, L"lpt", 3)))
        return false;
    const wchar_t digit = name[3];
    return (digit >= L'0' && digit <= L'9') || digit == L'\u00b9' || digit == L'\u00b2' || digit == L'\u00b3';
}

// The entry of a ";" list that begins at text: its length up to the next
// separator or the end.
size_t EntryLength(const wchar_t* text)
{
    size_t length = 0;
    while (text[length] != L'\0' && text[length] != L';')
        ++length;
    return length;
}

// Calls visit(name, length, index) for each name of a clean list; stops
// early when visit answers true, and answers whether it did.
template <typename Visit>
bool VisitNames(const wchar_t* list, Visit visit)
{
    size_t index = 0;
    for (const wchar_t* p = list; *p != L'\0';) {
        const size_t length = EntryLength(p);
        if (length > 0 && visit(p, length, index++))
            return true;
        p += length;
        if (*p == L';')
            ++p;
    }
    return false;
}

bool ListedWithLength(const wchar_t* list, const wchar_t* name, size_t length, FoldChar fold = FoldAscii)
{
    return VisitNames(list, [&](const wchar_t* entry, size_t entryLength, size_t) {
        return SameName(entry, entryLength, name, length, fold);
    });
}

// The usable name inside an entry of a stored list, or length 0.
size_t NameInEntry(const wchar_t* entry, size_t length, const wchar_t** name)
{
    while (length > 0 && IsBlank(entry[0])) {
        ++entry;
        --length;
    }
    while (length > 0 && IsBlank(entry[length - 1]))
        --length;
    for (size_t i = length; i > 0; --i) {
        const wchar_t c = entry[i - 1];
        if (c == L'\\' || c == L'/') {
            entry += i;
            length -= i;
            break;
        }
    }
    *name = entry;
    if (length == 0 || length >= kProgramNameChars)
        return 0;
    for (size_t i = 0; i < length; ++i)
        if (IsForbidden(entry[i]))
            return 0;
    if (OnlyDots(entry, length) || IsDeviceName(entry, length))
        return 0;
    return length;
}

// The usable file name of a path given whole, or length 0; a ";" inside
// it cannot be kept, as it would split it in two.
size_t NameOfPath(const wchar_t* path, const wchar_t** name)
{
    const size_t length = NameInEntry(path, std::wcslen(path), name);
    return length > 0 && EntryLength(*name) >= length ? length : 0;
}

// Appends a name of the given length, with a separator after the first;
// false (and the list unchanged) when it would not fit.
bool AppendName(wchar_t* list, size_t cchList, const wchar_t* name, size_t length)
{
    const size_t used = BoundedLength(list, cchList);
    const size_t needed = used + (used > 0 ? 1 : 0) + length;
    if (needed >= cchList)
        return false;
    size_t at = used;
    if (used > 0)
        list[at++] = L';';
    for (size_t i = 0; i < length; ++i)
        list[at++] = name[i];
    list[at] = L'\0';
    return true;
}

}  // namespace

void CleanProgramList(const wchar_t* stored, wchar_t* out, size_t cchOut, FoldChar fold)
{
    if (cchOut == 0)
        return;
    out[0] = L'\0';
    for (const wchar_t* p = stored; *p != L'\0';) {
        const size_t length = EntryLength(p);
        const wchar_t* name = nullptr;
        const size_t nameLength = NameInEntry(p, length, &name);
        if (nameLength > 0 && !ListedWithLength(out, name, nameLength, fold))
            AppendName(out, cchOut, name, nameLength);
        p += length;
        if (*p == L';')
            ++p;
    }
}

bool ProgramListed(const wchar_t* list, const wchar_t* fileName)
{
    const size_t length = std::wcslen(fileName);
    return length > 0 && ListedWithLength(list, fileName, length);
}

size_t ProgramCount(const wchar_t* list)
{
    size_t count = 0;
    VisitNames(list, [&](const wchar_t*, size_t, size_t) {
        ++count;
        return false;
    });
    return count;
}

bool ProgramAt(const wchar_t* list, size_t index, wchar_t* name, size_t cchName)
{
    return VisitNames(list, [&](const wchar_t* entry, size_t length, size_t at) {
        if (at != index)
            return false;
        if (cchName > 0) {
            const size_t copied = length < cchName ? length : cchName - 1;
            for (size_t i = 0; i < copied; ++i)
                name[i] = entry[i];
            name[copied] = L'\0';
        }
        return true;
    });
}

bool IsProgramName(const wchar_t* path)
{
    const wchar_t* name = nullptr;
    return NameOfPath(path, &name) > 0;
}

AddResult AddProgram(wchar_t* list, size_t cchList, const wchar_t* path, FoldChar fold)
{
    const wchar_t* name = nullptr;
    const size_t nameLength = NameOfPath(path, &name);
    if (nameLength == 0)
        return AddResult::NotAName;
    if (ListedWithLength(list, name, nameLength, fold))
        return AddResult::AlreadyListed;
    return AppendName(list, cchList, name, nameLength) ? AddResult::Added : AddResult::Full;
}

const wchar_t* FileNameOf(const wchar_t* path)
{
    const wchar_t* name = path;
    for (const wchar_t* p = path; *p != L'\0'; ++p)
        if (*p == L'\\' || *p == L'/' || *p == L':')
            name = p + 1;
    return name;
}

bool SameFileName(const wchar_t* a, const wchar_t* b)
{
    return SameName(a, std::wcslen(a), b, std::wcslen(b));
}

bool IsAppFrameHost(const wchar_t* fileName)
{
    return SameFileName(fileName, L"ApplicationFrameHost.exe");
}
