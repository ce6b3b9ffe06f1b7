#include "platform/gdi/render/CRenderSplit.h"

#include "platform/gdi/render/CRenderContextStack.h"

namespace VorelGDI {

namespace {
// Drawing runs on several threads, each walk on one.
thread_local CRenderSplit* t_pActive = nullptr;
const RECT kNothing{0, 0, 0, 0};
} // namespace

CRenderSplit::CRenderSplit(CRenderContextStack& context, const void* object, const void* parent, Part part)
    : m_context(context), m_pObject(object), m_pParent(parent), m_part(part), m_pOuter(t_pActive)
{
    t_pActive = this;
    if (m_part == Part::FromObject) {
        m_context.PushClipArea(kNothing);
        m_bHiding = true;
    }
}

CRenderSplit::~CRenderSplit()
{
    Finish();
}

CRenderSplit* CRenderSplit::On(const CRenderContextStack& context)
{
    CRenderSplit* split = t_pActive;
    return split && &split->m_context == &context ? split : nullptr;
}

CRenderSplit::Verdict CRenderSplit::At(const void* node)
{
    if (m_bReached)
        return Verdict::AsUsual;
    if (m_part == Part::Before) {
        if (node != m_pObject)
            return Verdict::AsUsual;
        m_bReached = true;
        m_context.PushClipArea(kNothing);
        m_bHiding = true;
        return Verdict::Skip;
    }
    if (node == m_pObject) {
        m_bReached = true;
        m_bHiding = false;
        m_context.PopClipArea();
        return Verdict::AsUsual;
    }
    return node == m_pParent ? Verdict::Enter : Verdict::Skip;
}

bool CRenderSplit::Finish()
{
    if (m_bFinished)
        return !m_bBroken && m_bReached;
    m_bFinished = true;
    if (m_bHiding) {
        // The walk takes off as many clips as it pushes, so the one on top
        // now is the empty clip unless one of the walk's went in its place
        // and the walk drew unclipped after it.
        if (!m_context.GetDeviceClipBox().IsRectEmpty())
            m_bBroken = true;
        m_context.PopClipArea();
        m_bHiding = false;
    }
    t_pActive = m_pOuter;
    return !m_bBroken && m_bReached;
}

} // namespace VorelGDI
