// Every text of every dialog fits its control, in every language the
// program carries, at the scale this session runs at (each CTest entry sets
// one: 96, 144, 192 dpi, and the bench's other fonts). The dialogs are made
// from tessivo.exe's own templates, opened as a data file, each language's
// template by its language; each control's text is measured with the
// control's own font, as the control draws it: a static text with its wrap,
// a check box or radio button after its box and gap, a push button inside
// its frame, a group box's caption inside its edges, each entry of a
// drop-down inside its field. Texts the program puts in at run time count
// as well. No control may stand outside its dialog or on a sibling (group
// boxes hold others and are left out of that).
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "about/about_win.h"
#include "common/language.h"
#include "program_resources.h"
#include "res/resource.h"

namespace {

struct DialogName {
    WORD id;
    const wchar_t* name;
};
const DialogName kDialogs[] = {
    {IDD_SETTINGS, L"Settings"}, {IDD_ADD_PROGRAM, L"Add a Program"}, {IDD_ABOUT, L"About"}};

// One text of the module's STRINGTABLE in exactly one language:
// LoadString would choose the thread's language.
std::wstring TextIn(HMODULE module, UINT id, LANGID language)
{
    return testsupport::ProgramResources(module).Text(id, language);
}

std::wstring LanguageTag(LANGID language)
{
    wchar_t szTag[LOCALE_NAME_MAX_LENGTH] = L"";
    if (LCIDToLocaleName(MAKELCID(language, SORT_DEFAULT), szTag, LOCALE_NAME_MAX_LENGTH, 0) == 0)
        return L"language " + std::to_wstring(language);
    return szTag;
}

std::vector<LANGID> LanguagesOf(HMODULE module, WORD dialog)
{
    std::vector<LANGID> languages;
    EnumResourceLanguagesW(
        module, RT_DIALOG, MAKEINTRESOURCEW(dialog),
        [](HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR param) -> BOOL {
            reinterpret_cast<std::vector<LANGID>*>(param)->push_back(language);
            return TRUE;
        },
        reinterpret_cast<LONG_PTR>(&languages));
    return languages;
}

INT_PTR CALLBACK PlainDialogProc(HWND, UINT message, WPARAM, LPARAM)
{
    return message == WM_INITDIALOG ? FALSE : 0;
}

std::string Narrow(const std::wstring& text)
{
    std::string out(WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, &out[0], static_cast<int>(out.size()), nullptr, nullptr);
    out.resize(out.size() - 1);
    return out;
}

int ScreenDpi()
{
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi;
}

class Measure {
public:
    explicit Measure(HWND control)
        : control_(control), dc_(GetDC(control)),
          old_(SelectObject(dc_, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0))))
    {
    }
    ~Measure()
    {
        SelectObject(dc_, old_);
        ReleaseDC(control_, dc_);
    }
    Measure(const Measure&) = delete;
    Measure& operator=(const Measure&) = delete;

    // The text as DrawText lays it out within width (its words may not
    // break, so a long word makes it wider than that).
    SIZE Text(const std::wstring& text, UINT flags, int width) const
    {
        RECT rect = {0, 0, width, 0};
        DrawTextW(dc_, text.c_str(), -1, &rect, flags | DT_CALCRECT);
        return {rect.right - rect.left, rect.bottom - rect.top};
    }
    int HalfDigitWidth() const
    {
        INT width = 0;
        GetCharWidth32W(dc_, L'0', L'0', &width);
        return width / 2;
    }

private:
    HWND control_;
    HDC dc_;
    HGDIOBJ old_;
};

std::wstring ClassOf(HWND control)
{
    wchar_t szClass[64] = L"";
    GetClassNameW(control, szClass, 64);
    return szClass;
}

std::wstring TextOf(HWND control)
{
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(control, &text[0], static_cast<int>(text.size()))));
    return text;
}

