/*
 * Builds a navigation bar out of theme graphic rollover buttons, usually one for each navigable
 * link of the site tree. Regenerate drives it: BuildButtons makes the children, PlaceButton sets
 * them in a row or column, and further builds follow when sizes are evened out or the old width is
 * kept. Values fall back from button to bar to definition, so the bar must outlive its buttons. A
 * text-only bar keeps its buttons for their captions but measures and draws the titles itself. One
 * attribute table serves copying, archives and property exchange.
 */
#include "themegraphics/ThemeGraphicNavBarObject.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include <QImage>

#include "document/DornelDoc.h"
#include "model/AttributeRows.h"
#include "model/PropertyFunctions.h"
#include "model/site/HyperlinkTree.h"
#include "model/site/HyperlinkTreeIterator.h"
#include "model/themegraphics/ThemeGraphic.h"
#include "model/themegraphics/ThemeGraphicDefinitionForms.h"
#include "model/themegraphics/ThemeGraphicObjectRollover.h"
#include "model/themegraphics/ThemeGraphicParam.h"
#include "model/themegraphics/ThemeGraphicRows.h"
#include "model/themegraphics/ThemeGraphicSet.h"
#include "model/visitors/VisitAccept.h"
#include "model/visitors/VisitorObject.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/strings/VCTranslate.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/gdi/fonts/LOGFONT.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/kernel/EnumName.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/StringFormat.h"
#include "web/objects/RebuildWaitCursor.h"

IMPLEMENT_SERIAL(ThemeGraphicNavBarObject, NavBarObject, VERSIONABLE_SCHEMA | 10)

namespace {

constexpr UINT kDescription = 5708;
constexpr UINT kTextKey = 5707;
constexpr UINT kHomeItem = 3896;
constexpr const char16_t* kEnabledState = u"$EnabledState";
constexpr int kInvalidateDelay = 250;
// A portfolio document has no site tree.
constexpr int kNoSiteMode = 2;
// Text-only items: the padding around each title and the title's inset.
constexpr int kTextItemPadX = 22500;
constexpr int kTextItemPadY = 4500;
// In a horizontal bar each item gets 22500 of padding and a left aligned title starts 7500 in,
// which leaves 15000 at its right.
constexpr int kTextInset = 7500;
// Measuring and drawing flags of the text box measurement.
constexpr DWORD kBoldBit = 1;
constexpr DWORD kItalicBit = 2;
constexpr DWORD kUnderlineBit = 4;

constexpr Kernel::EnumName kSizingNames[] = {
    {ThemeGraphicNavBarObject::HorizStretch, u"HorizStretch"},
    {ThemeGraphicNavBarObject::HorizFixed, u"HorizFixed"},
    {ThemeGraphicNavBarObject::AspectRatio, u"AspectRatio"},
};

// Makes parameters whose Text entry carries the seed, so seed 3 gives "Bar 3" and different seeds
// give different values.
ThemeGraphicParams OtherParams(int seed)
{
    ThemeGraphicParams params;
    params.GetTextMap()[u"Text"] = u"Bar " + CString(QString::number(seed));
    return params;
}

// Two missing colours are equal and a missing one differs from a set one; colours are compared by
// value only when both exist.
bool SameColour(const VorelGDI::CColour* a, const VorelGDI::CColour* b)
{
    return (!a || !b) ? !a && !b : *a == *b;
}

// The menu settings: their own forms in a child of the key, their own
// Serialize in the archive.
struct MenuRow
{
    using Value = WebNavMenuProperties;
    // Reading reports success even when the key is missing or its content cannot be read; the menu
    // then keeps the value it had, which Attributes::Reset has set beforehand.
    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& menu, const Value&) const
    {
        if (ex.IsStoring()) {
            ExchangeEmbedded(ex, key, &menu);
            return true;
        }
        if (!ex.GetNode()->FindChild(key))
            return true;
        // Read into a spare value so that a failed read cannot leave the menu half changed.
        Value read;
        if (ExchangeEmbedded(ex, key, &read))
            menu = read;
        return true;
    }
    void Serialize(CArchive& ar, Value& menu) const { menu.Serialize(ar); }
    // A setting left out of this list would count as equal, so a difference in it alone would go
    // unnoticed.
    bool Equal(const Value& a, const Value& b) const
    {
        if (a.m_bEnabled != b.m_bEnabled || a.m_bLinesBetweenItems != b.m_bLinesBetweenItems ||
            a.m_bIsShowBottom != b.m_bIsShowBottom || a.m_bIsShowRight != b.m_bIsShowRight ||
            a.m_nBorderSize != b.m_nBorderSize || a.m_nFontSize != b.m_nFontSize || a.m_nOpacity != b.m_nOpacity ||
            a.m_nWidth != b.m_nWidth || a.m_nGap != b.m_nGap || a.m_nTextAlignment != b.m_nTextAlignment ||
            a.m_nFirstPopup != b.m_nFirstPopup || a.m_nTextStyle != b.m_nTextStyle ||
            a.GetFontName() != b.GetFontName())
            return false;
        for (int i = 0; i < WebNavMenuProperties::ColourCount; ++i) {
            const auto which = WebNavMenuProperties::Colour(i);
            if (!SameColour(a.GetColour(which), b.GetColour(which)))
                return false;
        }
        return true;
    }
    Value Clone(const Value& menu) const { return menu; }
    Value Other(const Value&, int seed) const
    {
        Value menu;
        menu.m_nBorderSize = 2 + seed;
        menu.SetFontName(u"Serif");
        return menu;
    }
};

