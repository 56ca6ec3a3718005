#include "generation/fill_result_list.h"

#include <algorithm>
#include <array>
#include <span>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "analysis/grids.h"
#include "analysis/name_judgement.h"
#include "analysis/name_analysis.h"
#include "analysis/readings.h"
#include "generation/candidates.h"
#include "generation/run_control.h"
#include "text/gbk.h"
#include "text/split_characters.h"

namespace langyue {
namespace {

// What the rating needs of a piece, found once: its first two characters' cache entries, how
// many characters it holds, and whether it holds the surname by itself.
struct PieceFacts {
    const CharacterCacheEntry* first = nullptr;
    const CharacterCacheEntry* second = nullptr;
    int characters = 0;
    bool holds_surname = false;
    // The traditional count of a piece of one character, or -1: the score of two such pieces
    // depends on their counts alone.
    int single_strokes = -1;
    int same_as = 0;  // the first piece of the same text (itself when none came before)
    std::vector<int> judge_ids;                // the characters as the run's judge knows them
};

std::vector<PieceFacts> piece_facts(const CandidateList& candidates, const CharacterCache& cache,
                                    const std::string& surname, const NameJudge* judge) {
    std::vector<PieceFacts> facts;
    facts.reserve(candidates.pieces.size());
    std::unordered_map<std::string, int> first_of_text;
    for (const std::string& piece : candidates.pieces) {
        const std::vector<std::string> characters = split_characters(piece);
        PieceFacts f;
        f.characters = static_cast<int>(characters.size());
        if (f.characters >= 1) f.first = cache.find(characters[0]);
        if (f.characters >= 2) f.second = cache.find(characters[1]);
        f.holds_surname = text_contains(piece, surname);
        f.same_as = first_of_text.emplace(piece, static_cast<int>(facts.size())).first->second;
        if (f.characters == 1 && f.first != nullptr && f.first->traditional_strokes >= 0) {
            f.single_strokes = f.first->traditional_strokes;
        }
        if (judge != nullptr) {
            for (const std::string& character : characters) {
                f.judge_ids.push_back(judge->id_of(gbk_to_utf8(character)));
            }
        }
        facts.push_back(f);
    }
    return facts;
}

// The rating of a candidate depends on nothing but the traditional counts of its first two
// characters and whether it has one character or more (the surname being fixed for the run),
// so each such combination is rated once through the CandidateRater and then looked up.
class ScoreMemo {
public:
    explicit ScoreMemo(const CandidateRater& rater) : rater_(rater) { table_.fill(kUnknown); }

    int rate(const CharacterCacheEntry* g1, const CharacterCacheEntry* g2,
             int given_characters) {
        const int t1 = g1 ? g1->traditional_strokes : 0;
        const int t2 = g2 && given_characters >= 2 ? g2->traditional_strokes : 0;
        if (t1 < 0 || t2 < 0 || t1 >= kLimit || t2 >= kLimit || given_characters < 1) {
            return rater_.rate_hundredths(g1, g2, given_characters);
        }
        int& slot = table_[static_cast<size_t>(((given_characters >= 2) * kLimit + t1) * kLimit + t2)];
        if (slot == kUnknown) slot = rater_.rate_hundredths(g1, g2, given_characters);
        return slot;
    }

    // Whether two single characters of these traditional counts were rated already and fell
    // below `minimum`; false when not yet known.
    bool known_below(int t1, int t2, int minimum) const {
        if (t1 >= kLimit || t2 >= kLimit) return false;
        const int slot = table_[static_cast<size_t>((kLimit + t1) * kLimit + t2)];
        return slot != kUnknown && slot < minimum;
    }

private:
    static constexpr int kLimit = 96;
    static constexpr int kUnknown = -1;
    const CandidateRater& rater_;
    std::array<int, 2 * kLimit * kLimit> table_;
};

// How often the loop looks at the run's state while no name is listed.
constexpr size_t kCheckInterval = 4096;

// The row of a listed candidate from the cache entries the rating used: the same values
// CandidateRater::fill_record leaves in a record (make_name_row), without cutting the
// candidate's text again. `surname` holds the entries of the slots S1 and S2.
class RowMaker {
public:
    RowMaker(const std::string& surname, const CharacterCache& cache) : surname_(surname) {
        const std::vector<std::string> characters = split_characters(surname);
        surname_characters_ = static_cast<int>(characters.size());
        if (!characters.empty()) s1_ = cache.find(characters[0]);
        if (characters.size() >= 2) s2_ = cache.find(characters[1]);
        if (surname_characters_ == 1) s2_ = nullptr;
    }

