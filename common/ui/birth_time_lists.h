// The date lists a page shows the child's birth with (year, month, day, hour, minute), bound
// to the naming form: they always show the form's birth, and a choice made in them is the
// form's at once. The mode page and the scoring page show the same birth this way.
#pragma once

class QComboBox;

namespace langyue {

class NamingForm;
struct BirthTime;

struct BirthTimeLists {
    QComboBox* year = nullptr;
    QComboBox* month = nullptr;
    QComboBox* day = nullptr;
    QComboBox* hour = nullptr;
    QComboBox* minute = nullptr;  // may be null
};

// Fills the lists, shows the form's birth in them and keeps both in step from now on. While
// the hour is unknown (时辰不详), the hour and minute lists are disabled.
void bind_birth_time_lists(const BirthTimeLists& lists, NamingForm& form);

// The birth the lists show, with the form's hour choices (unknown hour, 子时 convention).
BirthTime birth_time_of(const BirthTimeLists& lists, const BirthTime& choices);

}  // namespace langyue
