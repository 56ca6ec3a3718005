#include "generation/recording_sink.h"

namespace langyue {
namespace {

std::string number(ResultList list) { return std::to_string(static_cast<int>(list)); }

}  // namespace

void RecordingSink::started(const RunStarted& run) {
    std::lock_guard lock(mutex_);
    start_ = run;
    log_.push_back("started " + std::to_string(static_cast<int>(run.mode)) + " " +
                   number(run.list) + " " + std::to_string(run.capacity));
}

void RecordingSink::rows(const ListedRows& batch) {
    std::lock_guard lock(mutex_);
    std::vector<NameRow>& names = lists_[batch.list];
    names.insert(names.end(), batch.names.begin(), batch.names.end());
    english_rows_.insert(english_rows_.end(), batch.english.begin(), batch.english.end());
    log_.push_back("rows " + number(batch.list) + " " +
                   std::to_string(batch.names.size() + batch.english.size()));
}

void RecordingSink::progress(const RunProgress& counts) {
    std::lock_guard lock(mutex_);
    progress_ = counts;
}

void RecordingSink::finished(const RunFinished& outcome) {
    std::lock_guard lock(mutex_);
    outcome_ = outcome;
    if (start_ && sorted_by_score(start_->list)) sort_by_score(lists_[start_->list]);
    log_.push_back("finished " + std::to_string(outcome.listed) + (outcome.cancelled ? " 1" : " 0"));
}

MessageAnswer RecordingSink::message(const Message& message) {
    std::lock_guard lock(mutex_);
    messages_.push_back(message);
    log_.push_back("message");
    return MessageAnswer::kOk;
}

}  // namespace langyue
