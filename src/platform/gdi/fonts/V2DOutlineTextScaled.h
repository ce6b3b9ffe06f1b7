#pragma once

#include <QPainterPath>
#include <QRectF>

#include "platform/mfc/CString.h"
#include "platform/mfc/CPoint.h"

namespace VorelGDI {

class CGDIFont;

// The outlines of a string laid out as composition placed it (see
// CGDIFont::LayOut), in logical units at the font's size: hollow text and
// art-text outlines are drawn from it.
class V2DOutlineTextScaled
{
public:
    V2DOutlineTextScaled(const CGDIFont& font, const POINT& origin, const CString& text, const int* advances,
                         int count, bool glyphIndexes, const int* rises = nullptr);

    const QPainterPath& GetPath() const { return m_path; }
    bool IsEmpty() const { return m_path.isEmpty(); }
    QRectF GetBounds() const { return m_path.boundingRect(); }

private:
    QPainterPath m_path;
};

} // namespace VorelGDI
