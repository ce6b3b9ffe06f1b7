/*
 * Implements a group that behaves in two ways, depending on whether it has children. With
 * children, its boxes come from the group and the canvas rectangle follows them; without, the
 * canvas rectangle and the scale produce the boxes, which the placeholder drawing and hit test
 * then use. Changes to the canvas or scale reach the boxes through RecalcBoundingBoxes. Copying,
 * undo snapshots and the property form each carry the canvas state in their own code, so a new
 * member has to be added to each of them.
 */
#include "model/logo/LogoObject.h"

#include <algorithm>

#include "model/IDornelDoc.h"
#include "model/PropertyFunctions.h"
#include "model/Spread.h"
#include "model/kinds/KindCapabilities.h"
#include "model/logo/LogoObjectPosition.h"
#include "model/visitors/VisitAccept.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/render/CSurfacePen.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/StringFormat.h"

IMPLEMENT_SERIAL(LogoObject, GroupObject, VERSIONABLE_SCHEMA | 1)
TESSARY_KIND_CAPABILITIES(LogoObject, .IsDeletedWhenEmpty = No);

TESSARY_VISIT_ACCEPT(LogoObject)

namespace {

constexpr DWORD kPlaceholderInk = 0x000000;

} // namespace

Layout LogoObject::DefaultCanvasLayout()
{
    Layout layout;
    layout.m_CentreGuides = true;
    return layout;
}

LogoObject::LogoObject() : m_NaturalSize(DrawObject::GetDefaultSize()), m_CanvasLayout(DefaultCanvasLayout())
{
}

LogoObject::LogoObject(const GroupObject& group)
    : GroupObject(group), m_NaturalSize(DrawObject::GetDefaultSize()), m_CanvasLayout(DefaultCanvasLayout())
{
}

// The children are not copied here; Clone adds them. The colour is cloned because each logo owns
// its own.
LogoObject::LogoObject(const LogoObject& other)
    : GroupObject(other), m_NaturalSize(other.m_NaturalSize), m_rcCanvas(other.m_rcCanvas),
      m_CanvasLayout(other.m_CanvasLayout), m_Guides(other.m_Guides),
      m_pCanvasColour(other.m_pCanvasColour ? other.m_pCanvasColour->Clone() : nullptr)
{
}

// Defined here, where CColour is a complete type, as the unique_ptr member needs for deletion.
LogoObject::~LogoObject() = default;

void LogoObject::SetCanvasColour(const VorelGDI::CColour* colour)
{
    // The clone is made before reset frees the old colour, so passing the logo's own canvas colour
    // works.
    m_pCanvasColour.reset(colour ? colour->Clone() : nullptr);
}

void LogoObject::ApplyDefaultLayout(IDornelDoc* document)
{
    if (!document)
        document = GetDocument();
    VCAttributesMgr* attributes = document ? document->GetAttributesMgr() : nullptr;
    const Layout* layout = nullptr;
    // When the attribute is not found, the current canvas layout stays as it is.
    if (attributes && attributes->GetConst(CString(u"DefaultLogoLayout"), layout) && layout)
        m_CanvasLayout = *layout;
}

bool LogoObject::HasCanvasData() const
{
    // The comparison is with DefaultCanvasLayout, not a plain Layout, since a new logo already has
    // centre guides switched on.
    return m_CanvasLayout != DefaultCanvasLayout() || m_Guides.GetSize() > 0 || m_pCanvasColour != nullptr;
}

void LogoObject::AddObject(DrawObject* object, bool skipTextWrap)
{
    if (!object)
        return;
    // The object joins the tree before the spread is asked to update the text wrap for it.
    AppendChild(object);
    if (!skipTextWrap) {
        if (auto* spread = dynamic_cast<Spread*>(GetSpread()))
            spread->UpdateTextWrap(object);
    }
    object->InvalidateBounds(InvalidateDelay);
}

// ---------------------------------------------------------------- questions

CSize LogoObject::GetNaturalSize() const
{
    return m_NaturalSize;
}

bool LogoObject::IsEmpty() const
{
    return false;
}

CString LogoObject::GetDescription() const
{
    int count = 0;
    // Counts direct children, so a nested group of three objects adds one.
    for (const Tree* child = GetFirstChild(); child; child = child->GetNextSibling())
        ++count;
    CString text;
    text.Format(LoadResString(IdsDescription), count);
    return text;
}

bool LogoObject::GetContentSize(CSize& size) const
{
    size = m_NaturalSize;
    return true;
}

const CRuntimeClass* LogoObject::GetEditToolClass() const
{
    // Tools live above the model; null until they are registered.
    return CRuntimeClass::FromName("LogoObjectTool");
}

ObjectPosition* LogoObject::CreatePosition(int mode)
{
    return new LogoObjectPosition(this, mode != 0);
}

// The copy constructor brings the logo's own state, and this loop adds duplicates of the direct
// children in their order. Nodes that are not drawables, or whose duplication gives null, are left
// out. The caller receives a new object.
DrawObject* LogoObject::Clone() const
{
    auto* clone = new LogoObject(*this);
    for (const Tree* node = GetFirstChild(); node; node = node->GetNextSibling()) {
        if (const auto* child = dynamic_cast<const DrawObject*>(node)) {
            if (DrawObject* copy = DrawObject::Duplicate(child))
                clone->AppendChild(copy);
        }
    }
    return clone;
}

// ---------------------------------------------------------------- geometry

