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
#define IDC_STEP_ASIDE_LIST 1013
#define IDC_STEP_ASIDE_ADD 1014
#define IDC_STEP_ASIDE_REMOVE 1015
#define IDC_PROGRAM_LIST 1016
#define IDC_PROGRAM_BROWSE 1017
/* Numbered in the block of stepping aside, below, like its texts. */
#define IDC_STEP_ASIDE_FULL_SCREEN 2790
/* More ways to place: the fill keys and the pointer. */
#define IDC_FILL_CELL 1050
#define IDC_PLACE_AT_POINTER 1051
#define IDC_POINTER_FOLLOWS 1052
/* Under "Start with Windows": start as administrator, by a scheduled task. */
#define IDC_START_AS_ADMIN 2850
/* The language box, numbered in the block of languages like its texts. */
#define IDC_LANGUAGE 3090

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
/* The one text a user still reads when the program cannot use its own
   resources has a built-in copy too (app/launch_win.cpp). */
#define IDS_FATAL_TITLE 2001
#define IDS_FATAL_TEXT 2002
#define IDS_SAVE_FAILED 2003
#define IDS_SHORTCUT_NOT_MADE 2004
#define IDS_SHORTCUT_NOT_REMOVED 2005
#define IDS_REFUSED_MOVE 2006
#define IDS_LIST_FULL 2007
#define IDS_NO_MODIFIER 2008
#define IDS_BROWSE_TITLE 2009
/* The file dialog's filter, "|" where the dialog takes a NUL. */
#define IDS_BROWSE_FILTER 2010
#define IDS_START_BALLOON_TITLE 2011
#define IDS_TIP_PAUSED 2012
#define IDS_BALLOON_WHOLE_KEYPAD 2013
#define IDS_BALLOON_KEYPAD 2014
#define IDS_BALLOON_PLACE 2015
#define IDS_BALLOON_QUITS 2016
#define IDS_BALLOON_UNDOES 2100
#define IDS_BALLOON_SOME_MISSING 2017
#define IDS_BALLOON_ALL_MISSING 2018
#define IDS_BALLOON_SETTINGS 2019
#define IDS_PICTURE_KEYPAD 2020
#define IDS_PICTURE_LAPTOP 2021
#define IDS_PICTURE_KEYPAD_QUIT 2022
#define IDS_PICTURE_LAPTOP_QUIT 2023
#define IDS_PICTURE_QUITS 2024
#define IDS_LINK_ACTION 2025
#define IDS_STARTUP_FOLDER 2026

/* Start as administrator at logon (settings/logon_task_win.cpp). */
#define IDS_ADMIN_BOX 2800
#define IDS_ADMIN_BOX_ELSEWHERE 2801
#define IDS_ADMIN_RESTART 2802
#define IDS_ADMIN_NOT_RESTARTED 2803
#define IDS_ADMIN_NOT_MADE 2804
#define IDS_ADMIN_NOT_REMOVED 2805
#define IDS_ADMIN_NO_SCHEDULER 2806
#define IDS_ADMIN_NO_SERVICE 2807
#define IDS_ADMIN_ACCESS_DENIED 2808
#define IDS_ADMIN_ELSEWHERE 2809
#define IDS_ADMIN_TASK_NAMED 2810
#define IDS_ADMIN_TASK_STARTS 2811
#define IDS_ADMIN_ERROR_CODE 2812

#define IDS_KEYS_NOT_HELD 2900
#define IDS_KEYS_RETAKEN 2901
#define IDS_CLASH_INTRO 2902
#define IDS_CLASH_TYPES 2903
#define IDS_CLASH_QUESTION 2904
/* What Windows itself does with a key (keys/key_clashes.cpp). */
#define IDS_CLASH_LOCKS 2910
#define IDS_CLASH_MINIMISES 2911
#define IDS_CLASH_EASE_OF_ACCESS 2912
#define IDS_CLASH_TASKBAR_START 2913
#define IDS_CLASH_TASKBAR_SWITCH 2914
#define IDS_CLASH_JUMP_LIST 2915
#define IDS_CLASH_ON_SCREEN_KEYBOARD 2916
#define IDS_CLASH_MICROPHONE 2917
#define IDS_CLASH_SETTINGS 2918
#define IDS_CLASH_ORIENTATION 2919
#define IDS_CLASH_CAST 2920
#define IDS_CLASH_EMOJI 2921
#define IDS_CLASH_TASKBAR_ADMIN 2922
#define IDS_CLASH_RESTORES 2923
/* The words of the keys' names (keys/key_names.h). */
#define IDS_KEY_CTRL 2930
#define IDS_KEY_WIN 2931
#define IDS_KEY_ALT 2932
#define IDS_KEY_NUM 2933
#define IDS_KEY_NUM_DEL 2934
#define IDS_KEY_LEFT 2935
#define IDS_KEY_UP 2936
#define IDS_KEY_RIGHT 2937
#define IDS_KEY_DOWN 2938
#define IDS_KEY_WINDOWS 2939

/* More ways to place. */
#define IDS_FILL_BALLOON 2500
#define IDS_KEY_SHIFT 2501
/* 2200: single copy and the settings' store. */
#define IDS_COPY_DID_NOT_CLOSE 2200
#define IDS_STARTUP_OTHER_COPY 2201
#define IDS_SHORTCUT_WHY_NO_FOLDER 2202
#define IDS_SHORTCUT_WHY_NOT_WRITTEN 2203
#define IDS_SHORTCUT_WHY_READ_BACK_WRONG 2204
#define IDS_SHORTCUT_WHY_NOT_DELETED 2205
#define IDS_SAVE_VALUE_MISSING 2206
#define IDS_SAVE_VALUES_MISSING 2207
#define IDS_SAVE_VALUES_REFUSED 2208
#define IDS_SAVE_REST_SAVED 2209
#define IDS_PROGRAM_NOT_A_NAME 2210
/* 2600: commands from scripts. */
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

/* Languages: the box's first entry in each language's table; each
   language's own name in the one table every language shares. */
#define IDS_LANGUAGE_AS_WINDOWS 3000
#define IDS_LANGUAGE_NAME_EN 3008
#define IDS_LANGUAGE_NAME_DE 3009
#define IDS_LANGUAGE_NAME_FR 3010
#define IDS_LANGUAGE_NAME_IT 3011
#define IDS_LANGUAGE_NAME_JA 3012
#define IDS_LANGUAGE_NAME_ZH_CN 3013
/* The marks that join the pieces of a sentence, which differ by language
   (full-width in Japanese and Chinese, a no-break space before a colon in
   French): their own block of the table, apart from the shared names. */
#define IDS_BALLOON_COMMA 3024
#define IDS_BALLOON_STOP 3025
#define IDS_CLASH_SEPARATOR 3026

#endif
