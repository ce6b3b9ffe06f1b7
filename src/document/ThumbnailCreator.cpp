#include "document/ThumbnailCreator.h"

#include <algorithm>

#include "document/DornelDoc.h"
#include "model/KeptMasterOffsets.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "platform/gdi/render/CBitmapRC.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/geom/V2DLtGeneral.h"

namespace {

// An eighth of an inch round the pages.
constexpr int kMargin = 9000;
constexpr int kThumbnailDpi = 96;
// Pictures are drawn for export, not the screen.
constexpr int kDrawModeExport = 2;

// The pages of the spread, and the margin round them when asked.
CRect PagesArea(const Spread& spread, bool margin)
{
    CRect area = spread.GetPageRect(0);
    for (int i = 1; i < spread.GetPageCount(); ++i)
        UnionRect(area, area, spread.GetPageRect(i));
    if (margin)
        area.InflateRect(kMargin, kMargin);
    return area;
}

} // namespace

Kernel::CPtr<VorelGDI::CLtBitmap> ThumbnailCreator::CreateSpreadThumbnail(int size, bool drawBackground,
                                                                          bool margin, int spreadIndex)
{
    if (size < 1)
        return {};
    Spread* spread = nullptr;
    if (spreadIndex == -1)
        spread = m_Document.GetSpreadOfPage(m_Document.GetHomePageIndex());
    else if (spreadIndex >= 0 && spreadIndex < m_Document.GetSpreadCount())
        spread = m_Document.GetSpread(spreadIndex);
    return CreateThumbnail(spread, size, drawBackground, margin);
}

Kernel::CPtr<VorelGDI::CLtBitmap> ThumbnailCreator::CreateThumbnail(Spread* spread, int size, bool drawBackground,
                                                                    bool margin)
{
    if (size < 1 || !spread || spread->GetPageCount() == 0)
        return {};
    // Masters are drawn at the heights of this spread's pages, then given
    // back the heights they had.
    const KeptMasterOffsets kept(&m_Document);
    spread->ApplyMasterHeights();
    const CRect area = PagesArea(*spread, margin);
    if (area.Width() <= 0 || area.Height() <= 0)
        return {};
    // Drawn at twice the size and halved, which smooths it.
    const long long side = 2LL * size;
    int width = int(side), height = int(side);
    if (area.Width() >= area.Height())
        height = std::max(1, int(side * area.Height() / area.Width()));
    else
        width = std::max(1, int(side * area.Width() / area.Height()));

    Kernel::CPtr<VorelGDI::CLtBitmap> bitmap = DrawSpread(spread, area, width, height, drawBackground);
    if (!bitmap ||
        !bitmap->Resize(std::max(1, width / 2), std::max(1, height / 2), VorelGDI::CLtBitmap::ResampleSmooth))
        return {};
    bitmap->SetResolution(kThumbnailDpi, kThumbnailDpi);
    return bitmap;
}

Kernel::CPtr<VorelGDI::CLtBitmap> ThumbnailCreator::DrawSpread(Spread* spread, const CRect& area, int width,
                                                               int height, bool drawBackground)
{
    if (!spread || spread->GetPageCount() == 0 || area.Width() <= 0 || area.Height() <= 0 || width < 1 ||
        height < 1)
        return {};
    VorelGDI::CBitmapRC rc(width, height);
    if (!rc.IsValid())
        return {};
    // The area onto the bitmap; its raster resolution follows from it.
    const double sx = double(width) / area.Width(), sy = double(height) / area.Height();
    rc.SetViewTransform(V2DLtGeneral(sx, 0, 0, sy, -area.left * sx, -area.top * sy));
    DrawSpreadInto(rc, spread, drawBackground);
    return rc.DetachBitmap();
}

void ThumbnailCreator::DrawSpreadInto(VorelGDI::CRenderContextStack& rc, Spread* spread, bool drawBackground)
{
    if (!spread || spread->GetPageCount() == 0)
        return;
    // Masters are drawn at the heights of this spread's pages, then given
    // back the heights they had.
    const KeptMasterOffsets kept(&m_Document);
    spread->ApplyMasterHeights();
    const CRect pages = PagesArea(*spread, false);
    rc.SetDrawMode(kDrawModeExport);
    rc.SetFontMap(m_Document.GetFontMap());
    if (drawBackground)
        spread->DrawPages(rc, 0);
    rc.PushClipArea(pages);
    DrawMasterLayers(rc, &m_Document, spread, nullptr, false, false, false);
    rc.PopClipArea();
}
