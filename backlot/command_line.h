// The program's commands and options.
#pragma once

namespace backlot {

// Answers the exit status: 0, 1 after a failure, or 2 for wrong usage.
int RunCommandLine(int argc, const char* const* argv);

}  // namespace backlot
