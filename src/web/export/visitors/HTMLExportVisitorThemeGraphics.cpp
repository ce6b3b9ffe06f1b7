// Theme-graphic rollovers: two pictures drawn from the graphic in its off
// and over states, swapped by the page script; and the navigation bars
// whose buttons are such rollovers, one per link.

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <QFileInfo>

#include "document/DornelDoc.h"
#include "model/Hyperlink.h"
#include "model/site/HyperlinkTree.h"
#include "model/site/HyperlinkTreeIterator.h"
#include "model/themegraphics/ThemeGraphicObjectRollover.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/HtmlIdAllocator.h"
#include "model/webinfo/PictureOptions.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebExportWarningList.h"
#include "platform/common/ResourceStrings.h"
#include "web/export/HTMLExport.h"
#include "web/export/HTMLExportTarget.h"
#include "web/export/visitors/HTMLExportVisitor.h"
#include "web/export/HtmlEscape.h"
#include "web/export/HtmlRolloverInfo.h"
#include "web/export/HTMLExportPageScripts.h"
#include "web/export/navbars/WebNavMenuProperties.h"
#include "model/links/ScriptText.h"
#include "model/webinfo/WebEditCommandDrawObject.h"
#include "platform/common/VCUnit.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/mfc/StringFormat.h"
#include "web/export/navbars/ThemeGraphicNavBarSettings.h"
#include "web/export/navbars/ThemeGraphicTextNavBar.h"
#include "web/objects/NavBarObject.h"

namespace {
// Exports theme-graphic rollovers, and navigation bars built from them, as HTML pictures plus
// script. A graphic is briefly switched to a mouse state, drawn to an image file and put back; the
// two addresses then feed either an image-swap record or a menu item. The bar visitor picks one of
// three writers: script menus, plain text items or plain rollovers. Each writer pairs the bar's
// buttons with the links shown in navigation by walking both in step, so a link iterator must move
// on exactly once per button written. Menu bars write to two places at once, the page's head code
// and the body.
constexpr const char16_t* kMouseState = u"$MouseState";

// The buttons follow the links shown in navigation, in order.
HyperlinkTree* NextShownLink(HyperlinkTreeIterator* links)
{
    // Stops on the shown link without stepping past it, so a second call returns the same entry
    // until the caller calls Next(). Yields null for a null iterator or when no shown link is
    // left.
    while (links && links->Current() && !links->Current()->IsInNavigation())
        links->Next();
    return links ? links->Current() : nullptr;
}
} // namespace

// Draws the graphic in one mouse state, 0 for off and 1 for over, and gives the picture's address
// relative to the output. The graphic is changed in place while this runs and restored before
// returning, whether or not a file came out. On failure url is left empty.
bool HTMLExportVisitor::RenderThemeGraphicState(CString& url, ThemeGraphicObject* graphic, int state,
                                                const CRect& pixels)
{
    url.Empty();
    // A copy, not a reference: SetParams below replaces the graphic's own values, and these are
    // needed to undo that.
    const ThemeGraphicParams saved = graphic->GetOwnParams();
    ThemeGraphicParams values = saved;
    values.GetTextMap()[kMouseState] = ThemeGraphicObjectRollover::GetMouseStateName(state);
    graphic->SetParams(values);
    // The new state must be set before regenerating, and the drawing taken only after both.
    graphic->Regenerate();
    // A picture drawn for another state is not this one's.
    graphic->InvalidatePreview(0);

    PictureOptions options = GetPictureOptions(graphic);
    // The over picture has export settings of its own, read from the rollover. The off state, and
    // any graphic that is not a rollover, keep the general options fetched above.
    if (state == 1)
        if (auto* rollover = dynamic_cast<ThemeGraphicObjectRollover*>(graphic)) {
            const PictureOptions::Site site{m_pDocument ? m_pDocument->GetWebRootDir() : nullptr,
                                            HTMLExport::GetNamingOptions(m_pDocument)};
            options = PictureOptions::Resolve(m_pDocument, rollover->GetOverWebExportInfo(true),
                                              static_cast<const VorelGDI::DocResource*>(nullptr), false, false,
                                              false, &site);
        }
    bool renamed = false;
    CString path = RenderToImageFile(graphic, nullptr, pixels, options, 0, renamed, false);
    // The file may end up under another name than the one asked for; the warning pairs both names
    // and carries an action for this graphic's export options.
    if (renamed)
        m_pExporter->GetWarnings().AddRenamed(options.fileName, path, MakeExportOptionsAction(graphic));
    // Undoes the state change ahead of the empty-path test, so the early return cannot leave the
    // graphic in its over state. The preview is dropped again because it may now show the state
    // just drawn.
    graphic->SetParams(saved);
    graphic->Regenerate();
    graphic->InvalidatePreview(0);
    if (path.IsEmpty())
        return false;
    // Addresses end up inside single-quoted script strings, where an apostrophe would end the
    // string: it's.gif becomes it%27s.gif.
    path.Replace(u"'", u"%27");
    url = m_pExporter->MakeOutputRelative(path);
    return true;
}

