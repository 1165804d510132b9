/*
 * Measures a piece of work by processor time in this process, or by peak memory in a forked child,
 * whose peak is not mixed with earlier work's.
 */
#include "bench/bench_measure.h"

#include <algorithm>
#include <ctime>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace bench {

double MedianMs(const std::function<void()>& work, int runs)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const std::clock_t start = std::clock();
        work();
        times.push_back(1000.0 * double(std::clock() - start) / CLOCKS_PER_SEC);
    }
    std::sort(times.begin(), times.end());
    // With an even number of runs this is the upper of the two middle times.
    return times[times.size() / 2];
}

double PeakMegabytes(const std::function<void()>& work)
{
    auto peakOf = [](const std::function<void()>& job) {
        const pid_t child = fork();
        if (child == 0) {
            job();
            // Leaves without exit handlers or flushing output buffers copied from the parent.
            _exit(0);
        }
        int status = 0;
        rusage usage {};
        wait4(child, &status, 0, &usage);
        // Linux gives ru_maxrss in kilobytes.
        return static_cast<double>(usage.ru_maxrss) / 1024.0;
    };
    return peakOf(work) - peakOf([] {});
}

}  // namespace bench
