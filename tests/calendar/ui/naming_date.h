// Sets the mode page's birth date and hour (the date the chart page and the super-lucky
// element button read) in a window made for a test: the lists are filled first when the
// window has not filled them yet.
#pragma once

#include <QComboBox>
#include <QStringList>
#include <QtTest>

#include "app/ui/main_window.h"
#include "common/ui/control_names.h"
#include "tests/widget_lookup.h"

namespace langyue::test {

// `texts` are the year, month, day and hour as the lists show them ("2013", "2", "10", "12").
inline void set_naming_date(MainWindow& window, const QStringList& texts) {
    const char* names[] = {controls::kYearCombo, controls::kMonthCombo, controls::kDayCombo,
                           controls::kHourCombo};
    const int ranges[][2] = {{1900, 2100}, {1, 12}, {1, 31}, {0, 23}};
    for (int i = 0; i < 4; ++i) {
        auto* list = langyue::test::control<QComboBox>(window, QString::fromUtf8(names[i]));
        QVERIFY(list != nullptr);
        if (list->count() == 0) {
            for (int n = ranges[i][0]; n <= ranges[i][1]; ++n) list->addItem(QString::number(n));
        }
        list->setCurrentText(texts[i]);
        QCOMPARE(list->currentText(), texts[i]);
    }
}

}  // namespace langyue::test