// Visible box in the parent's coordinates. No object gives an empty box at the origin, which makes
// the first button of a bar start at 0, 0.
CRect MappedVisibleBox(DrawObject* object)
{
    if (!object)
        return CRect(0, 0, 0, 0);
    RECT box = object->GetVisibleBBox(true);
    object->GetLocalTransform().ApplyTo(box);
    return CRect(box);
}

} // namespace

TESSARY_VISIT_ACCEPT(ThemeGraphicNavBarObject)

ThemeGraphicNavBarObject::ThemeGraphicNavBarObject() = default;

ThemeGraphicNavBarObject::ThemeGraphicNavBarObject(const WebNavMenuProperties& menu,
                                                   const WebNavMenuProperties& textMenu, int factoryType,
                                                   bool includeHome, bool includeParent, bool includeAnchors,
                                                   bool hideCurrent, bool named, bool horizontal, int anchorPoint,
                                                   HyperlinkTree* customTree, const HyperlinkTarget& target,
                                                   bool sameSize, int sizingOption, bool textOnly, bool smoothFonts)
    : NavBarObject(factoryType, includeHome, includeParent, includeAnchors, hideCurrent, named, horizontal,
                   anchorPoint, customTree, target),
      m_bMakeAllButtonsSameSize(sameSize), m_bIsTextOnly(textOnly), m_bSmoothFonts(smoothFonts),
      m_nSizingOption(sizingOption), m_menuProperties(menu), m_textMenuProperties(textMenu)
{
}

// The attribute table copies the values, but the definition needs care: a shared one is pointed
// to, an owned one is cloned so that each bar deletes only its own copy.
ThemeGraphicNavBarObject::ThemeGraphicNavBarObject(const ThemeGraphicNavBarObject& other)
    : NavBarObject(other), ThemeGraphicUser(), ThemeGraphicNavBarSettings(other)
{
    Attributes::Copy(GetAttributeTable(), *this, other);
    m_pDefinition = other.m_pDefinition;
    if (other.m_pOwnDefinition) {
        m_pOwnDefinition.reset(static_cast<ThemeGraphic*>(other.m_pOwnDefinition->Clone()));
        m_pDefinition = m_pOwnDefinition.get();
    }
}

ThemeGraphicNavBarObject::~ThemeGraphicNavBarObject()
{
    // The buttons go first: they look up values through the bar.
    DeleteButtons();
}

