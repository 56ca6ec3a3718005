// What langyue-cli writes must arrive: standard output that cannot be written, and a report
// file that does not fit, are said on standard error with exit status 1.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/common/file_size_limit.h"
#include "tests/test_support.h"

namespace langyue {
namespace {

using test::run_cli;

TEST(CliOutput, AnOutputThatCannotBeWrittenIsSaidWithStatusOne) {
    for (const char* arguments : {"generate high --surname 李 --length 2 --seed 1", "lookup 李",
                                  "score 李 朗月", "chart 2013 2 10 12", "--version"}) {
        const test::CliOutput run = run_cli(std::string(arguments) + " >/dev/full");
        EXPECT_EQ(run.exit_code, 1) << arguments;
        EXPECT_NE(run.errors.find("cannot write standard output"), std::string::npos)
            << arguments << ": " << run.errors;
    }
}

// A report that does not fit (a full disk) leaves the earlier report whole.
TEST(CliOutput, AReportThatDoesNotFitKeepsTheEarlierOne) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("cli_report_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string report = (folder / "report.html").string();
    std::ofstream(report) << "the earlier report";
    test::CliOutput run;
    {
        // Room for the message on standard error, not for the report's page.
        const test::FileSizeLimit full(4096);
        run = run_cli("score 李 朗月 --report " + report);
    }
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.errors.find(report), std::string::npos) << run.errors;
    EXPECT_EQ(test::read_file(report), "the earlier report");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                            std::filesystem::directory_iterator()),
              1);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace langyue
