#pragma once

#include <stdexcept>
#include <string>

namespace toolkit {

/// A failure raised by a handler; the event dispatch shows its message in
/// the error box. Messages are bytes, since they may quote a path that is not
/// valid UTF-8.
class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string& message) : std::runtime_error(message) {}
};

/// The platform's message for a failed file operation, from errno.
std::string FileErrorText(int error);

/// An absolute form of a path, as error messages show it.
std::string ExpandFileName(const std::string& path);

}  // namespace toolkit
