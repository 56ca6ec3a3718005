// A sink that keeps what a run shows the way the window would: each list's rows (put best
// first when the run finishes, as the window puts them), the English rows, the events in
// order. The command-line tool prints from it; the tests examine it.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "generation/generation_sink.h"

namespace langyue {

class RecordingSink : public GenerationSink {
public:
    void started(const RunStarted& run) override;
    void rows(const ListedRows& batch) override;
    void progress(const RunProgress& counts) override;
    void finished(const RunFinished& outcome) override;
    // Records the message and answers OK.
    MessageAnswer message(const Message& message) override;

    // Everything below is read after the run, or under mutex() while it runs.
    std::mutex& mutex() const { return mutex_; }
    std::vector<NameRow>& list(ResultList list) { return lists_[list]; }
    std::vector<EnglishNameRow>& english_rows() { return english_rows_; }
    const std::optional<RunStarted>& start() const { return start_; }
    const RunProgress& last_progress() const { return progress_; }
    // Empty while the run goes on.
    const std::optional<RunFinished>& outcome() const { return outcome_; }
    const std::vector<Message>& messages() const { return messages_; }
    // One line per event but progress, e.g. "started 1 0 10000" (mode, list, capacity),
    // "rows 0 1" (list, rows), "message", "finished 10000 0" (rows, cancelled).
    const std::vector<std::string>& log() const { return log_; }

private:
    mutable std::mutex mutex_;
    std::map<ResultList, std::vector<NameRow>> lists_;
    std::vector<EnglishNameRow> english_rows_;
    std::optional<RunStarted> start_;
    RunProgress progress_;
    std::optional<RunFinished> outcome_;
    std::vector<Message> messages_;
    std::vector<std::string> log_;
};

}  // namespace langyue
