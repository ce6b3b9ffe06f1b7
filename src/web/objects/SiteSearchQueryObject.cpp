/*
 * Draws, scales and stores a box made of a text field and a push button. Geometry is in object
 * units and starts from GetDefaultSize, whose height depends on the button's place; the object's
 * own scale then acts on the width alone. ApplyTransform and Transform therefore drop vertical
 * scaling, and RecalcBoundingBoxes rebuilds the box from the default size and the horizontal
 * scale. Render takes that box, has GetLayout split it and paints the two parts. One attribute
 * table drives copying, the archive and the property form, and the bounds are invalidated after a
 * copy, a load or a new button place, since each can change the height.
 */
#include "web/objects/SiteSearchQueryObject.h"

#include <algorithm>

#include "model/AttributeRows.h"
#include "model/PropertyFunctions.h"
#include "model/kinds/KindCapabilities.h"
#include "model/visitors/VisitAccept.h"
#include "model/visitors/VisitorObject.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fonts/LOGFONT.h"
#include "platform/gdi/render/CBitmapRC.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/render/CSurfaceBrush.h"
#include "platform/gdi/render/CSurfacePen.h"
#include "platform/gdi/render/FrameControls.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/kernel/EnumName.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "web/objects/WebObjectRows.h"

IMPLEMENT_SERIAL(SiteSearchQueryObject, DrawObject, VERSIONABLE_SCHEMA | 1)

namespace {
constexpr UINT kDescription = 1980;
constexpr UINT kExportPrefix = 5456;
constexpr UINT kSearchLabel = 5395;
// Ties the header's sizes to pixels: 187500 / 750 is the 250 pixel width and 16500 / 750 is a row
// of 22 pixels.
constexpr int kUnitsPerPixel = 750;
// 18 pixels, the height GetButtonWidth measures with; if the two differ, the drawn label no longer
// matches the width reserved for it.
constexpr int kLabelFontHeight = 13500;
// 3 pixels on the left and right of the label.
constexpr int kLabelInset = 2250;
constexpr int kCodePlacements[] = {9809, 9810, 9811, 9812};

constexpr Kernel::EnumName kAlignmentNames[] = {
    {SiteSearchQueryObject::AlignInline, u"Inline"},
    {SiteSearchQueryObject::AlignLeft, u"Left"},
    {SiteSearchQueryObject::AlignCentre, u"Centre"},
    {SiteSearchQueryObject::AlignRight, u"Right"},
};

LOGFONT LabelFont()
{
    LOGFONT font = GetDefaultGuiFont();
    font.lfHeight = kLabelFontHeight;
    font.lfCharSet = DEFAULT_CHARSET;
    return font;
}

// The button's place: a name in the property form, a word in the archive;
// a number past the last place reads as the nearest place.
struct AlignmentRow : Attr::Enum
{
    AlignmentRow()
    {
        names = kAlignmentNames;
        form = AsWord;
    }
    // For example 7 becomes AlignRight (3) and -1 becomes AlignInline (0).
    static int Clamped(int value)
    {
        return std::clamp(value, int(SiteSearchQueryObject::AlignInline), int(SiteSearchQueryObject::AlignRight));
    }
    bool Exchange(PropertyExchange& ex, const char16_t* key, int& value, const int& def) const
    {
        Enum::Exchange(ex, key, value, def);
        value = Clamped(value);
        return true;
    }
    void Serialize(CArchive& ar, int& value) const
    {
        Enum::Serialize(ar, value);
        value = Clamped(value);
    }
};

// The null pen leaves the outline to the edge or button frame that the caller draws next. Pen and
// brush come off in reverse order, so the context is left as it was found.
void FillBox(VorelGDI::CRenderContextStack& context, const CRect& box, DWORD colour)
{
    context.PushPen(VorelGDI::CSurfacePen(VorelGDI::CSurfacePen::Null, 0, 0));
    context.PushBrush(VorelGDI::CSurfaceBrush(colour));
    context.Rectangle(box);
    context.PopBrush();
    context.PopPen();
}
} // namespace

