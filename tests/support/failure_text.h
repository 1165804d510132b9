#pragma once

#include "toolkit/failure.h"

#include <functional>
#include <string>

namespace testing_support {

/// The message of the Failure that `action` raises, or "(no failure)".
inline std::string FailureText(const std::function<void()>& action)
{
    try {
        action();
    } catch (const toolkit::Failure& failure) {
        return failure.what();
    }
    return "(no failure)";
}

}  // namespace testing_support
