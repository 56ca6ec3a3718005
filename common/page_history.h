// The pages a window has shown, for its 后退 and 前进 buttons: like a browser's history, a page
// visited after going back cuts off the pages ahead. Pages are whatever numbers the window
// uses (a tab, a row of a list).
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace langyue {

class PageHistory {
public:
    // Records a page the user went to; the same page twice in a row is kept once.
    void visit(int page);
    // Steps back or forward; the page to show, or nothing at either end.
    std::optional<int> back();
    std::optional<int> forward();

    bool can_go_back() const { return at_ > 0; }
    bool can_go_forward() const { return at_ + 1 < pages_.size(); }
    void clear();

private:
    std::vector<int> pages_;
    std::size_t at_ = 0;
};

}  // namespace langyue