// Writes one rollover: both pictures, the record that pairs them for the page script, and the
// visible picture with its mouse handlers. Returns false, with nothing written, only when the
// graphic has no rectangle.
bool HTMLExportVisitor::WriteThemeGraphicRollover(ThemeGraphicObject* graphic, int flags)
{
    CRect pixels;
    if (!GetObjectRect(graphic, pixels))
        return false;
    CString off, over;
    // Both states are drawn to the same rectangle, so the swap does not change the picture's size.
    RenderThemeGraphicState(off, graphic, 0, pixels);
    RenderThemeGraphicState(over, graphic, 1, pixels);
    // The handlers, the swap record and the picture are tied together by this ID, so it has to
    // exist before any of them is built.
    if (graphic->GetObjectID().IsEmpty())
        if (HtmlIdAllocator* ids = m_pDocument->GetHtmlIds())
            ids->AssignId(graphic);
    const CString& name = graphic->GetObjectID();
    const UINT codePage = m_pExporter->GetCodePage();
    CString attributes = SwapAttribute(u"onMouseOut", u"out", name, codePage);
    attributes += SwapAttribute(u"onMouseOver", u"over", name, codePage);
    // Drops only the first character of the joined text; whatever the second attribute begins with
    // stays between the two.
    attributes = attributes.Mid(1);

    HtmlRolloverInfo record;
    // The record's values go into script strings and are escaped for that, while WritePicture
    // below receives the raw name and address.
    record.name = EscapeForContext(name, EscapeContext::ScriptString, codePage);
    record.images[0] = EscapeForContext(off, EscapeContext::ScriptString, codePage);
    record.images[1] = EscapeForContext(over, EscapeContext::ScriptString, codePage);
    m_pExporter->AddImageSwap(record);
    WritePicture(graphic, QUuid(), flags, nullptr, &off, &name, &attributes);
    // Marks the page as needing the image-swap script; the handlers written above depend on it.
    m_pExporter->GetPageScripts().imageSwaps = true;
    return true;
}

int HTMLExportVisitor::VisitThemeGraphicObjectRollover(ThemeGraphicObjectRollover* rollover)
{
    WriteObjectComment(DrawObjectAnnotations::Of(rollover));
    PrepareObjectCode(rollover);
    WriteThemeGraphicRollover(rollover, 0);
    EndObject();
    return Visitor::SkipChildren;
}

