#pragma once

#include <atomic>
#include <functional>

#include "platform/mfc/Types.h"

namespace VorelGDI {

// What every render context carries besides its drawing state: the draw
// mode drawing code asks for, option flags, the abort request, and the
// settings that choose how pixels are made.
class CRenderContext
{
public:
    // Draw modes: 0 the screen, 1 and 3 printing, 2 an image of the object
    // (effects and previews), 6 pictures of the HTML export. Other values
    // (4, 5) are kept as set; drawing code gives them their meaning.
    enum : int
    {
        DrawModeScreen = 0,
        DrawModePrint = 1,
        DrawModeImage = 2,
        DrawModeHTMLPicture = 6
    };

    CRenderContext() = default;
    CRenderContext(const CRenderContext&) = delete;
    CRenderContext& operator=(const CRenderContext&) = delete;
    virtual ~CRenderContext() = default;

    int GetDrawMode() const { return m_nDrawMode; }
    void SetDrawMode(int mode) { m_nDrawMode = mode; }

    // Option bits that drawing code sets and tests (8: leave out text;
    // 128: the view does not have the focus); the context keeps any bit.
    bool GetRCFlag(DWORD flag) const { return (m_flags & flag) == flag && flag != 0; }
    void SetRCFlag(DWORD flag, bool on);
    DWORD GetRCFlags() const { return m_flags; }

    // True once drawing should stop. The request may come from another
    // thread (SetAbortDraw) or from the abort test, which is asked on every
    // poll until it answers true; the answer then stays true until
    // SetAbortDraw(false).
    bool AbortDraw();
    void SetAbortDraw(bool abort) { m_bAbort.store(abort, std::memory_order_release); }
    void SetAbortTest(std::function<bool()> test) { m_abortTest = std::move(test); }

    // 0 draws bitmaps with the nearest pixel, 1 interpolates when they are
    // scaled.
    int GetBitmapSmoothing() const { return m_nBitmapSmoothing; }
    void SetBitmapSmoothing(int smoothing) { m_nBitmapSmoothing = smoothing; }
    // Allows blending bitmaps without the per-pixel care of print output;
    // the raster output blends directly anyway, so this only records it.
    bool GetAllowFastBitmapBlend() const { return m_bAllowFastBitmapBlend; }
    void SetAllowFastBitmapBlend(bool allow) { m_bAllowFastBitmapBlend = allow; }
    // Drawing is for the screen the user is looking at (not a print preview).
    bool GetIsForCurrentScreen() const { return m_bIsForCurrentScreen; }
    void SetIsForCurrentScreen(bool current) { m_bIsForCurrentScreen = current; }

    // How text is drawn: 0 draft, 1 or more smooth; kept as set for the
    // drawing code that switches it.
    int GetTextQuality() const { return m_nTextQuality; }
    void SetTextQuality(int quality) { m_nTextQuality = quality; }

    // 0 draws without antialiasing (draft), 1 or more with it.
    int GetDrawQuality() const { return m_nDrawQuality; }
    // Throws CInvalidArgException for a negative quality.
    void SetDrawQuality(int quality);
    // Strengthens (positive) or weakens (negative) partly covered edge
    // pixels of shapes and text: a coverage c becomes c ^ (1 / (1 + gamma)).
    // 0 leaves coverage as it is. Throws CInvalidArgException unless the
    // value is finite and above -1.
    double GetIntensityGamma() const { return m_dIntensityGamma; }
    void SetIntensityGamma(double gamma);

private:
    int m_nDrawMode = DrawModeScreen;
    DWORD m_flags = 0;
    std::atomic<bool> m_bAbort{false};
    std::function<bool()> m_abortTest;
    int m_nBitmapSmoothing = 1;
    bool m_bAllowFastBitmapBlend = false;
    bool m_bIsForCurrentScreen = false;
    int m_nDrawQuality = 1;
    int m_nTextQuality = 1;
    double m_dIntensityGamma = 0.0;
};

} // namespace VorelGDI
