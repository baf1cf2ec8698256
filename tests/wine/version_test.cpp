// What Windows shows for tessivo.exe in its file properties.
#include <windows.h>

#include <gtest/gtest.h>

#include "version.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

std::wstring VersionString(const std::vector<BYTE>& info, const wchar_t* name)
{
    wchar_t* value = nullptr;
    UINT length = 0;
    const std::wstring path = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
    if (!VerQueryValueW(info.data(), path.c_str(), reinterpret_cast<void**>(&value), &length))
        return L"<missing>";
    return value;
}

TEST(VersionInfo, NamesTheProductAndItsVersion)
{
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring exe(self);
    exe.resize(exe.find_last_of(L'\\') + 1);
    exe += L"tessivo.exe";
    const DWORD size = GetFileVersionInfoSizeW(exe.c_str(), nullptr);
    ASSERT_GT(size, 0u);
    std::vector<BYTE> info(size);
    ASSERT_TRUE(GetFileVersionInfoW(exe.c_str(), 0, size, info.data()));
    EXPECT_EQ(VersionString(info, L"ProductName"), L"Tessivo");
    // Explorer and Task Manager show the description as the program's name.
    EXPECT_EQ(VersionString(info, L"FileDescription"), L"Tessivo");
    EXPECT_EQ(VersionString(info, L"LegalCopyright"), L"Copyright (C) 2026 Orvandel");
    EXPECT_EQ(VersionString(info, L"OriginalFilename"), L"tessivo.exe");
    // The version the release's files are named by.
    const std::string version = TESSIVO_VERSION;
    const std::wstring wideVersion(version.begin(), version.end());
    EXPECT_EQ(VersionString(info, L"FileVersion"), wideVersion);
    EXPECT_EQ(VersionString(info, L"ProductVersion"), wideVersion);
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    unsigned major = 0, minor = 0, patch = 0;
    ASSERT_EQ(sscanf(version.c_str(), "%u.%u.%u", &major, &minor, &patch), 3);
    EXPECT_EQ(fixed->dwFileVersionMS, (major << 16) | minor);
    EXPECT_EQ(fixed->dwFileVersionLS, patch << 16);
    EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
    // Flagged a pre-release exactly when the version has a label.
    const bool labelled = version.find('-') != std::string::npos;
    EXPECT_EQ((fixed->dwFileFlags & VS_FF_PRERELEASE) != 0, labelled);
    EXPECT_EQ(labelled, TESSIVO_PRERELEASE == 1);
}

// The sizes each icon group holds, read from its directory: the shell takes
// an exact size where there is one (20 at 125 %, 28 at 175 %, 40 for the
// large icon at 125 %) and blurs a reduced one. The paused icons show only
// in the notification area, at the small icon's size of each scale.
TEST(IconGroups, EveryGroupHoldsTheSizesOfEveryScale)
{
#pragma pack(push, 2)
    struct GroupEntry {
        BYTE width, height, colors, reserved;
        WORD planes, bitCount;
        DWORD bytes;
        WORD id;
    };
#pragma pack(pop)
    HMODULE exe = GetModuleHandleW(nullptr);
    const std::vector<int> everyScale = {16, 20, 24, 28, 32, 40, 48, 64, 128, 256};
    const std::vector<int> notificationArea = {16, 20, 24, 28, 32, 40, 48};
    // The three colours, then each with the pause mark.
    for (WORD group : {101, 102, 103, 141, 142, 143}) {
        SCOPED_TRACE(group);
        HRSRC found = FindResourceW(exe, MAKEINTRESOURCEW(group), RT_GROUP_ICON);
        ASSERT_NE(found, nullptr);
        const BYTE* dir = static_cast<const BYTE*>(LockResource(LoadResource(exe, found)));
        const WORD count = *reinterpret_cast<const WORD*>(dir + 4);
        std::vector<int> sizes;
        for (WORD i = 0; i < count; ++i) {
            const auto* e = reinterpret_cast<const GroupEntry*>(dir + 6 + i * sizeof(GroupEntry));
            sizes.push_back(e->width == 0 ? 256 : e->width);
        }
        std::sort(sizes.begin(), sizes.end());
        EXPECT_EQ(sizes, group < 141 ? everyScale : notificationArea);
    }
}

}  // namespace
