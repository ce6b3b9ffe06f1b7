#pragma once

#include <vector>

#include "model/settings/ObjectPosition.h"
#include "platform/mfc/CRect.h"

class Frame;

// A snapshot of a text frame: the drawable's, and in a full snapshot the
// columns (count and flow boxes), gap, text wrap, vertical alignment,
// margins and padding.
class FrameObjectPosition : public ObjectPosition
{
    DECLARE_DYNAMIC(FrameObjectPosition)

public:
    FrameObjectPosition(Frame* frame, bool full);

    void Restore(bool refresh) override;

private:
    Frame* m_pFrame;
    std::vector<CRect> m_columnBoxes;
    int m_nColumnCount = 0;
    int m_nColumnGap = 0;
    bool m_bTextWrap = true;
    int m_nVAlign = 0;
    int m_nLeftMargin = 0;
    int m_nRightMargin = 0;
    CRect m_rcPadding{0, 0, 0, 0};
};
