#pragma once

#include <functional>

// What main runs once the benchmarks are done, before it returns: objects
// that must go while the libraries' own statics are still there.
inline std::function<void()>& BenchTeardown()
{
    static std::function<void()> teardown;
    return teardown;
}