RECT RectInDialog(HWND control)
{
    RECT rect = {};
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

class DialogCheck {
public:
    DialogCheck(std::wstring where, std::vector<std::string>* misfits) : where_(std::move(where)), misfits_(misfits)
    {
    }

    void Misfit(HWND control, const std::wstring& text, const char* what, int pixels)
    {
        misfits_->push_back(Narrow(where_) + ", control " + std::to_string(GetDlgCtrlID(control)) + " \"" +
                            Narrow(text) + "\": " + what + " by " + std::to_string(pixels) + " px");
    }

    // The text's size against the room the control gives it.
    void Fits(HWND control, const std::wstring& text, SIZE size, int roomWidth, int roomHeight)
    {
        if (size.cx > roomWidth)
            Misfit(control, text, "wider than its room", size.cx - roomWidth);
        if (size.cy > roomHeight)
            Misfit(control, text, "taller than its room", size.cy - roomHeight);
    }

    void Text(HWND control, const std::wstring& text)
    {
        const std::wstring cls = ClassOf(control);
        const LONG style = GetWindowLongW(control, GWL_STYLE);
        RECT client = {};
        GetClientRect(control, &client);
        const int width = client.right, height = client.bottom;
        Measure measure(control);
        if (lstrcmpiW(cls.c_str(), L"Static") == 0) {
            const LONG type = style & SS_TYPEMASK;
            if (type != SS_LEFT && type != SS_CENTER && type != SS_RIGHT && type != SS_LEFTNOWORDWRAP &&
                type != SS_SIMPLE)
                return;
            UINT flags = (type == SS_LEFTNOWORDWRAP || type == SS_SIMPLE) ? DT_SINGLELINE : DT_WORDBREAK;
            if (style & SS_NOPREFIX)
                flags |= DT_NOPREFIX;
            Fits(control, text, measure.Text(text, flags | DT_EXPANDTABS, width), width, height);
        } else if (lstrcmpiW(cls.c_str(), L"Button") == 0) {
            const LONG type = style & BS_TYPEMASK;
            const UINT lines = (style & BS_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE;
            if (type == BS_GROUPBOX) {
                // The caption stands between the box's edges, 7 pixels in.
                Fits(control, text, measure.Text(text, DT_SINGLELINE, width), width - 14, height);
            } else if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_RADIOBUTTON ||
                       type == BS_AUTORADIOBUTTON || type == BS_3STATE || type == BS_AUTO3STATE) {
                // Wine draws the box 12 pixels at 96 dpi and one more, then
                // half a digit's width of gap; Windows' box is the menu
                // check's size: the larger counts.
                const int box = std::max(12 * ScreenDpi() / 96 + 1, GetSystemMetrics(SM_CXMENUCHECK));
                const int room = width - box - measure.HalfDigitWidth();
                Fits(control, text, measure.Text(text, lines, room), room, height);
            } else if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON) {
                // Inside the frame: two pixels each side, one more for the
                // default button's outline.
                const int frame = 2 * (2 + (type == BS_DEFPUSHBUTTON ? 1 : 0));
                Fits(control, text, measure.Text(text, lines, width - frame), width - frame, height - frame);
            }
        } else if (lstrcmpiW(cls.c_str(), L"ComboBox") == 0) {
            COMBOBOXINFO info = {};
            info.cbSize = sizeof info;
            if (!GetComboBoxInfo(control, &info)) {
                Misfit(control, text, "no combo box information", 0);
                return;
            }
            // Each entry inside the field, a pixel off each side for the
            // focus frame.
            const int room = info.rcItem.right - info.rcItem.left - 2;
            const int count = static_cast<int>(SendMessageW(control, CB_GETCOUNT, 0, 0));
            for (int i = 0; i < count; ++i) {
                std::wstring entry(static_cast<size_t>(SendMessageW(control, CB_GETLBTEXTLEN, i, 0)) + 1, L'\0');
                entry.resize(static_cast<size_t>(
                    SendMessageW(control, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(&entry[0]))));
                Fits(control, entry, measure.Text(entry, DT_SINGLELINE | DT_NOPREFIX, room), room,
                     info.rcItem.bottom - info.rcItem.top);
            }
        }
    }

    // Inside the dialog, and on no sibling but a group box.
    void Places(HWND dialog)
    {
        RECT client = {};
        GetClientRect(dialog, &client);
        std::vector<HWND> controls;
        for (HWND c = GetWindow(dialog, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT))
            controls.push_back(c);
        for (size_t i = 0; i < controls.size(); ++i) {
            const RECT r = RectInDialog(controls[i]);
            const int outside = std::max({client.left - r.left, client.top - r.top, r.right - client.right,
                                          r.bottom - client.bottom, 0L});
            if (outside > 0)
                Misfit(controls[i], TextOf(controls[i]), "outside the dialog", outside);
            if (IsGroupBox(controls[i]))
                continue;
            for (size_t j = i + 1; j < controls.size(); ++j) {
                RECT overlap = {};
                const RECT other = RectInDialog(controls[j]);
                // Neighbours whose dialog units meet may share a pixel once
                // each is rounded to pixels on its own.
                if (!IsGroupBox(controls[j]) && IntersectRect(&overlap, &r, &other) &&
                    std::min(overlap.right - overlap.left, overlap.bottom - overlap.top) > 1) {
                    const std::string on = " on control " + std::to_string(GetDlgCtrlID(controls[j])) + " \"" +
                                           Narrow(TextOf(controls[j])) + "\"";
                    Misfit(controls[i], TextOf(controls[i]), ("overlapping," + on).c_str(),
                           std::min(overlap.right - overlap.left, overlap.bottom - overlap.top));
                }
            }
        }
    }

private:
    static bool IsGroupBox(HWND control)
    {
        return lstrcmpiW(ClassOf(control).c_str(), L"Button") == 0 &&
               (GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
    }

    std::wstring where_;
    std::vector<std::string>* misfits_;
};

// What the program adds once a dialog is made, in that dialog's language.
void PutRunTimeTexts(HMODULE module, HWND dialog, WORD id, LANGID language, DialogCheck& check)
{
    if (id == IDD_SETTINGS) {
        // The box names another copy's task where there is one; the
        // template's text is measured with the rest.
        HWND admin = GetDlgItem(dialog, IDC_START_AS_ADMIN);
        const std::wstring shown = TextOf(admin);
        for (UINT text : {IDS_ADMIN_BOX, IDS_ADMIN_BOX_ELSEWHERE}) {
            SetWindowTextW(admin, TextIn(module, text, language).c_str());
            check.Text(admin, TextOf(admin));
        }
        SetWindowTextW(admin, shown.c_str());
        HWND languages = GetDlgItem(dialog, IDC_LANGUAGE);
        SendMessageW(languages, CB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(TextIn(module, IDS_LANGUAGE_AS_WINDOWS, language).c_str()));
        for (const Language& listed : kLanguages)
            SendMessageW(languages, CB_ADDSTRING, 0,
                         reinterpret_cast<LPARAM>(
                             TextIn(module, listed.ownNameId, MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL)).c_str()));
    } else if (id == IDD_ABOUT) {
        // The icon at its run-time size, the link fitted to its address.
        OnAboutDpiChanged(dialog, static_cast<uint32_t>(ScreenDpi()));
    }
}