// Exports a whole navigation bar. Every early return comes before WriteObjectComment, so a bar
// that is not exported leaves nothing half open in the output.
int HTMLExportVisitor::VisitThemeGraphicNavBarObject(ThemeGraphicNavBarObject* barClass)
{
    // The bar's class lies above the export; its chain of visited classes
    // shares one address (the accept macro checks it), so it is a drawable here.
    auto* object = reinterpret_cast<DrawObject*>(barClass);
    auto* settings = dynamic_cast<ThemeGraphicNavBarSettings*>(object);
    if (!settings)
        return Visitor::SkipChildren;
    NavBarObject& bar = settings->GetBar();
    CRect pixels;
    if (!GetObjectRect(&bar, pixels))
        return Visitor::SkipChildren;
    // Brought up to date before the layout is read here and before the writers walk the buttons.
    settings->BringUpToDate();
    const int layout = settings->GetLayoutKind();
    if (layout != ThemeGraphicNavBarSettings::SpanHeight && layout != ThemeGraphicNavBarSettings::SpanWidth)
        return Visitor::SkipChildren;

    // Back links never get menus; the others when asked for and some link
    // has sub-pages.
    const WebNavMenuProperties& menu = settings->GetMenuProperties();
    bool menus = false;
    if (bar.GetFactoryType() != NavBarObject::Back && menu.m_bEnabled) {
        // This iterator serves the test alone. Each writer builds a fresh one, so it starts at the
        // first link however far HasSubMenus has moved this one.
        std::unique_ptr<HyperlinkTreeIterator> probe(
            bar.BuildLinkTree(m_pDocument, bar.GetCurrentSitePage(), true));
        menus = HasSubMenus(probe.get());
    }
    WriteObjectComment(DrawObjectAnnotations::Of(&bar));
    PrepareObjectCode(&bar);
    WriteCodeItemsBefore(&bar);
    // Text bars write their box first; their items stand over it.
    std::optional<ThemeGraphicTextNavBar> text;
    if (settings->IsTextOnly()) {
        text.emplace(*this, *settings);
        WriteTextNavBarBox(*text);
    }
    // Menus come first: a text bar with menus goes to WriteMenuBar too, which gets the text layout
    // as a pointer and takes null to mean a bar of pictures.
    if (menus)
        WriteMenuBar(*settings, pixels, text ? &*text : nullptr);
    else if (text)
        WriteTextBarItems(*settings, *text);
    else
        WriteRolloverBar(*settings);
    WriteCodeItemsAfter(&bar);
    EndObject();
    return Visitor::SkipChildren;
}

// Writes the items of a text bar without menus. Buttons and shown links are paired in order, and
// the shorter of the two lists ends the loop.
void HTMLExportVisitor::WriteTextBarItems(ThemeGraphicNavBarSettings& settings, ThemeGraphicTextNavBar& text)
{
    NavBarObject& bar = settings.GetBar();
    std::unique_ptr<HyperlinkTreeIterator> links(bar.BuildLinkTree(m_pDocument, bar.GetCurrentSitePage(), true));
    TextNavBarOffsets offsets;
    for (int button = 0; button < text.GetButtonCount(); ++button) {
        HyperlinkTree* entry = NextShownLink(links.get());
        if (!entry)
            break;
        TextNavBarItemLink link;
        ResolveBarLink(bar, *links, *entry, link.address, link.target);
        // The last argument says whether another button follows: with three buttons it is true for
        // 0 and 1 and false for 2. The same offsets object goes to every call, so it must outlive
        // the loop.
        WriteTextNavBarItem(text, button, link, offsets, false, button + 1 < text.GetButtonCount());
        links->Next();
    }
}

// Looks up the address and target window for one bar entry. Both strings are left untouched when
// there is nothing to link to, so callers pass in empty ones and can test href for emptiness.
void HTMLExportVisitor::ResolveBarLink(NavBarObject& bar, HyperlinkTreeIterator& links, HyperlinkTree& entry,
                                       CString& href, CString& target)
{
    if (!links.HasTarget() || entry.GetHyperlink().GetType() == Hyperlink::NoLink)
        return;
    WebEditCommandDrawObject edit(&bar);
    CString attributes;
    m_pExporter->ResolveHyperlink(&entry.GetHyperlink(), href, target, attributes, &edit, false, false);
}

