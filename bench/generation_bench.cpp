// Generation runs on the real database, each beside a baseline loop that only adds
// precomputed verdict weights over the same candidates: the floor of the rating work.
//   BM_HighScoreRun      two-character boys' run of 李: 400 characters, 160,000 candidates,
//                        without the name filter (the pure numerology list)
//   BM_HighScoreRunFiltered  the same with 过滤不雅名字 (judge, filter and order)
//   BM_SuperLuckyRun     the default boys' super-lucky run of 李: 1,854², about 3.4 million,
//                        without the name filter; BM_SuperLuckyRunFiltered with it
//   BM_CharacterLookups400 the 400 character queries of the high-score run alone
//   BM_SuperLuckyListing  the super-lucky listing alone (cache and candidates made beforehand)
//   BM_NameJudgeSetup    what a filtering super-lucky run spends before judging: the judge for
//                        李, boys, and every pool character weighed once
//   BM_NameJudgeQuality  the quality of 100,000 two-character names of the boys' pool, the
//                        judge made beforehand
// The runs report into a sink that only counts, so the figures are engine time. peak_rss_mb
// is the process's peak resident memory so far.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <array>
#include <filesystem>

#include "analysis/character_facts.h"
#include "analysis/name_judgement.h"
#include "analysis/readings.h"
#include "analysis/verdict.h"
#include "common/program_paths.h"
#include "db/load_name_database.h"
#include "generation/candidates.h"
#include "generation/fill_result_list.h"
#include "generation/generation_run.h"
#include "generation/high_score.h"
#include "generation/pools.h"
#include "generation/shuffle.h"
#include "generation/super_lucky.h"
#include "tests/test_support.h"
#include "text/gbk.h"

