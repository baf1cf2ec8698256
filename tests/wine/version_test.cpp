// What Windows shows for tessivo.exe in its file properties.
#include <windows.h>

#include <gtest/gtest.h>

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
    EXPECT_EQ(VersionString(info, L"OriginalFilename"), L"tessivo.exe");
    // The same version the About box names.
    EXPECT_EQ(VersionString(info, L"FileVersion"), L"1.0 Beta");
    EXPECT_EQ(VersionString(info, L"ProductVersion"), L"1.0 Beta");
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
}

}  // namespace
