#include "common/language_win.h"

#include "common/language.h"

static_assert(LanguageId(0x09, 0x01) == MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), "the table's English");
static_assert(LanguageId(0x07, 0x01) == MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), "the table's German");
static_assert(LanguageId(0x0C, 0x01) == MAKELANGID(LANG_FRENCH, SUBLANG_FRENCH), "the table's French");
static_assert(LanguageId(0x10, 0x01) == MAKELANGID(LANG_ITALIAN, SUBLANG_ITALIAN), "the table's Italian");
static_assert(LanguageId(0x11, 0x01) == MAKELANGID(LANG_JAPANESE, SUBLANG_JAPANESE_JAPAN), "the table's Japanese");
static_assert(LanguageId(0x04, 0x02) == MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED),
              "the table's Chinese");

namespace {

size_t chosenLanguage = kEnglish;

// The program's own image holds the resources, for the tests linked with
// them as for the program.
HMODULE ResourceModule()
{
    return GetModuleHandleW(nullptr);
}

// The languages a resource is looked for in, in order.
size_t SearchOrder(WORD (&languages)[3])
{
    size_t count = 0;
    languages[count++] = LanguageId(kLanguages[chosenLanguage]);
    if (chosenLanguage != kEnglish)
        languages[count++] = LanguageId(kLanguages[kEnglish]);
    languages[count++] = MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL);
    return count;
}

// The resource's data in exactly that language, or null.
const void* ResourceIn(LPCWSTR type, LPCWSTR name, WORD language, DWORD* size)
{
    HMODULE hModule = ResourceModule();
    HRSRC hFound = FindResourceExW(hModule, type, name, language);
    if (hFound == nullptr)
        return nullptr;
    HGLOBAL hData = LoadResource(hModule, hFound);
    if (hData == nullptr)
        return nullptr;
    if (size != nullptr)
        *size = SizeofResource(hModule, hFound);
    return LockResource(hData);
}

// A menu or a dialog in the chosen language, else in English; never the
// neutral table's, which holds texts only.
const void* TemplateOf(LPCWSTR type, UINT id)
{
    WORD languages[3];
    const size_t count = SearchOrder(languages) - 1;
    for (size_t i = 0; i < count; ++i) {
        if (const void* data = ResourceIn(type, MAKEINTRESOURCEW(id), languages[i], nullptr))
            return data;
    }
    return nullptr;
}

// The string id in one block of 16 counted strings, as the resource
// compiler lays them out; false where it is empty or the block ends short.
bool StringInBlock(const void* block, DWORD size, UINT id, wchar_t* text, size_t cchText)
{
    const WCHAR* p = static_cast<const WCHAR*>(block);
    const WCHAR* end = p + size / sizeof(WCHAR);
    for (UINT i = 0; i < (id & 15); ++i) {
        if (p >= end)
            return false;
        p += 1 + *p;
    }
    if (p >= end || *p == 0 || static_cast<ptrdiff_t>(*p) > end - p - 1)
        return false;
    const size_t length = *p < cchText ? *p : cchText - 1;
    for (size_t i = 0; i < length; ++i)
        text[i] = p[1 + i];
    text[length] = L'\0';
    return true;
}

}  // namespace

void ChooseUserLanguage(const wchar_t* storedTag)
{
    chosenLanguage = ChooseLanguage(storedTag, GetUserDefaultUILanguage());
}

size_t UserLanguage()
{
    return chosenLanguage;
}

bool FindUserText(UINT id, wchar_t* text, size_t cchText)
{
    if (cchText == 0)
        return false;
    text[0] = L'\0';
    WORD languages[3];
    const size_t count = SearchOrder(languages);
    for (size_t i = 0; i < count; ++i) {
        DWORD size = 0;
        const void* block = ResourceIn(RT_STRING, MAKEINTRESOURCEW((id >> 4) + 1), languages[i], &size);
        if (block != nullptr && StringInBlock(block, size, id, text, cchText))
            return true;
    }
    return false;
}

HMENU LoadUserMenu(UINT id)
{
    const void* menu = TemplateOf(RT_MENU, id);
    return menu != nullptr ? LoadMenuIndirectW(menu) : nullptr;
}

HWND CreateUserDialog(UINT id, HWND hwndOwner, DLGPROC proc, LPARAM param)
{
    const void* dialog = TemplateOf(RT_DIALOG, id);
    return dialog != nullptr ? CreateDialogIndirectParamW(ResourceModule(), static_cast<LPCDLGTEMPLATEW>(dialog),
                                                         hwndOwner, proc, param)
                             : nullptr;
}

INT_PTR UserDialogBox(UINT id, HWND hwndOwner, DLGPROC proc, LPARAM param)
{
    const void* dialog = TemplateOf(RT_DIALOG, id);
    return dialog != nullptr ? DialogBoxIndirectParamW(ResourceModule(), static_cast<LPCDLGTEMPLATEW>(dialog),
                                                      hwndOwner, proc, param)
                             : -1;
}
