/*
 * Gives form controls their shared behaviour: natural size, transforms, drawing and storage. The
 * natural pixel size feeds GetNaturalBox, from which the bounds and FitToRect follow;
 * ApplyTransform then enforces the scale rule. Render lets DrawPicture paint into a bitmap with
 * one pixel per 750 units and places it in the bounding box, so a control is painted in whole
 * pixels whatever the device's scale. The attribute table drives copying, the archive and the
 * property form, after the DrawObject part has been handled.
 */
#include "web/forms/WebFormBaseObject.h"

#include <algorithm>
#include <cmath>

#include "model/PropertyFunctions.h"
#include "model/kinds/KindCapabilities.h"
#include "model/shapes/ToolClasses.h"
#include "model/visitors/VisitAccept.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/HtmlPlaceholders.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/strings/VCTranslate.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/render/CBitmapRC.h"
#include "platform/gdi/render/CSurfaceBrush.h"
#include "platform/gdi/render/CSurfacePen.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/mfc/CArchive.h"
#include "web/forms/WebFormRows.h"

IMPLEMENT_SERIAL(WebFormBaseObject, DrawObject, VERSIONABLE_SCHEMA | 10)
TESSARY_KIND_CAPABILITIES(WebFormBaseObject, .CanHaveLayerEffects = No, .CanHaveFill = No,
                          .CanHaveTransparency = No, .CanRotate = No, .IsEmbeddedWebObject = Yes,
                          .CanHaveLineAndBorder = No, .CanHaveBorder = No, .CanHaveLineStyle = No,
                          .CapabilityN = No, .DisablesFillControls = Yes);

TESSARY_VISIT_ACCEPT(WebFormBaseObject)

namespace {

// The schema written; it must not fall below kFirstNoTranslationSchema, or the NoTranslation field
// would be left out of the archive.
constexpr int kSchema = 2;
constexpr int kFirstNoTranslationSchema = 2;
constexpr int kNaturalSide = 1000;
constexpr LONG kControlFontPixels = 18;
// The translation hook's kind for form texts.
constexpr int kFormTextKind = 9;

// The annotation placements a control starts with. 9791 is the onclick code that
// EditImageButtonSettingsCmd exchanges.
constexpr int kAnnotationPlacements[] = {6830, 6831, 6832, 6833, 6834, 6835, 6836, 6837, 9806,
                                         6838, 6851, 9791, 5872, WebFormBaseObject::kCustomValidationPlacement};

COLORREF Rgb(COLORREF colour)
{
    return colour & 0xFFFFFF;
}

} // namespace

WebFormBaseObject::WebFormBaseObject()
{
    GetAnnotationPart().SetDefaultAnnotations(kAnnotationPlacements);
}

WebFormBaseObject::WebFormBaseObject(const WebFormBaseObject& other) : DrawObject(other)
{
    GetAnnotationPart().SetDefaultAnnotations(kAnnotationPlacements);
    GetAnnotationPart().CopyAnnotationsFrom(other.GetAnnotationPart());
    Attributes::Copy(GetAttributeTable(), *this, other);
}

WebFormBaseObject::~WebFormBaseObject() = default;

const AttributeTable<WebFormBaseObject>& WebFormBaseObject::GetAttributeTable()
{
    using namespace Attr;
    using Self = WebFormBaseObject;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(WebFormBaseObject), &DrawObject::GetAttributeTable(),
        Field(&Self::m_strName, u"Name", String{}, CString(), Stored),
        Field(&Self::m_bDisabled, u"Disabled", Bool{}, false, Stored),
        Field(&Self::m_cAccessKey, u"AccessKey", WebFormRows::AccessKey{}, char16_t(0), Stored),
        Field(&Self::m_bNoTranslation, u"NoTranslation", Bool{}, false, Stored).Stored(kFirstNoTranslationSchema),
        Field(&Self::m_ValidationInfo, u"ValidationInfo", WebFormRows::Validation{}, WebFormValidationInfo(),
              Stored));
    return table;
}

void WebFormBaseObject::CopyFrom(const DrawObject* other)
{
    DrawObject::CopyFrom(other);
    Attributes::CopyWhenSameClass(GetAttributeTable(), *this, *other);
}