    NameRow make(std::string given, const CharacterCacheEntry* g1, const CharacterCacheEntry* g2,
                 int given_characters, int score) const {
        if (given_characters < 2) g2 = nullptr;
        const CharacterCacheEntry* slots[4] = {s1_, s2_, g1, g2};
        NameRow row;
        for (const CharacterCacheEntry* slot : slots) {
            if (slot == nullptr) continue;
            row.simplified_strokes += slot->simplified_strokes;
            row.elements += slot->element;
        }
        const FiveGrids g = compute_grids(strokes(s1_), strokes(s2_), strokes(g1), strokes(g2),
                                          surname_characters_, given_characters);
        row.surname = surname_;
        row.given = std::move(given);
        row.traditional_strokes = g.total;
        row.grids = {g.heaven, g.person, g.earth, g.total, g.outer};
        row.pattern = three_talent_pattern(g.heaven, g.person, g.earth);
        row.score = score;
        return row;
    }

private:
    static int strokes(const CharacterCacheEntry* entry) {
        return entry ? entry->traditional_strokes : 0;
    }
    const std::string& surname_;
    int surname_characters_ = 0;
    const CharacterCacheEntry* s1_ = nullptr;
    const CharacterCacheEntry* s2_ = nullptr;
};

// A candidate that passed the score threshold and the judge, waiting to be ordered.
struct JudgedName {
    std::int32_t first = 0;
    std::int32_t second = -1;
    int hundredths = 0;
    int quality = 0;
    int turn = 0;  // how many better names of its group lead with the same character
};

// Orders judged names: by shown score (the list's own sort), then by quality band of ten
// points, then by turn, so that within a band every character gives its best name before any
// gives its second (a name waits for the later turn of its two characters: 李书良 waits
// behind every earlier name with 书 first and every earlier one with 良 second), then by
// quality. Ties keep building order.
void order_judged_names(std::vector<JudgedName>& names, const std::vector<PieceFacts>& facts) {
    const auto group = [](const JudgedName& n) {
        return std::pair{n.hundredths / 100, n.quality / 10};
    };
    // Every key is a small number, so each ordering is a few stable counting sorts, last key
    // first (a general sort of the names cost more than judging them).
    const auto sort_by = [&](size_t range, auto key_of) {
        std::vector<size_t> starts(range + 1, 0);
        for (const JudgedName& n : names) ++starts[key_of(n) + 1];
        for (size_t k = 1; k <= range; ++k) starts[k] += starts[k - 1];
        std::vector<JudgedName> sorted(names.size());
        for (const JudgedName& n : names) sorted[starts[key_of(n)]++] = n;
        names.swap(sorted);
    };
    // Larger scores, bands and qualities first. A shown score is at most 100, a quality 0 to 100.
    constexpr size_t kQualities = 101;
    constexpr size_t kGroups = 101 * 11;
    const auto quality_key = [](const JudgedName& n) {
        return static_cast<size_t>(100 - std::clamp(n.quality, 0, 100));
    };
    const auto group_key = [&](const JudgedName& n) {
        const auto [score, band] = group(n);
        return static_cast<size_t>(100 - std::clamp(score, 0, 100)) * 11 +
               static_cast<size_t>(10 - std::clamp(band, 0, 10));
    };
    sort_by(kQualities, quality_key);
    sort_by(kGroups, group_key);
    // The characters of a name as the judge knows them, first and last (-1: none).
    const auto ends = [&](const JudgedName& n) {
        const PieceFacts& a = facts[static_cast<size_t>(n.first)];
        static const PieceFacts none;
        const PieceFacts& b = n.second >= 0 ? facts[static_cast<size_t>(n.second)] : none;
        const int first = !a.judge_ids.empty() ? a.judge_ids.front()
                          : !b.judge_ids.empty() ? b.judge_ids.front()
                                                 : -1;
        const int last = !b.judge_ids.empty() ? b.judge_ids.back()
                         : !a.judge_ids.empty() ? a.judge_ids.back()
                                                : -1;
        return std::pair{first, last};
    };
    // Names so far in the band by first and by last character id + 1; a count whose stamp is
    // not the band's number belongs to an earlier band and counts as none.
    struct Count {
        size_t band = 0;
        int names = 0;
    };
    std::vector<Count> leading;
    std::vector<Count> trailing;
    const auto count_of = [](std::vector<Count>& counts, int id, size_t band) -> int& {
        const size_t slot = static_cast<size_t>(id + 1);
        if (slot >= counts.size()) counts.resize(slot + 1);
        Count& count = counts[slot];
        if (count.band != band) count = {band, 0};
        return count.names;
    };
    size_t band = 1;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0 && group(names[i]) != group(names[i - 1])) ++band;
        const auto [first, last] = ends(names[i]);
        int& as_first = count_of(leading, first, band);
        int& as_last = count_of(trailing, last, band);
        names[i].turn = std::max(as_first, as_last);
        ++as_first;
        ++as_last;
    }
    sort_by(kQualities, quality_key);
    sort_by(names.size() + 1, [](const JudgedName& n) { return static_cast<size_t>(n.turn); });
    sort_by(kGroups, group_key);
}

}  // namespace

