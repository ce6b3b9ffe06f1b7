/*
 * Publishes a navigation bar's buttons as styled text: an empty background box and one span per
 * button, positioned absolutely on the page. WriteBox and WriteItem both lay buttons out with
 * PlaceItem, which measures the caption and moves the running offsets on, so box and items agree
 * as long as buttons are taken in ascending order. WriteBox runs through the whole bar with
 * offsets of its own; WriteItem uses the caller's, which must be carried from one button to the
 * next. The visitor's two methods at the end are the way in.
 */
#include "web/export/navbars/TextNavBarWriter.h"

#include <algorithm>

#include "model/links/ScriptText.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/DrawObject.h"
#include "platform/gdi/fonts/CGDIFont.h"
#include "platform/mfc/StringFormat.h"
#include "web/export/ExportUnits.h"
#include "web/export/HTMLExport.h"
#include "web/export/HTMLExportTarget.h"
#include "web/export/visitors/HTMLExportVisitor.h"
#include "web/export/HtmlEscape.h"
#include "web/export/navbars/WebNavMenuProperties.h"

namespace {

// Code items of the first kind land inside the box's style attribute, those of the second after
// it, still within the opening tag.
enum : int
{
    kBoxStyleCode = 6833,
    kAddCode = 6838,
};

// Bits of the menu's m_nTextStyle; they can be combined, so 3 is bold italic.
enum : DWORD
{
    kBold = 1,
    kItalic = 2,
    kUnderline = 4,
};

// Room around a caption: across for a side-by-side item, down for one
// below the other; the last item a little more, so its edge shows.
constexpr int kAcrossPadding = 30;
constexpr int kLastAcross = 1;
constexpr int kDownPadding = 6;
constexpr int kLastDown = 2;

CString Colour(const WebNavMenuProperties& menu, WebNavMenuProperties::Colour which)
{
    return FormatHtmlColourOrTransparent(menu.GetColour(which));
}

double Opacity(const WebNavMenuProperties& menu)
{
    // The setting is a percentage and CSS wants a fraction: 75 gives 0.75. The filter property
    // written beside it takes the percentage as it is.
    return menu.m_nOpacity / 100.0;
}

} // namespace

TextNavBarWriter::TextNavBarWriter(HTMLExportVisitor& visitor, const TextNavBar& bar) : m_Visitor(visitor), m_Bar(bar)
{
}

// Width is the sum of the character advances and height is ascent plus descent, for a single line.
// A bar without menu settings measures as zero.
CSize TextNavBarWriter::MeasureCaption(const CString& caption) const
{
    const WebNavMenuProperties* menu = m_Bar.GetMenuProperties();
    if (!menu)
        return CSize();
    LOGFONT font;
    font.lfFaceName = menu->GetFontName();
    // A negative height asks for the character height rather than the cell height, so it matches
    // the font size written to the style.
    font.lfHeight = -menu->m_nFontSize;
    if (menu->m_nTextStyle & kBold)
        font.lfWeight = 700;
    font.lfItalic = (menu->m_nTextStyle & kItalic) ? 1 : 0;
    font.lfUnderline = (menu->m_nTextStyle & kUnderline) ? 1 : 0;
    const VorelGDI::CGDIFont measured(font);
    long long width = 0;
    // Goes by code points, so a character stored as a surrogate pair is measured once. The sum is
    // converted to pixels at the end, which keeps rounding errors from adding up.
    for (const char32_t code : caption.ToQString().toUcs4())
        width += measured.GetCharAdvance(code);
    const VorelGDI::CGDIFontMetrics& metrics = measured.GetMetrics();
    return CSize(UnitsToPixels(width), UnitsToPixels(metrics.ascent + metrics.descent));
}

// The bar in page pixels, or nothing when the visitor cannot place it on the page.
std::optional<CRect> TextNavBarWriter::GetBarPixels() const
{
    CRect pixels;
    if (!m_Visitor.ClipToPage(m_Bar.GetBarRect(), pixels, false))
        return std::nullopt;
    return pixels;
}

