/*
 * Keeps a design's still picture and hands its image to the base cell, which does the drawing.
 * m_pStill is the source: SetPreview fills it, and Draw and OnEndHover set the base cell's image
 * from it again.
 */
#include "ui/panels/GalleryCell.h"

#include "model/resources/ResourceHelpers.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"

namespace {

// The shared picture shown for a design without a preview.
Kernel::CPtr<VorelGDI::CLtBitmap> PlaceholderPicture()
{
    Kernel::CPtr<VorelGDI::BitmapResource> resource = GetSwfPlaceholderBitmap();
    if (!resource)
        return {};
    Kernel::CPtr<VorelGDI::CBitmap> bitmap = resource->GetBitmap(true);
    // The cast gives null for a missing bitmap or one of another class, and the cell then has no
    // still at all.
    auto* picture = dynamic_cast<VorelGDI::CLtBitmap*>(bitmap.get());
    return picture ? Kernel::CPtr<VorelGDI::CLtBitmap>(new VorelGDI::CLtBitmap(*picture))
                   : Kernel::CPtr<VorelGDI::CLtBitmap>();
}

} // namespace

GalleryCell::GalleryCell(const CString& path, const CString& entry, bool userDesign)
    : CBitmapCell(false, false), m_strPath(path), m_strEntry(entry), m_bUserDesign(userDesign)
{
}

GalleryCell::~GalleryCell() = default;

void GalleryCell::SetPreview(Kernel::CPtr<VorelGDI::CLtBitmap> preview)
{
    m_pStill = preview ? std::move(preview) : PlaceholderPicture();
    SetBitmap(m_pStill ? m_pStill->GetImage() : QImage());
}

void GalleryCell::Draw(QPainter& painter, const QRect& cellRect, bool selected)
{
    // A base cell that holds no bitmap gets the still's image back just before it is painted.
    if (!HasBitmap() && m_pStill)
        SetBitmap(m_pStill->GetImage());
    CBitmapCell::Draw(painter, cellRect, selected);
}

void GalleryCell::OnStartHover()
{
    // There is no movie player to start; the still stays.
}

void GalleryCell::OnEndHover()
{
    if (m_bFlash && m_pStill) {
        SetBitmap(m_pStill->GetImage());
        Invalidate();
    }
}