// A derived control needs its own override, or its clone would be a plain WebFormBaseObject.
DrawObject* WebFormBaseObject::Clone() const
{
    return new WebFormBaseObject(*this);
}

// Active validation or non-empty custom code counts; an annotation that exists with empty text
// does not.
bool WebFormBaseObject::HasValidationOrCode() const
{
    if (m_ValidationInfo.IsActive())
        return true;
    const CString* code = GetAnnotationPart().FindAnnotation(kCustomValidationPlacement);
    return code && !code->IsEmpty();
}

// Clamps before the cast, so the conversion never sees a value outside the range of int. The
// negated test also sends NaN to least. If most is below least, least wins: with least 5 and most
// 3, a value of 6 gives max(5, 3) = 5.
int WebFormBaseObject::WholeCount(double value, int least, int most)
{
    if (!(value >= least))
        return least;
    return value >= most ? std::max(least, most) : static_cast<int>(value);
}

LOGFONT WebFormBaseObject::CreateControlFont()
{
    LOGFONT font = GetDefaultGuiFont();
    font.lfHeight = kControlFontPixels;
    font.lfCharSet = DEFAULT_CHARSET;
    return font;
}

LOGFONT WebFormBaseObject::CreateControlDrawFont()
{
    LOGFONT font = CreateControlFont();
    font.lfHeight *= kUnitsPerPixel;
    return font;
}

int WebFormBaseObject::MeasureControlText(const CString& text, bool boldItalic)
{
    // A screen at 96 dots per inch: a pixel is 750 units.
    VorelGDI::CBitmapRC screen(1, 1);
    LOGFONT font = CreateControlDrawFont();
    if (boldItalic) {
        font.lfWeight = FW_BOLD;
        font.lfItalic = 1;
    }
    screen.PushFont(font);
    const LONG width = screen.GetTextExtent(text).cx;
    screen.PopFont();
    // Rounds up so that the text is not cut: 7501 units give (7501 + 749) / 750 = 11 pixels, 7500
    // give 10.
    return static_cast<int>((width + kUnitsPerPixel - 1) / kUnitsPerPixel);
}

CSize WebFormBaseObject::GetNaturalPixelSize() const
{
    // 1000 / 750 truncates to 1, so the base reports 1 by 1 pixel; GetNaturalBox therefore takes
    // the 1000 units directly for this class.
    return CSize(kNaturalSide / kUnitsPerPixel, kNaturalSide / kUnitsPerPixel);
}

void WebFormBaseObject::FitToNaturalSize()
{
    const CSize pixels = GetNaturalPixelSize();
    FitToRect(CRect(0, 0, PixelsToUnits(pixels.cx), PixelsToUnits(pixels.cy)), true);
}

VCRect WebFormBaseObject::GetNaturalBox() const
{
    const CSize pixels = GetNaturalPixelSize();
    // The base's box is 1000 units, not a whole number of pixels.
    const bool base = GetRuntimeClass() == RUNTIME_CLASS(WebFormBaseObject);
    VCRect box(0, 0, base ? kNaturalSide : PixelsToUnits(pixels.cx), base ? kNaturalSide : PixelsToUnits(pixels.cy));
    const V2DLtScale& scale = GetScale();
    box.right = static_cast<LONG>(std::lround(box.right * scale.GetX()));
    box.bottom = static_cast<LONG>(std::lround(box.bottom * scale.GetY()));
    // A negative scale would leave right below left; normalizing keeps width and height from being
    // negative.
    box.NormalizeRect();
    return box;
}

void WebFormBaseObject::RecalcBoundingBoxes()
{
    const VCRect box = GetNaturalBox();
    m_rcBBox = m_rcPathBBox = m_rcBaseBBox = m_rcVisibleBBox = box;
    m_bBoundsValid = true;
}

