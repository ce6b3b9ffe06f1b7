/*
 * Shows either a bitmap or a metafile: each setter clears the other source before it asks for a
 * new preview, so at most one is held. GetSourceRect gives the picture's own extent,
 * GetPictureRect fits it into the window, and GetTransform joins the two rectangles so that Draw
 * can work in source coordinates. An empty rectangle from either one means that nothing is drawn.
 */
#include "platform/ui/BitmapPreviewWnd.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/gdi/bitmaps/CBitmap.h"
#include "platform/gdi/metafiles/CGDIMetafile.h"
#include "platform/gdi/render/CRenderContextStack.h"

namespace VorelUiGdi {

namespace {
constexpr int kMargin = 4;
}

BitmapPreviewWnd::BitmapPreviewWnd(QWidget* parent) : CPreviewWnd(parent)
{
}

BitmapPreviewWnd::~BitmapPreviewWnd() = default;

void BitmapPreviewWnd::Reset()
{
    m_pBitmap = nullptr;
    m_pClipArea.reset();
    m_pMetafile = nullptr;
    UpdatePreview();
}

void BitmapPreviewWnd::SetBitmap(Kernel::CPtr<VorelGDI::CBitmap> bitmap, const V2DPolyCurve* clipArea)
{
    m_pMetafile = nullptr;
    m_pBitmap = std::move(bitmap);
    m_pClipArea = clipArea ? std::make_unique<V2DPolyCurve>(*clipArea) : nullptr;
    UpdatePreview();
}

void BitmapPreviewWnd::SetMetafile(const VorelGDI::CGDIMetafile* metafile)
{
    m_pBitmap = nullptr;
    m_pClipArea.reset();
    m_pMetafile = metafile;
    UpdatePreview();
}

CRect BitmapPreviewWnd::GetSourceRect() const
{
    if (m_pBitmap && m_pBitmap->GetWidth() > 0 && m_pBitmap->GetHeight() > 0)
        return CRect(0, 0, m_pBitmap->GetWidth(), m_pBitmap->GetHeight());
    if (m_pMetafile) {
        // The frame's edges may be swapped; normalizing gives the size test below positive sides.
        CRect frame(m_pMetafile->GetFrame());
        frame.NormalizeRect();
        if (frame.Width() > 0 && frame.Height() > 0)
            return frame;
    }
    return CRect();
}

CRect BitmapPreviewWnd::GetPictureRect() const
{
    const CRect source = GetSourceRect();
    const CRect window = GetPreviewRect();
    const int roomX = window.Width() - 2 * kMargin;
    const int roomY = window.Height() - 2 * kMargin;
    if (source.IsRectEmpty() || roomX <= 0 || roomY <= 0)
        return CRect();
    // The smaller ratio lets both sides fit: a 200 by 100 picture in a 108 by 108 window has room
    // for 100 by 100, so the scale is 0.5 and it shows as 100 by 50 at left 4, top 29.
    const double scale = std::min(double(roomX) / source.Width(), double(roomY) / source.Height());
    const int width = std::max(1, int(std::lround(source.Width() * scale)));
    const int height = std::max(1, int(std::lround(source.Height() * scale)));
    const int left = window.left + (window.Width() - width) / 2;
    const int top = window.top + (window.Height() - height) / 2;
    return CRect(left, top, left + width, top + height);
}

V2DLtGeneral BitmapPreviewWnd::GetTransform() const
{
    const CRect source = GetSourceRect();
    const CRect shown = GetPictureRect();
    if (source.IsRectEmpty() || shown.IsRectEmpty())
        return V2DLtGeneral();
    return V2DLtGeneral(shown, source);
}

void BitmapPreviewWnd::Draw()
{
    VorelGDI::CRenderContextStack* context = GetRenderContext();
    const CRect source = GetSourceRect();
    if (!context || source.IsRectEmpty() || GetPictureRect().IsRectEmpty())
        return;
    if (m_pBitmap) {
        // A clip area without points counts as none. The flag also keeps push and pop in pairs.
        const bool clipped = m_pClipArea && m_pClipArea->HasPoints();
        if (clipped)
            context->PushClipArea(*m_pClipArea);
        context->DrawBitmap(*m_pBitmap, source);
        if (clipped)
            context->PopClipArea();
    } else if (m_pMetafile) {
        context->PlayMetaFile(*m_pMetafile, source);
    }
}

} // namespace VorelUiGdi
