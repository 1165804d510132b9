#pragma once

#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace testing_support {

/// How far the process's peak resident memory rises over a stretch of code,
/// and how much processor time the calling thread spends in it. Linux only:
/// the peak is reset through /proc/self/clear_refs.
class ResourceProbe {
public:
    ResourceProbe()
    {
        const int fd = open("/proc/self/clear_refs", O_WRONLY | O_CLOEXEC);
        reset_ = fd >= 0 && write(fd, "5", 1) == 1;  // "5": peak := current
        if (fd >= 0)
            close(fd);
        startKb_ = StatusKb("VmRSS:");
        startCpu_ = ThreadCpuSeconds();
    }

    /// False when the peak could not be reset; nothing can be measured then.
    bool Valid() const { return reset_ && startKb_ >= 0; }
    long PeakGrowthMegabytes() const { return (StatusKb("VmHWM:") - startKb_) / 1024; }
    double CpuSeconds() const { return ThreadCpuSeconds() - startCpu_; }

private:
    static long StatusKb(const std::string& field)
    {
        std::ifstream status("/proc/self/status");
        std::string line;
        while (std::getline(status, line))
            if (line.rfind(field, 0) == 0)
                return std::stol(line.substr(field.size()));
        return -1;
    }

    static double ThreadCpuSeconds()
    {
        rusage usage {};
        getrusage(RUSAGE_THREAD, &usage);
        return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
               + static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    }

    bool reset_ = false;
    long startKb_ = -1;
    double startCpu_ = 0;
};

}  // namespace testing_support
