#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace fuzzing {

/// The fuzzer's bytes as a file that the readers open by name: a memory
/// file, named through /proc/self/fd, rewritten for every input.
class InputFile {
public:
    InputFile() : fd_(memfd_create("fuzz-input", MFD_CLOEXEC))
    {
        if (fd_ < 0)
            std::abort();
        path_ = "/proc/self/fd/" + std::to_string(fd_);
    }

    const std::string& Hold(const std::uint8_t* data, std::size_t size)
    {
        if (ftruncate(fd_, 0) != 0 || pwrite(fd_, data, size, 0) != static_cast<ssize_t>(size))
            std::abort();
        return path_;
    }

private:
    int fd_;
    std::string path_;
};

/// A clear refusal of a picture: libjpeg's error, or the picture reader's
/// refusal of a damaged or oversized picture in another format.
inline bool IsPictureRefusal(const std::string& message)
{
    return message.rfind("JPEG error #", 0) == 0 || message.rfind("The picture \"", 0) == 0 ||
           message.rfind("This picture of ", 0) == 0;
}

/// Stops the run as a crash when a property of the readers does not hold.
inline void Require(bool holds)
{
    if (!holds)
        std::abort();
}

}  // namespace fuzzing
