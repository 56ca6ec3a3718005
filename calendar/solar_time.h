// True solar time (真太阳时): the clock of China Standard Time moved to the Sun of a place.
// Local mean solar time is Beijing time plus four minutes for each degree east of 120°E;
// true solar time adds the equation of time, the Sun's yearly run ahead of and behind the
// mean (about −14 minutes in mid-February, +16 in early November).
#pragma once

#include "calendar/chinese_calendar.h"

namespace langyue {

// The equation of time, in minutes (true minus mean solar time), at a moment given in China
// Standard Time. Within a few seconds of the almanac's values from 1900 to 2100.
double equation_of_time_minutes(const DateTime& beijing_time);

// Minutes local mean solar time differs from Beijing time at a longitude (degrees east):
// (longitude − 120) × 4.
double longitude_correction_minutes(double longitude_east);

// The true solar time at a longitude of a moment in China Standard Time, to the second.
DateTime true_solar_time(const DateTime& beijing_time, double longitude_east);

}  // namespace langyue
