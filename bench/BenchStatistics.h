#pragma once

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

// The middle of the values (the upper one of an even count); 0 for none.
inline double Median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// This thread's CPU time in milliseconds.
inline double ThreadCpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// A piece of work and its reference run by turns, so that both meet the same
// machine load: the medians of each one's wall and CPU times, and of the
// ratio within each pair.
struct PairedTimes
{
    double workMs = 0, referenceMs = 0;
    double wallRatio = 0, cpuRatio = 0;
};

template <class Work, class Reference>
PairedTimes TimeByTurns(int rounds, Work&& work, Reference&& reference)
{
    using Clock = std::chrono::steady_clock;
    std::vector<double> works, references, wallRatios, cpuRatios;
    for (int round = 0; round < rounds; ++round) {
        double cpu = ThreadCpuMilliseconds();
        Clock::time_point start = Clock::now();
        work();
        const double workWall = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        const double workCpu = ThreadCpuMilliseconds() - cpu;
        cpu = ThreadCpuMilliseconds();
        start = Clock::now();
        reference();
        const double referenceWall = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        const double referenceCpu = ThreadCpuMilliseconds() - cpu;
        works.push_back(workWall);
        references.push_back(referenceWall);
        if (referenceWall > 0)
            wallRatios.push_back(workWall / referenceWall);
        if (referenceCpu > 0)
            cpuRatios.push_back(workCpu / referenceCpu);
    }
    return {Median(works), Median(references), Median(wallRatios), Median(cpuRatios)};
}
