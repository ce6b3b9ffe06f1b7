#pragma once

// The condition; when it fails, the texts go to the failure report first,
// so that the caller can take its own recovery path.
bool CheckAssertion(bool condition, const char* message, const char* function, const char* file, int line);
