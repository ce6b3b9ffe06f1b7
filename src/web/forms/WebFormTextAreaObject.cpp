/*
 * Implements a multi-line text field whose height follows whole text lines rather than the exact
 * scale. The line count is derived from the scaled natural height, and the bounding box is then
 * rebuilt from that count. Drawing wraps the initial text to the field's width with a wrapper made
 * on demand, which the methods that change text, size or stored state discard. An attribute table
 * drives storage and tells older archived texts from encoded ones.
 */
#include "web/forms/WebFormTextAreaObject.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "model/PropertyFunctions.h"
#include "model/kinds/KindCapabilities.h"
#include "model/visitors/VisitAccept.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/render/FrameControls.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/mfc/CArchive.h"
#include "web/forms/WebFormRows.h"

IMPLEMENT_SERIAL(WebFormTextAreaObject, WebFormBaseObject, VERSIONABLE_SCHEMA | 10)
TESSARY_KIND_CAPABILITIES(WebFormTextAreaObject, .ExportPrefixId = WebFormTextAreaObject::IdsExportPrefix);

TESSARY_VISIT_ACCEPT(WebFormTextAreaObject)

namespace {

constexpr int kSchema = 2;
// Divides the two archive rows of the initial text: schema 1 reads the plain string through the
// step, schema 2 goes through the placeholder handler.
constexpr int kFirstEncodedTextSchema = 2;
constexpr int kLinePixels = 16;
constexpr int kFramePixels = 6;
constexpr int kTextInset = 3;

} // namespace

const AttributeTable<WebFormTextAreaObject>& WebFormTextAreaObject::GetAttributeTable()
{
    using namespace Attr;
    using Self = WebFormTextAreaObject;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(WebFormTextAreaObject), &WebFormBaseObject::GetAttributeTable(),
        Field(&Self::m_bReadOnly, u"ReadOnly", Bool{}, false, Stored),
        Accessor(&Self::GetInitialText, &Self::SetInitialText, u"InitialText", WebFormRows::PlaceholderText{},
                 CString(), Stored)
            .Stored(kFirstEncodedTextSchema),
        // Older texts were archived as they were.
        Step<Self>(u"InitialTextAsWritten", 0, kFirstEncodedTextSchema, [](CArchive& ar, Self& self, int) {
            CString text;
            VCFF::Serialize(ar, text);
            self.SetInitialText(text);
        }));
    return table;
}


// The wrapper is left out: it is uniquely owned, so the copy starts without one and makes its own
// when first drawn.
WebFormTextAreaObject::WebFormTextAreaObject(const WebFormTextAreaObject& other)
    : WebFormBaseObject(other), m_bReadOnly(other.m_bReadOnly), m_strInitialText(other.m_strInitialText)
{
}

WebFormTextAreaObject::~WebFormTextAreaObject() = default;

void WebFormTextAreaObject::SetInitialText(const CString& text)
{
    m_strInitialText = text;
    m_pWrapper.reset();
}

int WebFormTextAreaObject::GetLineCount() const
{
    // At scale 1 this is (38 - 6) / 16 = 2 lines. The lower bound of 1 keeps a very flat field
    // from having no line.
    const double height = GetNaturalPixelSize().cy * GetScale().GetY();
    return WholeCount((height - kFramePixels) / kLinePixels, 1, INT_MAX);
}

CSize WebFormTextAreaObject::GetDefaultSize() const
{
    return CSize(PixelsToUnits(100), PixelsToUnits(38));
}

CString WebFormTextAreaObject::GetDescription() const
{
    return LoadResString(IdsDescription);
}

DrawObject* WebFormTextAreaObject::Clone() const
{
    return new WebFormTextAreaObject(*this);
}

void WebFormTextAreaObject::CopyFrom(const DrawObject* other)
{
    WebFormBaseObject::CopyFrom(other);
    // The cast gives null for a null pointer or another kind of object, and then just the base
    // part is copied. Copying onto itself skips the table too.
    if (const auto* same = dynamic_cast<const WebFormTextAreaObject*>(other); same && same != this) {
        Attributes::Copy(GetAttributeTable(), *this, *same);
    }
    m_pWrapper.reset();
}

