/*
 * Holds a fill and a transparency that are never null after construction, which lets the getters
 * dereference them unchecked. One constructor clones its arguments, the other shares the given
 * pointers.
 */
#include "platform/gdi/render/CGDIBrush.h"

#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CTransparency.h"
#include "platform/mfc/CException.h"

namespace VorelGDI {

CGDIBrush::CGDIBrush(const CFill* fill, const CFill* transparency)
    : m_pFill((fill ? *fill : CFill::GetNull()).Clone()),
      m_pTransparency((transparency ? *transparency : CTransparency::GetNull()).Clone())
{
}

CGDIBrush::CGDIBrush(std::shared_ptr<const CFill> fill, std::shared_ptr<const CFill> transparency)
    : m_pFill(std::move(fill)), m_pTransparency(std::move(transparency))
{
    // Tests the members, since the parameters have been moved from.
    if (!m_pFill || !m_pTransparency)
        throw CInvalidArgException(u"brush without its fill or transparency");
}

} // namespace VorelGDI