// Starts from the identity transform, then maps the natural box onto the rect. For a box 0 to
// 15000 wide and a rect from 3000 to 33000, sx is 2 and the shift 3000, so the right edge lands on
// 15000 * 2 + 3000 = 33000.
void WebFormBaseObject::FitToRect(const CRect& rect, bool)
{
    SetTransform(V2DLtGeneral());
    InvalidateBounds(InvalidateDelay);
    const VCRect box = GetNaturalBox();
    // An empty box would mean a division by zero; the object then stays at the identity transform.
    if (box.Width() <= 0 || box.Height() <= 0)
        return;
    const double sx = static_cast<double>(rect.Width()) / box.Width();
    const double sy = static_cast<double>(rect.Height()) / box.Height();
    // Flags of 0 matter for controls of fixed size: ApplyTransform drops their scale but keeps the
    // shift, so they still move to the rect's corner.
    ApplyTransform(V2DLtGeneral(sx, 0, 0, sy, rect.left - box.left * sx, rect.top - box.top * sy), 0);
}

bool WebFormBaseObject::AcceptsTransform(const V2DLtGeneral& transform) const
{
    return transform.GetM11() >= 0 && transform.GetM22() >= 0;
}

void WebFormBaseObject::ApplyTransform(const V2DLtGeneral& transform, int flags)
{
    // A mirrored control is refused outright.
    if (!AcceptsTransform(transform))
        return;
    V2DLtGeneral adjusted = transform;
    const ScaleRule rule = GetScaleRule();
    if (rule == ScaleRule::Fixed || rule == ScaleRule::FixedHeight) {
        if (rule == ScaleRule::Fixed && adjusted.GetM11() != 1.0) {
            adjusted.SetM11(1.0);
            // A scale about a fixed point carries a shift of its own: doubling about x = 3000 has
            // Dx = -3000. With the scale dropped, that shift would move the control, so it goes
            // too.
            if (flags)
                adjusted.SetDx(0);
        }
        if (adjusted.GetM22() != 1.0) {
            adjusted.SetM22(1.0);
            if (flags)
                adjusted.SetDy(0);
        }
    }
    DrawObject::ApplyTransform(adjusted, flags);
}

void WebFormBaseObject::Transform(const V2DLtGeneral& transform)
{
    // Only the control's own scale changes; its place stays.
    ApplyScale(AdjustScale(V2DLtScale(transform.GetM11(), transform.GetM22())));
}

// ---------------------------------------------------------------- drawing

void WebFormBaseObject::FillPixels(VorelGDI::CRenderContextStack& picture, const CRect& pixels, COLORREF colour)
{
    // The null pen keeps the rectangle from getting an outline beyond the filled pixels.
    picture.PushPen(VorelGDI::CSurfacePen(VorelGDI::CSurfacePen::Null, 0, 0));
    picture.PushBrush(VorelGDI::CSurfaceBrush(Rgb(colour)));
    picture.Rectangle(picture.DPtoLP(pixels));
    picture.PopBrush();
    picture.PopPen();
}

// Paints four strips one pixel thick, all inside the rect because right and bottom are exclusive:
// for 0 to 10 the right strip is 9 to 10.
void WebFormBaseObject::FramePixels(VorelGDI::CRenderContextStack& picture, const CRect& pixels, COLORREF colour)
{
    FillPixels(picture, CRect(pixels.left, pixels.top, pixels.right, pixels.top + 1), colour);
    FillPixels(picture, CRect(pixels.left, pixels.bottom - 1, pixels.right, pixels.bottom), colour);
    FillPixels(picture, CRect(pixels.left, pixels.top, pixels.left + 1, pixels.bottom), colour);
    FillPixels(picture, CRect(pixels.right - 1, pixels.top, pixels.right, pixels.bottom), colour);
}

void WebFormBaseObject::DrawControlText(VorelGDI::CRenderContextStack& picture, const CRect& clip,
                                        const CPoint& point, const CString& text, int alignment, COLORREF colour,
                                        bool boldItalic) const
{
    if (text.IsEmpty() || clip.Width() <= 0 || clip.Height() <= 0)
        return;
    LOGFONT font = CreateControlDrawFont();
    if (boldItalic) {
        font.lfWeight = FW_BOLD;
        font.lfItalic = 1;
    }
    // Clip, font and brush are stacked on the context and must be popped in reverse order, or the
    // caller's state would not come back.
    picture.PushClipArea(picture.DPtoLP(clip));
    picture.PushFont(font);
    picture.PushBrush(VorelGDI::CFillSolid(Rgb(colour)));
    picture.TextOutW(picture.DPtoLP(point), text, alignment);
    picture.PopBrush();
    picture.PopFont();
    picture.PopClipArea();
}

