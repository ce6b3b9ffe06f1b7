#pragma once

#include <algorithm>

#include "platform/mfc/CRect.h"

// Unites boxes by their extremes. Boxes of lines and points have no area, so
// a union that drops empty rectangles would lose them.
class ExtentUnion
{
public:
    void Add(const CRect& box)
    {
        if (!m_any) {
            m_box = box;
            m_any = true;
            return;
        }
        m_box.left = std::min(m_box.left, box.left);
        m_box.top = std::min(m_box.top, box.top);
        m_box.right = std::max(m_box.right, box.right);
        m_box.bottom = std::max(m_box.bottom, box.bottom);
    }
    // (0, 0, 0, 0) when nothing was added.
    const CRect& Get() const { return m_box; }

private:
    CRect m_box;
    bool m_any = false;
};