// Gives a button's rectangle before it is cut to the bar, and moves the offsets past it. The
// caller must have checked that the bar has menu settings, as they are used here without a test.
std::optional<CRect> TextNavBarWriter::PlaceItem(int button, const CRect& bar, TextNavBarOffsets& offsets) const
{
    const WebNavMenuProperties& menu = *m_Bar.GetMenuProperties();
    CRect item;
    // Leaving here does not touch the offsets, so a button that is not on the page takes no room
    // and the next one moves up.
    if (!m_Visitor.ClipToPage(m_Bar.GetButtonRect(button), item, false))
        return std::nullopt;
    const int border = menu.m_nBorderSize;
    // Only the sides across the bar's direction keep these values; the other two are set from the
    // offsets below.
    item.DeflateRect(border, border);
    if (!offsets.started) {
        offsets.started = true;
        offsets.x = bar.left + border;
        offsets.y = bar.top + border;
    }
    const CSize text = MeasureCaption(m_Bar.GetCaption(button));
    const bool last = button == m_Bar.GetButtonCount() - 1;
    if (m_Bar.IsHorizontal()) {
        // The menu's width is a minimum. A 40 pixel caption with a minimum of 60 gives 60 + 30 =
        // 90, or 91 for the last button; starting at 12, a 90 pixel item puts the next one at 102.
        const int width = std::max<int>(text.cx, menu.m_nWidth) + kAcrossPadding + (last ? kLastAcross : 0);
        item.left = offsets.x;
        item.right = item.left + width;
        offsets.x += width;
    } else {
        // A caption 16 pixels high gives 22, or 24 for the last button. The width stays that of
        // the button, however long the caption is.
        const int height = text.cy + kDownPadding + (last ? kLastDown : 0);
        item.top = offsets.y;
        item.bottom = item.top + height;
        offsets.y += height;
    }
    return item;
}

void TextNavBarWriter::WriteBox()
{
    const WebNavMenuProperties* menu = m_Bar.GetMenuProperties();
    // With neither a border nor a fill colour the box would show nothing, so none is written.
    if (!menu || (menu->m_nBorderSize == 0 && !menu->GetColour(WebNavMenuProperties::MenuColour)))
        return;
    const std::optional<CRect> bar = GetBarPixels();
    if (!bar)
        return;
    CRect box;
    bool any = false;
    // Fresh offsets keep this measuring run apart from the ones the caller uses for the items.
    TextNavBarOffsets offsets;
    for (int button = 0; button < m_Bar.GetButtonCount(); ++button) {
        const std::optional<CRect> item = PlaceItem(button, *bar, offsets);
        if (!item)
            continue;
        if (any)
            box.UnionRect(box, *item);
        else
            box = *item;
        any = true;
    }
    if (!any)
        return;
    const int border = menu->m_nBorderSize;
    // The rule below sets border-box, so the border is drawn inside the given size and the box has
    // to grow by it. Items from 100 to 300 with a border of 2 give a box from 98 to 302, which
    // leaves the full 200 pixels between its borders.
    box.InflateRect(border, border);

    HTMLExport& exporter = *m_Visitor.GetExporter();
    exporter.AddCssRule(CString(u".txtnavbar"),
                        CString(u"-moz-box-sizing:border-box;box-sizing:border-box;position:absolute;"));
    HTMLExportTarget& body = *exporter.GetBodyTarget();
    // The style attribute is left open so that code items can add declarations; its closing quote
    // follows separately.
    body.WriteFormat(u"<div class=\"txtnavbar\" style=\"left: %dpx; top: %dpx; width: %dpx; height: %dpx; "
                     u"background: %s; border: %dpx solid %s; opacity: %f; filter: alpha(opacity=%d);",
                     int(box.left), int(box.top), int(box.Width()), int(box.Height()),
                     Colour(*menu, WebNavMenuProperties::MenuColour), border,
                     Colour(*menu, WebNavMenuProperties::BorderColour), Opacity(*menu), menu->m_nOpacity);
    DrawObject* owner = m_Bar.GetCodeItemObject();
    const HTMLAnnotationListOwner* codeItems = owner ? DrawObjectAnnotations::Of(owner) : nullptr;
    CObject* context = owner ? m_Visitor.GetCodeItemOwner(owner) : nullptr;
    if (codeItems)
        body.WriteAnnotationWithPrefix(CString(u" "), codeItems, kBoxStyleCode, context, CString());
    body.Write(CString(u"\""));
    if (codeItems)
        body.WriteAnnotationWithPrefix(CString(u" "), codeItems, kAddCode, context, CString());
    // The box is closed empty. Items are not nested in it, since their positions are counted from
    // the page and not from the box.
    body.Write(CString(u">\r\n</div>\r\n"));
}