// Built once, on first use, after which calls return the same table. The archive order comes from
// ArchivedAt, not from the order of the rows: SmoothFonts is listed before TextMenuProperties but
// has place 9 against 7. Changing a place or a Stored number would break the reading of existing
// archives.
const AttributeTable<ThemeGraphicNavBarObject>& ThemeGraphicNavBarObject::GetAttributeTable()
{
    using namespace Attr;
    using Self = ThemeGraphicNavBarObject;
    Enum sizing;
    sizing.names = kSizingNames;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ThemeGraphicNavBarObject), &NavBarObject::GetAttributeTable(), ArchiveByPlace{},
        Field(&Self::m_params, u"Params", ThemeGraphicRows::EmbeddedPart<ThemeGraphicParams, &OtherParams>{},
              ThemeGraphicParams(), Stored)
            .ArchivedAt(1),
        Field(&Self::m_menuProperties, u"MenuProperties", MenuRow{}, WebNavMenuProperties(), Stored).ArchivedAt(2),
        Step<Self>(u"ThemeGraphic", 0, &Self::SerializeDefinition).ArchivedAt(3),
        Field(&Self::m_bMakeAllButtonsSameSize, u"MakeAllButtonsSameSize", Bool{}, false, Stored).ArchivedAt(4),
        Step<Self>(u"LinkTarget", 5, 9, &Self::SerializeOldTarget).ArchivedAt(5),
        Field(&Self::m_bIsTextOnly, u"IsTextOnly", Bool{}, false, Stored).Stored(6).ArchivedAt(6),
        Field(&Self::m_bSmoothFonts, u"SmoothFonts", Bool{}, true, Stored).Stored(7).ArchivedAt(9),
        Field(&Self::m_nSizingOption, u"SizingOption", sizing, int(HorizStretch), Stored).Stored(8).ArchivedAt(10),
        Field(&Self::m_textMenuProperties, u"TextMenuProperties", MenuRow{}, WebNavMenuProperties(), Stored)
            .Stored(6)
            .ArchivedAt(7),
        Step<Self>(u"DefaultTextMenu", 0, 6, &Self::SerializeDefaultTextMenu).ArchivedAt(8));
    return table;
}

void ThemeGraphicNavBarObject::CopySettings(const ThemeGraphicNavBarObject& other)
{
    CopyNavBarSettings(other);
    if (&other == this)
        return;
    Attributes::Copy(GetAttributeTable(), *this, other);
    if (other.m_pOwnDefinition) {
        m_pOwnDefinition.reset(static_cast<ThemeGraphic*>(other.m_pOwnDefinition->Clone()));
        m_pDefinition = m_pOwnDefinition.get();
    } else {
        m_pOwnDefinition.reset();
        m_pDefinition = other.m_pDefinition;
    }
    ResetGenerated();
}

// An owned definition is dropped unless it is the one being set. No use is counted here; that
// happens when the bar enters or leaves the document.
void ThemeGraphicNavBarObject::SetThemeGraphic(ThemeGraphic* definition)
{
    m_pDefinition = definition;
    if (m_pOwnDefinition && m_pOwnDefinition.get() != definition)
        m_pOwnDefinition.reset();
    ResetGenerated();
}

// Links the bar's values to those of its definition at each call, since the definition may have
// changed in the meantime. A value missing in the bar then comes from the definition.
ThemeGraphicParams& ThemeGraphicNavBarObject::GetParams()
{
    if (m_pDefinition)
        m_params.SetFallback(m_pDefinition->GetParams());
    return m_params;
}

// Takes the first child afresh each time, so no pointer to a deleted one is used. Every child
// goes, whether it is a button or not.
void ThemeGraphicNavBarObject::DeleteButtons()
{
    while (Tree* child = GetFirstChild())
        child->DisconnectAndDelete();
}

void ThemeGraphicNavBarObject::ResetGenerated()
{
    NavBarObject::ResetGenerated();
}

ThemeGraphicObjectRollover* ThemeGraphicNavBarObject::MakeButton(const CString& text, bool enabled)
{
    // The bar counts the use of its definition; its buttons do not.
    auto* button = new ThemeGraphicObjectRollover(m_pDefinition, false);
    // Uses m_params directly, so GetParams must have run first to link the definition behind it;
    // BuildButtons sees to that.
    button->GetOwnParams().SetFallback(m_params);
    button->GetOwnParams().GetTextMap()[LoadResString(kTextKey)] = text;
    button->GetOwnParams().GetTextMap()[kEnabledState] = enabled ? CString(u"Enabled") : CString(u"Disabled");
    return button;
}

