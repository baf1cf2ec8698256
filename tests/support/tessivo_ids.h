#pragma once
// The program's interface as the tests and the benchmark see it from
// outside: control and command identifiers and message numbers. Written
// down here on their own, not taken from the program's resource.h, so
// that the tests remain a separate check of that interface.
#include <windows.h>

namespace ids {

constexpr int kSettingsDialog = 106;  // the dialog template
constexpr UINT kMenus = 105;          // the Win+X menu (pop-up 0) and the tray menu (1)

// Controls. The picture control has the same identifier in both dialogs.
constexpr int kLink = 108;
constexpr int kPicture = 110;
constexpr int kLayoutDefault = 1001;
constexpr int kLayoutLaptop = 1002;
constexpr int kModCtrl = 1003;
constexpr int kModWin = 1004;
constexpr int kModAlt = 1005;
constexpr int kEmulateSnap = 1006;
constexpr int kEmulateQuickLink = 1007;
constexpr int kColorBlack = 1008;  // gray and white follow
constexpr int kColorGray = 1009;
constexpr int kColorWhite = 1010;
constexpr int kExtraMoves = 1011;
constexpr int kStartWithWindows = 1012;
constexpr int kStepAsideList = 1013;
constexpr int kStepAsideAdd = 1014;
constexpr int kStepAsideRemove = 1015;
constexpr int kProgramList = 1016;  // in "Add a Program"
constexpr int kProgramBrowse = 1017;
constexpr int kStepAsideFullScreen = 2790;
constexpr int kFillCell = 1050;
constexpr int kPlaceAtPointer = 1051;
constexpr int kPointerFollows = 1052;
constexpr int kStartAsAdmin = 2850;
constexpr int kLanguageBox = 3090;

// Menu commands.
constexpr UINT kQuickLinkPrograms = 40001;
constexpr UINT kQuickLinkMobility = 40002;
constexpr UINT kQuickLinkEvents = 40004;
constexpr UINT kQuickLinkDisks = 40007;
constexpr UINT kQuickLinkCmd = 40009;
constexpr UINT kQuickLinkCmdAdmin = 40010;
constexpr UINT kQuickLinkTaskManager = 40011;
constexpr UINT kQuickLinkControl = 40012;
constexpr UINT kQuickLinkExplorer = 40013;
constexpr UINT kQuickLinkDesktop = 40016;
constexpr UINT kTraySettings = 40017;
constexpr UINT kTrayAbout = 40018;
constexpr UINT kTrayExit = 40019;
constexpr UINT kTrayPause = 40020;

// Texts the tests read in the program's own resources, each language's.
constexpr UINT kAppTitleText = 2000;
constexpr UINT kCmdNotRunningText = 2611;
constexpr UINT kAdminBoxText = 2800;
constexpr UINT kKeyCtrlText = 2930;
constexpr UINT kKeyWindowsText = 2939;
constexpr UINT kLanguageAsWindowsText = 3000;
constexpr UINT kLanguageNameEnText = 3008;  // the five others follow

// The tray icon's callback message to the main window.
constexpr UINT kTrayNotify = WM_APP + 100;

}  // namespace ids
