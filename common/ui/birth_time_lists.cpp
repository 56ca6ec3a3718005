#include "common/ui/birth_time_lists.h"

#include <QComboBox>
#include <QSignalBlocker>

#include <algorithm>

#include "common/ui/date_lists.h"
#include "common/ui/naming_form.h"

namespace langyue {
namespace {

int list_number(const QComboBox* list, int fallback) {
    bool ok = false;
    const int value = list ? list->currentText().toInt(&ok) : 0;
    return ok ? value : fallback;
}

void select_number(QComboBox* list, int value) {
    if (list == nullptr) return;
    const int index = list->findText(QString::number(value));
    if (index >= 0 && index != list->currentIndex()) list->setCurrentIndex(index);
}

void show_birth(const BirthTimeLists& lists, const BirthTime& birth) {
    // Every list is quiet until all show the birth: a list changed alone would write a
    // half-shown birth back into the form.
    const QSignalBlocker year(lists.year);
    const QSignalBlocker month(lists.month);
    const QSignalBlocker day(lists.day);
    const QSignalBlocker hour(lists.hour);
    const QSignalBlocker minute(lists.minute);
    select_number(lists.year, birth.year);
    select_number(lists.month, birth.month);
    keep_days_in_month(lists.year, lists.month, lists.day);  // the days of the month shown
    select_number(lists.day, birth.day);
    select_number(lists.hour, birth.hour);
    select_number(lists.minute, birth.minute);
    lists.hour->setEnabled(!birth.hour_unknown);
    if (lists.minute != nullptr) lists.minute->setEnabled(!birth.hour_unknown);
}

}  // namespace

BirthTime birth_time_of(const BirthTimeLists& lists, const BirthTime& choices) {
    BirthTime birth = choices;
    birth.year = list_number(lists.year, choices.year);
    birth.month = list_number(lists.month, choices.month);
    birth.day = list_number(lists.day, choices.day);
    birth.hour = list_number(lists.hour, choices.hour);
    birth.minute = lists.minute ? list_number(lists.minute, choices.minute) : choices.minute;
    return birth;
}

void bind_birth_time_lists(const BirthTimeLists& lists, NamingForm& form) {
    fill_date_lists(lists.year, lists.month, lists.day, lists.hour, lists.minute, 0);
    show_birth(lists, form.values().birth);
    QObject::connect(&form, &NamingForm::changed, lists.year,
                     [lists, &form] { show_birth(lists, form.values().birth); });
    const auto write_back = [lists, &form] {
        // A list being refilled (the days of a new month) passes through empty: what it
        // shows then is no choice of the user's.
        for (const QComboBox* list : {lists.year, lists.month, lists.day, lists.hour}) {
            if (list->currentIndex() < 0) return;
        }
        form.set_birth(birth_time_of(lists, form.values().birth));
    };
    for (QComboBox* list : {lists.year, lists.month, lists.day, lists.hour, lists.minute}) {
        if (list != nullptr) QObject::connect(list, &QComboBox::currentIndexChanged, &form, write_back);
    }
}

}  // namespace langyue
