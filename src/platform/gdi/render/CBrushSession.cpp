/*
 * Pushes a brush on construction and pops one on destruction, so sessions on one context must end
 * in reverse order and before the context does.
 */
#include "platform/gdi/render/CBrushSession.h"

#include "platform/gdi/render/CRenderContextStack.h"

namespace VorelGDI {

CBrushSession::CBrushSession(CRenderContextStack& rc, const CFill& fill, const CFill& transparency) : m_rc(rc)
{
    m_rc.PushBrush(fill, transparency);
}

CBrushSession::CBrushSession(CRenderContextStack& rc, const CSurfaceBrush& brush) : m_rc(rc)
{
    m_rc.PushBrush(brush);
}

CBrushSession::~CBrushSession()
{
    m_rc.PopBrush();
}

} // namespace VorelGDI
