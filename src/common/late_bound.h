#pragma once
// Calls that an older Windows or Wine lacks are looked up at run time: a
// static import of a missing one stops the program from loading at all.
#include <windows.h>

// A call of hModule by name; null where the module or the call is missing.
template <typename Call>
Call LateBoundCallIn(HMODULE hModule, const char* name)
{
    return hModule != nullptr ? reinterpret_cast<Call>(reinterpret_cast<void*>(GetProcAddress(hModule, name)))
                              : nullptr;
}

// From a module the process has loaded already (user32, comctl32).
template <typename Call>
Call LateBoundCall(const wchar_t* module, const char* name)
{
    return LateBoundCallIn<Call>(GetModuleHandleW(module), name);
}

// Loading the library for the run first (dwmapi, ole32).
template <typename Call>
Call LateBoundCallLoading(const wchar_t* library, const char* name)
{
    return LateBoundCallIn<Call>(LoadLibraryW(library), name);
}
