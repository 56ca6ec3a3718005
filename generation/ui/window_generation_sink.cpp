#include "generation/ui/window_generation_sink.h"

#include <QMetaObject>
#include <condition_variable>
#include <mutex>

#include "generation/ui/generation_controller.h"

namespace langyue {
namespace {

// Rows are held back until this many are waiting or this much time has passed.
constexpr size_t kBatchRows = 200;
constexpr auto kBatchTime = std::chrono::milliseconds(40);

}  // namespace

WindowGenerationSink::WindowGenerationSink(GenerationController* controller,
                                           std::shared_ptr<RunControl> control)
    : controller_(controller),
      control_(std::move(control)),
      last_sent_(std::chrono::steady_clock::now()) {}

void WindowGenerationSink::post(std::function<void(GenerationController&)> change) {
    send_held();
    GenerationController* controller = controller_.data();
    if (controller == nullptr) return;
    QMetaObject::invokeMethod(
        controller,
        [controller, control = control_, change = std::move(change)] {
            if (controller->shows(control.get())) change(*controller);
        },
        Qt::QueuedConnection);
}

void WindowGenerationSink::send_held() {
    last_sent_ = std::chrono::steady_clock::now();
    if (held_names_.empty() && held_english_.empty() && !held_progress_) return;
    GenerationController* controller = controller_.data();
    if (controller == nullptr) return;
    QMetaObject::invokeMethod(
        controller,
        [controller, control = control_, list = held_list_, names = std::move(held_names_),
         english = std::move(held_english_), counts = held_progress_] {
            if (!controller->shows(control.get())) return;
            if (!names.empty() || !english.empty()) controller->rows_listed(list, names, english);
            if (counts) controller->run_progress(*counts);
        },
        Qt::QueuedConnection);
    held_names_.clear();
    held_english_.clear();
    held_progress_.reset();
}

void WindowGenerationSink::send_held_when_due() {
    const size_t held = held_names_.size() + held_english_.size();
    if (held >= kBatchRows || std::chrono::steady_clock::now() - last_sent_ >= kBatchTime) {
        send_held();
    }
}

void WindowGenerationSink::started(const RunStarted& run) {
    post([run](GenerationController& c) { c.run_started(run); });
}

void WindowGenerationSink::rows(const ListedRows& batch) {
    // A run fills one list; should another come, the rows of the first go before it.
    if (batch.list != held_list_ && (!held_names_.empty() || !held_english_.empty())) send_held();
    held_list_ = batch.list;
    held_names_.insert(held_names_.end(), batch.names.begin(), batch.names.end());
    held_english_.insert(held_english_.end(), batch.english.begin(), batch.english.end());
    send_held_when_due();
}

void WindowGenerationSink::progress(const RunProgress& counts) {
    held_progress_ = counts;
    // The run is about to stand still: the user sees everything it listed.
    if (control_->paused()) {
        send_held();
        return;
    }
    send_held_when_due();
}

void WindowGenerationSink::finished(const RunFinished& outcome) {
    post([outcome](GenerationController& c) { c.run_finished(outcome); });
}

MessageAnswer WindowGenerationSink::message(const Message& message) {
    struct Answer {
        std::mutex mutex;
        std::condition_variable given;
        bool done = false;
        MessageAnswer answer = MessageAnswer::kOk;
    };
    auto answer = std::make_shared<Answer>();
    post([answer, message](GenerationController& c) {
        const MessageAnswer given = c.show_run_message(message);
        {
            std::lock_guard lock(answer->mutex);
            answer->answer = given;
            answer->done = true;
        }
        answer->given.notify_all();
    });
    // The run waits for the answer; a cancel (the window closing, a new start, 停止) ends the
    // wait.
    std::unique_lock lock(answer->mutex);
    while (!answer->done) {
        if (answer->given.wait_for(lock, std::chrono::milliseconds(20),
                                   [&] { return answer->done; })) {
            break;
        }
        if (control_->cancelled() || controller_.isNull()) return MessageAnswer::kCancel;
    }
    return answer->answer;
}

}  // namespace langyue
