#include "db/row_reading.h"

namespace langyue {

bool PreparedLookup::ready() {
    const std::uint64_t serial = db_->serial();
    if (!cursor_.is_none() && prepared_at_ == serial) return true;
    cursor_ = db_->prepare(statement_);
    prepared_at_ = serial;
    return !cursor_.is_none();
}

QueryCursor* PreparedLookup::run(const std::string& key) {
    if (!ready() || !cursor_.run_with(key) || !cursor_.has_row()) return nullptr;
    return &cursor_;
}

QueryCursor* PreparedLookup::run(int key) {
    if (!ready() || !cursor_.run_with_number(key) || !cursor_.has_row()) return nullptr;
    return &cursor_;
}

}  // namespace langyue
