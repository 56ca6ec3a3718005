#include "text/bounded_line.h"

namespace langyue {

LineRead read_bounded_line(std::istream& in, std::string& line, std::size_t limit) {
    line.clear();
    bool read_any = false;
    bool too_long = false;
    for (int c = in.get(); c != std::char_traits<char>::eof(); c = in.get()) {
        read_any = true;
        if (c == '\n') break;
        if (too_long) continue;  // the rest of an overlong line is skipped, not stored
        line += static_cast<char>(c);
        // One byte more than the limit is kept for a "\r" that may end the line.
        if (line.size() > limit + 1) {
            too_long = true;
            line.clear();
        }
    }
    if (!read_any) return LineRead::kEnd;
    if (too_long) return LineRead::kTooLong;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > limit) {
        line.clear();
        return LineRead::kTooLong;
    }
    return LineRead::kLine;
}

}  // namespace langyue
