/*
 * Sets both pointers and raises the count before the virtual hook, so an override already sees the
 * new values.
 */
#include "platform/common/VCBaseCommandTarget.h"

IMPLEMENT_DYNAMIC(VCBaseCommandTarget, CCmdTarget)

void VCBaseCommandTarget::Init(CDocument* document, CView* view)
{
    m_pDocument = document;
    m_pView = view;
    ++m_nInitCount;
    Init();
}

void VCBaseCommandTarget::Init()
{
}

void VCBaseCommandTarget::OnUpdate(CView*, LONG, CObject*)
{
}
