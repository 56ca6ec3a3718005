#include "generation/generation_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "generation/generation_worker.h"
#include "generation/poetry_modes.h"
#include "tests/generation/run_helpers.h"
#include "tests/generation/synthetic_database.h"

namespace langyue {
namespace {

// All verdicts 吉: every candidate scores 100, so rows are filled from the first candidate on.
class RunControlTest : public testing::Test {
protected:
    void SetUp() override {
        test::open_synthetic_database([](int) { return "吉"; },
                                      [](int, int, int) { return "吉"; });
    }
};

// Pauses or cancels the run when a chosen number of rows has been listed.
class SteeringSink : public RecordingSink {
public:
    enum class Action { kPause, kCancel };
    SteeringSink(int rows, Action action) : rows_(rows), action_(action) {}
    std::shared_ptr<RunControl> control = std::make_shared<RunControl>();

    void rows(const ListedRows& batch) override {
        RecordingSink::rows(batch);
        listed_ += static_cast<int>(batch.names.size());
        if (listed_ != rows_) return;
        if (action_ == Action::kPause) control->pause();
        if (action_ == Action::kCancel) control->cancel();
    }

private:
    int rows_;
    Action action_;
    int listed_ = 0;
};

void wait_until_waiting(const RunControl& control) {
    for (int i = 0; i < 2000 && !control.waiting(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(control.waiting());
}

TEST_F(RunControlTest, EmptySurnameShowsTheMessageWithoutIconAndFinishesAtOnce) {
    const struct {
        GenerationMode mode;
        const char* started;
    } cases[] = {{GenerationMode::kHighScore, "started 1 0 10000"},
                 {GenerationMode::kSuperLucky, "started 2 1 100000"},
                 {GenerationMode::kClassic, "started 0 5 0"}};
    for (const auto& c : cases) {
        RecordingSink sink;
        test::run_to_end(test::inputs_for(c.mode, "", "男", 2), sink);
        ASSERT_EQ(sink.messages().size(), 1u);
        EXPECT_EQ(gbk_to_utf8(sink.messages()[0].text), "请输入姓氏");
        EXPECT_EQ(gbk_to_utf8(sink.messages()[0].title), "提示");
        EXPECT_EQ(sink.messages()[0].icon, MessageIcon::kNone);
        const std::vector<std::string> expected = {c.started, "message", "finished 0 0"};
        EXPECT_EQ(sink.log(), expected);
    }
}

TEST_F(RunControlTest, APauseStandsAfterTheListedRowsAndExportWritesThem) {
    SteeringSink sink(25, SteeringSink::Action::kPause);
    GenerationWorker worker;
    const GenerationInputs inputs = test::inputs_for(GenerationMode::kHighScore, "李", "男", 2);
    worker.start(sink.control, [&](RunControl& control) { generation_run(inputs, sink, control); });
    wait_until_waiting(*sink.control);
    {
        std::lock_guard lock(sink.mutex());
        // Only listed rows: no empty rows wait to be filled.
        EXPECT_EQ(sink.list(ResultList::kHighScore).size(), 25u);
        // Before standing still the run said how far it got.
        EXPECT_EQ(sink.last_progress().listed, 25);
        const std::string text = result_list_export_text(sink.list(ResultList::kHighScore));
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 26);
        EXPECT_FALSE(sink.outcome().has_value());
    }
    worker.resume();
    worker.wait();
    EXPECT_EQ(sink.list(ResultList::kHighScore).size(), 10000u);
    EXPECT_EQ(sink.log().back(), "finished 10000 0");
}

TEST_F(RunControlTest, ACancelledRunListsNothingMoreAndSaysItWasCancelled) {
    SteeringSink sink(10, SteeringSink::Action::kCancel);
    GenerationWorker worker;
    const GenerationInputs inputs = test::inputs_for(GenerationMode::kSuperLucky, "李", "女", 2);
    worker.start(sink.control, [&](RunControl& control) { generation_run(inputs, sink, control); });
    worker.wait();
    EXPECT_EQ(sink.list(ResultList::kSuperLucky).size(), 10u);
    EXPECT_EQ(sink.log().back(), "finished 10 1");
}

TEST_F(RunControlTest, CancelEndsAPauseAndOnlyTheEndFollows) {
    SteeringSink sink(1, SteeringSink::Action::kPause);
    GenerationWorker worker;
    const GenerationInputs inputs = test::inputs_for(GenerationMode::kHighScore, "李", "男", 2);
    worker.start(sink.control, [&](RunControl& control) { generation_run(inputs, sink, control); });
    wait_until_waiting(*sink.control);
    const size_t calls = sink.log().size();
    worker.cancel();
    ASSERT_EQ(sink.log().size(), calls + 1);
    EXPECT_EQ(sink.log().back(), "finished 1 1");
}

TEST_F(RunControlTest, StartingAgainCancelsTheActiveRunAndStartsAfresh) {
    SteeringSink first(1, SteeringSink::Action::kPause);
    SteeringSink second(-1, SteeringSink::Action::kPause);
    GenerationWorker worker;
    const GenerationInputs inputs = test::inputs_for(GenerationMode::kHighScore, "李", "男", 2);
    worker.start(first.control, [&](RunControl& control) { generation_run(inputs, first, control); });
    wait_until_waiting(*first.control);
    const size_t calls = first.log().size();
    worker.start(second.control,
                 [&](RunControl& control) { generation_run(inputs, second, control); });
    worker.wait();
    EXPECT_TRUE(first.control->cancelled());
    EXPECT_EQ(first.log().size(), calls + 1);
    EXPECT_EQ(second.list(ResultList::kHighScore).size(), 10000u);
}

// The events of a run in each mode, every one but the row batches, in order, and the rows
// listed.
struct FrameCase {
    const char* label;
    GenerationInputs inputs;
    const char* verdict;  // of every number and every pattern
    std::vector<std::string> expected;
    ResultList list;
    size_t rows;
};

std::vector<FrameCase> frame_cases() {
    std::vector<FrameCase> cases;
    // 2,910 classic names, each a row of its own.
    cases.push_back({"classic", test::inputs_for(GenerationMode::kClassic, "李", "男", 2), "吉",
                     {"started 0 5 0", "finished 2910 0"}, ResultList::kClassic, 2910});

    // 湛子会 and the surname: 4 x 4 pairs, the 7 holding 李 skipped.
    GenerationInputs combination = test::inputs_for(GenerationMode::kCombination, "李", "男", 2);
    combination.combination_text = gbk("湛子会");
    cases.push_back({"combination", combination, "吉", {"started 4 3 0", "finished 9 0"},
                     ResultList::kCombination, 9});

    // One nickname per pool character; those of 李 hold the surname.
    const std::vector<std::string> nicknames = nickname_pool(gbk("李"));
    const auto holding =
        static_cast<size_t>(std::count(nicknames.begin(), nicknames.end(), gbk("李")));
    const size_t listed = nicknames.size() - holding;
    cases.push_back({"nickname", test::inputs_for(GenerationMode::kNickname, "李", "男", 2), "吉",
                     {"started 5 4 0", "finished " + std::to_string(listed) + " 0"},
                     ResultList::kNickname, listed});

    // No candidate reaches 90: nothing is listed.
    cases.push_back({"high-score without a name of 90",
                     test::inputs_for(GenerationMode::kHighScore, "李", "男", 2), "大凶",
                     {"started 1 0 10000", "finished 0 0"}, ResultList::kHighScore, 0});
    return cases;
}

TEST(RunFrame, EachModeStartsListsAndFinishes) {
    for (const FrameCase& c : frame_cases()) {
        const std::string verdict = c.verdict;
        test::open_synthetic_database([verdict](int) { return verdict; },
                                      [verdict](int, int, int) { return verdict; });
        RecordingSink sink;
        test::run_to_end(c.inputs, sink);
        EXPECT_EQ(test::log_without_rows(sink), c.expected) << c.label;
        EXPECT_EQ(sink.list(c.list).size(), c.rows) << c.label;
        EXPECT_EQ(sink.last_progress().listed, static_cast<int>(c.rows)) << c.label;
    }
}

TEST(RunControlState, PauseResumeAndCancel) {
    RunControl control;
    EXPECT_TRUE(control.running());
    control.pause();
    EXPECT_TRUE(control.paused());
    control.resume();
    EXPECT_TRUE(control.wait_while_paused());
    control.cancel();
    control.resume();  // a cancelled run stays cancelled
    EXPECT_TRUE(control.cancelled());
    EXPECT_FALSE(control.wait_while_paused());
    EXPECT_TRUE(control.wait_for_cancel(0));
}

}  // namespace
}  // namespace langyue
