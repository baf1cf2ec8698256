#pragma once
// Commands from scripts, both ends: the command process finds the running
// copy, sends it the record and prints its answer on the console it was
// started from; the copy checks what it receives and does it.
#include <windows.h>

#include "app/script_command.h"

// The command process: does the command (or, for Bad, prints the usage)
// and answers the process's exit code. Never starts a copy.
int RunScriptCommand(CommandParse parse, const ScriptCommand& command);

// What the copy answered, as the command reports it.
struct CommandReply {
    int exitCode;
    UINT textId;      // the line to print; 0 for the status line
    CopyState state;  // as the copy answered it
};
// Sends the command to the copy's main window and waits for the answer,
// at most two seconds.
CommandReply SendScriptCommand(HWND copy, const ScriptCommand& command);

// The copy: WM_COPYDATA to the main window. Answers every record in the
// dialog's message result; only a valid one of this version does
// anything. Returns TRUE, as a dialog procedure answers such a message.
INT_PTR AnswerScriptCommand(HWND hwnd, LPARAM lParam);
