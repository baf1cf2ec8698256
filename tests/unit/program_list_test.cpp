#include "stepaside/program_list.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Folds as the system's upper case does, for the letters these tables use.
wchar_t FoldLikeTheSystem(wchar_t c)
{
    if (c >= L'a' && c <= L'z')
        return static_cast<wchar_t>(c - L'a' + L'A');
    if (c == L'\u00e4' || c == L'\u00e9')  // ä, é
        return static_cast<wchar_t>(c - 0x20);
    return c;
}

TEST(ProgramList, CleaningKeepsEachUsableNameOnceInItsPlace)
{
    const struct {
        const wchar_t* stored;
        const wchar_t* clean;
    } cases[] = {
        {L"mstsc.exe;vmconnect.exe;VirtualBoxVM.exe", L"mstsc.exe;vmconnect.exe;VirtualBoxVM.exe"},
        {L"  mstsc.exe\t;  ", L"mstsc.exe"},
        {L";;;", L""},
        {L"", L""},
        {L"mstsc.exe;MSTSC.EXE;Mstsc.exe", L"mstsc.exe"},
        {L"C:\\Windows\\System32\\mstsc.exe;D:/VM/vmware.exe", L"mstsc.exe;vmware.exe"},
        {L"C:\\Windows\\", L""},  // a folder, no file name
        {L"a<b.exe;c:d.exe;e\"f.exe;g|h.exe;i?.exe;j*.exe;k\x01.exe;ok.exe", L"ok.exe"},
        {L"my program.exe", L"my program.exe"},  // inner blanks are part of a name
        {L"s\u00e9ance.exe", L"s\u00e9ance.exe"},
        // Duplicates are told apart as names are matched: all letters fold.
        {L"\u00c4rger.exe;\u00e4rger.exe;\u00c4RGER.EXE", L"\u00c4rger.exe"},
        {L"s\u00e9ance.exe;S\u00c9ANCE.exe", L"s\u00e9ance.exe"},
        // No program's file name: dots alone, a device's name (with any
        // extension, in any case, blanks before the extension ignored).
        {L".;..;...;ok.exe", L"ok.exe"},
        {L"con;CON.exe;nul.txt;Prn;aux;com1;COM9.exe;lpt1;lpt3.dll;com\u00b9;conout$;con .exe;ok.exe", L"ok.exe"},
        {L"console.exe;com10.exe;lpt.exe;com.exe;nul1.exe;.exe;a..b", L"console.exe;com10.exe;lpt.exe;com.exe;nul1.exe;.exe;a..b"},
    };
    for (const auto& c : cases) {
        wchar_t out[128] = L"junk";
        CleanProgramList(c.stored, out, 128, FoldLikeTheSystem);
        EXPECT_EQ(std::wstring(out), c.clean) << std::wstring(c.stored);
    }
    const std::wstring tooLong(kProgramNameChars, L'x');
    wchar_t out[512];
    CleanProgramList((tooLong + L";a.exe").c_str(), out, 512, FoldLikeTheSystem);
    EXPECT_EQ(std::wstring(out), L"a.exe");
    CleanProgramList((tooLong.substr(1) + L";a.exe").c_str(), out, 512, FoldLikeTheSystem);
    EXPECT_EQ(std::wstring(out), tooLong.substr(1) + L";a.exe");
}

