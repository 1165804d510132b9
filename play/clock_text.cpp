/*
 * Formats a second count for the clock label.
 */
#include "play/clock_text.h"

#include <QCoreApplication>
#include <cstdio>

namespace play {

std::string ClockText(int seconds, bool showTime)
{
    if (!showTime)
        return QCoreApplication::translate("Clock", "TIME").toStdString();
    if (seconds > 6039)
        return "99:99";
    // 3725 seconds leaves 125 within the hour and reads "02:05"; the cap above already took
    // everything past 6039.
    const int withinHour = seconds < 0 ? 0 : seconds % 3600;
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", withinHour / 60, withinHour % 60);
    return text;
}

}  // namespace play
