#include "model/settings/PathTextStyles.h"

namespace PathTextHelper {

const PathTextCurveData* PathTextStyle::GetCurveData(int curveIndex) const
{
    return curveIndex >= 0 && curveIndex < int(m_curves.size()) ? &m_curves[size_t(curveIndex)] : nullptr;
}

const PathTextStyle* PathTextStyles::GetStyle(int index) const
{
    return index >= 0 && index < GetCount() ? &m_styles[size_t(index)] : nullptr;
}

} // namespace PathTextHelper

PathTextHelper::PathTextStyles& GetPathTextStyles()
{
    static PathTextHelper::PathTextStyles styles;
    return styles;
}