TESSARY_KIND_CAPABILITIES(SiteSearchQueryObject, .CanCrop = No, .CanHaveLayerEffects = No,
                          .SuitsFixedGraphic = No, .CanHaveFill = No, .CanHaveTransparency = No,
                          .CanRotate = No, .CanHaveLineAndBorder = No, .CanHaveBorder = No,
                          .CanHaveLineStyle = No, .CapabilityN = No, .ExportPrefixId = kExportPrefix);

TESSARY_VISIT_ACCEPT(SiteSearchQueryObject)

SiteSearchQueryObject::SiteSearchQueryObject()
{
    AddCodePlacements();
}

// The base is default-constructed because the settings copy brings the DrawObject part itself.
// Placements come last, so those the copy already brought are not added twice.
SiteSearchQueryObject::SiteSearchQueryObject(const SiteSearchQueryObject& other) : DrawObject()
{
    CopySiteSearchQuerySettings(other);
    AddCodePlacements();
}

SiteSearchQueryObject::~SiteSearchQueryObject() = default;

const AttributeTable<SiteSearchQueryObject>& SiteSearchQueryObject::GetAttributeTable()
{
    using namespace Attr;
    using Self = SiteSearchQueryObject;
    // The archive holds the results page, the frame and, from schema 2, the
    // button's place; the custom text lives in the property form alone.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(SiteSearchQueryObject), &DrawObject::GetAttributeTable(),
        Field(&Self::m_nResultsPage, u"SpreadID", WebObjectRows::WordInt{}, 0, Stored),
        Field(&Self::m_strFrameName, u"FrameName", String{}, CString(), Stored),
        Field(&Self::m_nButtonAlignment, u"BtnAlignment", AlignmentRow{}, int(AlignInline), Stored).Stored(2),
        Field(&Self::m_bUseCustomText, u"UseCustomText", Bool{}, false, Property | Copied),
        Field(&Self::m_strCustomText, u"CustomText", String{}, CString(), Property | Copied));
    return table;
}

// Looking before adding keeps one annotation per placement, so repeated calls change nothing.
void SiteSearchQueryObject::AddCodePlacements()
{
    for (int placement : kCodePlacements)
        if (!GetAnnotationPart().FindAnnotation(placement))
            GetAnnotationPart().AddAnnotation(placement);
}

void SiteSearchQueryObject::CopySiteSearchQuerySettings(const SiteSearchQueryObject& other)
{
    if (&other == this)
        return;
    DrawObject::CopyFrom(&other);
    Attributes::Copy(GetAttributeTable(), *this, other);
    InvalidateBounds(InvalidateDelay);
}

// Inline is one row high and the other places two, so a new place makes the cached bounds wrong.
void SiteSearchQueryObject::SetButtonAlignment(int alignment)
{
    m_nButtonAlignment = std::clamp(alignment, int(AlignInline), int(AlignRight));
    InvalidateBounds(InvalidateDelay);
}

CString SiteSearchQueryObject::GetAlignmentName(int alignment)
{
    return Kernel::GetEnumName(kAlignmentNames, alignment);
}

CString SiteSearchQueryObject::GetButtonLabel() const
{
    return m_bUseCustomText ? m_strCustomText : LoadResString(kSearchLabel);
}

// The result is in pixels, so callers multiply it by kUnitsPerPixel. The text extent is in object
// units and rounds up: an extent of 30100 gives (30100 + 749) / 750 = 41, and 81 with the padding.
// The one-pixel bitmap is there just to measure text.
int SiteSearchQueryObject::GetButtonWidth() const
{
    VorelGDI::CBitmapRC screen(1, 1);
    LOGFONT font = GetDefaultGuiFont();
    font.lfHeight = 18 * kUnitsPerPixel;
    font.lfCharSet = DEFAULT_CHARSET;
    screen.PushFont(font);
    const LONG width = screen.GetTextExtent(GetButtonLabel()).cx;
    screen.PopFont();
    return static_cast<int>((width + kUnitsPerPixel - 1) / kUnitsPerPixel) + 40;
}

