#pragma once
// What every end-to-end test starts from: a fresh current directory for the
// program (so its INI file is the test's own), no settings key, Wine's
// default Windows version, and helpers to see which hot keys are held.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop.h"
#include "tessivo_ids.h"
#include "tessivo_process.h"
#include "win_test_support.h"

namespace e2e {

constexpr wchar_t kSettingsKey[] = L"Software\\Orvandel\\Tessivo";

// Presses the chord with the window in front and waits until the program
// has set the window's position, to expected.
void ExpectMove(TestWindow& window, Chord chord, const RECT& expected, const std::string& what);

// The three ways a user dismisses a dialog: its button with identifier 2
// (Cancel, or the About box's OK), the caption's close box, the Escape key.
struct DismissWay {
    const char* name;
    void (*dismiss)(HWND dlg);
};
extern const DismissWay kDismissWays[3];

// Every end-to-end test: a current directory of its own for the program, no
// settings key, and Wine's default Windows version, before and after.
class E2E : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the program (exe: see TessivoProcess::Start) on the given INI
    // text in its current folder (an empty file where there is no settings
    // key) and Windows version, and waits until it is ready.
    void StartOn(TessivoProcess& t, const std::string& ini, const wchar_t* version = nullptr,
                 const char* args = "", const wchar_t* exe = L"tessivo.exe");
    // Starts the program, then rounds more copies, each over the one before:
    // the new one waits until the old has let go of its keys, so it holds
    // them all with no message, and the old one ends with 0.
    void StartCopiesOverEachOther(int rounds);
    void WriteIni(const std::string& text);
    std::string ReadIni() const;
    std::wstring IniPath() const { return dir_.File(L"Tessivo.ini"); }

    testsupport::TempDir dir_;
};

}  // namespace e2e
