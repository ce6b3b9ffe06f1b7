#pragma once

#include <memory>

#include "platform/kernel/ClonePtr.h"
#include "platform/kernel/CowPtr.h"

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
// Fills, transparencies and line styles are shared until written: a new
// drawable holds the shared defaults, and a copy shares what its source
// shares and clones what its source owns alone. Change one only through
// the drawable's setters or Write(), never through a shared object.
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

    Kernel::CowPtr<VorelGDI::CFill> m_pBrushFill;
    Kernel::CowPtr<VorelGDI::CFill> m_pBrushTransparency;
    Kernel::CowPtr<VorelGDI::CFill> m_pPenFill;
    Kernel::CowPtr<VorelGDI::CFill> m_pSavedPenFill;
    Kernel::CowPtr<VorelGDI::CFill> m_pPenTransparency;
    Kernel::CowPtr<VorelGDI::CFill> m_pExtraFill;
    Kernel::CowPtr<VorelGDI::CFill> m_pExtraTransparency;
    Kernel::CowPtr<VorelGDI::CLineStyle> m_pLineStyle;
    Kernel::CowPtr<VorelGDI::CLineStyle> m_pSavedLineStyle;
    Kernel::ClonePtr<Border> m_pBorder;
    std::unique_ptr<DrawObject> m_pFrontDecoration;
    std::unique_ptr<DrawObject> m_pBackDecoration;
};