void WebFormBaseObject::DrawPicture(VorelGDI::CRenderContextStack&, const CRect&) const
{
}

int WebFormBaseObject::Render(VorelGDI::CRenderContextStack& context)
{
    if (!NeedsRender(context))
        return 0;
    const VCRect box = GetBBox(true);
    const CRect device = context.LPtoDP(box);
    // The picture's size comes from document units, not from the device, and part pixels are cut
    // off: 18000 units give 24, while less than 750 gives 0 and no picture.
    const int width = static_cast<int>(box.Width() / kUnitsPerPixel);
    const int height = static_cast<int>(box.Height() / kUnitsPerPixel);
    if (!device.IsRectEmpty() && width > 0 && height > 0) {
        VorelGDI::CBitmapRC picture(width, height, 32, HasTransparentPicture());
        if (picture.IsValid()) {
            DrawPicture(picture, CRect(0, 0, width, height));
            if (VorelGDI::CLtBitmap* bitmap = picture.GetBitmap())
                context.DrawBitmap(*bitmap, box);
        }
    }
    // Outside the size test, so the marker is drawn even when there is no picture.
    RenderFormMarker(context);
    return 0;
}

// ---------------------------------------------------------------- drawable

CString WebFormBaseObject::GetDescription() const
{
    return CString(u"Form Element");
}

const CRuntimeClass* WebFormBaseObject::GetEditToolClass() const
{
    return ToolClasses::Find("WebObjectEditTool");
}

// ---------------------------------------------------------------- stored forms

void WebFormBaseObject::SerializePlaceholderText(CArchive& ar, CString& text, bool encodedOnDisk, bool translate)
{
    if (ar.IsStoring()) {
        // Encoding works on a copy, since the text in memory keeps its placeholders decoded.
        CString stored = text;
        EncodeHtmlPlaceholders(stored);
        VCFF::Serialize(ar, stored);
        return;
    }
    VCFF::Serialize(ar, text);
    // Older texts hold the words of their language: tokens first, so that
    // the translation sees the stored form.
    if (!encodedOnDisk)
        EncodeHtmlPlaceholders(text);
    if (translate)
        VCTranslate::Translate(text, kFormTextKind);
    DecodeHtmlPlaceholders(text);
}

bool WebFormBaseObject::ExchangePlaceholderText(PropertyExchange& ex, const char16_t* key, CString& text,
                                                bool translate, const CString& def)
{
    if (ex.IsStoring()) {
        CString stored = text;
        EncodeHtmlPlaceholders(stored);
        return Exchange(ex, key, stored, def);
    }
    const bool found = Exchange(ex, key, text, def);
    // Same order as in the archive: encode, translate, then decode, so the text ends decoded
    // whether or not it was translated.
    if (translate) {
        EncodeHtmlPlaceholders(text);
        VCTranslate::Translate(text, kFormTextKind);
    }
    DecodeHtmlPlaceholders(text);
    return found;
}

void WebFormBaseObject::Serialize(CArchive& ar)
{
    // The schema goes first, then the base part, then this class's fields; reading must follow the
    // same order. A loaded schema below 2 tells the table that NoTranslation is not in the stream.
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    DrawObject::Serialize(ar);
    Attributes::Serialize(GetAttributeTable(), ar, *this, ar.IsStoring() ? kSchema : schema);
}

// A failure in the base or the table returns before the ports are rebuilt and the hooks run. On
// loading, OnOwnPropertiesRead comes last, after both the common fields and those of
// ExchangeOwnProperties have been exchanged.
bool WebFormBaseObject::ExchangeProperties(PropertyExchange& ex)
{
    if (!DrawObject::ExchangeProperties(ex) || !Attributes::Exchange(GetAttributeTable(), ex, *this))
        return false;
    if (ex.IsLoading())
        RebuildPorts();
    ExchangeOwnProperties(ex);
    if (ex.IsLoading())
        OnOwnPropertiesRead();
    return true;
}
