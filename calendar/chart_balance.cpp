#include "calendar/chart_balance.h"

#include <cmath>
#include <cstdio>

namespace langyue {
namespace {

constexpr const char* kLineEnd = "\r\n";

std::string fixed1(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", value);
    return buffer;
}

std::string percent(double share) {
    return std::to_string(static_cast<int>(std::lround(share * 100))) + "%";
}

std::string pillar_text(const StemBranch& p) {
    return std::string(stem_name(p.stem)) + std::string(branch_name(p.branch));
}

std::string names_of(const std::vector<ChartElement>& elements) {
    std::string text;
    for (ChartElement e : elements) text += (text.empty() ? "" : "、") + std::string(element_name(e));
    return text;
}

std::string_view role_name(ElementRole role) {
    static constexpr std::string_view names[] = {"用神", "喜神", "调候", "忌神"};
    return names[static_cast<int>(role)];
}

}  // namespace

std::string element_list(const std::vector<ElementAdvice>& advice) {
    if (advice.empty()) return "无";
    std::vector<ChartElement> elements;
    for (const ElementAdvice& a : advice) elements.push_back(a.element);
    return names_of(elements);
}

bool ChartBalance::hour_changes_outcome() const {
    if (options.hour_known) return false;
    for (StrengthOutcome o : outcome_by_hour)
        if (o != strength.outcome) return true;
    return false;
}

std::optional<ChartBalance> chart_balance(const FourPillars& pillars, const ChartOptions& options) {
    const auto numbers = chart_numbers(pillars, options.hour_known);
    if (!numbers) return std::nullopt;
    ChartBalance balance{*numbers, day_master_strength(*numbers), {}, options, {}};
    balance.favourable = favourable_elements(balance.strength);
    for (int branch = 0; branch < 12; ++branch) {
        ChartNumbers with_hour = *numbers;
        with_hour.hour = numbers->hour ? *numbers->hour : hour_pillar(numbers->day.stem, branch);
        balance.outcome_by_hour[branch] = day_master_strength(with_hour).outcome;
    }
    return balance;
}

std::string_view season_state_name(SeasonState state) {
    static constexpr std::string_view names[] = {"旺", "相", "休", "囚", "死"};
    return names[static_cast<int>(state)];
}

std::string outcome_name(StrengthOutcome outcome, const DayMasterStrength& s) {
    switch (outcome) {
        case StrengthOutcome::kStrong: return "身强";
        case StrengthOutcome::kWeak: return "身弱";
        case StrengthOutcome::kBalanced: return "中和";
        case StrengthOutcome::kFollowsStrength: return "从强格（专旺）";
        case StrengthOutcome::kFollowsOther:
            switch (relation_to(s.day_master, s.followed)) {
                case Relation::kOutput: return "从儿格";
                case Relation::kWealth: return "从财格";
                default: return "从杀格";
            }
    }
    return {};
}

std::string outcome_name(const DayMasterStrength& s) { return outcome_name(s.outcome, s); }

std::string outcome_reason(const DayMasterStrength& s) {
    const std::string share = percent(s.support_share);
    switch (s.outcome) {
        case StrengthOutcome::kStrong:
            return "同党占" + share + "，不少于55%，日主偏旺。";
        case StrengthOutcome::kWeak:
            return "同党只占" + share + "，不到45%，日主偏弱。";
        case StrengthOutcome::kBalanced:
            return "同党占" + share + "，在45%与55%之间，旺衰大致相当。";
        case StrengthOutcome::kFollowsStrength:
            return "同党占" + share + "，官杀几乎不见，日主之气专旺成势，只宜顺之。";
        case StrengthOutcome::kFollowsOther:
            return "同党只占" + share + "，日主在地支无根，只得顺从局中最旺的" +
                   std::string(element_name(s.followed)) + "（" +
                   std::string(relation_name(relation_to(s.day_master, s.followed))) + "）。";
    }
    return {};
}

std::string strength_method_text() {
    return "算法：天干每字计1分（日干也计）；地支每字计1分，按藏干分给五行（一个藏干全得；"
           "两个按0.7、0.3；三个按本气0.6、中气0.3、余气0.1），月支计3分；"
           "再按月令乘旺1.2、相1.1、休1.0、囚0.9、死0.8。"
           "同党（比劫、印）占55%以上为身强，45%以下为身弱，其间为中和；"
           "占75%以上且官杀不过6%为从强（专旺），不过15%且日主无根为从弱（从儿、从财、从杀）。"
           "身弱喜印、比劫，身强喜食伤、财、官杀；中和取最弱的两行；"
           "生于子丑月火不足15%、午未月水不足15%时，另取火或水调候。";
}

std::string balance_section_text(const ChartBalance& b) {
    const DayMasterStrength& s = b.strength;
    std::string out = kLineEnd;
    out += std::string("【日主旺衰与喜用神】") + kLineEnd;
    out += b.options.zi == ZiConvention::kDayChangesAt23
               ? "子时换日：23时（23时起算作次日）"
               : "子时换日：0时（23时仍算当日，时柱取次日子时）";
    out += kLineEnd;
    out += "所据四柱：" + pillar_text(b.numbers.year) + "年  " + pillar_text(b.numbers.month) +
           "月  " + pillar_text(b.numbers.day) + "日  " +
           (b.numbers.hour ? pillar_text(*b.numbers.hour) + "时" : "时辰不详（只用三柱）") +
           kLineEnd;
    out += "日主：" + std::string(stem_name(s.day_stem)) + std::string(element_name(s.day_master)) +
           "，生于" + std::string(branch_name(s.month_branch)) + "月，" +
           std::string(element_name(s.day_master)) + "在此月为" +
           std::string(season_state_name(s.season[index_of(s.day_master)])) + "。" + kLineEnd;
    out += "五行力量（天干各1，地支按藏干分1，月支计3，再乘旺1.2 相1.1 休1.0 囚0.9 死0.8）：";
    out += kLineEnd;
    for (ChartElement e : kDisplayOrder) {
        out += "  " + std::string(element_name(e)) + " " + fixed1(s.points[index_of(e)]) + "（" +
               percent(s.share(e)) + "，" +
               std::string(season_state_name(s.season[index_of(e)])) + "，" +
               std::string(relation_name(relation_to(s.day_master, e))) + "）" + kLineEnd;
    }
    const ChartElement resource = element_in_relation(s.day_master, Relation::kResource);
    std::vector<ChartElement> others;
    for (Relation r : {Relation::kOutput, Relation::kWealth, Relation::kOfficer})
        others.push_back(element_in_relation(s.day_master, r));
    out += "同党（" + names_of({s.day_master, resource}) + "）" + fixed1(s.support) + "，异党（" +
           names_of(others) + "）" + fixed1(s.drain) + "。" + kLineEnd;
    out += "结论：" + outcome_name(s) + "。" + outcome_reason(s) + kLineEnd;
    out += "喜用神：" + element_list(b.favourable.favourable) + kLineEnd;
    for (const ElementAdvice& a : b.favourable.favourable)
        out += "  " + std::string(role_name(a.role)) + "  " + a.reason + kLineEnd;
    out += "忌神：" + element_list(b.favourable.unfavourable) + kLineEnd;
    for (const ElementAdvice& a : b.favourable.unfavourable) out += "  " + a.reason + kLineEnd;
    if (!b.favourable.climate_note.empty()) out += "调候：" + b.favourable.climate_note + kLineEnd;
    if (!b.options.hour_known) {
        out += "时辰不详：";
        if (b.hour_changes_outcome()) {
            out += "时柱会改变结论——";
            std::string by_outcome;
            for (StrengthOutcome o : {StrengthOutcome::kStrong, StrengthOutcome::kWeak,
                                      StrengthOutcome::kBalanced, StrengthOutcome::kFollowsStrength,
                                      StrengthOutcome::kFollowsOther}) {
                std::string hours;
                for (int h = 0; h < 12; ++h)
                    if (b.outcome_by_hour[h] == o) hours += branch_name(h);
                if (hours.empty()) continue;
                ChartNumbers with_hour = b.numbers;
                // The follow-other name depends on the followed element; any hour giving
                // that outcome names it.
                for (int h = 0; h < 12; ++h) {
                    if (b.outcome_by_hour[h] != o) continue;
                    with_hour.hour = hour_pillar(b.numbers.day.stem, h);
                    break;
                }
                if (!by_outcome.empty()) by_outcome += "，";
                by_outcome += hours + "时为" + outcome_name(day_master_strength(with_hour));
            }
            out += by_outcome + "；上面的喜用神只按三柱，仅供参考。";
        } else {
            out += "十二个时辰得出的旺衰结论相同，这一结论可用；喜用神的先后仍可能随时柱变化。";
        }
        out += "五行缺什么、时柱纳音，要等时辰确定才能说。" + std::string(kLineEnd);
    }
    return out;
}

}  // namespace langyue