// Writes a bar of pictures without menus, child by child. Only rollover buttons use up a link.
void HTMLExportVisitor::WriteRolloverBar(ThemeGraphicNavBarSettings& settings)
{
    NavBarObject& bar = settings.GetBar();
    const int layout = settings.GetLayoutKind();
    HTMLExportTarget* body = m_pExporter->GetBodyTarget();
    std::unique_ptr<HyperlinkTreeIterator> links(bar.BuildLinkTree(m_pDocument, bar.GetCurrentSitePage(), true));
    for (Tree* child = bar.GetFirstChild(); child; child = child->GetNextSibling()) {
        auto* button = dynamic_cast<ThemeGraphicObjectRollover*>(child);
        if (!button) {
            // Other drawings in the bar are written as plain pictures and leave the link iterator
            // where it is.
            if (auto* drawing = dynamic_cast<DrawObject*>(child))
                WriteAsPicture(drawing, ElementNoCodeItems);
            continue;
        }
        HyperlinkTree* entry = NextShownLink(links.get());
        if (!entry)
            break;
        // WriteThemeGraphicRollover takes no link argument, so the entry's link is lent to the
        // button for the call. It is a local copy whose address is handed over, hence the button's
        // own link must go back before this pass of the loop ends.
        Hyperlink link(entry->GetHyperlink());
        Hyperlink* own = button->GetHyperlink();
        if (links->HasTarget() && link.GetType() != Hyperlink::NoLink)
            button->SetHyperlink(&link);
        WriteThemeGraphicRollover(button, ElementNoCodeItems);
        button->SetHyperlink(own);
        // In this layout the buttons stand one below the other, so each ends its line.
        if (layout == ThemeGraphicNavBarSettings::SpanWidth)
            body->Write(CString(u"<br>"));
        links->Next();
    }
}

namespace {

const char16_t* const kGenericFamilies[] = {u"Cursive", u"Fantasy", u"Monospace", u"Sans-Serif", u"Serif"};
const char16_t* const kAlignments[] = {u"left", u"center", u"right"};

CString Script(const CString& text)
{
    return EscapeForContext(text, EscapeContext::ScriptString, 0);
}

// A colour as a script string's content; "transparent" without one.
CString ColourOrTransparent(const WebNavMenuProperties& menu, WebNavMenuProperties::Colour which)
{
    return FormatHtmlColourOrTransparent(menu.GetColour(which));
}

// Generic family names match in any case and come out in lower case without a fallback: SERIF
// gives serif. Any other name is escaped and gets one: Arial gives Arial,serif.
CString FontFamily(const CString& family)
{
    for (const char16_t* generic : kGenericFamilies)
        if (family.CompareNoCase(CString(generic)) == 0)
            return CString(QString::fromUtf16(generic).toLower());
    return Script(family) + u",serif";
}

} // namespace