void ThemeGraphicNavBarObject::PlaceButton(ThemeGraphicObjectRollover*& previous, const StretchSizes& sizes,
                                           ThemeGraphicObjectRollover* button)
{
    // The button joins the bar before it is regenerated; scale and stretch sizes are also set
    // first, since the box measured below depends on them.
    AppendChild(button);
    if (!GetScale().IsIdentity())
        button->Transform(V2DLtGeneral(GetScale()));
    button->SetStretchSizes(sizes);
    button->Regenerate();
    // In a horizontal bar the left edge goes to the right edge of the previous button and the top
    // to 0: with a previous right of 300 and a box at 20, 5 the move is 280, -5. A vertical bar
    // swaps the roles of the axes.
    const CRect before = MappedVisibleBox(previous);
    const CRect box = MappedVisibleBox(button);
    // Worked wide: a button that would be moved past the int range stays
    // where it was drawn.
    const std::int64_t dx = GetHorizontal() ? std::int64_t(before.right) - box.left : -std::int64_t(box.left);
    const std::int64_t dy = GetHorizontal() ? -std::int64_t(box.top) : std::int64_t(before.bottom) - box.top;
    const auto fits = [](std::int64_t value) {
        return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
    };
    // All four edges are tested after the move, as a wide or tall button can overflow at its far
    // edge alone.
    const bool inRange = fits(box.left + dx) && fits(box.right + dx) && fits(box.top + dy) && fits(box.bottom + dy);
    if ((dx != 0 || dy != 0) && inRange)
        button->ApplyTransform(V2DLtGeneral(V2DLtTranslate(double(dx), double(dy))), 0);
    previous = button;
}

// Rebuilds the children from nothing. Without a document the bar ends up empty, because the old
// buttons are deleted before the document is looked at.
void ThemeGraphicNavBarObject::BuildButtons(const StretchSizes& sizes)
{
    DeleteButtons();
    // Called for its side effect: it links the definition behind m_params, which the new buttons
    // fall back to.
    GetParams();
    auto* document = dynamic_cast<DornelDoc*>(GetDocument());
    ThemeGraphicObjectRollover* previous = nullptr;
    if (document && document->GetDocumentMode() == kNoSiteMode) {
        PlaceButton(previous, sizes, MakeButton(LoadResString(kHomeItem), true));
        return;
    }
    if (!document)
        return;
    std::unique_ptr<HyperlinkTreeIterator> links(BuildLinkTree(document, GetCurrentSitePage(), false));
    for (; links && links->Current(); links->Next()) {
        // Pages left out of navigation get no button, as the other bars show them.
        if (!links->Current()->IsInNavigation())
            continue;
        // A link without a target still gets a button, in its Disabled state.
        PlaceButton(previous, sizes, MakeButton(links->GetLabel(), links->HasTarget()));
    }
}

// Runs up to three builds: without given sizes, then with common sizes, then with the scale that
// restores the old width. The old box must be taken before the first build, which deletes the
// buttons it was measured from.
bool ThemeGraphicNavBarObject::Regenerate()
{
    const RebuildWaitCursor cursor;
    const CRect previous = AreBoundsValid() ? CRect(GetBBox(true)) : CRect(0, 0, 0, 0);
    MarkUpToDate();
    CountRegeneration();
    StretchSizes sizes;
    BuildButtons(sizes);
    // Collects the largest width and height for each name over the buttons: 40 by 20 and 90 by 15
    // give 90 by 20, a size that no single button need have.
    if (m_bMakeAllButtonsSameSize) {
        for (Tree* child = GetFirstChild(); child; child = child->GetNextSibling()) {
            auto* button = dynamic_cast<ThemeGraphicObjectRollover*>(child);
            if (!button)
                continue;
            for (const auto& [name, size] : button->GetStretchSizes()) {
                // emplace leaves an existing entry alone and returns it, so the maximum is taken
                // only from the second button with that name on.
                auto [at, added] = sizes.emplace(name, size);
                if (!added) {
                    at->second.cx = std::max(at->second.cx, size.cx);
                    at->second.cy = std::max(at->second.cy, size.cy);
                }
            }
        }
        BuildButtons(sizes);
    }
    if (WebExportInfo* info = GetWebExportInfo(false))
        for (Tree* child = GetFirstChild(); child; child = child->GetNextSibling())
            if (auto* button = dynamic_cast<DrawObject*>(child))
                button->SetWebExportInfo(info->Clone(), true);
    // A bar with no buttons now (its pages left navigation) has no width
    // to scale by: it keeps its size factor and its anchor.
    const int newWidth = previous.Width() != 0 ? GetBBox(true).Width() : 0;
    // HorizStretch lets the width follow the buttons; the other options scale back to the old
    // width. From 900 to 1200 the factor is 0.75, used for the height as well only with
    // AspectRatio.
    if (newWidth != 0 && m_nSizingOption != HorizStretch) {
        const double factor = double(previous.Width()) / newWidth;
        const V2DLtScale scale(factor, m_nSizingOption == AspectRatio ? factor : 1.0);
        if (!scale.IsIdentity()) {
            NavBarObject::Transform(V2DLtGeneral(scale));
            BuildButtons(sizes);
        }
    }
    InvalidateBounds(kInvalidateDelay);
    AlignToAnchorPoint(previous);
    return true;
}

