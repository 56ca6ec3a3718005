// The choices of a naming run that the window's one naming form holds and the generation
// engine reads: the child's birth, the 辈分 character and the super-lucky element boxes. They
// sit on the ground floor so that the form (common/ui), the settings and the engine can all
// hold them without reaching up into one another.
#pragma once

#include <array>
#include <string>

namespace langyue {

// The child's birth as the parents give it: Beijing clock time, the hour and minute ignored
// when the hour is unknown.
struct BirthTime {
    int year = 2013;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    bool hour_unknown = false;           // 时辰不详: the chart uses three pillars
    bool day_changes_at_midnight = false;  // 子时换日: false = 23时 starts the next day

    bool operator==(const BirthTime&) const = default;
};

// The 辈分 option: a character fixed in the second or third place of the full name. Lives
// while the program runs and is not saved.
struct GenerationCharacterSetting {
    enum class State { kOff, kSecondFixed, kThirdFixed };
    State state = State::kOff;
    std::string second_character;  // GBK, used when the state is kSecondFixed
    std::string third_character;   // GBK, used when the state is kThirdFixed

    bool is_set() const { return state != State::kOff; }
    bool operator==(const GenerationCharacterSetting&) const = default;
};

// The twenty element check boxes of the super-lucky page with their four masters, in the
// order second place, third place, must carry, must not carry; elements 金 木 水 火 土.
struct ElementBoxes {
    enum Master { kSecondPlace = 0, kThirdPlace, kMust, kForbidden };
    std::array<bool, 4> master_checked{false, false, true, false};
    std::array<bool, 4> master_enabled{true, true, true, true};
    std::array<std::array<bool, 5>, 4> ticked{{{}, {}, {true, true, true, true, true}, {}}};
    std::array<bool, 4> ticks_enabled{false, false, false, false};
    bool operator==(const ElementBoxes&) const = default;
};

}  // namespace langyue
