// Reading a text stream line by line without letting one line take unbounded memory: a line
// past the limit is read to its end and thrown away, and the caller is told so.
#pragma once

#include <cstddef>
#include <istream>
#include <string>

namespace langyue {

enum class LineRead { kLine, kTooLong, kEnd };

// The longest line the program's line readers take (names, settings, records): far more
// than any real line, small enough that a hostile file costs nothing.
constexpr std::size_t kLineLimit = 4096;

// Reads the next line into `line` without its "\n" (nor a "\r" before it). kTooLong leaves
// `line` empty after skipping the whole line; kEnd when nothing was left to read.
LineRead read_bounded_line(std::istream& in, std::string& line, std::size_t limit = kLineLimit);

}  // namespace langyue