void WebFormTextAreaObject::RecalcBoundingBoxes()
{
    // Width follows the scale directly, while height comes from the line count: 2 lines give 2 *
    // 16 + 6 = 38 pixels, the natural height again. The two heights differ when the scaled height
    // is not a whole number of lines.
    const LONG width = static_cast<LONG>(std::lround(PixelsToUnits(GetNaturalPixelSize().cx) * GetScale().GetX()));
    // A stored scale may ask for absurdly many lines: the box stays within
    // the range the layout computes in.
    const long long pixels = static_cast<long long>(GetLineCount()) * kLinePixels + kFramePixels;
    // The product is kept in 64 bits because a line count near INT_MAX times 16 no longer fits an
    // int; the cap has to come before the narrowing to LONG.
    const LONG height = static_cast<LONG>(std::min<long long>(pixels * PixelsToUnits(1), INT_MAX / 4));
    const VCRect box(0, 0, width, height);
    m_rcBBox = m_rcPathBBox = m_rcBaseBBox = m_rcVisibleBBox = box;
    m_bBoundsValid = true;
    m_pWrapper.reset();
}

void WebFormTextAreaObject::FitToRect(const CRect& rect, bool)
{
    const CSize natural = GetNaturalPixelSize();
    SetScale(AdjustScale(V2DLtScale(static_cast<double>(rect.Width()) / PixelsToUnits(natural.cx),
                                    static_cast<double>(rect.Height()) / PixelsToUnits(natural.cy))));
    // The matrix carries position alone, replacing any earlier rotation or skew; the size lives in
    // the scale set above.
    SetTransform(V2DLtGeneral(1, 0, 0, 1, rect.left, rect.top));
    InvalidateBounds(InvalidateDelay);
    m_pWrapper.reset();
}

V2DLtScale WebFormTextAreaObject::AdjustScale(const V2DLtScale& scale) const
{
    // Never lower than one line of the control's height.
    const double height = PixelsToUnits(GetNaturalPixelSize().cy) * GetScale().GetY() * scale.GetY();
    double y = scale.GetY();
    // Solves natural height * current Y scale * y = kSmallestHeight for y, so the result lands
    // exactly on the minimum. If the unclamped height were 8250, y would be doubled. The X factor
    // passes through unchanged.
    if (height < kSmallestHeight)
        y = kSmallestHeight / (PixelsToUnits(GetNaturalPixelSize().cy) * GetScale().GetY());
    return V2DLtScale(scale.GetX(), y);
}

void WebFormTextAreaObject::DrawPicture(VorelGDI::CRenderContextStack& picture, const CRect& pixels) const
{
    // The || binds tighter than the ?:, so a read-only field gets the same background as a
    // disabled one.
    FillPixels(picture, pixels, GetDisabled() || m_bReadOnly ? kDisabledFieldColour : kFieldColour);
    FramePixels(picture, pixels, kListFrameColour);
    CRect inside = pixels;
    inside.DeflateRect(1, 1);
    RECT edge = picture.DPtoLP(inside);
    DrawEdge(picture, edge, BDR_SUNKENOUTER, BF_RECT);
    CRect text = pixels;
    text.DeflateRect(kTextInset, 0);
    // Drawing is const, hence the mutable wrapper. Wrapping itself runs on each draw, using the
    // current font and the width left after the side insets.
    if (!m_pWrapper)
        m_pWrapper = std::make_unique<TextWrapper>();
    m_pWrapper->Wrap(picture, picture.DPtoLP(text), CreateControlDrawFont(), m_strInitialText);
    // Line i starts 16 * i pixels below the top, so the third line is 32 pixels down. This is the
    // line height GetLineCount divides by, and the two must agree.
    for (int i = 0; i < m_pWrapper->GetLineCount(); ++i)
        DrawControlText(picture, text, CPoint(text.left, text.top + i * kLinePixels), m_pWrapper->GetLine(i),
                        VorelGDI::CRenderContextStack::AlignLeft | VorelGDI::CRenderContextStack::AlignTop,
                        GetTextColour());
}

void WebFormTextAreaObject::Serialize(CArchive& ar)
{
    // Reading passes on the schema found in the archive, which selects the matching text row;
    // writing uses the current one.
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    WebFormBaseObject::Serialize(ar);
    Attributes::Serialize(GetAttributeTable(), ar, *this, ar.IsStoring() ? kSchema : schema);
    m_pWrapper.reset();
}



void WebFormTextAreaObject::ExchangeOwnProperties(PropertyExchange& ex)
{
    Attributes::Exchange(GetAttributeTable(), ex, *this);
}

void WebFormTextAreaObject::OnOwnPropertiesRead()
{
    m_pWrapper.reset();
}
