#include "common/ui/date_lists.h"

#include <QComboBox>
#include <QDate>
#include <QDateTime>

#include <algorithm>

namespace langyue {

QStringList number_items(int first, int last) {
    QStringList items;
    items.reserve(last - first + 1);
    for (int value = first; value <= last; ++value) items.append(QString::number(value));
    return items;
}

void fill_number_list(QComboBox* list, int first, int last, int selected) {
    if (list == nullptr) return;
    list->clear();
    list->addItems(number_items(first, last));
    list->setCurrentIndex(selected);
}

namespace {

constexpr int kFirstYear = 1900;  // the calendar's range: a grandparent can be charted too
constexpr int kLastYear = 2100;
constexpr char kFollowsMonth[] = "langyue_day_follows_month";

// Refills the day list with the days of the chosen month, when its length differs.
void refill_days(const QComboBox* year, const QComboBox* month, QComboBox* day) {
    bool year_ok = false;
    bool month_ok = false;
    const int y = year->currentText().toInt(&year_ok);
    const int m = month->currentText().toInt(&month_ok);
    if (!year_ok || !month_ok) return;
    const int days = QDate(y, m, 1).daysInMonth();
    if (days <= 0 || day->count() == days) return;
    const int chosen = std::clamp(day->currentIndex(), 0, days - 1);
    fill_number_list(day, 1, days, chosen);
}

}  // namespace

void keep_days_in_month(QComboBox* year, QComboBox* month, QComboBox* day) {
    if (year == nullptr || month == nullptr || day == nullptr) return;
    if (!day->property(kFollowsMonth).toBool()) {
        day->setProperty(kFollowsMonth, true);
        const auto follow = [year, month, day] { refill_days(year, month, day); };
        QObject::connect(year, &QComboBox::currentIndexChanged, day, follow);
        QObject::connect(month, &QComboBox::currentIndexChanged, day, follow);
    }
    refill_days(year, month, day);
}

void fill_date_lists(QComboBox* year, QComboBox* month, QComboBox* day, QComboBox* hour,
                     QComboBox* minute, int year_index) {
    fill_number_list(year, kFirstYear, kLastYear, year_index);
    fill_number_list(month, 1, 12);
    fill_number_list(day, 1, 31);
    fill_number_list(hour, 0, 23);
    fill_number_list(minute, 0, 59);
    keep_days_in_month(year, month, day);
}

void fill_date_lists_at(QComboBox* year, QComboBox* month, QComboBox* day, QComboBox* hour,
                        QComboBox* minute, const QDateTime& moment) {
    const QDate date = moment.date();
    const int year_index = std::clamp(date.year(), kFirstYear, kLastYear) - kFirstYear;
    fill_date_lists(year, month, day, hour, minute, year_index);
    if (month != nullptr) month->setCurrentIndex(date.month() - 1);
    if (day != nullptr) day->setCurrentIndex(std::min(date.day(), day->count()) - 1);
    if (hour != nullptr) hour->setCurrentIndex(moment.time().hour());
}

void size_date_lists(QComboBox* year, QComboBox* month, QComboBox* day, QComboBox* hour,
                     QComboBox* minute) {
    year->setFixedWidth(68);
    for (QComboBox* list : {month, day, hour, minute}) {
        if (list != nullptr) list->setFixedWidth(50);
    }
}

}  // namespace langyue