// The misfits of every dialog of the module in every language it has (or
// in only one).
std::vector<std::string> MisfitsOf(const std::wstring& path, LANGID only = 0)
{
    std::vector<std::string> misfits;
    HMODULE module = LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (module == nullptr) {
        misfits.push_back("cannot open " + Narrow(path) + " as a data file: error " + std::to_string(GetLastError()));
        return misfits;
    }
    const std::wstring dpi = std::to_wstring(ScreenDpi()) + L" dpi";
    for (const DialogName& d : kDialogs) {
        const std::vector<LANGID> languages = LanguagesOf(module, d.id);
        // A language the program offers without its own dialog would show
        // English's instead, measured by no one.
        for (const Language& listed : kLanguages)
            if (std::find(languages.begin(), languages.end(), LanguageId(listed)) == languages.end())
                misfits.push_back(Narrow(listed.tag) + ": no " + Narrow(d.name) + " dialog in " + Narrow(path));
        for (LANGID language : languages) {
            if (only != 0 && language != only)
                continue;
            const std::wstring where = LanguageTag(language) + L" at " + dpi + L", " + d.name;
            HRSRC found = FindResourceExW(module, RT_DIALOG, MAKEINTRESOURCEW(d.id), language);
            auto tmpl = static_cast<LPCDLGTEMPLATEW>(LockResource(LoadResource(module, found)));
            HWND dialog = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), tmpl, nullptr, PlainDialogProc, 0);
            if (dialog == nullptr) {
                misfits.push_back(Narrow(where) + ": not made, error " + std::to_string(GetLastError()));
                continue;
            }
            DialogCheck check(where, &misfits);
            PutRunTimeTexts(module, dialog, d.id, language, check);
            for (HWND c = GetWindow(dialog, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT))
                check.Text(c, TextOf(c));
            check.Places(dialog);
            DestroyWindow(dialog);
        }
    }
    FreeLibrary(module);
    return misfits;
}

