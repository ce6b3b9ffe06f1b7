#pragma once

#include <memory>

#include "platform/kernel/ClonePtr.h"

class Border;
class DrawObject;
class IDornelDoc;
class V2DLtGeneral;

namespace VorelGDI {
class CFill;
class CLineStyle;
} // namespace VorelGDI

// What a drawable paints with: its fills and transparencies, its line
// style, the pen and line kept while the line is off, its border and its
// decorations. The drawable's constructor, copying, transforming and
// placement snapshots each take it as one unit, so an attribute added here
// reaches all of them.
//
// The extra fill and extra transparency are held here but no copy,
// transform or snapshot takes them, and neither stored form writes them:
// they are working values of the drawing and stay with the object that
// set them.
class DrawAttributes
{
public:
    // Those of a new drawable: no fill or transparency, a solid line of one
    // pixel, and a black pen kept for when the line is turned on.
    DrawAttributes();
    DrawAttributes(const DrawAttributes&) = delete;
    DrawAttributes& operator=(const DrawAttributes&) = delete;
    ~DrawAttributes();

    // Takes every attribute but the extra ones from the other; the
    // decorations are copied as DrawObject::CopyDecoration copies them
    // (by class without a document).
    void CopyFrom(const DrawAttributes& other, IDornelDoc* document);
    // The visible attributes follow the transform: fills, transparencies,
    // the line, the border's width and the decorations. The kept pen and
    // line stay as they were set.
    void Transform(const V2DLtGeneral& transform);

    Kernel::ClonePtr<VorelGDI::CFill> m_pBrushFill;
    Kernel::ClonePtr<VorelGDI::CFill> m_pBrushTransparency;
    Kernel::ClonePtr<VorelGDI::CFill> m_pPenFill;
    Kernel::ClonePtr<VorelGDI::CFill> m_pSavedPenFill;
    Kernel::ClonePtr<VorelGDI::CFill> m_pPenTransparency;
    Kernel::ClonePtr<VorelGDI::CFill> m_pExtraFill;
    Kernel::ClonePtr<VorelGDI::CFill> m_pExtraTransparency;
    Kernel::ClonePtr<VorelGDI::CLineStyle> m_pLineStyle;
    Kernel::ClonePtr<VorelGDI::CLineStyle> m_pSavedLineStyle;
    Kernel::ClonePtr<Border> m_pBorder;
    std::unique_ptr<DrawObject> m_pFrontDecoration;
    std::unique_ptr<DrawObject> m_pBackDecoration;
};
