// A birth known to the minute, perhaps at a known longitude: the pillars it gives and the
// edges it lies close to. The year and month change at the exact moment of a sectional term
// (节), which is one instant everywhere; the day and hour follow the clock of the chart
// (Beijing time, or the place's true solar time when a longitude is given), the hour changing
// at the odd hours (23:00, 1:00 … 21:00). A birth within half an hour of such an edge is
// noted with the reading it would have on the edge's other side, since a clock read at a
// birth is seldom better than that.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calendar/chart_pillars.h"
#include "calendar/chinese_calendar.h"

namespace langyue {

struct BirthMoment {
    DateTime clock;                   // China Standard Time, to the minute (seconds ignored)
    std::optional<double> longitude;  // degrees east; when set, day and hour use true solar time
    std::string place;                // the place's name (UTF-8), for the text; may be empty
};

// An edge close to the birth and what lies on its other side.
struct EdgeNote {
    std::string edge;    // UTF-8: the term's name (立春) or "时辰交界"
    DateTime edge_time;  // the term's moment in Beijing time, or the hour edge on the chart's clock
    int minutes = 0;     // whole minutes between the birth and the edge, as shown
    bool birth_before_edge = false;
    FourPillars other;  // the pillars (GBK) on the other side of the edge
    // UTF-8: "出生时刻距立春（16:27）仅13分钟，若实际在立春之前，则为癸卯年 乙丑月"
    std::string text;
};

struct BirthReading {
    DateTime clock;       // as given, seconds set to zero
    DateTime chart_time;  // the clock the day and hour are read from (clock or true solar time)
    FourPillars pillars;  // GBK
    std::vector<EdgeNote> notes;
};

// How close an edge must be for a note.
inline constexpr int kEdgeNoteMinutes = 30;

// The reading of a birth under the chart's options; nothing for a date-time that is not valid
// or lies outside the calendar's range. Without the hour (options.hour_known false) the hour
// edges are not noted.
std::optional<BirthReading> read_birth_moment(const BirthMoment& birth,
                                              const ChartOptions& options);

}  // namespace langyue
