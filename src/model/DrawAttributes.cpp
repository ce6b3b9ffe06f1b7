#include "model/DrawAttributes.h"

#include "model/Border.h"
#include "model/DrawObject.h"
#include "model/DrawObjectInternal.h"
#include "platform/gdi/CFillNone.h"
#include "platform/gdi/CFillSolid.h"
#include "platform/gdi/CLineStyleSolid.h"
#include "platform/gdi/CTransparencyNone.h"

DrawAttributes::DrawAttributes()
    : m_pBrushFill(new VorelGDI::CFillNone), m_pBrushTransparency(new VorelGDI::CTransparencyNone),
      m_pPenFill(new VorelGDI::CFillNone), m_pSavedPenFill(new VorelGDI::CFillSolid(0, CString(), 255)),
      m_pPenTransparency(new VorelGDI::CTransparencyNone), m_pExtraFill(new VorelGDI::CFillNone),
      m_pExtraTransparency(new VorelGDI::CTransparencyNone),
      m_pLineStyle(new VorelGDI::CLineStyleSolid(DrawObjectInternal::kDefaultLineWidth)),
      m_pSavedLineStyle(new VorelGDI::CLineStyleSolid(DrawObjectInternal::kDefaultLineWidth))
{
}

DrawAttributes::~DrawAttributes() = default;

void DrawAttributes::CopyFrom(const DrawAttributes& other, IDornelDoc* document)
{
    if (&other == this)
        return;
    m_pBrushFill = other.m_pBrushFill;
    m_pBrushTransparency = other.m_pBrushTransparency;
    m_pPenFill = other.m_pPenFill;
    m_pSavedPenFill = other.m_pSavedPenFill;
    m_pPenTransparency = other.m_pPenTransparency;
    m_pLineStyle = other.m_pLineStyle;
    m_pSavedLineStyle = other.m_pSavedLineStyle;
    m_pBorder = other.m_pBorder;
    m_pFrontDecoration.reset(DrawObject::CopyDecoration(document, other.m_pFrontDecoration.get()));
    m_pBackDecoration.reset(DrawObject::CopyDecoration(document, other.m_pBackDecoration.get()));
}

void DrawAttributes::Transform(const V2DLtGeneral& transform)
{
    for (VorelGDI::CFill* fill :
         {m_pPenFill.get(), m_pPenTransparency.get(), m_pBrushFill.get(), m_pBrushTransparency.get()}) {
        if (fill)
            fill->Transform(transform);
    }
    if (m_pLineStyle)
        m_pLineStyle->Transform(transform);
    if (m_pBorder)
        m_pBorder->ScaleWidth(transform);
    if (m_pFrontDecoration)
        m_pFrontDecoration->ApplyTransform(transform, 0);
    if (m_pBackDecoration)
        m_pBackDecoration->ApplyTransform(transform, 0);
}
