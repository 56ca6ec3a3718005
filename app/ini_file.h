// A small INI file of GBK bytes: read whole, values changed by section and key, written back
// with every other line kept as it was. QSettings cannot write GBK, so the settings file of the
// program goes through this class instead.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/safe_file.h"

namespace langyue {

// How reading a file went. Anything but kLoaded leaves the INI empty.
enum class IniLoad {
    kLoaded,
    kMissing,       // no such file: the first run
    kNotAFile,      // a folder, a pipe, a device: never opened, so it cannot hang or abort
    kTooLarge,      // more than kIniSizeLimit bytes
    kUnreadable,    // there, but could not be read (permissions, I/O error)
};

// A settings file is a few kilobytes; thousands of records are still far below this.
constexpr std::uintmax_t kIniSizeLimit = 64u << 20;

class IniFile {
public:
    // Reads the whole file, following a symbolic link; only a regular file is read.
    IniLoad load(const std::string& path);
    // Parses INI text held in memory (lines end with CR LF or LF).
    void parse(std::string_view text);

    // The value of a key in a section; empty text when either is missing. The value is read
    // whole, whatever its length. Section and key names are compared exactly, with blanks
    // around a key name ignored.
    std::string value(std::string_view section, std::string_view key) const;
    bool has_value(std::string_view section, std::string_view key) const;

    // Changes a key's value in place, or appends the key at the end of its section, or the
    // section at the end of the file.
    void set_value(std::string_view section, std::string_view key, std::string_view value);

    // The file's text, lines ended by CR LF.
    std::string text() const;
    // Writes text() through write_file_safely (a failed write leaves the earlier file whole
    // and says why). Creates the folder when it is missing.
    FileWriteOutcome save(const std::string& path) const;

private:
    // Index of the "[section]" line, or npos.
    size_t find_section(std::string_view section) const;
    // Index of the key's line inside the section that starts at `header`, or npos.
    size_t find_key(size_t header, std::string_view key) const;
    // One past the last line that belongs to the section starting at `header`.
    size_t section_end(size_t header) const;

    std::vector<std::string> lines_;
};

}  // namespace langyue
