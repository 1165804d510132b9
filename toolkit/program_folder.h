#pragma once

#include <string>

namespace toolkit {

/// The folder that holds the running program, as the exact bytes of its
/// path, without a trailing separator. Qt's own answer is empty when the
/// name is not UTF-8; this one works whatever the name.
std::string ProgramFolder();

}  // namespace toolkit
