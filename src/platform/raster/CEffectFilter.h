#pragma once

class CEffectFilterProgress;

namespace VorelGDI {
class CLtBitmap;
}

// A filter made from a parameter set (CFilterParams::CreateFilter), applied
// in place to a bitmap.
class CEffectFilter
{
public:
    // Apply's answers besides 0 (done).
    enum : int
    {
        Cancelled = 1,
        NoPixels = 2
    };

    CEffectFilter() = default;
    CEffectFilter(const CEffectFilter&) = delete;
    CEffectFilter& operator=(const CEffectFilter&) = delete;
    virtual ~CEffectFilter() = default;

    // The target of progress reports and cancel polls (not owned; null for
    // none). The second argument is kept for filters that report in parts.
    void SetProgress(CEffectFilterProgress* progress, int part)
    {
        m_pProgress = progress;
        m_nPart = part;
    }

    // Changes the bitmap's pixels; 0 when done, Cancelled when stopped
    // through the progress target (the pixels then are partly filtered),
    // NoPixels for a bitmap without pixels.
    virtual int Apply(VorelGDI::CLtBitmap& bitmap) = 0;

protected:
    CEffectFilterProgress* GetProgressTarget() const { return m_pProgress; }
    int GetPart() const { return m_nPart; }

private:
    CEffectFilterProgress* m_pProgress = nullptr;
    int m_nPart = 0;
};