std::wstring BesideThisProgram(const wchar_t* name)
{
    wchar_t szPath[MAX_PATH] = L"";
    GetModuleFileNameW(nullptr, szPath, MAX_PATH);
    std::wstring path = szPath;
    return path.substr(0, path.find_last_of(L"\\/") + 1) + name;
}

std::string Listed(const std::vector<std::string>& misfits)
{
    std::string out;
    for (const std::string& m : misfits)
        out += m + "\n";
    return out;
}

class DialogFit : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The program's manifest asks for common controls 6: its buttons.
        LoadLibraryExW(L"comctl32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    }
};

TEST_F(DialogFit, EveryTextOfEveryLanguageFitsItsControl)
{
    const std::vector<std::string> misfits = MisfitsOf(BesideThisProgram(L"tessivo.exe"));
    EXPECT_TRUE(misfits.empty()) << Listed(misfits);
}

// A copy of the program whose English Settings template has one control
// moved or resized; DLGTEMPLATEEX's layout, read only as far as the items.
class TemplateCopy {
public:
    explicit TemplateCopy(HMODULE module)
    {
        HRSRC found = FindResourceExW(module, RT_DIALOG, MAKEINTRESOURCEW(IDD_SETTINGS), kEnglish);
        const BYTE* data = static_cast<const BYTE*>(LockResource(LoadResource(module, found)));
        bytes_.assign(data, data + SizeofResource(module, found));
    }

    // The x, y, cx, cy of the item with that identifier (and, for the
    // many without one, that text).
    short* Rect(DWORD id, const wchar_t* text)
    {
        WORD count = 0;
        DWORD style = 0;
        std::memcpy(&style, &bytes_[12], 4);
        std::memcpy(&count, &bytes_[16], 2);
        size_t at = 26;
        at = SkipName(SkipName(SkipName(at)));  // menu, class, caption
        if (style & DS_SETFONT)
            at = SkipName(at + 6);
        for (WORD i = 0; i < count; ++i) {
            at = (at + 3) & ~size_t(3);
            DWORD itemId = 0;
            std::memcpy(&itemId, &bytes_[at + 20], 4);
            const size_t title = SkipName(at + 24);
            std::wstring itemText;
            for (size_t t = title; bytes_[t] != 0 || bytes_[t + 1] != 0; t += 2)
                itemText += static_cast<wchar_t>(bytes_[t] | (bytes_[t + 1] << 8));
            if (itemId == id && (text == nullptr || itemText == text))
                return reinterpret_cast<short*>(&bytes_[at + 12]);
            at = SkipName(title);
            WORD extra = 0;
            std::memcpy(&extra, &bytes_[at], 2);
            at += 2 + extra;
        }
        return nullptr;
    }

