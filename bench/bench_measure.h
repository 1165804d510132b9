#pragma once

#include <functional>

namespace bench {

/// The median processor time of `work` in milliseconds: processor time, so
/// that the ratios hold on a machine busy with other work too.
double MedianMs(const std::function<void()>& work, int runs = 5);

/// Peak memory of `work` run alone in a child process, beyond an idle
/// child's, in megabytes.
double PeakMegabytes(const std::function<void()>& work);

}  // namespace bench
