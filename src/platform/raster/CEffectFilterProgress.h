#pragma once

#include <atomic>

// The progress and cancellation target of a running filter: the filter
// reports how far it is in its own range, which maps onto the desired range
// (0 to 100 unless set), and polls GetCancel to stop early. The progress
// may be read from another thread while the filter runs.
class CEffectFilterProgress
{
public:
    CEffectFilterProgress() = default;
    CEffectFilterProgress(const CEffectFilterProgress&) = delete;
    CEffectFilterProgress& operator=(const CEffectFilterProgress&) = delete;
    virtual ~CEffectFilterProgress() = default;

    // True once the filter should stop; never here.
    virtual bool GetCancel() const { return false; }

    // The filter's own range (a range that is empty counts as one step).
    void SetProgressRange(int low, int high);
    // The range the progress is reported in.
    void SetProgressDesiredRange(int low, int high);
    void StepProgress(int steps = 1);
    // A position in the filter's own range.
    void SetProgress(int position);
    // The reported progress in the desired range.
    int GetProgress() const { return m_nProgress.load(std::memory_order_relaxed); }

private:
    void Report();

    int m_nLow = 0;
    int m_nHigh = 100;
    int m_nDesiredLow = 0;
    int m_nDesiredHigh = 100;
    int m_nPosition = 0;
    std::atomic<int> m_nProgress{0};
};
