#include "common/dpi.h"

uint32_t UsableDpi(uint32_t reported)
{
    return reported == 0 || reported > kMaxDpi ? kDesignDpi : reported;
}

int32_t ScaleToDpi(int32_t length, uint32_t dpi)
{
    const int64_t scaled = static_cast<int64_t>(length) * UsableDpi(dpi);
    const int64_t half = kDesignDpi / 2;
    return static_cast<int32_t>((scaled >= 0 ? scaled + half : scaled - half) / kDesignDpi);
}
