#pragma once

#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"
#include "platform/ui/grids/CBitmapCell.h"

namespace VorelGDI {
class CLtBitmap;
}

// A design's thumbnail in the Gallery panel: its still preview, and where
// the design is stored (the gallery file and its entry), and whether the
// file is the user's own.
class GalleryCell : public VorelUiGdi::CBitmapCell
{
public:
    GalleryCell(const CString& path, const CString& entry, bool userDesign);
    ~GalleryCell() override;

    const CString& GetPath() const { return m_strPath; }
    void SetPath(const CString& path) { m_strPath = path; }
    const CString& GetEntry() const { return m_strEntry; }
    void SetEntry(const CString& entry) { m_strEntry = entry; }
    bool IsUserDesign() const { return m_bUserDesign; }
    bool IsFlash() const { return m_bFlash; }
    void SetFlash(bool flash) { m_bFlash = flash; }

    // The still preview; none shows the Flash placeholder picture.
    void SetPreview(Kernel::CPtr<VorelGDI::CLtBitmap> preview);
    Kernel::CPtr<VorelGDI::CLtBitmap> GetPreview() const { return m_pStill; }

    void Draw(QPainter& painter, const QRect& cellRect, bool selected) override;
    // Movies are not played: a Flash design keeps showing its still.
    void OnStartHover() override;
    void OnEndHover() override;

private:
    CString m_strPath;
    CString m_strEntry;
    bool m_bUserDesign;
    bool m_bFlash = false;
    Kernel::CPtr<VorelGDI::CLtBitmap> m_pStill;
};
