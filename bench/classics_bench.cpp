// The classic collections on the real data/classics.db:
//   BM_StartUpWithClassics  what start-up reads: the name database copied into memory, the
//                           classics file opened and the default collection's poets listed
//   BM_Search/<collection>/<query>  one search of a collection, at most 200 texts, as the
//                           poetry page's search box runs it at each key (明月: a common
//                           run that fills the limit at once; 春风明月: common characters
//                           whose run is rare, so the index walks whole lists; 静夜思: a title)
//   BM_PoetsOfCollection/<collection>  the poets' list of a collection
//   BM_NamesFromLines       names from the lines of 《离骚》 after 李
// peak_rss_mb is the process's peak resident memory so far: after the searches it holds the
// name database and the file pages every collection touched.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>

#include "common/program_paths.h"
#include "db/classics_library.h"
#include "db/load_name_database.h"
#include "generation/names_from_lines.h"
#include "tests/test_support.h"
#include "text/gbk.h"

namespace langyue {
namespace {

std::string build_dir() {
    return std::filesystem::path(test::real_database_file()).parent_path().parent_path();
}

double peak_rss_mb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

const ClassicsLibrary& real_library() {
    static ClassicsLibrary library;
    static const bool opened = library.open(build_dir() + "/data/classics.db");
    (void)opened;
    return library;
}

void BM_StartUpWithClassics(benchmark::State& state) {
    for (auto _ : state) {
        NameDatabase database;
        benchmark::DoNotOptimize(load_name_database(database, build_dir()));
        ClassicsLibrary library;
        library.open(build_dir() + "/data/classics.db");
        benchmark::DoNotOptimize(library.poets(gbk("唐诗")).size());
    }
    state.counters["peak_rss_mb"] = peak_rss_mb();
}
BENCHMARK(BM_StartUpWithClassics)->Unit(benchmark::kMillisecond);

void BM_Search(benchmark::State& state, const std::string& collection, const std::string& query) {
    const ClassicsLibrary& library = real_library();
    size_t found = 0;
    for (auto _ : state) found = library.search(gbk(query), gbk(collection), 200).size();
    state.counters["found"] = static_cast<double>(found);
    state.counters["peak_rss_mb"] = peak_rss_mb();
}

void BM_PoetsOfCollection(benchmark::State& state, const std::string& collection) {
    const ClassicsLibrary& library = real_library();
    for (auto _ : state) benchmark::DoNotOptimize(library.poets(gbk(collection)).size());
}

void BM_NamesFromLines(benchmark::State& state) {
    set_program_directory(build_dir());
    static const bool loaded = load_name_database();
    (void)loaded;
    const auto poem = real_library().find_title(gbk("楚辞"), gbk("离骚"));
    size_t names = 0;
    for (auto _ : state) names = poem ? names_from_lines(poem->content, gbk("李")).size() : 0;
    state.counters["names"] = static_cast<double>(names);
}
BENCHMARK(BM_NamesFromLines)->Unit(benchmark::kMillisecond);

const bool registered = [] {
    for (const char* collection : {"诗经", "楚辞", "唐诗", "宋词", "宋诗", "论语", "四书五经"}) {
        for (const char* query : {"明月", "春风明月", "静夜思"}) {
            benchmark::RegisterBenchmark(
                (std::string("BM_Search/") + collection + "/" + query).c_str(), BM_Search,
                std::string(collection), std::string(query))
                ->Unit(benchmark::kMillisecond);
        }
        benchmark::RegisterBenchmark((std::string("BM_PoetsOfCollection/") + collection).c_str(),
                                     BM_PoetsOfCollection, std::string(collection))
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
}  // namespace langyue
