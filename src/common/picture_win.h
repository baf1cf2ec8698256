#pragma once
// Pictures beyond what LoadImage reads: JPEG resources, and high-quality
// reduction to a frame.
#include <windows.h>

// A JPEG stored as RCDATA, as a bitmap the caller owns; null when it cannot
// be read. OLE's picture loader reads it on every Windows; it is loaded
// only when such a picture is wanted.
HBITMAP LoadJpegResource(HINSTANCE hModule, WORD id);

// A new 24-bit bitmap of width x height, reduced from hSource with halftoning; null
// on failure. hSource stays the caller's.
HBITMAP ReduceBitmap(HBITMAP hSource, int width, int height);
