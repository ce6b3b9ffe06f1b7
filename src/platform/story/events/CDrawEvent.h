#pragma once

#include "platform/common/VCRect.h"

namespace Story {

class CColumn;
class CLayout;

// A piece of text must be drawn: value 1 the column, value 2 the area in
// engine units, value 6 the layout that draws it.
class CDrawEvent
{
public:
    CDrawEvent(CColumn* column, const VCRect& rect, CLayout* layout)
        : m_pColumn(column), m_rect(rect), m_pLayout(layout)
    {
    }
    CColumn* GetColumn() const { return m_pColumn; }
    const VCRect& GetRect() const { return m_rect; }
    CLayout* GetLayout() const { return m_pLayout; }

private:
    CColumn* m_pColumn;
    VCRect m_rect;
    CLayout* m_pLayout;
};

} // namespace Story
