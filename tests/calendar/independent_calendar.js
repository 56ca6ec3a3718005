// Writes tests/fixtures/independent_calendar.tsv from the npm package lunar-javascript, a
// calendar made apart from ours, so the calendar test can hold our tables to it over
// 1900-2100 without running node. Run after scripts/setup (which installs the package):
//   node tests/calendar/independent_calendar.js build/npm > tests/fixtures/independent_calendar.tsv
// Rows:
//   P  date time  year month day hour pillars  lunar month (negative: leap)  lunar day
//   M  lunar year  month (negative: leap)  first day  days
//   T  year  term  moment (Beijing time)
const path = require('path');
const npmFolder = process.argv[2] || 'build/npm';
const { Solar, LunarYear } = require(path.resolve(npmFolder, 'node_modules/lunar-javascript'));

const two = (n) => String(n).padStart(2, '0');
const dateText = (s) => `${s.getYear()}-${two(s.getMonth())}-${two(s.getDay())}`;
const lines = [];

function pillarsRow(solar) {
    const lunar = solar.getLunar();
    const pillars = [lunar.getYearInGanZhiExact(), lunar.getMonthInGanZhiExact(),
                     lunar.getDayInGanZhiExact(), lunar.getTimeInGanZhi()].join(' ');
    lines.push(['P', `${dateText(solar)} ${two(solar.getHour())}:${two(solar.getMinute())}`,
                pillars, lunar.getMonth(), lunar.getDay()].join('\t'));
}

// Every day of the first weeks of 1900 and the last of 2100, at noon and at 23:30 (the
// day pillar changes at 23:00).
function days(from, count) {
    for (let i = 0; i < count; ++i) {
        const day = from.next(i);
        pillarsRow(Solar.fromYmdHms(day.getYear(), day.getMonth(), day.getDay(), 12, 0, 0));
        pillarsRow(Solar.fromYmdHms(day.getYear(), day.getMonth(), day.getDay(), 23, 30, 0));
    }
}
days(Solar.fromYmd(1900, 1, 1), 70);
days(Solar.fromYmd(2100, 10, 23), 70);

// Two hours either side of each sectional term of some years, and the terms' moments.
const sectional = ['小寒', '立春', '惊蛰', '清明', '立夏', '芒种', '小暑', '立秋', '白露', '寒露', '立冬', '大雪'];
const allTerms = ['小寒', '大寒', '立春', '雨水', '惊蛰', '春分', '清明', '谷雨', '立夏', '小满', '芒种', '夏至',
                  '小暑', '大暑', '立秋', '处暑', '白露', '秋分', '寒露', '霜降', '立冬', '小雪', '大雪', '冬至'];
for (const year of [1900, 1901, 1950, 2000, 2050, 2051, 2099, 2100]) {
    const table = Solar.fromYmd(year, 6, 1).getLunar().getJieQiTable();
    for (const name of allTerms) {
        // The table keys the terms of the lunar year around the date; take the one in `year`.
        const term = table[name].getYear() === year ? table[name] : null;
        if (!term) continue;
        lines.push(['T', year, name, `${dateText(term)} ${two(term.getHour())}:${two(term.getMinute())}:${two(term.getSecond())}`].join('\t'));
        if (sectional.includes(name)) {
            pillarsRow(term.nextHour(-2));
            pillarsRow(term.nextHour(2));
        }
    }
}

// Every lunar month from the one holding 1900-01-01 to the one holding 2100-12-31.
for (let year = 1899; year <= 2100; ++year) {
    for (const month of LunarYear.fromYear(year).getMonthsInYear()) {
        const first = Solar.fromJulianDay(month.getFirstJulianDay());
        const last = first.next(month.getDayCount() - 1);
        if (last.isBefore(Solar.fromYmd(1900, 1, 1)) || Solar.fromYmd(2100, 12, 31).isBefore(first)) continue;
        lines.push(['M', year, month.getMonth(), dateText(first), month.getDayCount()].join('\t'));
    }
}
process.stdout.write(lines.join('\n') + '\n');
