/*
 * Turns the player's choices into a short text file and back. Reading gets the newest text through
 * the writer and parses it line by line into a struct that starts at its defaults, so a missing
 * line leaves its default in place. Writing formats the whole struct and posts it only when the
 * file there is reported writable. Damage to a switch costs all the choices, while damage to the
 * window's place or scale costs that one alone.
 */
#include "puzzle/picture_choices.h"

#include "toolkit/player_file.h"
#include "toolkit/text_lines.h"

#include <algorithm>

namespace puzzle {
namespace {

using toolkit::TakeLine;

constexpr std::string_view kFormatLine = "quiltara-choices 1";
constexpr std::string_view kWholePicture = "whole-picture ";
constexpr std::string_view kSounds = "sounds ";
constexpr std::string_view kWindowPlace = "window-place ";
constexpr std::string_view kWindowScale = "window-scale ";
constexpr std::string_view kEdgesFirst = "edges-first ";

// Reads a two-valued key's line into `value`: false when the line is that
// key's but its value neither of the two.
bool TakeSwitch(std::string_view line, std::string_view key, std::string_view yes, std::string_view no, bool& value)
{
    // Another key's line counts as success and leaves `value` alone, so one line can be passed
    // through several calls in a row.
    if (line.substr(0, key.size()) != key)
        return true;
    const std::string_view word = line.substr(key.size());
    if (word != yes && word != no)
        return false;
    value = word == yes;
    return true;
}
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A whole decimal number, with an optional minus, within kFarthestPlace;
// `text` moves past it and one space after it.
std::optional<int> TakeCoordinate(std::string_view& text)
{
    const std::size_t end = std::min(text.find(' '), text.size());
    std::string_view digits = text.substr(0, end);
    // Without a space `end` is the text's length, and the min keeps the removal within it. From
    // "12 -5" the first call takes 12 and leaves "-5"; the second leaves nothing.
    text.remove_prefix(std::min(end + 1, text.size()));
    const bool negative = !digits.empty() && digits.front() == '-';
    if (negative)
        digits.remove_prefix(1);
    // Seven digits are enough for kFarthestPlace and keep the sum below at 9999999 or less, so it
    // cannot overflow an int.
    if (digits.empty() || digits.size() > 7)
        return std::nullopt;
    int value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > kFarthestPlace)
        return std::nullopt;
    return negative ? -value : value;
}

std::optional<PictureChoices::Place> ParsePlace(std::string_view value)
{
    const std::optional<int> x = TakeCoordinate(value);
    const std::optional<int> y = TakeCoordinate(value);
    // Anything left after two numbers spoils the place: "10 20 5" leaves "5". Two spaces between
    // the numbers do too, as the second is then read as empty.
    if (!x || !y || !value.empty())
        return std::nullopt;
    return PictureChoices::Place {*x, *y};
}

}  // namespace

PictureChoices ParsePictureChoices(std::string_view text)
{
    PictureChoices choices;
    if (text.size() > kLongestChoicesFile)
        return {};
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        text.remove_prefix(kByteOrderMark.size());  // an editor's addition
    if (TakeLine(text) != kFormatLine)
        return {};
    while (!text.empty()) {
        const std::string_view line = TakeLine(text);
        if (line.substr(0, kWindowScale.size()) == kWindowScale) {
            std::string_view value = line.substr(kWindowScale.size());
            const std::optional<int> quarters = TakeCoordinate(value);
            // A scale of 3 or 17, or text after the number, becomes 0. When a key is repeated, its
            // last line decides.
            choices.windowScale = quarters && value.empty() && *quarters >= 4 && *quarters <= 16 ? *quarters : 0;
            continue;
        }
        if (line.substr(0, kWindowPlace.size()) == kWindowPlace) {
            choices.windowPlace = ParsePlace(line.substr(kWindowPlace.size()));
            continue;
        }
        // Returning a fresh struct also drops values taken from earlier lines, a good window place
        // included.
        if (!TakeSwitch(line, kWholePicture, "yes", "no", choices.wholePicture)
            || !TakeSwitch(line, kSounds, "on", "off", choices.sounds)
            || !TakeSwitch(line, kEdgesFirst, "on", "off", choices.edgesFirst))
            return {};
    }
    return choices;
}

PictureChoices ReadPictureChoices(const std::string& path, toolkit::FileWriter& writer)
{
    const std::optional<std::string> text = toolkit::ReadNewest(writer, path, kLongestChoicesFile);
    return text ? ParsePictureChoices(*text) : PictureChoices {};
}

// The text is built from the struct alone, so unknown lines passed over in reading are not carried
// into it.
std::string FormatPictureChoices(const PictureChoices& choices)
{
    std::string text(kFormatLine);
    text += "\r\n";
    text += kWholePicture;
    text += choices.wholePicture ? "yes" : "no";
    text += "\r\n";
    text += kSounds;
    text += choices.sounds ? "on" : "off";
    text += "\r\n";
    // Left out when off, since the parser's default gives the same.
    if (choices.edgesFirst)
        text += std::string(kEdgesFirst) + "on\r\n";
    if (choices.windowScale != 0)
        text += std::string(kWindowScale) + std::to_string(choices.windowScale) + "\r\n";
    if (choices.windowPlace) {
        text += kWindowPlace;
        text += std::to_string(choices.windowPlace->x) + " " + std::to_string(choices.windowPlace->y) + "\r\n";
    }
    return text;
}

void WritePictureChoices(const PictureChoices& choices, const std::string& path, toolkit::FileWriter& writer)
{
    // A file there that nobody could read is never written over.
    if (toolkit::ReadPlayerFile(writer, path, kLongestChoicesFile, kFormatLine).writable)
        writer.Post(path, FormatPictureChoices(choices));
}

}  // namespace puzzle
