#pragma once

#include <memory>

#include "platform/geom/V2DPolyCurve.h"
#include "platform/kernel/CPtr.h"
#include "platform/ui/CPreviewWnd.h"

namespace VorelGDI {
class CBitmap;
class CGDIMetafile;
}

namespace VorelUiGdi {

// A preview window that shows one picture, a bitmap or a metafile, fitted
// into the window with its proportions kept and centred. A bitmap may be
// shown through a clip area given in its pixels.
class BitmapPreviewWnd : public CPreviewWnd
{
    Q_OBJECT

public:
    explicit BitmapPreviewWnd(QWidget* parent = nullptr);
    ~BitmapPreviewWnd() override;

    // Shows nothing.
    void Reset();
    // The bitmap is shared, the clip area copied; null shows all of it.
    void SetBitmap(Kernel::CPtr<VorelGDI::CBitmap> bitmap, const V2DPolyCurve* clipArea = nullptr);
    // The metafile is not owned: it must outlive the preview or be reset.
    void SetMetafile(const VorelGDI::CGDIMetafile* metafile);

    // Where the picture shows, in window pixels; empty when nothing does.
    CRect GetPictureRect() const;

    V2DLtGeneral GetTransform() const override;
    void Draw() override;

private:
    // The picture's own extent: the bitmap's pixels or the metafile's frame.
    CRect GetSourceRect() const;

    Kernel::CPtr<VorelGDI::CBitmap> m_pBitmap;
    std::unique_ptr<V2DPolyCurve> m_pClipArea;
    const VorelGDI::CGDIMetafile* m_pMetafile = nullptr;
};

} // namespace VorelUiGdi
