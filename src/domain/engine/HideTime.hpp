#pragma once
// When a window was hidden: the clock's local time of the hide, which the hidden-window list
// and the record of hidden windows write out in the user's formats.
#include <optional>
#include <string>

#include "platform/ClockPort.hpp"

namespace umbrix::engine {

struct HideTime {
    // The hide actions show the user's short date, a space and the user's long time; "Hide
    // selected window" shows the long time alone.
    enum class Shown { DateAndTime, TimeOnly };

    platform::LocalTime at;
    Shown shown = Shown::DateAndTime;
    // A window taken back from an earlier run's record: the record keeps only the text that run
    // showed, and the list shows that text as it was.
    std::optional<std::string> recordedText;

    friend bool operator==(const HideTime&, const HideTime&) = default;
};

// The time of a hide by the hide actions: now, shown with its date.
inline HideTime dateAndTimeNow(platform::ClockPort& clock) {
    return HideTime{clock.localTime(), HideTime::Shown::DateAndTime, std::nullopt};
}

// The time of "Hide selected window": now, shown as the time alone.
inline HideTime timeNow(platform::ClockPort& clock) {
    return HideTime{clock.localTime(), HideTime::Shown::TimeOnly, std::nullopt};
}

// The time an earlier run's record gives as text.
inline HideTime recordedHideTime(std::string text) {
    return HideTime{{}, HideTime::Shown::DateAndTime, std::move(text)};
}

// The text of a hide time as the hidden-window list shows it and the record keeps it.
inline std::string hideTimeText(platform::ClockPort& clock, const HideTime& time) {
    if (time.recordedText) return *time.recordedText;
    if (time.shown == HideTime::Shown::TimeOnly) return clock.longTimeText(time.at);
    return clock.shortDateText(time.at) + " " + clock.longTimeText(time.at);
}

}  // namespace umbrix::engine