bool ThemeGraphicNavBarObject::IsUpToDate()
{
    if (!NavBarObject::IsUpToDate())
        return false;
    // The titles are drawn by the bar itself, so the state of the buttons does not matter.
    if (m_bIsTextOnly)
        return true;
    for (Tree* child = GetFirstChild(); child; child = child->GetNextSibling())
        if (auto* button = dynamic_cast<ThemeGraphicObject*>(child); button && !button->IsUpToDate())
            return false;
    return true;
}

bool ThemeGraphicNavBarObject::IsUpToDate() const
{
    return const_cast<ThemeGraphicNavBarObject*>(this)->IsUpToDate();
}

// Asks the base about the bar alone; the override here would also report stale buttons and force a
// full rebuild where refreshing those buttons is enough. The result after a refresh tells whether
// the last child was a theme graphic object, so a bar without children gives false.
bool ThemeGraphicNavBarObject::UpdateGenerated()
{
    if (!NavBarObject::IsUpToDate())
        return Regenerate();
    if (m_bIsTextOnly)
        return true;
    bool last = false;
    for (Tree* child = GetFirstChild(); child; child = child->GetNextSibling()) {
        auto* button = dynamic_cast<ThemeGraphicObject*>(child);
        if (button)
            button->EnsureUpToDate();
        last = button != nullptr;
    }
    return last;
}

void ThemeGraphicNavBarObject::EnsureUpToDate()
{
    UpdateGenerated();
}

CString ThemeGraphicNavBarObject::GetDescription() const
{
    ThemeGraphicSet* set = m_pDefinition ? m_pDefinition->GetSet() : nullptr;
    CString text;
    text.Format(LoadResString(kDescription), set ? set->GetName() : CString(),
                m_pDefinition ? m_pDefinition->GetName() : CString());
    return text;
}

// Shared by Render and RecalcBoundingBoxes so that the drawn text matches the measured text. A
// negative lfHeight asks for character height instead of cell height. Style 5 gives bold and
// underline, as 1 + 4.
LOGFONT ThemeGraphicNavBarObject::TextFont() const
{
    const WebNavMenuProperties& menu = m_textMenuProperties;
    LOGFONT font;
    font.lfHeight = -menu.m_nFontSize;
    font.lfWeight = (menu.m_nTextStyle & kBoldBit) ? 700 : 400;
    font.lfItalic = (menu.m_nTextStyle & kItalicBit) ? 1 : 0;
    font.lfUnderline = (menu.m_nTextStyle & kUnderlineBit) ? 1 : 0;
    font.lfFaceName = menu.GetFontName();
    return font;
}

