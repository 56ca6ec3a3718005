// The single-instance test: a lock file in the user's runtime folder stands in for the
// system-wide named event.
#pragma once

#include <QLockFile>
#include <memory>

namespace langyue {

class SingleInstance {
public:
    // `name` tells programs apart; tests pass their own to stay out of the real one's way.
    // The lock lives in $XDG_RUNTIME_DIR, or without one in the user's cache folder
    // (~/.cache/langyue), never in the shared /tmp where another user could take its name.
    explicit SingleInstance(const QString& name = QStringLiteral("langyue"));
    // True when no other running instance holds the lock; this one then holds it until exit.
    // A lock that cannot be made at all (a read-only or missing folder) proves nothing about
    // other instances: that is said through the message seam, and the program runs (true).
    bool acquire();

private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace langyue
