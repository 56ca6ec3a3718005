#include "text/bounded_line.h"

#include <gtest/gtest.h>

#include <sstream>

namespace langyue {
namespace {

TEST(BoundedLine, ReadsLinesUpToTheLimitAndSkipsLongerOnesWhole) {
    std::istringstream in("abc\r\n" + std::string(8, 'x') + "\n" + std::string(9, 'y') +
                          "\r\nlast");
    std::string line;
    const struct {
        LineRead result;
        std::string line;
    } expected[] = {{LineRead::kLine, "abc"},
                    {LineRead::kLine, std::string(8, 'x')},
                    {LineRead::kTooLong, ""},
                    {LineRead::kLine, "last"},
                    {LineRead::kEnd, ""}};
    for (const auto& e : expected) {
        EXPECT_EQ(read_bounded_line(in, line, 8), e.result);
        EXPECT_EQ(line, e.line);
    }
}

TEST(BoundedLine, AnEmptyLineIsALine) {
    std::istringstream in("\n\n");
    std::string line;
    EXPECT_EQ(read_bounded_line(in, line, 8), LineRead::kLine);
    EXPECT_EQ(read_bounded_line(in, line, 8), LineRead::kLine);
    EXPECT_EQ(read_bounded_line(in, line, 8), LineRead::kEnd);
}

}  // namespace
}  // namespace langyue
