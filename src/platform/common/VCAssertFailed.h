#pragma once

#include <functional>

// The failure report of a consistency check: the message, the function, the
// source file and the line. Logged as a warning; a test may take the
// reports instead.
void VCAssertFailed(const char* message, const char* function, const char* file, int line);

using VCAssertReporter = std::function<void(const char* message, const char* function, const char* file, int line)>;
// Replaces the reporter (an empty one restores the warning); returns the old.
VCAssertReporter VCSetAssertReporter(VCAssertReporter reporter);
