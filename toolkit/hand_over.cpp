/*
 * Turns a hand-over into one message and back: a fixed first line, then the token, the start-up id
 * and the picture, each with its length in front. The writer checks every part before it builds
 * anything, and the reader takes the parts in the same order. Both sides apply the same limits.
 */
#include "toolkit/hand_over.h"

#include <charconv>

namespace toolkit {
namespace {

constexpr std::string_view kFirstLine = "quiltara-hand-over 1\n";

// Each part as "<length>:<bytes>\n": a path may hold any byte but NUL, a
// line break too, so its length says where it ends.
void AppendPart(std::string& message, const std::string& part)
{
    message += std::to_string(part.size());
    message += ':';
    message += part;
    message += '\n';
}

// Cuts one part off the front of `rest`; "3:abc\n" yields "abc". After a refusal `rest` may
// already be shortened, so the caller has to give up the whole message.
std::optional<std::string> TakePart(std::string_view& rest, std::size_t longest)
{
    const std::size_t colon = rest.find(':');
    // Four digits are enough for the longest part, 4096, and too few to overflow `length`.
    if (colon == std::string_view::npos || colon == 0 || colon > 4)
        return std::nullopt;
    std::size_t length = 0;
    const auto [end, problem] = std::from_chars(rest.data(), rest.data() + colon, length);
    if (problem != std::errc() || end != rest.data() + colon || length > longest)
        return std::nullopt;
    rest.remove_prefix(colon + 1);
    // The size is checked first, so that `rest[length]` stays inside the message.
    if (rest.size() < length + 1 || rest[length] != '\n')
        return std::nullopt;
    std::string part(rest.substr(0, length));
    rest.remove_prefix(length + 1);
    if (part.find('\0') != std::string::npos)
        return std::nullopt;
    return part;
}

bool ActivationFits(const std::string& value)
{
    // The explicit 2 keeps the NUL in the set; without it the literal would end there.
    return value.size() <= kLongestActivation && value.find_first_of(std::string_view("\0\n", 2)) == std::string::npos;
}

}  // namespace

std::optional<std::string> FormatHandOver(const HandOver& handOver)
{
    if (!ActivationFits(handOver.activationToken) || !ActivationFits(handOver.startupId)
        || handOver.picture.size() > kLongestHandOverPicture || handOver.picture.find('\0') != std::string::npos)
        return std::nullopt;
    std::string message(kFirstLine);
    AppendPart(message, handOver.activationToken);
    AppendPart(message, handOver.startupId);
    AppendPart(message, handOver.picture);
    return message;
}

std::optional<HandOver> ParseHandOver(std::string_view message)
{
    if (message.size() > kLongestHandOver || message.substr(0, kFirstLine.size()) != kFirstLine)
        return std::nullopt;
    message.remove_prefix(kFirstLine.size());
    auto token = TakePart(message, kLongestActivation);
    auto startupId = token ? TakePart(message, kLongestActivation) : std::nullopt;
    auto picture = startupId ? TakePart(message, kLongestHandOverPicture) : std::nullopt;
    // A picture implies the two parts before it, which makes it valid to dereference them here.
    // Bytes left over after the third part refuse the message.
    if (!picture || !message.empty() || token->find('\n') != std::string::npos
        || startupId->find('\n') != std::string::npos)
        return std::nullopt;
    return HandOver {std::move(*token), std::move(*startupId), std::move(*picture)};
}

}  // namespace toolkit
