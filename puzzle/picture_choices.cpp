#include "puzzle/picture_choices.h"

#include "toolkit/player_file.h"


namespace puzzle {
namespace {

constexpr std::string_view kFormatLine = "quiltara-choices 1";
constexpr std::string_view kWholePicture = "whole-picture ";
constexpr std::string_view kSounds = "sounds ";

// Reads a two-valued key's line into `value`: false when the line is that
// key's but its value neither of the two.
bool TakeSwitch(std::string_view line, std::string_view key, std::string_view yes, std::string_view no, bool& value)
{
    if (line.substr(0, key.size()) != key)
        return true;
    const std::string_view word = line.substr(key.size());
    if (word != yes && word != no)
        return false;
    value = word == yes;
    return true;
}
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The next line of `text`, without its line end; `text` moves past it.
std::string_view TakeLine(std::string_view& text)
{
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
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
        if (!TakeSwitch(line, kWholePicture, "yes", "no", choices.wholePicture)
            || !TakeSwitch(line, kSounds, "on", "off", choices.sounds))
            return {};
    }
    return choices;
}

PictureChoices ReadPictureChoices(const std::string& path, toolkit::FileWriter& writer)
{
    const std::optional<std::string> text = toolkit::ReadNewest(writer, path, kLongestChoicesFile);
    return text ? ParsePictureChoices(*text) : PictureChoices {};
}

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
    return text;
}

void WritePictureChoices(const PictureChoices& choices, const std::string& path, toolkit::FileWriter& writer)
{
    // A file there that nobody could read is never written over.
    if (toolkit::ReadPlayerFile(writer, path, kLongestChoicesFile, kFormatLine).writable)
        writer.Post(path, FormatPictureChoices(choices));
}

}  // namespace puzzle
