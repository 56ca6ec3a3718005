#include "common/page_history.h"

namespace langyue {

void PageHistory::visit(int page) {
    if (!pages_.empty() && pages_[at_] == page) return;
    if (!pages_.empty()) pages_.resize(at_ + 1);
    pages_.push_back(page);
    at_ = pages_.size() - 1;
}

std::optional<int> PageHistory::back() {
    if (!can_go_back()) return std::nullopt;
    return pages_[--at_];
}

std::optional<int> PageHistory::forward() {
    if (!can_go_forward()) return std::nullopt;
    return pages_[++at_];
}

void PageHistory::clear() {
    pages_.clear();
    at_ = 0;
}

}  // namespace langyue
