/*
 * Pushes the transform on construction and pops it on destruction, so nested sessions on one
 * context must end in reverse order.
 */
#include "platform/gdi/render/CTransformSession.h"

#include "platform/gdi/render/CRenderContextStack.h"

namespace VorelGDI {

CTransformSession::CTransformSession(CRenderContextStack& rc, const V2DLtBase& transform) : m_rc(rc)
{
    m_rc.PushWorldTransform(transform);
}

CTransformSession::~CTransformSession()
{
    m_rc.PopWorldTransform();
}

} // namespace VorelGDI
