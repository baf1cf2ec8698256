#pragma once
// Helpers for tests that run inside a Wine (or Windows) process: temporary
// folders, registry fixtures, waiting while pumping messages, and probing
// which hot keys some process holds.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace testsupport {

// Runs the thread's messages until pred() holds or timeoutMs passes.
// Generous: many Wine sessions may share the machine; a wait that succeeds
// returns as soon as it can.
constexpr DWORD kPatienceMs = 15000;
bool WaitFor(const std::function<bool()>& pred, DWORD timeoutMs = kPatienceMs);
void PumpFor(DWORD ms);

// A new empty folder under the temporary folder, removed with its files.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::wstring& path() const { return path_; }
    std::wstring File(const wchar_t* name) const { return path_ + L"\\" + name; }

private:
    std::wstring path_;
};

// Makes dir the current directory for the lifetime of the object.
class CurrentDirectory {
public:
    explicit CurrentDirectory(const std::wstring& dir);
    ~CurrentDirectory();

private:
    wchar_t previous_[MAX_PATH];
};

// The private memory a process has committed, in bytes; 0 when it cannot
// be asked. Wine leaves PrivateUsage at 0 and counts the same in
// PagefileUsage.
SIZE_T PrivateBytes(HANDLE process);

// Registry fixtures under HKEY_CURRENT_USER.
void DeleteKeyTree(const wchar_t* path);
void CreateKey(const wchar_t* path);
void SetString(const wchar_t* path, const wchar_t* name, const wchar_t* value);
void SetRaw(const wchar_t* path, const wchar_t* name, DWORD type, const void* data, DWORD size);
// Reads a value's raw bytes; false when it is missing.
bool GetRaw(const wchar_t* path, const wchar_t* name, DWORD* type, std::vector<BYTE>* data);
bool KeyExists(const wchar_t* path);
bool ValueExists(const wchar_t* path, const wchar_t* name);
std::wstring GetString(const wchar_t* path, const wchar_t* name);

std::string ReadFileBytes(const std::wstring& path);
// Everything a file or the read end of a pipe gives until its end.
std::string ReadToEnd(HANDLE h);
void WriteFileBytes(const std::wstring& path, const std::string& bytes);
bool FileExists(const std::wstring& path);

// True when some process (not this thread) holds the combination: this
// thread's own registration then fails with ERROR_HOTKEY_ALREADY_REGISTERED.
bool HotKeyHeldElsewhere(UINT modifiers, UINT vk);

// Presses modifiers + vk and releases them, as a keyboard would.
void PressChord(UINT modifiers, UINT vk);

std::string Narrow(const std::wstring& s);

}  // namespace testsupport
