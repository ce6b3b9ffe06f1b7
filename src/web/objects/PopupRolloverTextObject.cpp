#include "web/objects/PopupRolloverTextObject.h"

#include "model/PropertyFunctions.h"
#include "platform/common/VCFF.h"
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

// The offset as a child of two numbers.
void ExchangeOffset(IClassProperty* node, bool storing, CPoint& offset)
{
    if (storing) {
        IClassProperty* child = node->AddChild(u"RelativeOffset");
        WriteLongPropertyDefault(child, u"x", offset.x, 0);
        WriteLongPropertyDefault(child, u"y", offset.y, 0);
        return;
    }
    offset = CPoint(0, 0);
    if (IClassProperty* child = node->FindChild(u"RelativeOffset")) {
        ReadLongPropertyDefault(child, u"x", offset.x, 0);
        ReadLongPropertyDefault(child, u"y", offset.y, 0);
    }
}
} // namespace

PopupRolloverTextObject::PopupRolloverTextObject()
    : m_strFontType(kDefaultFont), m_pTextColour(std::make_unique<VorelGDI::CRGBColour>(0u)),
      m_pBgrkndCol(std::make_unique<VorelGDI::CRGBColour>(0xFFFFFFu))
{
}

PopupRolloverTextObject::PopupRolloverTextObject(const PopupRolloverTextObject& other) : PopupRolloverTextObject()
{
    CopyPopupText(other);
}

PopupRolloverTextObject::~PopupRolloverTextObject() = default;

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
    m_bIncludeText = other.m_bIncludeText;
    m_bIsBold = other.m_bIsBold;
    m_bIsItalic = other.m_bIsItalic;
    m_bUseBgrkndCol = other.m_bUseBgrkndCol;
    m_nTextSize = other.m_nTextSize;
    m_strFontType = other.m_strFontType;
    m_strTextDescription = other.m_strTextDescription;
    m_pTextColour.reset(other.m_pTextColour->Clone());
    m_pBgrkndCol.reset(other.m_pBgrkndCol->Clone());
    m_RelativeOffset = other.m_RelativeOffset;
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
    VCFF::SerializeSchema(ar, 0, kSchema);
    DrawObject::Serialize(ar);
    VCFF::SerializeAsBool(ar, m_bIncludeText);
    VCFF::SerializeAsBool(ar, m_bIsBold);
    VCFF::SerializeAsBool(ar, m_bIsItalic);
    VCFF::SerializeAsBool(ar, m_bUseBgrkndCol);
    VCFF::SerializeAsWord(ar, m_nTextSize);
    VCFF::Serialize(ar, m_strFontType);
    VCFF::Serialize(ar, m_strTextDescription);
    if (ar.IsStoring()) {
        VorelGDI::CColour::WriteInline(ar, *m_pTextColour);
        VorelGDI::CColour::WriteInline(ar, *m_pBgrkndCol);
    } else {
        m_pTextColour.reset(VorelGDI::CColour::ReadInline(ar));
        m_pBgrkndCol.reset(VorelGDI::CColour::ReadInline(ar));
    }
    POINT offset{m_RelativeOffset.x, m_RelativeOffset.y};
    VCFF::Serialize(ar, offset);
    m_RelativeOffset = CPoint(offset.x, offset.y);
    if (ar.IsLoading())
        RecalcWrapOutline();
}

void PopupRolloverTextObject::ExchangeTextProperties(PropertyExchange& ex)
{
    Exchange(ex, u"IncludeText", m_bIncludeText, false);
    Exchange(ex, u"IsBold", m_bIsBold, false);
    Exchange(ex, u"IsItalic", m_bIsItalic, false);
    Exchange(ex, u"UseBgrkndCol", m_bUseBgrkndCol, false);
    Exchange(ex, u"TextSize", m_nTextSize, kDefaultTextSize);
    Exchange(ex, u"FontType", m_strFontType, kDefaultFont);
    Exchange(ex, u"TextDescription", m_strTextDescription);
}

bool PopupRolloverTextObject::ExchangeProperties(PropertyExchange& ex)
{
    if (!DrawObject::ExchangeProperties(ex))
        return false;
    IClassProperty* node = ex.GetNode();
    if (ex.IsStoring()) {
        ExchangeTextProperties(ex);
        WriteObjectProperty(node, u"TextColour", m_pTextColour.get());
        WriteObjectProperty(node, u"BgrkndCol", m_pBgrkndCol.get());
        ExchangeOffset(node, true, m_RelativeOffset);
        return true;
    }
    ExchangeTextProperties(ex);
    VorelGDI::CColour* colour = nullptr;
    if (ReadObjectProperty(node, u"TextColour", colour) && colour)
        m_pTextColour.reset(colour);
    colour = nullptr;
    if (ReadObjectProperty(node, u"BgrkndCol", colour) && colour)
        m_pBgrkndCol.reset(colour);
    // An older form named the background colour so, and it was always shown.
    colour = nullptr;
    if (ReadObjectProperty(node, u"BackgroundColour", colour) && colour) {
        m_pBgrkndCol.reset(colour);
        m_bUseBgrkndCol = true;
    }
    ExchangeOffset(node, false, m_RelativeOffset);
    RecalcWrapOutline();
    RebuildPorts();
    return true;
}