void SiteSearchQueryObject::GetLayout(const CRect& box, CRect& field, CRect& button) const
{
    const int w = GetButtonWidth();
    field = box;
    button = box;
    // Both parts share the row and meet at one x. In an unscaled box from 0 to 187500 with an 80
    // pixel button, the button takes 60000 units and the field ends at 127500.
    if (m_nButtonAlignment == AlignInline) {
        field.right = box.right - w * kUnitsPerPixel;
        button.left = field.right;
        return;
    }
    // The field keeps the full width of the first row and the button gets what is left below,
    // 16500 of the 33000 units.
    field.bottom = box.top + kRowHeight;
    button.top = field.bottom;
    switch (m_nButtonAlignment) {
    case AlignLeft:
        button.left = box.left;
        button.right = box.left + w * kUnitsPerPixel;
        break;
    case AlignCentre: {
        const int centre = box.CenterPoint().x;
        // The half width is a whole number of pixels, so an odd width loses one: 81 gives 40 on
        // each side, 80 in all.
        button.left = centre - (w / 2) * kUnitsPerPixel;
        button.right = centre + (w / 2) * kUnitsPerPixel;
        break;
    }
    // AlignRight: the right edge is still the box's, from the copy above.
    default:
        button.left = box.right - w * kUnitsPerPixel;
        break;
    }
}

// Keeps the rectangle's top left corner and width but takes the height from the rows. The width is
// at least 70 * 750 = 52500 units, so a 30000 wide rectangle still gives 52500.
void SiteSearchQueryObject::FitToRect(const CRect& rect, bool)
{
    CRect target = rect;
    target.NormalizeRect();
    const CSize size = GetDefaultSize();
    target.right = target.left + std::max<LONG>(target.Width(), kMinimumPixels * kUnitsPerPixel);
    target.bottom = target.top + size.cy;
    // The mapping below starts from the unscaled default box at the origin, so any earlier
    // transform and scale must go first or they would be applied twice.
    SetTransform(V2DLtGeneral());
    ResetScale();
    // Calls the base directly: the target already has a permitted width and height, so the limits
    // in this class's ApplyTransform are not needed.
    DrawObject::ApplyTransform(V2DLtGeneral(target, CRect(0, 0, size.cx, size.cy)), 0);
}

CSize SiteSearchQueryObject::GetDefaultSize() const
{
    return CSize(kWidth, m_nButtonAlignment == AlignInline ? kRowHeight : 2 * kRowHeight);
}

bool SiteSearchQueryObject::HasHeight()
{
    return false;
}

CString SiteSearchQueryObject::GetDescription() const
{
    return LoadResString(kDescription);
}

void SiteSearchQueryObject::CopyFrom(const DrawObject* other)
{
    // Another kind of object has no search settings to give, so just the DrawObject part is
    // copied.
    if (const auto* query = dynamic_cast<const SiteSearchQueryObject*>(other))
        CopySiteSearchQuerySettings(*query);
    else
        DrawObject::CopyFrom(other);
}

void SiteSearchQueryObject::ApplyTransform(const V2DLtGeneral& transform, int flags)
{
    V2DLtBase::Matrix m = transform.GetMatrix();
    // Mirrored, or narrower than the smallest box: left as it is.
    if (m.m11 < 0 || m.m22 < 0)
        return;
    // Tests shrinking alone, so a box can still be moved or widened whatever its width. At 187500
    // wide, a factor of 0.25 gives 46875 and is refused, while 0.3 gives 56250 and passes.
    if (m.m11 < 1 && GetBBox(true).Width() * m.m11 < kMinimumPixels * kUnitsPerPixel)
        return;
    // The height is the rows'; only the width follows.
    if (m.m22 != 1) {
        // With flags set, the vertical offset that came with the scaling is dropped too; with 0 it
        // stays. A plain move has m22 equal to 1 and keeps its offset either way.
        m.m22 = 1;
        if (flags)
            m.dy = 0;
    }
    DrawObject::ApplyTransform(V2DLtGeneral(m.m11, m.m12, m.m21, m.m22, m.dx, m.dy), flags);
}

