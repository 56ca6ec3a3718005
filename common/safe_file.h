// Writing a whole file so that a reader never sees half of it and a failure never costs the
// earlier one: every file the program writes (settings and records, exported lists, report
// and view pages) goes through write_file_safely.
#pragma once

#include <string>
#include <string_view>

namespace langyue {

// How a write went. `message` (GBK, for the message seam; gbk_to_utf8 for a terminal) names
// the file and the cause when it failed, and is empty when the file was written.
struct FileWriteOutcome {
    bool written = false;
    std::string message;

    explicit operator bool() const { return written; }
};

// Replaces the file at `path` by `bytes`:
// - the bytes go to a new temporary file of a random name in the same folder, made with
//   O_EXCL | O_NOFOLLOW, so a link or file planted there is never written through and two
//   writers never share one;
// - it is flushed to the disk (fsync) and then renamed over `path` in one step;
// - an existing file keeps its permission bits (a private 600 file stays 600); a new one
//   gets 666 less the umask;
// - a `path` that is a symbolic link has its target replaced, so the link stays a link;
// - on any failure (full disk, size limit, no such folder, no right to write there) the
//   temporary file is removed, the earlier file is left as it was, and the outcome says why;
// - a temporary of this file left by a writer killed before its rename, an hour old or more,
//   is removed on the way.
// The folder must exist.
FileWriteOutcome write_file_safely(const std::string& path, std::string_view bytes);

}  // namespace langyue
