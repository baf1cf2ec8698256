#include "common/text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(StoredText, ReceivedBytesEndTheText)
{
    const struct {
        uint32_t cbReceived;
        size_t end;
    } cases[] = {
        {0, 0}, {2, 1}, {3, 2}, {8, 4}, {256, 128}, {1000, 299},  // 1000 bytes exceed the buffer
    };
    for (const auto& c : cases) {
        wchar_t buffer[300];
        for (wchar_t& ch : buffer)
            ch = L'A';
        TerminateReceivedText(buffer, 300, c.cbReceived);
        EXPECT_EQ(std::wstring(buffer).size(), c.end) << c.cbReceived;
    }
}

}  // namespace
