// The text helpers' conversion of a typed text to a number.
#include <gtest/gtest.h>

#include "text/text.h"

namespace kw {
namespace {

TEST(StrToIntTest, AcceptsWholeNumbersOnly) {
    const struct {
        const char* text;
        std::int32_t value;
    } good[] = {{"0", 0},
                {"240", 240},
                {"  12", 12},
                {"+7", 7},
                {"-3", -3},
                {"2147483647", 2147483647},
                {"-2147483648", -2147483647 - 1},
                {"007", 7}};
    for (const auto& g : good) EXPECT_EQ(text::StrToInt(g.text), g.value) << g.text;
    for (const char* bad : {"", " ", "12 ", "1e3", "--1", "+-1", "- 1", "2147483648", "-2147483649",
                            "99999999999999999999", "0x10", "$10", "12a"}) {
        EXPECT_THROW(text::StrToInt(bad), ConversionError) << bad;
    }
}

}  // namespace
}  // namespace kw
