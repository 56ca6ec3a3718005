// The date lists of the main window: years "1900" … "2100", months "1" … "12", days
// "1" … the last day of the chosen month, hours "0" … "23", minutes "0" … "59", plain
// decimal texts.
#pragma once

#include <QStringList>

class QDateTime;

class QComboBox;

namespace langyue {

// Year index the chart and scoring pages select: "2013". (The mode page starts at today.)
inline constexpr int kYearIndex2013 = 113;

// "first" … "last" as decimal texts.
QStringList number_items(int first, int last);

// Empties a list, fills it with first … last and selects `selected`.
void fill_number_list(QComboBox* list, int first, int last, int selected = 0);

// Refills a set of date lists with the year at `year_index` and every other list at its first
// item; `minute` may be null (the chart page has no minute list). The day list follows the
// month from then on (keep_days_in_month).
void fill_date_lists(QComboBox* year, QComboBox* month, QComboBox* day, QComboBox* hour,
                     QComboBox* minute, int year_index);

// The same, standing on a moment: its year (held within the year list), month, day and hour,
// minute 0. The main page starts at the present hour, since parents name a child born now.
void fill_date_lists_at(QComboBox* year, QComboBox* month, QComboBox* day, QComboBox* hour,
                        QComboBox* minute, const QDateTime& moment);

// Makes `day` offer only the days of the month chosen in `year` and `month` (so 2-30 cannot
// be picked), now and whenever either changes; the chosen day stays, or becomes the month's
// last day when the month is shorter. Connecting twice is harmless.
void keep_days_in_month(QComboBox* year, QComboBox* month, QComboBox* day);

// Gives a set of date lists compact fixed widths (a year list is wider than the others);
// `minute` may be null.
void size_date_lists(QComboBox* year, QComboBox* month, QComboBox* day, QComboBox* hour,
                     QComboBox* minute);

}  // namespace langyue