int fill_result_list(const ListingPlan& plan, const std::string& surname,
                     const CandidateList& candidates, const CharacterCache& cache,
                     const VerdictMemo& verdicts, GenerationSink& sink, YieldPoint& yield) {
    const std::vector<PieceFacts> facts = piece_facts(candidates, cache, surname, plan.judge);
    // A surname of one character can only lie inside one piece; a longer one may straddle
    // the join of two pieces and is searched in the joined text.
    const bool single_character_surname = split_characters(surname).size() == 1;
    const CandidateRater rater(surname, cache, verdicts);
    ScoreMemo scores(rater);
    const RowMaker rows(surname, cache);
    std::string joined;
    const int minimum_hundredths = plan.threshold * 100;

    int listed = 0;
    size_t seen = 0;
    std::vector<JudgedName> judged;

    // The first two characters' cache entries of the candidate of pieces `first` and
    // `second` (-1: none), and how many characters it has.
    const auto entries = [&](std::int32_t first, std::int32_t second) {
        const PieceFacts& a = facts[static_cast<size_t>(first)];
        static const PieceFacts none;
        const PieceFacts& b = second >= 0 ? facts[static_cast<size_t>(second)] : none;
        const CharacterCacheEntry* g1 = a.characters >= 1 ? a.first : b.first;
        const CharacterCacheEntry* g2 = a.characters >= 2   ? a.second
                                        : a.characters == 1 ? b.first
                                                            : b.second;
        return std::tuple{g1, g2, a.characters + b.characters};
    };
    // Now and then while nothing is listed: the counts, and the run's state.
    const auto checkpoint = [&] {
        if (seen++ % kCheckInterval != 0) return;
        sink.progress({listed, static_cast<std::int64_t>(seen)});
        yield();
    };
    // Sends the candidate as the list's next row.
    const auto list_name = [&](std::int32_t first, std::int32_t second, int hundredths,
                               int quality) {
        const auto [g1, g2, given_characters] = entries(first, second);
        std::string given = candidates.pieces[static_cast<size_t>(first)];
        if (second >= 0) given += candidates.pieces[static_cast<size_t>(second)];
        NameRow row = rows.make(std::move(given), g1, g2, given_characters, hundredths / 100);
        row.quality = quality;
        ++listed;
        sink.rows({plan.list, std::span(&row, 1), {}});
        sink.progress({listed, static_cast<std::int64_t>(seen)});
        yield();
    };
    // Rates the candidate; false once the list is full.
    const auto consider = [&](std::int32_t first, std::int32_t second) {
        checkpoint();
        const PieceFacts& a = facts[static_cast<size_t>(first)];
        static const PieceFacts none;
        const PieceFacts& b = second >= 0 ? facts[static_cast<size_t>(second)] : none;

        if (a.holds_surname || b.holds_surname) return true;
        if (!single_character_surname && second >= 0) {
            joined.assign(candidates.pieces[static_cast<size_t>(first)]);
            joined.append(candidates.pieces[static_cast<size_t>(second)]);
            if (text_contains(joined, surname)) return true;
        }

        const auto [g1, g2, given_characters] = entries(first, second);
        const int hundredths = scores.rate(g1, g2, given_characters);
        // Scores are truncated toward zero before the comparison; they are never negative.
        if (hundredths < minimum_hundredths) return true;

        if (plan.judge != nullptr) {
            // Judged names are listed once all are known, best first.
            std::array<int, NameJudge::kMaxGiven> ids{};
            size_t count = 0;
            for (const PieceFacts* piece : {&a, &b}) {
                for (const int id : piece->judge_ids) {
                    if (count < ids.size()) ids[count++] = id;
                }
            }
            // Most names of a high score hold a character too plain to pass whatever follows.
            if (count == 2 && plan.judge->best_quality_of(ids[0], ids[1]) < kMinimumNameQuality) {
                return true;
            }
            const int quality = plan.judge->quality_of(ids.data(), count);
            if (quality >= kMinimumNameQuality) judged.push_back({first, second, hundredths, quality});
            return true;
        }
        list_name(first, second, hundredths, -1);
        return listed < plan.capacity;
    };

    bool more = plan.capacity > 0;
    // Most pairs fall short of the threshold; once a pair of stroke counts is known to, a
    // candidate of two single characters with those counts is passed over at once.
    const auto known_short = [&](std::int32_t first, std::int32_t second) {
        if (second < 0) return false;
        const int t1 = facts[static_cast<size_t>(first)].single_strokes;
        const int t2 = facts[static_cast<size_t>(second)].single_strokes;
        if (t1 < 0 || t2 < 0 || !scores.known_below(t1, t2, minimum_hundredths)) return false;
        checkpoint();
        return true;
    };
    for (size_t i = 0; more && i < candidates.items.size(); ++i) {
        const auto [first, second] = candidates.items[i];
        if (known_short(first, second)) continue;
        more = consider(first, second);
    }
    for (size_t p = 0; more && p < candidates.products.size(); ++p) {
        const CandidateList::Product& product = candidates.products[p];
        for (std::int32_t second : candidates.second_lists[static_cast<size_t>(product.seconds)]) {
            if (known_short(product.first, second)) continue;
            more = consider(product.first, second);
            if (!more) break;
        }
    }
    if (plan.judge != nullptr) {
        order_judged_names(judged, facts);
        // A pool may hold a character twice (the nickname pool does), which makes the same
        // name twice; the judged list gives each name once.
        bool repeated_pieces = false;
        for (size_t i = 0; i < facts.size() && !repeated_pieces; ++i) {
            repeated_pieces = facts[i].same_as != static_cast<int>(i);
        }
        std::unordered_set<std::uint64_t> given_names;  // by the pieces' first indexes
        const auto same_as = [&](std::int32_t piece) {
            return piece < 0 ? 0u
                             : static_cast<std::uint32_t>(facts[static_cast<size_t>(piece)].same_as) + 1;
        };
        for (const JudgedName& name : judged) {
            if (listed >= plan.capacity) break;
            if (repeated_pieces) {
                const std::uint64_t key =
                    (static_cast<std::uint64_t>(same_as(name.first)) << 32) | same_as(name.second);
                if (!given_names.insert(key).second) continue;
            }
            list_name(name.first, name.second, name.hundredths, name.quality);
        }
    }
    sink.progress({listed, static_cast<std::int64_t>(seen)});
    return listed;
}

}  // namespace langyue
