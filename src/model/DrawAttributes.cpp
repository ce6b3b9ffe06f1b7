#include "model/DrawAttributes.h"

#include "model/Border.h"
#include "model/DrawObject.h"
#include "model/DrawObjectInternal.h"
#include "platform/gdi/CFillNone.h"
#include "platform/gdi/CFillSolid.h"
#include "platform/gdi/CLineStyleSolid.h"
#include "platform/gdi/CTransparencyNone.h"

namespace {

using FillPtr = Kernel::CowPtr<VorelGDI::CFill>;
using LinePtr = Kernel::CowPtr<VorelGDI::CLineStyle>;

// The values every new drawable starts with, one object each for all of
// them; nothing writes to them (writing clones first).
const FillPtr& NoFill()
{
    static const FillPtr value(new VorelGDI::CFillNone);
    return value;
}

const FillPtr& NoTransparency()
{
    static const FillPtr value(new VorelGDI::CTransparencyNone);
    return value;
}

const FillPtr& BlackPen()
{
    static const FillPtr value(new VorelGDI::CFillSolid(0, CString(), 255));
    return value;
}

const LinePtr& DefaultLine()
{
    static const LinePtr value(new VorelGDI::CLineStyleSolid(DrawObjectInternal::kDefaultLineWidth));
    return value;
}

} // namespace

DrawAttributes::DrawAttributes()
    : m_pBrushFill(NoFill()), m_pBrushTransparency(NoTransparency()), m_pPenFill(NoFill()),
      m_pSavedPenFill(BlackPen()), m_pPenTransparency(NoTransparency()), m_pExtraFill(NoFill()),
      m_pExtraTransparency(NoTransparency()), m_pLineStyle(DefaultLine()), m_pSavedLineStyle(DefaultLine())
{
}

DrawAttributes::~DrawAttributes() = default;

void DrawAttributes::CopyFrom(const DrawAttributes& other, IDornelDoc* document)
{
    if (&other == this)
        return;
    m_pBrushFill.ShareOrCopy(other.m_pBrushFill);
    m_pBrushTransparency.ShareOrCopy(other.m_pBrushTransparency);
    m_pPenFill.ShareOrCopy(other.m_pPenFill);
    m_pSavedPenFill.ShareOrCopy(other.m_pSavedPenFill);
    m_pPenTransparency.ShareOrCopy(other.m_pPenTransparency);
    m_pLineStyle.ShareOrCopy(other.m_pLineStyle);
    m_pSavedLineStyle.ShareOrCopy(other.m_pSavedLineStyle);
    m_pBorder = other.m_pBorder;
    m_pFrontDecoration.reset(DrawObject::CopyDecoration(document, other.m_pFrontDecoration.get()));
    m_pBackDecoration.reset(DrawObject::CopyDecoration(document, other.m_pBackDecoration.get()));
}

void DrawAttributes::Transform(const V2DLtGeneral& transform)
{
    for (FillPtr* fill : {&m_pPenFill, &m_pPenTransparency, &m_pBrushFill, &m_pBrushTransparency}) {
        if (*fill)
            fill->Write()->Transform(transform);
    }
    if (m_pLineStyle)
        m_pLineStyle.Write()->Transform(transform);
    if (m_pBorder)
        m_pBorder->ScaleWidth(transform);
    if (m_pFrontDecoration)
        m_pFrontDecoration->ApplyTransform(transform, 0);
    if (m_pBackDecoration)
        m_pBackDecoration->ApplyTransform(transform, 0);
}
