#pragma once
// Screen rectangles in the pure code, laid out like the Win32 RECT so the
// Win32 side can copy members one by one without any cast tricks.
#include <cstdint>

struct Rect {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

struct Point {
    int32_t x;
    int32_t y;
};

// How a window is shown.
enum class ShowState : uint8_t { Normal, Maximized, Minimized };

inline bool operator==(const Rect& a, const Rect& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
