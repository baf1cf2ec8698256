#pragma once
// Every call that an older Windows or Wine may lack, and every call of a
// library the program does not import, looked up at run time: a static
// import of a missing one stops the program from loading at all, and a
// library the loader finds for an import may come from the program's own
// folder before any code of ours can say otherwise. Each call is declared
// once, in the list below, with its library and the system's own type, so a
// wrong signature cannot compile; each is looked up at its first use and
// answers null where the system lacks it.
#include <windows.h>
#include <commctrl.h>
#include <commdlg.h>
#include <dwmapi.h>
#include <objidl.h>
#include <oleacc.h>
#include <olectl.h>
#include <psapi.h>
#include <shellapi.h>
#include <shlobj.h>

namespace LateBound {

// Windows 10's: the headers declare these only for a Windows 10 target,
// so their types are written here as its winuser.h gives them.
using GetThreadDpiAwarenessContextType = DPI_AWARENESS_CONTEXT(WINAPI*)();
using GetAwarenessFromDpiAwarenessContextType = DPI_AWARENESS(WINAPI*)(DPI_AWARENESS_CONTEXT);
using SetProcessDpiAwarenessContextType = BOOL(WINAPI*)(DPI_AWARENESS_CONTEXT);
using GetDpiForWindowType = UINT(WINAPI*)(HWND);
// Wine's own export, which no Windows has: its version as text.
using WineGetVersionType = const char*(__cdecl*)();

// X(library, call, type, how): Load loads the library from the system
// folder for the run where the process has not loaded it yet; Loaded takes
// the call only from a library the process has already (kernel32, user32).
#define TESSIVO_LATE_BOUND(X)                                                                               \
    X(L"dwmapi.dll", DwmGetWindowAttribute, decltype(&::DwmGetWindowAttribute), Load)                       \
    X(L"comctl32.dll", InitCommonControls, decltype(&::InitCommonControls), Load)                           \
    X(L"comctl32.dll", LoadIconMetric, decltype(&::LoadIconMetric), Load)                                   \
    X(L"comctl32.dll", LoadIconWithScaleDown, decltype(&::LoadIconWithScaleDown), Load)                     \
    X(L"shell32.dll", Shell_NotifyIconW, decltype(&::Shell_NotifyIconW), Load)                              \
    X(L"shell32.dll", ShellExecuteW, decltype(&::ShellExecuteW), Load)                                      \
    X(L"shell32.dll", ShellExecuteExW, decltype(&::ShellExecuteExW), Load)                                  \
    X(L"ole32.dll", CreateStreamOnHGlobal, decltype(&::CreateStreamOnHGlobal), Load)                        \
    X(L"oleaut32.dll", OleLoadPicture, decltype(&::OleLoadPicture), Load)                                   \
    X(L"oleaut32.dll", SysAllocString, decltype(&::SysAllocString), Load)                                   \
    X(L"ole32.dll", CoInitializeEx, decltype(&::CoInitializeEx), Load)                                      \
    X(L"ole32.dll", CoUninitialize, decltype(&::CoUninitialize), Load)                                      \
    X(L"ole32.dll", CoCreateInstance, decltype(&::CoCreateInstance), Load)                                  \
    X(L"shell32.dll", SHGetFolderPathW, decltype(&::SHGetFolderPathW), Load)                                \
    X(L"shell32.dll", SHQueryUserNotificationState, decltype(&::SHQueryUserNotificationState), Load)        \
    X(L"shell32.dll", SHGetKnownFolderPath, decltype(&::SHGetKnownFolderPath), Load)                        \
    X(L"shell32.dll", SHGetPathFromIDListW, decltype(&::SHGetPathFromIDListW), Load)                        \
    X(L"ole32.dll", CoTaskMemFree, decltype(&::CoTaskMemFree), Load)                                        \
    X(L"shell32.dll", ExtractIconExW, decltype(&::ExtractIconExW), Load)                                    \
    X(L"comdlg32.dll", GetOpenFileNameW, decltype(&::GetOpenFileNameW), Load)                               \
    X(L"oleacc.dll", CreateStdAccessibleObject, decltype(&::CreateStdAccessibleObject), Load)               \
    X(L"oleacc.dll", LresultFromObject, decltype(&::LresultFromObject), Load)                               \
    X(L"psapi.dll", GetProcessImageFileNameW, decltype(&::GetProcessImageFileNameW), Load)                  \
    X(L"kernel32.dll", SetDefaultDllDirectories, decltype(&::SetDefaultDllDirectories), Loaded)             \
    X(L"kernel32.dll", SetDllDirectoryW, decltype(&::SetDllDirectoryW), Loaded)                             \
    X(L"kernel32.dll", QueryFullProcessImageNameW, decltype(&::QueryFullProcessImageNameW), Loaded)         \
    X(L"user32.dll", ChangeWindowMessageFilterEx, decltype(&::ChangeWindowMessageFilterEx), Loaded)         \
    X(L"user32.dll", ChangeWindowMessageFilter, decltype(&::ChangeWindowMessageFilter), Loaded)             \
    X(L"user32.dll", GetThreadDpiAwarenessContext, GetThreadDpiAwarenessContextType, Loaded)                \
    X(L"user32.dll", GetAwarenessFromDpiAwarenessContext, GetAwarenessFromDpiAwarenessContextType, Loaded)  \
    X(L"user32.dll", SetProcessDpiAwarenessContext, SetProcessDpiAwarenessContextType, Loaded)              \
    X(L"user32.dll", GetDpiForWindow, GetDpiForWindowType, Loaded)                                          \
    X(L"ntdll.dll", wine_get_version, WineGetVersionType, Loaded)

enum Id {
#define TESSIVO_LATE_BOUND_ID(library, call, type, how) k##call,
    TESSIVO_LATE_BOUND(TESSIVO_LATE_BOUND_ID)
#undef TESSIVO_LATE_BOUND_ID
    kIdCount,
};

// The call's address, or null; looked up at the first request.
FARPROC Resolve(Id id);

// A library of the system folder, never of the program's or the current
// folder, whatever the system supports; null where it cannot be loaded.
HMODULE LoadSystemLibrary(const wchar_t* name);

template <typename Call>
Call As(FARPROC address)
{
    return reinterpret_cast<Call>(reinterpret_cast<void*>(address));
}

#define TESSIVO_LATE_BOUND_ACCESSOR(library, call, type, how) \
    inline type call() { return As<type>(Resolve(k##call)); }
TESSIVO_LATE_BOUND(TESSIVO_LATE_BOUND_ACCESSOR)
#undef TESSIVO_LATE_BOUND_ACCESSOR

}  // namespace LateBound
