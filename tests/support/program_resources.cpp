#include "program_resources.h"

#include <cstdlib>

namespace testsupport {

namespace {

const struct {
    const wchar_t* tag;
    LANGID id;
} kTags[] = {
    {L"en-US", MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)},
    {L"de-DE", MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN)},
    {L"fr-FR", MAKELANGID(LANG_FRENCH, SUBLANG_FRENCH)},
    {L"it-IT", MAKELANGID(LANG_ITALIAN, SUBLANG_ITALIAN)},
    {L"ja-JP", MAKELANGID(LANG_JAPANESE, SUBLANG_JAPANESE_JAPAN)},
    {L"zh-CN", MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED)},
};

const void* ResourceData(HMODULE module, LPCWSTR type, LPCWSTR name, LANGID language, DWORD* size)
{
    HRSRC found = FindResourceExW(module, type, name, language);
    HGLOBAL data = found != nullptr ? LoadResource(module, found) : nullptr;
    if (data == nullptr)
        return nullptr;
    if (size != nullptr)
        *size = SizeofResource(module, found);
    return LockResource(data);
}

INT_PTR CALLBACK PlainDialogProc(HWND, UINT message, WPARAM, LPARAM)
{
    return message == WM_INITDIALOG ? TRUE : FALSE;
}

std::wstring TextOf(HWND hwnd)
{
    wchar_t text[1024] = L"";
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(hwnd, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 5000, &copied);
    return text;
}

}  // namespace

std::wstring SessionLanguageTag()
{
    const char* tag = std::getenv("TESSIVO_LANGUAGE");
    if (tag == nullptr || *tag == '\0')
        return L"en-US";
    const std::string narrow(tag);
    return std::wstring(narrow.begin(), narrow.end());
}

LANGID LanguageOfTag(const std::wstring& tag)
{
    for (const auto& t : kTags)
        if (tag == t.tag)
            return t.id;
    return 0;
}

std::vector<std::wstring> MenuItemTexts(HMENU menu)
{
    std::vector<std::wstring> items;
    for (int i = 0; menu != nullptr && i < GetMenuItemCount(menu); ++i) {
        wchar_t text[256] = L"";
        GetMenuStringW(menu, static_cast<UINT>(i), text, 256, MF_BYPOSITION);
        items.push_back(text);
    }
    return items;
}

DialogTexts ShownDialog(HWND dialog)
{
    DialogTexts texts;
    texts.found = dialog != nullptr;
    if (dialog == nullptr)
        return texts;
    texts.caption = TextOf(dialog);
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t cls[64] = L"";
        GetClassNameW(child, cls, 64);
        texts.controls.push_back(ControlText{cls, static_cast<int>(static_cast<short>(GetDlgCtrlID(child))),
                                             static_cast<LONG>(GetWindowLongW(child, GWL_STYLE)), TextOf(child)});
    }
    return texts;
}

ProgramResources::ProgramResources(const std::wstring& file)
    : module_(LoadLibraryExW(file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)),
      owned_(true)
{
}

ProgramResources::~ProgramResources()
{
    if (owned_ && module_ != nullptr)
        FreeLibrary(module_);
}

std::wstring ProgramResources::Text(UINT id, LANGID language) const
{
    DWORD size = 0;
    const WCHAR* p =
        static_cast<const WCHAR*>(ResourceData(module_, RT_STRING, MAKEINTRESOURCEW(id / 16 + 1), language, &size));
    if (p == nullptr)
        return L"";
    const WCHAR* end = p + size / sizeof(WCHAR);
    for (UINT i = 0; i < id % 16 && p < end; ++i)
        p += 1 + *p;
    if (p >= end || p + 1 + *p > end)
        return L"";
    return std::wstring(p + 1, *p);
}

HMENU ProgramResources::MenuOf(UINT menu, LANGID language) const
{
    const void* data = ResourceData(module_, RT_MENU, MAKEINTRESOURCEW(menu), language, nullptr);
    return data != nullptr ? LoadMenuIndirectW(data) : nullptr;
}

std::vector<std::wstring> ProgramResources::MenuItems(UINT menu, int popup, LANGID language) const
{
    HMENU loaded = MenuOf(menu, language);
    if (loaded == nullptr)
        return {};
    const std::vector<std::wstring> items = MenuItemTexts(GetSubMenu(loaded, popup));
    DestroyMenu(loaded);
    return items;
}

DialogTexts ProgramResources::Dialog(UINT id, LANGID language) const
{
    const void* data = ResourceData(module_, RT_DIALOG, MAKEINTRESOURCEW(id), language, nullptr);
    if (data == nullptr)
        return DialogTexts{};
    HWND dialog = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), static_cast<LPCDLGTEMPLATEW>(data), nullptr,
                                             PlainDialogProc, 0);
    DialogTexts texts = ShownDialog(dialog);
    if (dialog != nullptr)
        DestroyWindow(dialog);
    return texts;
}

}  // namespace testsupport
