// A full disk without one: while a FileSizeLimit lives, no file this process writes may grow
// past `bytes`; a write beyond fails with EFBIG (SIGXFSZ is ignored meanwhile, so the process
// goes on), as a write to a full disk fails with ENOSPC. Works as root too, unlike a folder
// without write permission.
#pragma once

#include <signal.h>
#include <sys/resource.h>

namespace langyue::test {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before_);
        old_handler_ = signal(SIGXFSZ, SIG_IGN);
        rlimit limited = before_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before_);
        signal(SIGXFSZ, old_handler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit before_{};
    sighandler_t old_handler_ = SIG_DFL;
};

}  // namespace langyue::test
