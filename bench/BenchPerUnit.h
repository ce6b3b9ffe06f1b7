#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchStatistics.h"

// A case of `size` units and a reference case of `referenceSize` timed by
// turns, each call one case's milliseconds (negative when it went wrong):
// the medians of each one's time per unit, and of the ratio of the two, which
// stays near 1 while the cost grows no faster than the size.
template <class Work, class Reference>
void TimePerUnitByTurns(benchmark::State& state, int size, Work&& work, int referenceSize, Reference&& reference,
                        const std::string& unit, const char* failure)
{
    std::vector<double> times, references, ratios;
    for (auto _ : state) {
        const double ms = work();
        const double referenceMs = reference();
        if (ms < 0 || referenceMs < 0) {
            state.SkipWithError(failure);
            return;
        }
        state.SetIterationTime(ms / 1e3);
        times.push_back(ms);
        references.push_back(referenceMs);
        ratios.push_back((ms / size) / (referenceMs / referenceSize));
    }
    state.counters["us_per_" + unit] = Median(times) * 1e3 / size;
    state.counters["reference_us_per_" + unit] = Median(references) * 1e3 / referenceSize;
    state.counters["per_" + unit + "_ratio"] = Median(ratios);
}