// Writes a bar whose items open script menus. The menu object and its settings go to the head
// code, the items to the body, and a closing body script registers the items with the menu object.
// A null text means the items are pictures.
void HTMLExportVisitor::WriteMenuBar(ThemeGraphicNavBarSettings& settings, const CRect& pixels,
                                     ThemeGraphicTextNavBar* text)
{
    NavBarObject& bar = settings.GetBar();
    const WebNavMenuProperties& menu = settings.GetMenuProperties();
    // The script variable is made from the bar's ID, and the item IDs from that variable, so an ID
    // is needed first.
    if (bar.GetObjectID().IsEmpty())
        if (HtmlIdAllocator* ids = m_pDocument->GetHtmlIds())
            ids->AssignId(&bar);
    const CString variable = Script(MakeScriptName(bar.GetObjectID()));
    HTMLExportPageScripts& scripts = m_pExporter->GetPageScripts();
    scripts.menus = true;
    // A reference into the page's scripts, so each append below lands directly in the page's head
    // code.
    CString& head = scripts.headCode;
    head += u"<script type=\"text/javascript\">\r\n<!--\r\n";
    head.AppendFormat(u"var %s = new tz_menus();\r\n", variable);
    head.AppendFormat(u"%s.m_bkgndcolor = '%s';\r\n", variable,
                      ColourOrTransparent(menu, WebNavMenuProperties::MenuColour));
    head.AppendFormat(u"%s.m_bkgndcolorhl = '%s';\r\n", variable,
                      ColourOrTransparent(menu, WebNavMenuProperties::MenuHiColour));
    const std::pair<const char16_t*, WebNavMenuProperties::Colour> colours[] = {
        {u"m_textcolor", WebNavMenuProperties::FontColour},
        {u"m_textcolorhl", WebNavMenuProperties::FontHiColour},
        {u"m_bordercolor", WebNavMenuProperties::BorderColour}};
    // Unlike the two backgrounds above, a colour that is not set here gets no line at all instead
    // of 'transparent'.
    for (const auto& [member, which] : colours)
        if (const VorelGDI::CColour* colour = menu.GetColour(which))
            head.AppendFormat(u"%s.%s = '%s';\r\n", variable, CString(member), FormatHtmlColourOrTransparent(colour));
    head.AppendFormat(u"%s.m_bordersize = %d;\r\n", variable, menu.m_nBorderSize);
    head.AppendFormat(u"%s.m_fontsize = %d;\r\n", variable, int(std::lround(menu.GetFontSize(VCUnit::Pixels))));
    // The text style is a set of bits that combine: 1 bold, 2 italic, 4 underline. A value of 5
    // writes the bold and underline lines.
    if (menu.m_nTextStyle & 1)
        head.AppendFormat(u"%s.m_fontbold = true;\r\n", variable);
    if (menu.m_nTextStyle & 2)
        head.AppendFormat(u"%s.m_fontitalic = true;\r\n", variable);
    if (menu.m_nTextStyle & 4)
        head.AppendFormat(u"%s.m_fontunderline = true;\r\n", variable);
    CString arrow, arrowHighlighted;
    MakeMenuArrowImages(menu, arrow, arrowHighlighted, menu.m_bIsShowRight);
    head.AppendFormat(u"%s.m_imagearrow = '%s';\r\n", variable, Script(arrow));
    head.AppendFormat(u"%s.m_imagearrowhl = '%s';\r\n", variable, Script(arrowHighlighted));
    // Clamping keeps the table index valid: -1 is written as left and 7 as right.
    head.AppendFormat(u"%s.m_txtalign = '%s';\r\n", variable,
                      CString(kAlignments[std::clamp(menu.m_nTextAlignment, 0, 2)]));
    head.AppendFormat(u"%s.m_fontfamily = '%s';\r\n", variable, FontFamily(menu.GetFontName()));
    // The same opacity on two scales: a setting of 80 is written as 80 here and as 0.800000 on the
    // next line.
    head.AppendFormat(u"%s.m_filterOpacity = %d;\r\n", variable, menu.m_nOpacity);
    head.AppendFormat(u"%s.m_mozOpacity = %f;\r\n", variable, menu.m_nOpacity / 100.0);
    head.AppendFormat(u"%s.m_delay = 500;\r\n", variable);
    head.AppendFormat(u"%s.m_itemlines = %s;\r\n", variable,
                      CString(menu.m_bLinesBetweenItems ? u"true" : u"false"));
    head.AppendFormat(u"%s.m_width = %d;\r\n", variable, menu.m_nWidth);
    if (text) {
        // The items' own colours, and those they take under the pointer.
        const WebNavMenuProperties& look = settings.GetTextMenuProperties();
        const std::pair<const char16_t*, WebNavMenuProperties::Colour> textColours[] = {
            {u"m_txtnbclr", WebNavMenuProperties::FontColour},
            {u"m_txtnbclrinv", WebNavMenuProperties::FontHiColour},
            {u"m_txtnbbkgndclr", WebNavMenuProperties::MenuColour},
            {u"m_txtnbbkgndclrinv", WebNavMenuProperties::MenuHiColour}};
        for (const auto& [member, which] : textColours)
            head.AppendFormat(u"%s.%s = '%s';\r\n", variable, CString(member), ColourOrTransparent(look, which));
    }
    head.AppendFormat(u"%s.m_acStack.type = %d;\r\n", variable, bar.GetHorizontal() ? 0 : 1);
    head.AppendFormat(u"%s.m_acStack.m_showbelow = %s;\r\n", variable,
                      CString(menu.m_bIsShowBottom ? u"true" : u"false"));
    head.AppendFormat(u"%s.m_acStack.m_showright = %s;\r\n", variable,
                      CString(menu.m_bIsShowRight ? u"true" : u"false"));
    head.AppendFormat(u"%s.m_acStack.gap = %d;\r\n", variable, menu.m_nGap);
    head.AppendFormat(u"%s.m_acStack.bordergap = %d;\r\n", variable, menu.m_nBorderSize);
    head.AppendFormat(u"%s.m_acStack.m_firstpopup = %d;\r\n", variable, menu.m_nFirstPopup);

    const HTMLAnnotationListOwner* codeItems = DrawObjectAnnotations::Of(&bar);
    // Only picture bars open a div here, closed under the same test after the item script. For a
    // text bar the caller has already written the box.
    if (!text)
        m_pExporter->BeginObjectDiv(pixels, codeItems, nullptr, 0, CString(), CString());
    // What InitElement needs for one item. Text items leave both picture addresses empty and are
    // registered with empty strings.
    struct Item
    {
        CString id, normal, over;
    };
    std::vector<Item> items;
    std::unique_ptr<HyperlinkTreeIterator> links(bar.BuildLinkTree(m_pDocument, bar.GetCurrentSitePage(), true));
    int n = 0;
    TextNavBarOffsets offsets;
    for (Tree* child = bar.GetFirstChild(); child; child = child->GetNextSibling()) {
        auto* button = dynamic_cast<ThemeGraphicObjectRollover*>(child);
        if (!button)
            continue;
        HyperlinkTree* entry = NextShownLink(links.get());
        if (!entry)
            break;
        // Counts buttons that have a link, from 1, so with the variable nav the first item's ID is
        // nav_1. It rises even if the item is then not written, so later numbers do not depend on
        // that.
        ++n;
        Item item;
        item.id.Format(u"%s_%d", variable, n);
        const CString subId = MakeSubMenuId(entry, variable, n);
        const bool hasSubMenu = HasShownSubPage(entry);
        // Already a script expression, either a quoted ID or a bare null, so it goes into the
        // handler calls without further quotes.
        const CString subMenu = hasSubMenu ? u"'" + subId + u"'" : CString(u"null");
        CString href, target;
        ResolveBarLink(bar, *links, *entry, href, target);
        if (text) {
            // Text items have no pictures to swap.
            const int index = text->IndexOf(button);
            // The position comes from the text layout, not from n, because children that are not
            // buttons or links that run out must not shift it.
            WriteTextNavBarItem(*text, index, {href, target, item.id, variable, subMenu}, offsets, true,
                                index + 1 < text->GetButtonCount());
            items.push_back(item);
        } else if (WriteMenuImageItem(settings, button, item.normal, item.over, href, target, variable, item.id,
                                      subMenu, false)) {
            items.push_back(item);
        }
        // The sub-menu uses the same subId that the item's handler names, which is how the two
        // find each other in the page.
        if (hasSubMenu)
            WriteScriptSubMenu(&bar, variable, entry, subId);
        links->Next();
    }
    HTMLExportTarget* body = m_pExporter->GetBodyTarget();
    // Stands after the items in the body, so their elements exist by the time the browser runs the
    // InitElement calls.
    body->Write(CString(u"<script type=\"text/javascript\">\r\n<!--\r\n"));
    for (const Item& item : items)
        body->WriteFormat(u"%s.InitElement('%s','%s','%s');\r\n", variable, item.id, Script(item.normal),
                          Script(item.over));
    body->Write(CString(u"//-->\r\n</script>\r\n"));
    if (!text)
        m_pExporter->EndObjectDiv(codeItems, 0);
    // The head script opened at the top stays open through the whole item loop and is closed only
    // here, so no return may be added in between.
    head += u"//-->\r\n</script>\r\n";
}

