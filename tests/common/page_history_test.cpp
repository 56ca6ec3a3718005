#include "common/page_history.h"

#include <gtest/gtest.h>

namespace langyue {
namespace {

TEST(PageHistory, GoesBackAndForwardThroughThePagesSeen) {
    PageHistory history;
    EXPECT_FALSE(history.back());
    for (int page : {0, 2, 2, 5}) history.visit(page);  // 2 twice in a row counts once
    EXPECT_EQ(history.back(), 2);
    EXPECT_EQ(history.back(), 0);
    EXPECT_FALSE(history.back());
    EXPECT_EQ(history.forward(), 2);
    EXPECT_TRUE(history.can_go_forward());
    history.visit(3);  // a new page cuts off 5
    EXPECT_FALSE(history.forward());
    EXPECT_EQ(history.back(), 2);
    history.clear();
    EXPECT_FALSE(history.can_go_back());
    EXPECT_FALSE(history.can_go_forward());
}

}  // namespace
}  // namespace langyue
