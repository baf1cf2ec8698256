/* Resource identifiers shared by the resource script and the code. */
#ifndef TESSIVO_RESOURCE_H
#define TESSIVO_RESOURCE_H

#define IDI_TRAY_BLACK 101
#define IDI_TRAY_GRAY 102
#define IDI_TRAY_WHITE 103
/* The same three with the pause mark, while the hot keys are let go. */
#define IDI_TRAY_BLACK_PAUSED 141
#define IDI_TRAY_GRAY_PAUSED 142
#define IDI_TRAY_WHITE_PAUSED 143
#define IDD_ADD_PROGRAM 144
#define IDM_MENUS 105
#define IDD_SETTINGS 106
#define IDD_ABOUT 107
#define IDC_LINK 108
#define IDC_PICTURE 110
#define IDB_LAYOUT_DEFAULT 111
#define IDB_LAYOUT_LAPTOP 112
/* The layout pictures drawn for 125, 150 and 200 %, as JPEG. */
#define IDR_LAYOUT_DEFAULT_120 121
#define IDR_LAYOUT_DEFAULT_144 122
#define IDR_LAYOUT_DEFAULT_192 123
#define IDR_LAYOUT_LAPTOP_120 131
#define IDR_LAYOUT_LAPTOP_144 132
#define IDR_LAYOUT_LAPTOP_192 133

#define IDC_LAYOUT_DEFAULT 1001
#define IDC_LAYOUT_LAPTOP 1002
#define IDC_MOD_CTRL 1003
#define IDC_MOD_WIN 1004
#define IDC_MOD_ALT 1005
#define IDC_EMULATE_SNAP 1006
#define IDC_EMULATE_QUICKLINK 1007
#define IDC_COLOR_BLACK 1008
#define IDC_COLOR_GRAY 1009
#define IDC_COLOR_WHITE 1010
#define IDC_EXTRA_MOVES 1011
#define IDC_START_WITH_WINDOWS 1012
#define IDC_EXCLUDED_LIST 1013
#define IDC_EXCLUDED_ADD 1014
#define IDC_EXCLUDED_REMOVE 1015
#define IDC_PROGRAM_LIST 1016
#define IDC_PROGRAM_BROWSE 1017

#define ID_QL_PROGRAMS 40001
#define ID_QL_MOBILITY 40002
#define ID_QL_POWER 40003
#define ID_QL_EVENTS 40004
#define ID_QL_SYSTEM 40005
#define ID_QL_DEVICES 40006
#define ID_QL_DISKS 40007
#define ID_QL_COMPUTER 40008
#define ID_QL_CMD 40009
#define ID_QL_CMD_ADMIN 40010
#define ID_QL_TASKMGR 40011
#define ID_QL_CONTROL 40012
#define ID_QL_EXPLORER 40013
#define ID_QL_SEARCH 40014
#define ID_QL_RUN 40015
#define ID_QL_DESKTOP 40016
#define ID_TRAY_SETTINGS 40017
#define ID_TRAY_ABOUT 40018
#define ID_TRAY_EXIT 40019
#define ID_TRAY_PAUSE 40020

/* The STRINGTABLE's texts. Each feature keeps its own block of numbers, so
   that work on two features never takes the same number:
   2000 the program and its messages, 2100 the tray and the menus,
   2200 single copy and the settings' store, 2300 the release,
   2500 placement, 2600 commands from scripts, 2700 stepping aside,
   2800 start as administrator, 2900 the keys and their clashes. */
#define IDS_APP_TITLE 2000

#define IDS_CMD_USAGE 2600
#define IDS_CMD_DONE 2601
#define IDS_CMD_NO_WINDOW 2602
#define IDS_CMD_NOTHING_TO_UNDO 2603
#define IDS_CMD_ALREADY_THERE 2604
#define IDS_CMD_ALREADY_PAUSED 2605
#define IDS_CMD_NOT_PAUSED 2606
#define IDS_CMD_REFUSED 2607
#define IDS_CMD_NOT_AVAILABLE 2608
#define IDS_CMD_BAD_REQUEST 2609
#define IDS_CMD_NO_MONITOR 2610
#define IDS_CMD_NOT_RUNNING 2611
#define IDS_CMD_BLOCKED 2612
#define IDS_CMD_NO_ANSWER 2613
#define IDS_CMD_STATUS_RUNS 2614
#define IDS_CMD_STATUS_PAUSED 2615
#define IDS_CMD_STATUS_GRID 2616
#define IDS_CMD_STATUS_QUIT 2617
#define IDS_CMD_STATUS_UNDO 2618
#define IDS_CMD_NOW_PAUSED 2619
#define IDS_CMD_NOW_RESUMED 2620

#endif