// Draws a text-only bar from the captions of its buttons; the buttons themselves are not drawn.
// The font stays pushed from the first measurement to the last title, and every push needs its pop
// before returning.
int ThemeGraphicNavBarObject::Render(VorelGDI::CRenderContextStack& context)
{
    if (!m_bIsTextOnly)
        return NavBarObject::Render(context);
    const WebNavMenuProperties& menu = m_textMenuProperties;
    CRect box = GetVisibleBBox(true);
    const int border = menu.m_nBorderSize * kUnitsPerPixel;
    box.DeflateRect(border, border);
    // Opacity is a percentage, clamped so that the result fits a BYTE: 50 becomes 127.
    const VorelGDI::CTransparencyFlat transparency(BYTE(std::clamp(menu.m_nOpacity, 0, 100) * 255 / 100));
    context.PushFont(TextFont());

    std::vector<std::pair<CString, CSize>> items;
    CSize sum(0, 0);
    for (Tree* child = GetFirstChild(); child; child = child->GetNextSibling())
        if (auto* button = dynamic_cast<ThemeGraphicObjectRollover*>(child)) {
            const CString text = button->GetCaption();
            CSize extent = context.GetTextExtent(text);
            extent.cx = std::abs(extent.cx);
            extent.cy = std::abs(extent.cy);
            items.emplace_back(text, extent);
            sum.cx += extent.cx;
            sum.cy += extent.cy;
        }

    const VorelGDI::CColour* menuColour = menu.GetColour(WebNavMenuProperties::MenuColour);
    const VorelGDI::CColour* borderColour = menu.GetColour(WebNavMenuProperties::BorderColour);
    const VorelGDI::CFillSolid pen = borderColour ? VorelGDI::CFillSolid(*borderColour) : VorelGDI::CFillSolid();
    // A pen is pushed in both cases, so the PopPen below always has its match; without a border it
    // paints nothing.
    if (border > 0)
        context.PushPen(pen, VorelGDI::CTransparencyFlat(), VorelGDI::CLineStyleSolid(border));
    else
        context.PushPen(VorelGDI::CFillNone(), VorelGDI::CTransparencyFlat(), VorelGDI::CLineStyleSolid(0));
    if (menuColour)
        context.PushBrush(VorelGDI::CFillSolid(*menuColour), transparency);
    else
        context.PushBrush(VorelGDI::CFillNone(), transparency);
    context.Rectangle(box);
    context.PopBrush();
    context.PopPen();

    const int count = int(items.size());
    // Spare room is shared equally among the items, in whole units: titles of 100000 and 60000 in
    // a box 205000 wide leave 45000, so each cell is its title plus 22500.
    const int gapY = count ? (box.Height() - sum.cy) / count : 0;
    const int gapX = count ? (box.Width() - sum.cx) / count : 0;
    const VorelGDI::CColour* fontColour = menu.GetColour(WebNavMenuProperties::FontColour);
    context.PushBrush(fontColour ? VorelGDI::CFillSolid(*fontColour) : VorelGDI::CFillSolid(), transparency);
    CRect cell = box;
    for (const auto& [text, extent] : items) {
        if (GetHorizontal())
            cell.right = cell.left + extent.cx + gapX;
        else
            cell.bottom = cell.top + extent.cy + gapY;
        // Left aligned by default; 1 centres the title and 2 sets it against the right. With a
        // cell of 122500 and a title of 100000 the offsets are 7500, 11250 and 15000.
        int x = cell.left + kTextInset;
        if (menu.m_nTextAlignment == 1)
            x = cell.left + (cell.right - extent.cx - cell.left) / 2;
        else if (menu.m_nTextAlignment == 2)
            x = cell.right - extent.cx - kTextInset;
        context.TextOutW(POINT{x, cell.top + extent.cy}, text,
                         VorelGDI::CRenderContextStack::AlignLeft | VorelGDI::CRenderContextStack::AlignBottom);
        if (GetHorizontal())
            cell.left = cell.right;
        else
            cell.top = cell.bottom;
    }
    context.PopBrush();
    context.PopFont();
    RenderFormMarker(context);
    return 1;
}

