#pragma once
// Sizes at the screen's scale. Art and layout are designed at 96 dpi (100 %).
#include <cstdint>

constexpr uint32_t kDesignDpi = 96;
// Beyond this no display reports its scale; such an answer is a fault.
constexpr uint32_t kMaxDpi = 480;

// The dpi to lay out for: what the system reported, or 96 when that is 0 or
// beyond kMaxDpi.
uint32_t UsableDpi(uint32_t reported);

// A length designed at 96 dpi, at dpi, rounded to the nearest pixel.
int32_t ScaleToDpi(int32_t length, uint32_t dpi);