TEST(ProgramList, ANameMatchesInAnyCaseButOnlyWhole)
{
    const wchar_t list[] = L"mstsc.exe;VirtualBoxVM.exe;notepad.exe";
    const struct {
        const wchar_t* name;
        bool listed;
    } cases[] = {
        {L"mstsc.exe", true},     {L"MSTSC.EXE", true}, {L"virtualboxvm.exe", true},
        {L"NOTEPAD.EXE", true},   {L"notepad", false},  {L"mstsc.ex", false},
        {L"xmstsc.exe", false},   {L"", false},         {L"mstsc.exe;notepad.exe", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProgramListed(list, c.name), c.listed) << std::wstring(c.name);
    EXPECT_FALSE(ProgramListed(L"", L"notepad.exe"));
}

TEST(ProgramList, NamesAreCountedAndTakenByIndex)
{
    const wchar_t list[] = L"a.exe;bb.exe;c.exe";
    EXPECT_EQ(ProgramCount(list), 3u);
    EXPECT_EQ(ProgramCount(L""), 0u);
    wchar_t name[8];
    ASSERT_TRUE(ProgramAt(list, 1, name, 8));
    EXPECT_EQ(std::wstring(name), L"bb.exe");
    ASSERT_TRUE(ProgramAt(list, 2, name, 4));
    EXPECT_EQ(std::wstring(name), L"c.e") << "cut to the buffer, terminated";
    EXPECT_FALSE(ProgramAt(list, 3, name, 8));
}

TEST(ProgramList, AddingTakesTheFileNameOnceAndNeverOverfills)
{
    const struct {
        const wchar_t* before;
        const wchar_t* path;
        size_t room;
        AddResult result;
        const wchar_t* after;
    } cases[] = {
        {L"", L"C:\\Windows\\System32\\mstsc.exe", 64, AddResult::Added, L"mstsc.exe"},
        {L"mstsc.exe", L"D:\\VM\\VirtualBoxVM.exe", 64, AddResult::Added, L"mstsc.exe;VirtualBoxVM.exe"},
        {L"mstsc.exe", L"MSTSC.exe", 64, AddResult::AlreadyListed, L"mstsc.exe"},
        {L"\u00e4rger.exe", L"D:\\\u00c4rger.exe", 64, AddResult::AlreadyListed, L"\u00e4rger.exe"},
        {L"mstsc.exe", L"a;b.exe", 64, AddResult::NotAName, L"mstsc.exe"},
        {L"mstsc.exe", L"\\\\.\\CON", 64, AddResult::NotAName, L"mstsc.exe"},
        {L"mstsc.exe", L"C:\\..", 64, AddResult::NotAName, L"mstsc.exe"},
        {L"mstsc.exe", L"C:\\folder\\", 64, AddResult::NotAName, L"mstsc.exe"},
        {L"mstsc.exe", L"  ", 64, AddResult::NotAName, L"mstsc.exe"},
        {L"mstsc.exe", L"abc.exe", 18, AddResult::Added, L"mstsc.exe;abc.exe"},  // exactly fits
        {L"mstsc.exe", L"abcd.exe", 18, AddResult::Full, L"mstsc.exe"},
        {L"", L"abcd.exe", 9, AddResult::Added, L"abcd.exe"},
    };
    for (const auto& c : cases) {
        wchar_t list[64];
        std::wcsncpy(list, c.before, 64);
        EXPECT_EQ(AddProgram(list, c.room, c.path, FoldLikeTheSystem), c.result) << std::wstring(c.path);
        EXPECT_EQ(IsProgramName(c.path), c.result != AddResult::NotAName) << std::wstring(c.path);
        EXPECT_EQ(std::wstring(list), c.after) << std::wstring(c.path);
    }
}

TEST(ProgramList, StoreAppsAreToldByTheirFramesProcess)
{
    EXPECT_EQ(std::wstring(FileNameOf(L"C:\\Windows\\System32\\ApplicationFrameHost.exe")),
              L"ApplicationFrameHost.exe");
    EXPECT_EQ(std::wstring(FileNameOf(L"\\Device\\HarddiskVolume2\\Windows\\notepad.exe")), L"notepad.exe");
    EXPECT_EQ(std::wstring(FileNameOf(L"notepad.exe")), L"notepad.exe");
    EXPECT_TRUE(IsAppFrameHost(L"ApplicationFrameHost.exe"));
    EXPECT_TRUE(IsAppFrameHost(L"APPLICATIONFRAMEHOST.EXE"));
    EXPECT_FALSE(IsAppFrameHost(L"ApplicationFrameHost.exe.exe"));
    EXPECT_FALSE(IsAppFrameHost(L"explorer.exe"));
}

}  // namespace
