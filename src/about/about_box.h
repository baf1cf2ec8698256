#pragma once
#include <windows.h>

void InitAboutBox(HWND hwnd);
void SetLinkCursor(HWND hLabel);
void PaintLink(HWND hLabel);
void FitLinkToText(HWND hLabel);
HBRUSH LinkCtlColor(HDC hdc, bool bVisited);
void OpenLink(HWND hLabel);
COLORREF ReadAnchorColor(const wchar_t* pszValueName, COLORREF crDefault);
// The label was clicked: show it as followed and open it.
void OnLinkClicked(HWND hLabel);