    bool WriteInto(const std::wstring& path)
    {
        HANDLE update = BeginUpdateResourceW(path.c_str(), FALSE);
        if (update == nullptr)
            return false;
        const bool written = UpdateResourceW(update, RT_DIALOG, MAKEINTRESOURCEW(IDD_SETTINGS), kEnglish,
                                             bytes_.data(), static_cast<DWORD>(bytes_.size())) != FALSE;
        return EndUpdateResourceW(update, !written) != FALSE && written;
    }

    static constexpr LANGID kEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);

private:
    size_t SkipName(size_t at) const
    {
        WORD first = 0;
        std::memcpy(&first, &bytes_[at], 2);
        if (first == 0xFFFF)
            return at + 4;
        while (first != 0) {
            at += 2;
            std::memcpy(&first, &bytes_[at], 2);
        }
        return at + 2;
    }

    std::vector<BYTE> bytes_;
};

TEST_F(DialogFit, AControlMadeTooSmallOrPutWrongIsNamed)
{
    struct Case {
        const char* name;
        DWORD id;
        const wchar_t* text;  // for a control without an identifier of its own
        short x, y, cx, cy;   // -1 keeps the template's
        const char* expected;
    };
    const DWORD kNoId = static_cast<DWORD>(-1);
    const Case cases[] = {
        {"a check box too narrow", IDC_EMULATE_QUICKLINK, nullptr, -1, -1, 70, -1, "wider than its room"},
        {"a two-line check box one line high", IDC_STEP_ASIDE_FULL_SCREEN, nullptr, -1, -1, -1, 9,
         "taller than its room"},
        {"a push button too narrow", IDC_STEP_ASIDE_ADD, nullptr, -1, -1, 25, -1, "wider than its room"},
        {"a group box too narrow for its caption", kNoId, L"Tray Icon Color", -1, -1, 50, -1,
         "\"Tray Icon Color\": wider than its room"},
        {"a static text too short for its lines", kNoId, L"Applies at the next start.", -1, -1, 60, -1,
         "\"Applies at the next start.\": taller than its room"},
        {"a drop-down too narrow for its entries", IDC_LANGUAGE, nullptr, -1, -1, 40, -1, "wider than its room"},
        {"a button on its neighbour", IDOK, nullptr, 440, -1, -1, -1, "overlapping, on control 2"},
        {"a button out of the dialog", IDCANCEL, nullptr, 480, -1, -1, -1, "outside the dialog"},
    };
    HMODULE module = LoadLibraryExW(BesideThisProgram(L"tessivo.exe").c_str(), nullptr,
                                    LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module, nullptr);
    wchar_t szTemp[MAX_PATH] = L"";
    GetTempPathW(MAX_PATH, szTemp);
    const std::wstring copy = std::wstring(szTemp) + L"dialog-fit-copy.exe";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TemplateCopy templ(module);
        short* rect = templ.Rect(c.id, c.text);
        ASSERT_NE(rect, nullptr);
        const short wanted[4] = {c.x, c.y, c.cx, c.cy};
        for (int i = 0; i < 4; ++i)
            if (wanted[i] >= 0)
                rect[i] = wanted[i];
        ASSERT_TRUE(CopyFileW(BesideThisProgram(L"tessivo.exe").c_str(), copy.c_str(), FALSE));
        ASSERT_TRUE(templ.WriteInto(copy));
        const std::vector<std::string> misfits = MisfitsOf(copy, TemplateCopy::kEnglish);
        const std::string prefix = c.text ? std::string() : "control " + std::to_string(c.id) + " ";
        const bool named = std::any_of(misfits.begin(), misfits.end(), [&](const std::string& m) {
            return m.find(prefix) != std::string::npos && m.find(c.expected) != std::string::npos &&
                   m.find("en-US at ") == 0;
        });
        EXPECT_TRUE(named) << "expected \"" << prefix << "... " << c.expected << "\" among:\n" << Listed(misfits);
        DeleteFileW(copy.c_str());
    }
    FreeLibrary(module);
}

}  // namespace
