#include "web/forms/WebFormComboboxObject.h"

#include <algorithm>
#include <cmath>

#include "model/PropertyFunctions.h"
#include "model/visitors/VisitAccept.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/render/FrameControls.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/kernel/EnumName.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/mfc/CArchive.h"
#include "web/forms/WebFormRows.h"
#include "platform/mfc/CException.h"
#include "model/webinfo/HtmlPlaceholders.h"

IMPLEMENT_SERIAL(WebFormComboboxObject, WebFormBaseObject, VERSIONABLE_SCHEMA | 10)

TESSARY_VISIT_ACCEPT(WebFormComboboxObject)

namespace {

constexpr int kSchema = 1;
constexpr int kOneRowPixels = 22;
constexpr int kListMargin = 25;
constexpr int kGroupExtra = 4;
constexpr int kGroupedExtra = 18;
constexpr LONG kGroupedIndent = 3375;
constexpr LONG kSmallestHeight = 16500;
constexpr COLORREF kSelectionColour = 0x6A2408;
constexpr COLORREF kSelectionTextColour = 0xFFFFFF;

} // namespace

// The entries: a child of their own in the property form, read anew when
// it is there.
struct ComboItems : Attr::PlainValue<WebFormComboItemArray>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, WebFormComboItemArray& value,
                  const WebFormComboItemArray&) const
    {
        if (ex.IsStoring()) {
            if (IClassProperty* items = ex.GetNode()->AddChild(key))
                value.GetProperties(items);
        } else if (IClassProperty* items = ex.GetNode()->FindChild(key)) {
            value.clear();
            value.SetProperties(items);
        }
        return true;
    }
    void Serialize(CArchive& ar, WebFormComboItemArray& value) const
    {
        if (ar.IsLoading())
            value.clear();
        value.Serialize(ar);
    }
    WebFormComboItemArray Other(const WebFormComboItemArray& def, int seed) const
    {
        WebFormComboItemArray other = def;
        WebFormComboItem item;
        item.m_strName = Attr::OtherText(CString(), seed);
        item.m_strValue = CString(QString::number(seed));
        other.push_back(item);
        return other;
    }
};

const AttributeTable<WebFormComboboxObject>& WebFormComboboxObject::GetAttributeTable()
{
    using namespace Attr;
    using Self = WebFormComboboxObject;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(WebFormComboboxObject), &WebFormBaseObject::GetAttributeTable(),
        Field(&Self::m_bMultiple, u"Multiple", Bool{}, false, Stored),
        Accessor(&Self::GetItems, &Self::SetItems, u"Items", ComboItems{}, WebFormComboItemArray(), Stored));
    return table;
}


// ---------------------------------------------------------------- the control

WebFormComboboxObject::WebFormComboboxObject(const WebFormComboboxObject& other)
    : WebFormBaseObject(other), m_bMultiple(other.m_bMultiple), m_Items(other.m_Items)
{
}

WebFormComboboxObject::~WebFormComboboxObject() = default;

void WebFormComboboxObject::SetItems(const WebFormComboItemArray& items)
{
    m_Items = items;
    m_bListWidthValid = false;
    InvalidateBounds(InvalidateDelay);
}

int WebFormComboboxObject::GetListWidth() const
{
    if (m_bListWidthValid)
        return m_nListWidth;
    int widest = 0;
    for (const Item& item : m_Items) {
        int width = MeasureControlText(item.m_strName);
        if (item.m_Type == ItemType::Group)
            width += kGroupExtra;
        else if (item.m_Type == ItemType::GroupedOption)
            width += kGroupedExtra;
        widest = std::max(widest, width);
    }
    m_nListWidth = widest + kListMargin;
    m_bListWidthValid = true;
    return m_nListWidth;
}

int WebFormComboboxObject::GetRowCount() const
{
    const double height = kOneRowPixels * GetScale().GetY();
    return WholeCount((height - kFramePixels) / kRowPixels, 1, static_cast<int>(m_Items.size()));
}

CSize WebFormComboboxObject::GetNaturalPixelSize() const
{
    return CSize(GetListWidth(), GetRowCount() * kRowPixels + kFramePixels);
}

CSize WebFormComboboxObject::GetDefaultSize() const
{
    return CSize(PixelsToUnits(100), PixelsToUnits(kOneRowPixels));
}

CString WebFormComboboxObject::GetDescription() const
{
    return LoadResString(IdsDescription);
}

DrawObject* WebFormComboboxObject::Clone() const
{
    return new WebFormComboboxObject(*this);
}

void WebFormComboboxObject::CopyFrom(const DrawObject* other)
{
    WebFormBaseObject::CopyFrom(other);
    if (const auto* same = dynamic_cast<const WebFormComboboxObject*>(other); same && same != this) {
        Attributes::Copy(GetAttributeTable(), *this, *same);
    }
    m_bListWidthValid = false;
}