namespace langyue {
namespace {

class CountingSink : public GenerationSink {
public:
    int filled = 0;
    void started(const RunStarted&) override {}
    void rows(const ListedRows& batch) override {
        filled += static_cast<int>(batch.names.size());
    }
    void progress(const RunProgress&) override {}
    void finished(const RunFinished&) override {}
    MessageAnswer message(const Message&) override { return MessageAnswer::kOk; }
};

void load_real_database() {
    static const bool loaded = [] {
        const std::string program_dir =
            std::filesystem::path(test::real_database_file()).parent_path().parent_path();
        set_program_directory(program_dir);
        return load_name_database();
    }();
    if (!loaded) std::abort();
}

double peak_rss_mb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

GenerationInputs inputs(GenerationMode mode) {
    GenerationInputs in;
    in.mode = mode;
    in.surname = gbk("李");
    in.sex = gbk("男");
    in.given_length = 2;
    in.seed = 2024;
    return in;
}

void run(benchmark::State& state, GenerationMode mode, bool filter = false) {
    load_real_database();
    GenerationInputs in = inputs(mode);
    in.filter_names = filter;
    int filled = 0;
    for (auto _ : state) {
        CountingSink sink;
        RunControl control;
        generation_run(in, sink, control);
        filled = sink.filled;
    }
    state.counters["names"] = filled;
    state.counters["peak_rss_mb"] = peak_rss_mb();
}

// The baseline: every candidate a + b of the pool, grids from precomputed strokes and the sum
// of six precomputed verdict weights; no containment test, no rows.
void baseline(benchmark::State& state, const std::vector<std::string>& pool) {
    load_real_database();
    CharacterCache cache;
    cache.add_characters(pool);
    const CharacterCacheEntry* surname = nullptr;
    cache.add_characters({gbk("李")});
    surname = &cache.entries().back();
    VerdictMemo verdicts;
    verdicts.load();
    std::vector<int> weight[5];  // weight × factor of each grid number, per grid
    for (int g = 0; g < 5; ++g) {
        for (int n = 0; n < 200; ++n)
            weight[g].push_back(kGridWeights[g] * verdicts.number_factor(n));
    }
    std::vector<int> strokes;
    for (size_t i = 0; i < pool.size(); ++i)
        strokes.push_back(cache.entries()[i].traditional_strokes);
    const int s = surname->traditional_strokes;
    long listed = 0;
    for (auto _ : state) {
        listed = 0;
        for (int a : strokes) {
            for (int b : strokes) {
                const int person = s + a, earth = a + b, total = s + a + b, outer = b + 1;
                const int sum =
                    weight[0][s + 1] + weight[1][person] + weight[2][earth] + weight[3][total] +
                    weight[4][outer] +
                    kGridWeights[5] * verdicts.pattern_factor(number_element_of((s + 1) % 10),
                                                              number_element_of(person % 10),
                                                              number_element_of(earth % 10));
                listed += sum >= 9000;
            }
        }
        benchmark::DoNotOptimize(listed);
    }
    state.counters["candidates"] = static_cast<double>(strokes.size() * strokes.size());
    state.counters["reaching_90"] = static_cast<double>(listed);
}

void BM_HighScoreRun(benchmark::State& state) { run(state, GenerationMode::kHighScore); }
BENCHMARK(BM_HighScoreRun)->Unit(benchmark::kMillisecond);

void BM_HighScoreRunFiltered(benchmark::State& state) {
    run(state, GenerationMode::kHighScore, true);
}
BENCHMARK(BM_HighScoreRunFiltered)->Unit(benchmark::kMillisecond);

void BM_HighScoreBaseline(benchmark::State& state) {
    baseline(state, high_score_pool(gbk("男"), 2, 2024));
}
BENCHMARK(BM_HighScoreBaseline)->Unit(benchmark::kMillisecond);

void BM_SuperLuckyRun(benchmark::State& state) { run(state, GenerationMode::kSuperLucky); }
BENCHMARK(BM_SuperLuckyRun)->Unit(benchmark::kMillisecond);

void BM_SuperLuckyRunFiltered(benchmark::State& state) {
    run(state, GenerationMode::kSuperLucky, true);
}
BENCHMARK(BM_SuperLuckyRunFiltered)->Unit(benchmark::kMillisecond);

void BM_SuperLuckyBaseline(benchmark::State& state) {
    baseline(state, pool_entries(Pool::kBoysCharacters));
}
BENCHMARK(BM_SuperLuckyBaseline)->Unit(benchmark::kMillisecond);

void BM_CharacterLookups400(benchmark::State& state) {
    load_real_database();
    const auto pool = high_score_pool(gbk("男"), 2, 2024);
    for (auto _ : state) {
        CharacterCache cache;
        for (const auto& c : pool) cache.add_characters({c});
        benchmark::DoNotOptimize(cache.size());
    }
}
BENCHMARK(BM_CharacterLookups400)->Unit(benchmark::kMillisecond);

void BM_SuperLuckyListing(benchmark::State& state) {
    load_real_database();
    std::vector<std::string> pool = pool_entries(Pool::kBoysCharacters);
    shuffle_entries(pool, 2024);
    CharacterCache cache;
    cache.add_characters(pool);
    cache.add_characters({gbk("李")});
    VerdictMemo verdicts;
    verdicts.load();
    const CandidateList list = build_super_lucky_candidates(
        pool, cache, usable_characters(cache, pool.size()), ElementBoxes{});
    for (auto _ : state) {
        CountingSink sink;
        RunControl control;
        YieldPoint yield(control);
        ListingPlan plan;
        plan.list = ResultList::kSuperLucky;
        plan.capacity = kSuperLuckyCapacity;
        plan.threshold = super_lucky_threshold(gbk("李"), cache);
        benchmark::DoNotOptimize(
            fill_result_list(plan, gbk("李"), list, cache, verdicts, sink, yield));
    }
    state.counters["candidates"] = static_cast<double>(list.size());
}
BENCHMARK(BM_SuperLuckyListing)->Unit(benchmark::kMillisecond);

std::vector<std::string> utf8_pool(Pool pool) {
    std::vector<std::string> characters;
    for (const std::string& c : pool_entries(pool)) characters.push_back(gbk_to_utf8(c));
    return characters;
}

void BM_NameJudgeSetup(benchmark::State& state) {
    load_real_database();
    const auto knowledge = shared_name_knowledge(name_database());
    const std::vector<std::string> pool = utf8_pool(Pool::kBoysCharacters);
    for (auto _ : state) {
        const NameJudge judge(*knowledge, "李", {GenderLean::kMale, false});
        for (const std::string& c : pool) judge.id_of(c);
        const int ids[2] = {judge.id_of(pool[0]), judge.id_of(pool[1])};
        benchmark::DoNotOptimize(judge.quality_of(ids, 2));  // makes the pair table
    }
}
BENCHMARK(BM_NameJudgeSetup)->Unit(benchmark::kMillisecond);

void BM_NameJudgeQuality(benchmark::State& state) {
    load_real_database();
    const auto knowledge = shared_name_knowledge(name_database());
    const std::vector<std::string> pool = utf8_pool(Pool::kBoysCharacters);
    const NameJudge judge(*knowledge, "李", {GenderLean::kMale, false});
    std::vector<int> ids;
    for (const std::string& c : pool) ids.push_back(judge.id_of(c));
    std::vector<std::array<int, 2>> names;
    for (size_t i = 0; names.size() < 100000; ++i) {
        names.push_back({ids[(i * 7919) % ids.size()], ids[(i * 104729 + 13) % ids.size()]});
    }
    for (auto _ : state) {
        long total = 0;
        for (const auto& name : names) total += judge.quality_of(name.data(), 2);
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_NameJudgeQuality)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace langyue
