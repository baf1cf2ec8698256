#pragma once
// The program's resources in exactly one language, read from its file as
// data, with no fallback: what a test expects the program to show when it
// speaks that language.
#include <windows.h>

#include <string>
#include <vector>

namespace testsupport {

// The language of this Wine session as the bench set it (TESSIVO_LANGUAGE,
// "de-DE"); en-US where none was asked for.
std::wstring SessionLanguageTag();
// The Windows language identifier of a tag of the program's languages; 0
// for any other.
LANGID LanguageOfTag(const std::wstring& tag);

// A control of a dialog as it stands once created: its class, identifier
// (-1 for the many statics) and text.
struct ControlText {
    std::wstring cls;
    int id;
    LONG style;
    std::wstring text;
};
struct DialogTexts {
    bool found = false;
    std::wstring caption;
    std::vector<ControlText> controls;  // in the template's order
};
// The texts of a menu's items of this process (a separator's is empty).
std::vector<std::wstring> MenuItemTexts(HMENU menu);

// The caption and controls of a dialog of another process, in their order.
DialogTexts ShownDialog(HWND dialog);

class ProgramResources {
public:
    // The file as data (tessivo.exe beside the driver); or a module that
    // holds the resources already.
    explicit ProgramResources(const std::wstring& file);
    explicit ProgramResources(HMODULE module) : module_(module) {}
    ~ProgramResources();
    ProgramResources(const ProgramResources&) = delete;
    ProgramResources& operator=(const ProgramResources&) = delete;
    bool loaded() const { return module_ != nullptr; }

    // The string in that language's table; empty where it has none.
    std::wstring Text(UINT id, LANGID language) const;
    // The menu of that language's template, for the caller to destroy; null
    // where it has none.
    HMENU MenuOf(UINT menu, LANGID language) const;
    // The texts of a pop-up's items (a separator's is empty).
    std::vector<std::wstring> MenuItems(UINT menu, int popup, LANGID language) const;
    // The dialog made from that language's template, hidden, with no
    // procedure of the program's: the texts the template gives.
    DialogTexts Dialog(UINT id, LANGID language) const;

private:
    HMODULE module_ = nullptr;
    bool owned_ = false;
};

}  // namespace testsupport
