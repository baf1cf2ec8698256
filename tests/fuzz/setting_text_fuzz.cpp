// Setting texts from a hand-edited INI file or another program's registry value.
#include "common/text.h"
#include "fuzz_text.h"
#include "settings/setting_text.h"

#include <cstdlib>
#include <cwchar>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<wchar_t> text = WideText(data, size);
    const uint32_t value = ParseSettingNumber(text.data());

    // Whatever was read is written back as text that reads the same.
    wchar_t written[kSettingTextChars];
    FormatSettingNumber(value, written, kSettingTextChars);
    if (ParseSettingNumber(written) != value)
        std::abort();

    const bool flag = ParseSettingFlag(text.data());
    if (flag != (std::wcscmp(text.data(), L"True") == 0))
        std::abort();

    // Registry data arrive as raw bytes of any count into the fixed buffer.
    wchar_t buffer[kSettingTextChars];
    for (wchar_t& c : buffer)
        c = L'#';
    const uint32_t cb = size >= 4 ? (data[0] | data[1] << 8 | data[2] << 16 | static_cast<uint32_t>(data[3]) << 24) : 0;
    TerminateReceivedText(buffer, kSettingTextChars, cb);
    if (std::wcslen(buffer) >= kSettingTextChars)
        std::abort();
    return 0;
}
