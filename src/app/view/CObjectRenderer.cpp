/*
 * Passes each render call to the object set, ignoring the area.
 */
#include "app/view/CObjectRenderer.h"

#include "model/DrawObject.h"

void CObjectRenderer::Render(VorelGDI::CRenderContextStack& context, const CRect&)
{
    if (m_pObject)
        m_pObject->Render(context);
}
