/*
 * Builds a parameter whose bounds are put in order first, since std::clamp is undefined when its
 * low bound exceeds its high.
 */
#include "platform/geom/V2DQuickShapeParam.h"

#include <algorithm>

V2DQuickShapeParam::V2DQuickShapeParam(int minimum, int maximum, int value, int trackSide)
    : m_nMinimum(std::min(minimum, maximum)), m_nMaximum(std::max(minimum, maximum)),
      m_nTrackSide(std::clamp(trackSide, int(Left), int(Bottom)))
{
    SetValue(value);
}

void V2DQuickShapeParam::SetValue(int value)
{
    m_nValue = std::clamp(value, m_nMinimum, m_nMaximum);
}