// Computes the box of a text-only bar from its titles, with its corner at 0, 0. Three stacked
// titles 15000 high, the widest 90000, give 112500 by 58500 without a border or minimum width.
void ThemeGraphicNavBarObject::RecalcBoundingBoxes()
{
    if (!m_bIsTextOnly) {
        NavBarObject::RecalcBoundingBoxes();
        m_bBoundsValid = true;
        return;
    }
    // Measured at 96 dots per inch, as the other bars' texts are.
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    VorelGDI::CRenderContextStack context(scratch, 96);
    context.PushFont(TextFont());
    // Minimum width of each title, not of the whole bar.
    const int minimum = m_textMenuProperties.m_nWidth * kUnitsPerPixel;
    int count = 0, widest = 0, highest = 0, sumWidth = 0, sumHeight = 0;
    for (Tree* child = GetFirstChild(); child; child = child->GetNextSibling())
        if (auto* button = dynamic_cast<ThemeGraphicObjectRollover*>(child)) {
            const CSize extent = context.GetTextExtent(button->GetCaption());
            const int w = std::max(int(std::abs(extent.cx)), minimum);
            const int h = int(std::abs(extent.cy));
            ++count;
            widest = std::max(widest, w);
            highest = std::max(highest, h);
            sumWidth += w;
            sumHeight += h;
        }
    context.PopFont();
    int width = 0, height = 0;
    if (GetHorizontal()) {
        width = sumWidth + count * kTextItemPadX;
        height = highest + kTextItemPadY;
    } else {
        width = widest + kTextItemPadX;
        height = count * kTextItemPadY + sumHeight;
    }
    const int border = m_textMenuProperties.m_nBorderSize * kUnitsPerPixel;
    // The border is added on both sides here and taken off again by Render.
    width += 2 * border;
    height += 2 * border;
    const VCRect box(0, 0, width, height);
    m_rcBBox = box;
    m_rcPathBBox = box;
    m_rcBaseBBox = box;
    m_rcVisibleBBox = box;
    m_bBoundsValid = true;
}

DrawObject* ThemeGraphicNavBarObject::UpdatePreview(int resolution, bool force)
{
    if (!m_bIsTextOnly)
        return NavBarObject::UpdatePreview(resolution, force);
    m_bPreviewUpToDate = true;
    return nullptr;
}

bool ThemeGraphicNavBarObject::PrefersProportionalResize(CSize& size) const
{
    size = CSize(m_rcBBox.Width(), m_rcBBox.Height());
    return true;
}

bool ThemeGraphicNavBarObject::HasWidth()
{
    return !m_bIsTextOnly && NavBarObject::HasWidth();
}

bool ThemeGraphicNavBarObject::HasHeight()
{
    return !m_bIsTextOnly && NavBarObject::HasHeight();
}

void ThemeGraphicNavBarObject::ApplyTransform(const V2DLtGeneral& transform, int flags)
{
    // A text-only bar takes its size from its titles: a scale is only a move.
    NavBarObject::ApplyTransform(m_bIsTextOnly ? WithoutScale(transform, flags) : transform, flags);
}

void ThemeGraphicNavBarObject::CopyFrom(const DrawObject* other)
{
    if (auto* bar = dynamic_cast<const ThemeGraphicNavBarObject*>(other))
        CopySettings(*bar);
}

DrawObject* ThemeGraphicNavBarObject::Clone() const
{
    return new ThemeGraphicNavBarObject(*this);
}

const CRuntimeClass* ThemeGraphicNavBarObject::GetEditToolClass() const
{
    return CRuntimeClass::FromName("ThemeGraphicTool");
}

// The bar's info goes to the base and each button gets its own clone, so no two share one. With
// null there is nothing to clone and the buttons are left alone.
WebExportInfo* ThemeGraphicNavBarObject::SetWebExportInfo(WebExportInfo* info, bool deleteOld)
{
    WebExportInfo* answer = NavBarObject::SetWebExportInfo(info, deleteOld);
    if (info)
        for (Tree* child = GetFirstChild(); child; child = child->GetNextSibling())
            if (auto* button = dynamic_cast<DrawObject*>(child))
                button->SetWebExportInfo(info->Clone(), true);
    return answer;
}

// Counts the use of the definition again before the buttons are brought up to date;
// OnRemovedFromDocument releases that use, so the two must stay a pair.
void ThemeGraphicNavBarObject::OnReturnedToDocument()
{
    DrawObject::OnReturnedToDocument();
    AddRefThemeGraphic();
    UpdateGenerated();
}

void ThemeGraphicNavBarObject::OnRemovedFromDocument()
{
    NavBarObject::OnRemovedFromDocument();
    ReleaseThemeGraphic();
}

