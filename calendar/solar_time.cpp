#include "calendar/solar_time.h"

#include <cmath>
#include <numbers>

#include "calendar/civil_days.h"

namespace langyue {

double equation_of_time_minutes(const DateTime& beijing_time) {
    // The Sun's mean longitude L0, mean anomaly M, the orbit's eccentricity e and the
    // obliquity ε (Meeus, Astronomical Algorithms, ch. 28), at Julian centuries from J2000.
    // The eight hours of China Standard Time are taken off to reach Universal Time; the
    // seconds between it and Terrestrial Time change the result by far less than a second.
    const double days =
        static_cast<double>(
            days_from_civil(beijing_time.year, beijing_time.month, beijing_time.day)) +
        (beijing_time.hour - 8 + beijing_time.minute / 60.0 + beijing_time.second / 3600.0) / 24.0;
    const double julian_day = days + 2440587.5;
    const double t = (julian_day - 2451545.0) / 36525.0;
    constexpr double kDegree = std::numbers::pi / 180.0;
    const double l0 = (280.46646 + 36000.76983 * t + 0.0003032 * t * t) * kDegree;
    const double m = (357.52911 + 35999.05029 * t - 0.0001537 * t * t) * kDegree;
    const double e = 0.016708634 - 0.000042037 * t - 0.0000001267 * t * t;
    const double obliquity = (23.439291 - 0.0130042 * t) * kDegree;
    const double y = std::pow(std::tan(obliquity / 2), 2);
    const double radians = y * std::sin(2 * l0) - 2 * e * std::sin(m) +
                           4 * e * y * std::sin(m) * std::cos(2 * l0) -
                           0.5 * y * y * std::sin(4 * l0) - 1.25 * e * e * std::sin(2 * m);
    // A full turn of the Earth is 1440 minutes.
    return radians / (2 * std::numbers::pi) * 1440.0;
}

double longitude_correction_minutes(double longitude_east) {
    return (longitude_east - 120.0) * 4.0;
}

DateTime true_solar_time(const DateTime& beijing_time, double longitude_east) {
    const double minutes =
        longitude_correction_minutes(longitude_east) + equation_of_time_minutes(beijing_time);
    return moment_after(beijing_time, std::llround(minutes * 60.0));
}

}  // namespace langyue