// Takes just the horizontal factor from the transform; the outline is recalculated after the scale
// has changed.
void SiteSearchQueryObject::Transform(const V2DLtGeneral& transform)
{
    double sx = 1;
    double sy = 1;
    transform.GetScale(sx, sy);
    ApplyScale(V2DLtScale(sx, 1));
    RecalcWrapOutline();
}

int SiteSearchQueryObject::Render(VorelGDI::CRenderContextStack& context)
{
    const CRect box = GetBBox(true);
    CRect field, button;
    GetLayout(box, field, button);
    // Without a frame name there is no results object to send to, so field, button and label are
    // drawn in their inactive look.
    const bool active = !m_strFrameName.IsEmpty();
    FillBox(context, field, active ? VorelGDI::MakeColourWord(255, 255, 255)
                                   : VorelGDI::MakeColourWord(235, 235, 228));
    RECT edge = field;
    DrawEdge(context, edge, EDGE_SUNKEN, BF_RECT);
    FillBox(context, button, VorelGDI::MakeColourWord(255, 255, 255));
    RECT face = button;
    DrawFrameControl(context, face, DFC_BUTTON, DFCS_BUTTONPUSH | (active ? 0 : DFCS_INACTIVE));
    CRect label = button;
    label.DeflateRect(kLabelInset, 0);
    // A button 4500 units wide or less has no room left after the insets, and its label is
    // skipped.
    if (label.Width() > 0 && label.Height() > 0) {
        // Custom text can be longer than the button, so the clip holds it inside. The three pops
        // below must mirror the pushes.
        context.PushClipArea(label);
        context.PushFont(LabelFont());
        context.PushBrush(VorelGDI::CFillSolid(active ? VorelGDI::MakeColourWord(0, 0, 0)
                                                      : VorelGDI::MakeColourWord(172, 168, 153)));
        context.TextOutW(label.CenterPoint(), GetButtonLabel(),
                         VorelGDI::CRenderContextStack::AlignCentre | VorelGDI::CRenderContextStack::AlignMiddle);
        context.PopBrush();
        context.PopFont();
        context.PopClipArea();
    }
    RenderFormMarker(context);
    return 0;
}

DrawObject* SiteSearchQueryObject::Clone() const
{
    return new SiteSearchQueryObject(*this);
}

void SiteSearchQueryObject::RecalcBoundingBoxes()
{
    // The base runs first because its boxes are then replaced. With a horizontal scale of 2 the
    // inline box becomes 375000 by 16500.
    DrawObject::RecalcBoundingBoxes();
    const CSize size = GetDefaultSize();
    RECT box{0, 0, size.cx, size.cy};
    V2DLtScale(GetScale().GetX(), 1).ApplyTo(box);
    m_rcBBox = m_rcBaseBBox = m_rcVisibleBBox = VCRect(box).Normalized();
    m_bBoundsValid = true;
}

void SiteSearchQueryObject::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    const AttributeTable<SiteSearchQueryObject>& table = GetAttributeTable();
    // What an older schema leaves out takes its default.
    if (ar.IsLoading())
        Attributes::Reset(table, *this);
    // The settings precede the DrawObject data in the archive; swapping the two calls would make
    // stored documents unreadable.
    Attributes::Serialize(table, ar, *this, schema);
    DrawObject::Serialize(ar);
    if (ar.IsLoading())
        InvalidateBounds(InvalidateDelay);
}

bool SiteSearchQueryObject::ExchangeProperties(PropertyExchange& ex)
{
    if (!DrawObject::ExchangeProperties(ex))
        return false;
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    if (ex.IsStoring())
        return true;
    // Reached on loading alone, where a new button place may have changed the height; the ports
    // are rebuilt after that.
    InvalidateBounds(InvalidateDelay);
    RebuildPorts();
    return true;
}
