#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace toolkit {

/// What a later start in the folder hands the game that runs there: what
/// the desktop gave it to bring a window forward with, and a picture to
/// show. Every part is raw bytes, kept exactly.
struct HandOver {
    std::string activationToken;  ///< XDG_ACTIVATION_TOKEN (Wayland)
    std::string startupId;        ///< DESKTOP_STARTUP_ID (X11 start-up notification)
    std::string picture;          ///< a picture's path; empty: none
    bool operator==(const HandOver&) const = default;
};

/// The longest picture path a hand-over carries, in bytes (the system's own
/// limit for a path).
inline constexpr std::size_t kLongestHandOverPicture = 4096;
/// The longest activation token or start-up id; desktops use far fewer.
inline constexpr std::size_t kLongestActivation = 1024;
/// No message is longer; a receiver reads no more than this.
inline constexpr std::size_t kLongestHandOver = 64 + kLongestHandOverPicture + 2 * kLongestActivation;

/// The message's bytes; nothing when a part is too long or holds a byte it
/// cannot (a NUL anywhere, a line break in an activation).
std::optional<std::string> FormatHandOver(const HandOver& handOver);
/// The hand-over in `message`, or nothing when it is not one, whole and exact.
std::optional<HandOver> ParseHandOver(std::string_view message);

}  // namespace toolkit
