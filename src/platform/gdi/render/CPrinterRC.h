#pragma once

#include "platform/gdi/render/CRenderContextStack.h"

class QPainter;

namespace VorelGDI {

// A render context on a printer's page: it draws with the painter the print
// device began on its paged device, so paths reach the printer as vectors
// and composed text as glyphs of its fonts. What a page cannot carry (soft
// clips, transparency masks) is flattened into pictures at the device
// resolution, which the owner sets to the transparency resolution. The
// context's own options only record what the printing loop asks; all as
// bitmap is the loop's choice to send one picture per sheet instead.
class CPrinterRC : public CRenderContextStack
{
public:
    // Document units map to device pixels at that resolution once attached.
    explicit CPrinterRC(int dpi);
    ~CPrinterRC() override;

    // Draws on the page of that painter from now on; false when it is not
    // active. Detach before the painter ends.
    bool Attach(QPainter& painter);
    void Detach();
    bool IsAttached() const { return GetAttachedPainter() != nullptr; }

    // The page marks' pass (2 or 3), with the area it draws in; another
    // mode is kept as set.
    int GetRCMode() const { return m_nRCMode; }
    void SetRCMode(int mode, const CRect& area)
    {
        m_nRCMode = mode;
        m_ModeArea = area;
    }
    const CRect& GetRCModeArea() const { return m_ModeArea; }

    // The job and each page start: the painter's state is taken afresh, as
    // a new page of the device may have reset it.
    void StartDocW();
    void StartPage();
    int GetPageCount() const { return m_nPages; }

    // How transparency is flattened: the resolution of its pictures (dots
    // per inch), whether polygon clips may cut transparency, and the image
    // option (0 none, 1 strip images, 2 mask images).
    void SetTransparentOptions(int resolution, bool preview, bool polyClip, int imageOption);
    int GetTransparentResolution() const { return m_nTransparentRes; }
    bool GetPolyClipTransparency() const { return m_bPolyClip; }
    int GetImageOption() const { return m_nImageOption; }
    void SetAllAsBitmap(bool bitmap) { m_bAllAsBitmap = bitmap; }
    bool GetAllAsBitmap() const { return m_bAllAsBitmap; }
    // Pictures of 32 bits go to the device as 24 (no alpha of their own).
    void Set24BitDibs(bool dibs) { m_b24BitDibs = dibs; }
    bool Get24BitDibs() const { return m_b24BitDibs; }

private:
    int m_nRCMode = 0;
    CRect m_ModeArea;
    int m_nPages = 0;
    int m_nTransparentRes = 300;
    bool m_bPolyClip = false;
    int m_nImageOption = 0;
    bool m_bAllAsBitmap = false;
    bool m_b24BitDibs = true;
};

} // namespace VorelGDI
