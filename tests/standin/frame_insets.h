#pragma once
// The visible frame the stand-in dwmapi.dll reports: this far inside the
// window rectangle on each side. Uneven on purpose, so that a left/right or
// top/bottom mix-up shows.
constexpr int kStandInInsetLeft = 6;
constexpr int kStandInInsetTop = 1;
constexpr int kStandInInsetRight = 8;
constexpr int kStandInInsetBottom = 10;
