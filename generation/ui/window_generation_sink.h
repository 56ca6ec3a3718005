// The main window's GenerationSink: every event of the generation worker is posted to the
// window's thread in order and applied there by the GenerationController, as long as the
// run is still the one the window shows. Rows and counts are held back and sent in batches
// (a super-lucky run lists 100,000 names); a pause, the end of the run and every other event
// send what is held first. A message box halts the run until the user has answered it (or
// the run is cancelled).
#pragma once

#include <QPointer>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "generation/generation_sink.h"
#include "generation/run_control.h"

namespace langyue {

class GenerationController;

class WindowGenerationSink : public GenerationSink {
public:
    WindowGenerationSink(GenerationController* controller, std::shared_ptr<RunControl> control);

    void started(const RunStarted& run) override;
    void rows(const ListedRows& batch) override;
    void progress(const RunProgress& counts) override;
    void finished(const RunFinished& outcome) override;
    MessageAnswer message(const Message& message) override;

private:
    // Posts a change to the window's thread, after what is held back.
    void post(std::function<void(GenerationController&)> change);
    void send_held();
    void send_held_when_due();

    QPointer<GenerationController> controller_;
    std::shared_ptr<RunControl> control_;
    ResultList held_list_ = ResultList::kHighScore;
    std::vector<NameRow> held_names_;
    std::vector<EnglishNameRow> held_english_;
    std::optional<RunProgress> held_progress_;
    std::chrono::steady_clock::time_point last_sent_;
};

}  // namespace langyue