// Writes one picture item of a menu bar and hands back its two picture addresses for InitElement.
// Returns false before writing any markup when a rectangle is missing, and the caller then does
// not register the item.
bool HTMLExportVisitor::WriteMenuImageItem(ThemeGraphicNavBarSettings& settings, ThemeGraphicObjectRollover* button,
                                           CString& normalUrl, CString& overUrl, const CString& href,
                                           const CString& target, const CString& menuVariable,
                                           const CString& itemId, const CString& subMenu, bool pngFix)
{
    NavBarObject& bar = settings.GetBar();
    CRect barRect, buttonRect;
    if (!GetObjectRect(&bar, barRect) || !GetObjectRect(button, buttonRect, nullptr, true))
        return false;
    CRect item;
    // The picture covers the button's part of the bar, stretched across the bar's full depth. With
    // a bar from (0,0) to (600,40) and a button from (100,5) to (200,35), SpanHeight gives (100,0)
    // to (200,40); SpanWidth would stretch left and right to 0 and 600 instead.
    item.IntersectRect(barRect, buttonRect);
    if (settings.GetLayoutKind() == ThemeGraphicNavBarSettings::SpanWidth) {
        item.left = barRect.left;
        item.right = barRect.right;
    } else {
        item.top = barRect.top;
        item.bottom = barRect.bottom;
    }
    const UINT codePage = m_pExporter->GetCodePage();
    auto attribute = [&](const CString& text) { return EscapeForContext(text, EscapeContext::Attribute, codePage); };
    // Values inside a script string inside an attribute: escaped for the
    // script first and for the attribute after.
    auto handler = [&](const CString& text) { return attribute(Script(text)); };
    HTMLExportTarget* body = m_pExporter->GetBodyTarget();
    // Without an address the picture is wrapped in a span; the closing tag further down repeats
    // this test and must stay in step with it.
    if (href.IsEmpty())
        body->Write(CString(u"<span>"));
    else
        body->WriteFormat(u"<a href=\"%s\" target=\"%s\">", href, attribute(target));
    // Drawn at the same rectangle that supplies the width and height in the style below, so the
    // browser need not scale them.
    RenderThemeGraphicState(normalUrl, button, 0, item);
    RenderThemeGraphicState(overUrl, button, 1, item);
    const CString caption = button->GetCaption();
    // The item ID is passed to the handlers as a quoted string, while the menu variable and
    // sub-menu are bare script expressions and are escaped for the attribute only. The alternative
    // text gains a full stop: Home becomes Home.
    body->WriteFormat(u"<img alt=\"%s\" title=\"\" id=\"%s\" src=\"%s\" style=\"border:0;width:%dpx;height:%dpx\""
                      u" onmouseover=\"tz_MenuItemOver('%s',%s,%s);\" onmouseout=\"tz_MenuItemOut('%s',%s);\"",
                      attribute(caption + u"."), attribute(itemId), attribute(normalUrl), item.Width(),
                      item.Height(), handler(itemId), attribute(menuVariable), attribute(subMenu), handler(itemId),
                      attribute(menuVariable));
    if (pngFix)
        body->Write(CString(u" onload=\"OnLoadPngFix();\""));
    body->Write(CString(u">"));
    body->Write(href.IsEmpty() ? CString(u"</span>") : CString(u"</a>"));
    // Items of a bar that is not horizontal are stacked, one to a line.
    if (!bar.GetHorizontal())
        body->Write(CString(u"<br>"));
    return true;
}