// A null definition changes nothing. Otherwise Adopt settles which definition the bar uses and
// gets the owning pointer as well, for the case that the bar must keep its own.
void ThemeGraphicNavBarObject::AdoptReadDefinition(ThemeGraphic* definition, const CString& setName,
                                                   IDornelDoc* document)
{
    if (!definition)
        return;
    m_pDefinition = ThemeGraphicDefinitionForms::Adopt(definition, setName, document, m_pOwnDefinition);
}

void ThemeGraphicNavBarObject::SerializeDefinition(CArchive& ar, ThemeGraphicNavBarObject& bar, int)
{
    if (ar.IsStoring()) {
        ThemeGraphicDefinitionForms::Write(ar, bar.m_pDefinition);
        return;
    }
    CString setName;
    ThemeGraphic* read = ThemeGraphicDefinitionForms::Read(ar, setName);
    // Cleared first, because AdoptReadDefinition leaves both pointers as they are when nothing was
    // read.
    bar.m_pDefinition = nullptr;
    bar.m_pOwnDefinition.reset();
    bar.AdoptReadDefinition(read, setName, dynamic_cast<IDornelDoc*>(ar.m_pDocument));
}

void ThemeGraphicNavBarObject::SerializeOldTarget(CArchive& ar, ThemeGraphicNavBarObject& bar, int schema)
{
    NavBarObject::SerializeOldTarget(ar, bar, schema);
}

void ThemeGraphicNavBarObject::SerializeDefaultTextMenu(CArchive& ar, ThemeGraphicNavBarObject& bar, int)
{
    // Bars from before text-only bars take the document's menu look.
    if (ar.IsLoading()) {
        auto* document = dynamic_cast<IDornelDoc*>(ar.m_pDocument);
        bar.m_textMenuProperties = WebNavMenuProperties(document ? document->GetColourScheme() : nullptr);
    }
}

// The schema must come first, since it decides which rows of the table are read.
void ThemeGraphicNavBarObject::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    const AttributeTable<ThemeGraphicNavBarObject>& table = GetAttributeTable();
    if (ar.IsLoading())
        DeleteButtons();
    NavBarObject::Serialize(ar);
    m_rcPathBBox = m_rcVisibleBBox;
    m_bBoundsValid = true;
    if (ar.IsLoading()) {
        m_pOwnDefinition.reset();
        m_pDefinition = nullptr;
        // Values absent from an older archive must hold their defaults: schema 7 has no
        // SizingOption, which is stored from 8 on and so stays HorizStretch.
        Attributes::Reset(table, *this);
    }
    Attributes::Serialize(table, ar, *this, schema);
    if (ar.IsLoading())
        ResetGenerated();
}

// The definition and its set name are exchanged by hand beside the table rows. When reading, the
// definition is adopted last, once the set name is translated.
bool ThemeGraphicNavBarObject::ExchangeProperties(PropertyExchange& ex)
{
    const AttributeTable<ThemeGraphicNavBarObject>& table = GetAttributeTable();
    if (ex.IsStoring()) {
        if (!NavBarObject::ExchangeProperties(ex))
            return false;
        WriteObjectProperty(ex.GetNode(), u"ThemeGraphic", m_pDefinition);
        ThemeGraphicSet* set = m_pDefinition ? m_pDefinition->GetSet() : nullptr;
        CString setName = set ? set->GetName() : CString();
        ::Exchange(ex, u"SetName", setName);
        Attributes::Exchange(table, ex, *this);
        return true;
    }
    if (!NavBarObject::ExchangeProperties(ex))
        return false;
    CustomWithoutTreeToHome();
    ThemeGraphic* definition = nullptr;
    ReadObjectProperty(ex.GetNode(), u"ThemeGraphic", definition);
    CString setName;
    ::Exchange(ex, u"SetName", setName);
    VCTranslate::Translate(setName, kThemeGraphicTranslation);
    // Needed before the exchange, since a missing menu key leaves the value in place.
    Attributes::Reset(table, *this);
    Attributes::Exchange(table, ex, *this);
    VCClassPropertySession* session = ex.GetNode()->GetSession();
    AdoptReadDefinition(definition, setName, session ? dynamic_cast<IDornelDoc*>(session->GetDocument()) : nullptr);
    ResetGenerated();
    return true;
}