void TextNavBarWriter::WriteItem(int button, const TextNavBarItemLink& link, TextNavBarOffsets& offsets,
                                 bool withMenus, bool separatorAfter)
{
    const WebNavMenuProperties* menu = m_Bar.GetMenuProperties();
    if (!menu)
        return;
    const std::optional<CRect> bar = GetBarPixels();
    if (!bar)
        return;
    // The offsets move on by the item's full size, before any cutting, so a shortened item does
    // not shift those after it.
    std::optional<CRect> placed = PlaceItem(button, *bar, offsets);
    if (!placed)
        return;
    CRect item = *placed;
    CString overflow;
    CRect inside;
    inside.IntersectRect(item, *bar);
    // An item reaching past the bar is cut to it and its caption hidden beyond the edge: 250 to
    // 360 in a bar ending at 300 becomes 250 to 300.
    if (!(inside == item)) {
        item = inside;
        overflow = u" overflow:hidden;";
    }

    HTMLExport& exporter = *m_Visitor.GetExporter();
    HTMLExportTarget& body = *exporter.GetBodyTarget();
    const UINT codePage = exporter.GetCodePage();
    const CString menuColour = Colour(*menu, WebNavMenuProperties::MenuColour);
    const CString fontColour = Colour(*menu, WebNavMenuProperties::FontColour);
    const CString borderColour = Colour(*menu, WebNavMenuProperties::BorderColour);
    const bool linked = !link.address.IsEmpty();
    // The address keeps its apostrophes: the attribute is double-quoted.
    if (linked)
        body.WriteFormat(u"<a style=\"text-decoration:none\" href=\"%s\" target=\"%s\">",
                         EscapeForContext(link.address, EscapeContext::Url, codePage, exporter.GetWarnings()),
                         EscapeForContext(link.target, EscapeContext::Attribute, codePage));
    body.Write(CString(u"<span"));
    // Menu handlers take the place of the plain colour change, even for a linked item, so a span
    // never gets two onmouseover attributes.
    if (withMenus) {
        body.WriteFormat(u" id=\"%s\"", link.itemId);
        body.WriteFormat(u" onmouseover=\"tz_MenuItemOver('%s',%s,%s);\" onmouseout=\"tz_MenuItemOut('%s',%s);\"",
                         link.itemId, link.menuVariable, link.subMenuVariable, link.itemId, link.menuVariable);
    } else if (linked) {
        // Leaving the item puts back the same two colours its style starts with.
        body.WriteFormat(u" onmouseover=\"this.style.background='%s'; this.style.color='%s';\" "
                         u"onmouseout=\"this.style.background='%s'; this.style.color='%s';\"",
                         Colour(*menu, WebNavMenuProperties::MenuHiColour),
                         Colour(*menu, WebNavMenuProperties::FontHiColour), menuColour, fontColour);
    }
    exporter.AddCssRule(CString(u".txtnavbaritem"),
                        CString(u"-moz-box-sizing:border-box; -webkit-box-sizing:border-box; "
                                u"box-sizing:border-box; cursor:pointer; position:absolute; text-align:left; "
                                u"padding-top:3px; margin-right:-10px; margin-bottom:-3px;"));

    // An underline from the menu wins; otherwise a linked caption is told to show none.
    const DWORD textStyle = menu->m_nTextStyle;
    CString decoration;
    if (textStyle & kUnderline)
        decoration = u" text-decoration:underline;";
    else if (linked)
        decoration = u" text-decoration:none;";
    CString alignment;
    // 1 centres and 2 aligns right; any other value counts as left, with 10 pixels of room at the
    // side the text starts from.
    if (menu->m_nTextAlignment == 1)
        alignment = u"text-align:center;";
    else if (menu->m_nTextAlignment == 2)
        alignment = u"padding-right: 10px; text-align:right;";
    else
        alignment = u"padding-left: 10px;";
    // A CSS string, so that no character of the name ends the declaration
    // or the attribute.
    const CString fontName =
        CString(u"'") + EscapeForContext(menu->GetFontName(), EscapeContext::CssString, codePage) + CString(u"'");
    CString style;
    style.Format(u"background: %s; font-family: %s; font-size: %dpx; color: %s; opacity: %f; "
                 u"filter: alpha(opacity=%d);%s%s%s%s%s",
                 menuColour, fontName, UnitsToPixels(menu->m_nFontSize), fontColour, Opacity(*menu),
                 menu->m_nOpacity, CString((textStyle & kItalic) ? u" font-style:italic;" : u""),
                 CString((textStyle & kBold) ? u" font-weight:bold;" : u""), decoration, overflow, alignment);

    CString separator;
    // The line goes on the side facing the next item: right in a horizontal bar, bottom in a
    // vertical one. It is as thick as the bar's border, so a border of 0 gives a line of no width.
    if (menu->m_bLinesBetweenItems && separatorAfter)
        separator.Format(u" border-%s: %dpx solid %s;", CString(m_Bar.IsHorizontal() ? u"right" : u"bottom"),
                         menu->m_nBorderSize, borderColour);

    const CString className = m_Bar.GetClassName();
    // Without a class name the whole look is written inline. With one, say "menu", it goes into a
    // rule for ".menu_css", while position and separator stay on the span because they differ from
    // item to item.
    if (className.IsEmpty()) {
        body.WriteFormat(u" class=\"txtnavbaritem\" style=\"left: %dpx; top: %dpx; width: %dpx; height: %dpx;%s %s\">",
                         int(item.left), int(item.top), int(item.Width()), int(item.Height()), separator, style);
    } else {
        const CString ownClass = className + CString(u"_css");
        exporter.AddCssRule(CString(u".") + ownClass, style);
        body.WriteFormat(u" class=\"txtnavbaritem %s\" style=\"left: %dpx; top: %dpx; width: %dpx; height: %dpx;%s \">",
                         ownClass, int(item.left), int(item.top), int(item.Width()), int(item.Height()), separator);
    }
    body.Write(EscapeForContext(m_Bar.GetCaption(button), EscapeContext::HtmlText, codePage));
    body.Write(CString(u"</span>"));
    if (linked)
        body.Write(CString(u"</a>\r\n"));
    else
        body.SetBreakPending();
}

// The writer lives for this one call; it has nothing to carry over to the items, which are laid
// out afresh.
void HTMLExportVisitor::WriteTextNavBarBox(const TextNavBar& bar)
{
    TextNavBarWriter(*this, bar).WriteBox();
}

// Call it for the buttons in ascending order with the same offsets object, starting from a fresh
// one; otherwise items no longer line up with the box.
void HTMLExportVisitor::WriteTextNavBarItem(const TextNavBar& bar, int button, const TextNavBarItemLink& link,
                                            TextNavBarOffsets& offsets, bool withMenus, bool separatorAfter)
{
    TextNavBarWriter(*this, bar).WriteItem(button, link, offsets, withMenus, separatorAfter);
}
