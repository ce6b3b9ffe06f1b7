#include "web/objects/PopupRolloverTextObject.h"

#include "model/AttributeRows.h"
#include "model/PropertyFunctions.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/render/CSurfacePen.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/StringFormat.h"
#include "web/objects/BaseSquare.h"
#include "web/objects/WebObjectRows.h"

IMPLEMENT_SERIAL(PopupRolloverTextObject, PopupRolloverBaseObject, VERSIONABLE_SCHEMA | 1)

namespace {
constexpr int kUnitsPerPixel = 750;
// The box behind the words shows faintly on the page.
constexpr BYTE kFaintTransparency = 200;
const CString kDefaultFont(u"Arial");

CString ColourString(const VorelGDI::CColour& colour)
{
    const DWORD rgb = colour.GetRGB();
    CString text;
    text.Format(u"#%02x%02x%02x", static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                static_cast<int>((rgb >> 16) & 0xFF));
    return text;
}

} // namespace

PopupRolloverTextObject::PopupRolloverTextObject()
{
    Attributes::Reset(GetAttributeTable(), *this);
}

PopupRolloverTextObject::PopupRolloverTextObject(const PopupRolloverTextObject& other) : PopupRolloverTextObject()
{
    CopyPopupText(other);
}

PopupRolloverTextObject::~PopupRolloverTextObject() = default;

const AttributeTable<PopupRolloverTextObject>& PopupRolloverTextObject::GetAttributeTable()
{
    using namespace Attr;
    using Self = PopupRolloverTextObject;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(PopupRolloverTextObject), &PopupRolloverBaseObject::GetAttributeTable(),
        Field(&Self::m_bIncludeText, u"IncludeText", Bool{}, false, Stored),
        Field(&Self::m_bIsBold, u"IsBold", Bool{}, false, Stored),
        Field(&Self::m_bIsItalic, u"IsItalic", Bool{}, false, Stored),
        Field(&Self::m_bUseBgrkndCol, u"UseBgrkndCol", Bool{}, false, Stored),
        Field(&Self::m_nTextSize, u"TextSize", WebObjectRows::WordInt{}, int(kDefaultTextSize), Stored),
        Field(&Self::m_strFontType, u"FontType", String{}, kDefaultFont, Stored),
        Field(&Self::m_strTextDescription, u"TextDescription", String{}, CString(), Stored),
        Field(&Self::m_pTextColour, u"TextColour", WebObjectRows::InlineColour{},
              std::make_unique<VorelGDI::CRGBColour>(0u), Stored),
        Field(&Self::m_pBgrkndCol, u"BgrkndCol", WebObjectRows::InlineColour{},
              std::make_unique<VorelGDI::CRGBColour>(0xFFFFFFu), Stored),
        Field(&Self::m_RelativeOffset, u"RelativeOffset", WebObjectRows::OffsetChild{}, CPoint(0, 0), Stored));
    return table;
}

CString PopupRolloverTextObject::GetPopupText() const
{
    return m_bIncludeText ? m_strTextDescription : CString();
}

void PopupRolloverTextObject::SetTextColour(VorelGDI::CColour* colour)
{
    if (colour)
        m_pTextColour.reset(colour);
}

void PopupRolloverTextObject::SetBackgroundColour(VorelGDI::CColour* colour)
{
    if (colour)
        m_pBgrkndCol.reset(colour);
}

CString PopupRolloverTextObject::GetTextColourString() const
{
    return ColourString(*m_pTextColour);
}

CString PopupRolloverTextObject::GetBackgroundColourString() const
{
    return ColourString(*m_pBgrkndCol);
}

int PopupRolloverTextObject::GetPixelWidth() const
{
    return BaseSquare::MappedBox(*this).Width() / kUnitsPerPixel;
}

void PopupRolloverTextObject::PushTextFont(VorelGDI::CRenderContextStack& context) const
{
    LOGFONT font;
    font.lfHeight = -m_nTextSize * kUnitsPerPixel;
    font.lfWeight = m_bIsBold ? 700 : 400;
    font.lfItalic = m_bIsItalic ? 1 : 0;
    font.lfFaceName = m_strFontType;
    context.PushFont(font);
}

void PopupRolloverTextObject::MeasureText(VorelGDI::CRenderContextStack& context)
{
    PushTextFont(context);
    const CSize extent = context.GetTextExtent(u" " + m_strTextDescription + u" ");
    context.PopFont();
    FitToRect(CRect(0, 0, extent.cx, extent.cy), false);
}

void PopupRolloverTextObject::CopyPopupText(const PopupRolloverTextObject& other)
{
    if (&other == this)
        return;
    DrawObject::CopyFrom(&other);
    Attributes::Copy(GetAttributeTable(), *this, other);
}

void PopupRolloverTextObject::CopyFrom(const DrawObject* other)
{
    if (const auto* text = dynamic_cast<const PopupRolloverTextObject*>(other))
        CopyPopupText(*text);
    else
        DrawObject::CopyFrom(other);
}

int PopupRolloverTextObject::Render(VorelGDI::CRenderContextStack& context)
{
    if (!m_bIncludeText)
        return 0;
    const CRect box = GetBBox(true);
    if (m_bUseBgrkndCol) {
        context.PushBrush(VorelGDI::CFillSolid(m_pBgrkndCol->GetRGB()),
                          VorelGDI::CTransparencyFlat(kFaintTransparency));
        context.PushPen(VorelGDI::CSurfacePen(VorelGDI::CSurfacePen::Null, 0, 0));
        context.Rectangle(box);
        context.PopPen();
        context.PopBrush();
    }
    PushTextFont(context);
    context.PushBrush(VorelGDI::CFillSolid(m_pTextColour->GetRGB()));
    context.TextOutW(CPoint(box.left, box.top), u" " + m_strTextDescription + u" ");
    context.PopBrush();
    context.PopFont();
    RenderFormMarker(context);
    return 0;
}

DrawObject* PopupRolloverTextObject::Clone() const
{
    return new PopupRolloverTextObject(*this);
}

void PopupRolloverTextObject::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    DrawObject::Serialize(ar);
    Attributes::Serialize(GetAttributeTable(), ar, *this, schema);
    if (ar.IsLoading())
        RecalcWrapOutline();
}

bool PopupRolloverTextObject::ExchangeProperties(PropertyExchange& ex)
{
    if (!DrawObject::ExchangeProperties(ex))
        return false;
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    if (ex.IsStoring())
        return true;
    // An older form named the background colour so, and it was always shown.
    VorelGDI::CColour* colour = nullptr;
    if (ReadObjectProperty(ex.GetNode(), u"BackgroundColour", colour) && colour) {
        m_pBgrkndCol.reset(colour);
        m_bUseBgrkndCol = true;
    }
    RecalcWrapOutline();
    RebuildPorts();
    return true;
}
