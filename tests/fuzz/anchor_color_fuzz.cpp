// Link colour texts from Internet Explorer's settings, written by anyone.
#include "about/about.h"
#include "fuzz_text.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<wchar_t> text = WideText(data, size);
    if (ParseAnchorColor(text.data()) > 0xFFFFFF)
        std::abort();
    return 0;
}
