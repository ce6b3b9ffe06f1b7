#pragma once

#include <QImage>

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
    // Copies the rectangle of the source, limited to the source.
    CMemoryBitmap(const QImage& source, const CRect& rect);

    const CRect& GetClipRect() const { return m_clip; }
    void SetClipRect(const CRect& clip) { m_clip = clip; }
    const QImage& GetImage() const { return m_image; }
    // Copies the pixels back into the target at the clip rectangle.
    void CopyTo(QImage& target) const;

private:
    QImage m_image;
    CRect m_clip;
};

} // namespace VorelGDI
