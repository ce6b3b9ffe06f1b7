#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include "platform/kernel/CRefCount.h"
#include "platform/mfc/CRect.h"

namespace VorelGDI {

// A copy of a rectangle of another bitmap that can be put back where it
// came from: the view saves the pixels under a tool's feedback this way
// and restores them after the paint, so the cached drawing never holds
// feedback. The clip rectangle records where the copy came from.
class CMemoryBitmap : public Kernel::CRefCount
{
public:
    CMemoryBitmap() = default;
    // Copies the rectangle of the source, limited to the source.
    CMemoryBitmap(const QImage& source, const CRect& rect);

    // Copies the rectangle of the source in place of what was kept, in the
    // same memory when it is large enough: the view keeps one patch for
    // every paint.
    void Take(const QImage& source, const CRect& rect);

    const CRect& GetClipRect() const { return m_clip; }
    void SetClipRect(const CRect& clip) { m_clip = clip; }
    // At least the clip rectangle's size; its top left holds the copy.
    const QImage& GetImage() const { return m_image; }
    // Copies the pixels back into the target at the clip rectangle.
    void CopyTo(QImage& target) const;

    // Copies the source rectangle of one image into another at the point,
    // row by row. False, copying nothing, unless both have the same format
    // of whole bytes a pixel and both rectangles lie inside their images.
    static bool CopyPixels(const QImage& from, const QRect& source, QImage& to, const QPoint& at);

private:
    QImage m_image;
    CRect m_clip;
};

} // namespace VorelGDI