void LogoObject::FitToRect(const CRect& rect, bool applyDefaults)
{
    if (applyDefaults)
        ApplyDefaultLayout(nullptr);
    VCRect box = GetPathBBox(true);
    // A placeholder without a size of its own takes the placed one: no
    // transform can stretch a box that has none.
    if (!HasChildren() && (box.Width() == 0 || box.Height() == 0)) {
        // The canvas starts at the origin and takes absolute lengths, so a rectangle dragged from
        // (300, 200) to (100, 50) gives (0, 0, 200, 150).
        m_rcCanvas = VCRect(0, 0, std::abs(rect.right - rect.left), std::abs(rect.bottom - rect.top));
        // The new canvas already has the placed size, so an old scale must not multiply it again.
        // The bounds are then invalidated before the box is read a second time.
        SetScale(V2DLtScale());
        InvalidateBounds(InvalidateDelay);
        box = GetPathBBox(true);
    }
    SetTransform(V2DLtGeneral());
    SetScale(V2DLtScale());
    ApplyTransform(V2DLtGeneral(rect, box), 0);
}

void LogoObject::Transform(const V2DLtGeneral& transform)
{
    // An empty logo's placeholder box grows and shrinks with its scale.
    if (!HasChildren()) {
        double sx = 0;
        double sy = 0;
        transform.GetScale(sx, sy);
        // RecalcBoundingBoxes multiplies the canvas by this stored scale, which is how the
        // placeholder changes size.
        ApplyScale(V2DLtScale(sx, sy));
    }
    GroupObject::Transform(transform);
}

void LogoObject::RecalcBoundingBoxes()
{
    GroupObject::RecalcBoundingBoxes();
    if (HasChildren()) {
        // The canvas keeps the last extent of the artwork, so a logo that loses its last child
        // becomes a placeholder of that size.
        m_rcCanvas = m_rcBBox;
        return;
    }
    RECT box = m_rcCanvas;
    V2DLtGeneral(GetScale()).ApplyTo(box);
    // A negative scale turns the edges round: a canvas of (0, 0, 200, 100) scaled by -1 across
    // gives left 0 and right -200, which is put back in order as (-200, 0, 0, 100).
    const VCRect mapped = VCRect(box).Normalized();
    m_rcBBox = m_rcPathBBox = m_rcVisibleBBox = m_rcBaseBBox = mapped;
}

bool LogoObject::HitTestRect(const CRect& rect, int param1, int param2, int* result)
{
    if (!HasChildren())
        return DrawObject::HitTestRect(rect, param1, param2, result);
    // A logo with artwork reports no hit of its own, and the result is cleared so the caller reads
    // no old value.
    if (result)
        *result = 0;
    return false;
}

bool LogoObject::HitTest(const CPoint& point, int tolerance, int)
{
    if (HasChildren())
        return false;
    VCRect box = GetBBox(true);
    box.InflateRect(tolerance, tolerance);
    // PtInRect leaves out the right and bottom edges: for a box from 0 to 100 and a tolerance of
    // 3, -3 to 102 hit and 103 does not.
    return ::PtInRect(box, point);
}

// ---------------------------------------------------------------- drawing

void LogoObject::RenderPlaceholder(VorelGDI::CRenderContextStack& context)
{
    // Measures one device pixel in logical units, so the inset follows the zoom. If a pixel is 15
    // by -15 units, pen is 15 and the box shrinks by 7 on each side; the lower limit of 1 covers a
    // pixel that rounds to 0.
    const CSize unit = context.DPtoLP(SIZE{1, 1});
    const LONG pen = std::max<LONG>(1, std::min(std::abs(unit.cx), std::abs(unit.cy)));
    VCRect box = GetBBox(true);
    box.DeflateRect(pen / 2, pen / 2);
    context.PushPen(VorelGDI::CSurfacePen::Device(kPlaceholderInk));
    // The fifth point repeats the first, because Polyline does not close the figure.
    const POINT frame[5] = {{box.left, box.top},
                            {box.right, box.top},
                            {box.right, box.bottom},
                            {box.left, box.bottom},
                            {box.left, box.top}};
    context.Polyline(frame, 5);
    const POINT falling[2] = {{box.left, box.top}, {box.right, box.bottom}};
    const POINT rising[2] = {{box.left, box.bottom}, {box.right, box.top}};
    context.Polyline(falling, 2);
    context.Polyline(rising, 2);
    context.PopPen();
}

int LogoObject::RenderContent(VorelGDI::CRenderContextStack& context)
{
    if (!HasChildren())
        RenderPlaceholder(context);
    return GroupObject::RenderContent(context);
}

// ---------------------------------------------------------------- stored forms

bool LogoObject::ExchangeLogoProperties(PropertyExchange& ex)
{
    ExchangeEmbedded(ex, u"Guides", &m_Guides);
    ExchangeEmbedded(ex, u"Layout", &m_CanvasLayout);
    ExchangeObject(ex, u"CanvasColour", m_pCanvasColour);
    static constexpr RECT empty{0, 0, 0, 0};
    // The rectangle passes through a plain RECT, which is copied back in both directions; on
    // storing this leaves the canvas unchanged.
    RECT canvas = m_rcCanvas;
    Exchange(ex, u"Rectangle", canvas, empty);
    m_rcCanvas = canvas;
    Exchange(ex, u"GUID", m_strIdentifier);
    return true;
}

bool LogoObject::ExchangeProperties(PropertyExchange& ex)
{
    GroupObject::ExchangeProperties(ex);
    if (ex.IsStoring())
        return ExchangeLogoProperties(ex);
    ExchangeLogoProperties(ex);
    // The natural size is not stored but taken from the path box. This must follow both exchanges,
    // since the box of an empty logo depends on the canvas rectangle just read.
    const VCRect box = GetPathBBox(true);
    m_NaturalSize = CSize(box.Width(), box.Height());
    return true;
}