void WebFormComboboxObject::RecalcBoundingBoxes()
{
    // The rows already hold the scaled height.
    const CSize pixels = GetNaturalPixelSize();
    const VCRect box(0, 0, PixelsToUnits(pixels.cx), PixelsToUnits(pixels.cy));
    m_rcBBox = m_rcPathBBox = m_rcBaseBBox = m_rcVisibleBBox = box;
    m_bBoundsValid = true;
}

void WebFormComboboxObject::FitToRect(const CRect& rect, bool)
{
    SetScale(AdjustScale(V2DLtScale(1.0, static_cast<double>(rect.Height()) / PixelsToUnits(kOneRowPixels))));
    SetTransform(V2DLtGeneral(1, 0, 0, 1, rect.left, rect.top));
    InvalidateBounds(InvalidateDelay);
}

V2DLtScale WebFormComboboxObject::AdjustScale(const V2DLtScale& scale) const
{
    // The width is the list's; the height between one row and all entries.
    const double rowUnits = PixelsToUnits(kOneRowPixels);
    double height = rowUnits * GetScale().GetY() * scale.GetY();
    const double tallest = PixelsToUnits(std::max<int>(1, static_cast<int>(m_Items.size())) * kRowPixels + kFramePixels);
    height = std::clamp(height, static_cast<double>(kSmallestHeight), std::max(tallest, double(kSmallestHeight)));
    return V2DLtScale(1.0, height / (rowUnits * GetScale().GetY()));
}

void WebFormComboboxObject::DrawItem(VorelGDI::CRenderContextStack& picture, const CRect& row, const Item& item,
                                     bool highlight) const
{
    if (highlight)
        FillPixels(picture, row, kSelectionColour);
    COLORREF colour = highlight ? kSelectionTextColour : GetTextColour();
    if (item.m_bDisabled)
        colour = kDisabledTextColour;
    CPoint at(row.left + 2, row.CenterPoint().y);
    if (item.m_Type == ItemType::GroupedOption)
        at.x += kGroupedIndent / kUnitsPerPixel;
    DrawControlText(picture, row, at, item.m_strName,
                    VorelGDI::CRenderContextStack::AlignLeft | VorelGDI::CRenderContextStack::AlignMiddle, colour,
                    item.m_Type == ItemType::Group);
}

void WebFormComboboxObject::DrawPicture(VorelGDI::CRenderContextStack& picture, const CRect& pixels) const
{
    FillPixels(picture, pixels, GetDisabled() ? kDisabledFieldColour : kFieldColour);
    FramePixels(picture, pixels, kListFrameColour);
    const CRect strip(pixels.right - kArrowPixels, pixels.top, pixels.right, pixels.bottom);
    const UINT inactive = GetDisabled() ? DFCS_INACTIVE : 0;
    const int rows = GetRowCount();
    if (rows <= 1) {
        if (m_bMultiple) {
            const int middle = strip.top + strip.Height() / 2;
            RECT up = picture.DPtoLP(CRect(strip.left, strip.top, strip.right, middle));
            RECT down = picture.DPtoLP(CRect(strip.left, middle, strip.right, strip.bottom));
            DrawFrameControl(picture, up, DFC_SCROLL, DFCS_SCROLLUP | inactive);
            DrawFrameControl(picture, down, DFC_SCROLL, DFCS_SCROLLDOWN | inactive);
        } else {
            RECT arrow = picture.DPtoLP(strip);
            DrawFrameControl(picture, arrow, DFC_SCROLL, DFCS_SCROLLCOMBOBOX | inactive);
        }
        // The last entry chosen, or the first.
        const Item* shown = nullptr;
        for (const Item& item : m_Items)
            if (item.m_bSelected)
                shown = &item;
        if (!shown && !m_Items.empty())
            shown = &m_Items.front();
        if (shown)
            DrawItem(picture, CRect(pixels.left, pixels.top, strip.left, pixels.bottom), *shown, false);
        return;
    }
    RECT up = picture.DPtoLP(CRect(strip.left, strip.top, strip.right, strip.top + kRowPixels));
    RECT down = picture.DPtoLP(CRect(strip.left, strip.bottom - kRowPixels, strip.right, strip.bottom));
    DrawFrameControl(picture, up, DFC_SCROLL, DFCS_SCROLLUP | inactive);
    DrawFrameControl(picture, down, DFC_SCROLL, DFCS_SCROLLDOWN | inactive);
    for (int i = 0; i < rows && i < static_cast<int>(m_Items.size()); ++i) {
        const CRect row(pixels.left, pixels.top + 3 + i * kRowPixels, strip.left, pixels.top + 3 + (i + 1) * kRowPixels);
        DrawItem(picture, row, m_Items[i], m_Items[i].m_bSelected);
    }
}

void WebFormComboboxObject::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, kSchema);
    WebFormBaseObject::Serialize(ar);
    Attributes::Serialize(GetAttributeTable(), ar, *this, kSchema);
    m_bListWidthValid = false;
}

void WebFormComboboxObject::ExchangeOwnProperties(PropertyExchange& ex)
{
    Attributes::Exchange(GetAttributeTable(), ex, *this);
}

void WebFormComboboxObject::OnOwnPropertiesRead()
{
    m_bListWidthValid = false;
}
