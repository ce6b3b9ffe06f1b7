// The pop-up menus of navigation bars drawn by the page's menu script:
// whether a bar's links have sub-pages, the nested menu definitions and the
// arrows that mark items with a sub-menu.

#include <algorithm>
#include <utility>
#include <vector>

#include <QImage>

#include "document/DornelDoc.h"
#include "model/Hyperlink.h"
#include "model/site/HyperlinkTree.h"
#include "model/site/HyperlinkTreeIterator.h"
#include "model/webinfo/PictureOptions.h"
#include "model/webinfo/WebEditCommandDrawObject.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/mfc/StringFormat.h"
#include "web/export/HTMLExport.h"
#include "web/export/visitors/HTMLExportVisitor.h"
#include "web/export/HtmlPlaceholderExpander.h"
#include "web/export/HtmlEscape.h"
#include "web/export/navbars/WebNavMenuProperties.h"

namespace {

// Both directions share this size: the right arrow fills columns 1 to 4 and the left arrow columns
// 4 to 7.
constexpr int kArrowWidth = 9;
constexpr int kArrowHeight = 7;

// Adds no quotes of its own; the format strings below put the result between single quotes.
CString Script(const CString& text)
{
    return EscapeForContext(text, EscapeContext::ScriptString, 0);
}

// The filled triangle, pointing right with corners (1,0), (4,3), (1,6), or
// left with (7,0), (7,6), (4,3).
QImage Arrow(const VorelGDI::CColour* colour, bool pointRight)
{
    QImage image(kArrowWidth, kArrowHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Without a colour the arrow is black. The lowest byte is red, so 0x0000ff gives a red arrow.
    const DWORD rgb = colour ? colour->GetRGB() : 0;
    const QRgb pixel = qRgba(int(rgb & 0xff), int((rgb >> 8) & 0xff), int((rgb >> 16) & 0xff), 255);
    for (int y = 0; y < kArrowHeight; ++y) {
        // The distance to the nearer of the top and bottom rows: 0, 1, 2, 3, 2, 1, 0 for rows 0 to
        // 6. Row 3 is therefore the longest, with columns 1 to 4 pointing right or 4 to 7 pointing
        // left.
        const int reach = std::min(y, kArrowHeight - 1 - y);
        for (int x = pointRight ? 1 : 7 - reach; x <= (pointRight ? 1 + reach : 7); ++x)
            image.setPixel(x, y, pixel);
    }
    return image;
}

} // namespace

// Looks at direct children only, and a null node has none. The menu writer uses this same test
// both to refer to a sub-menu and to write it, so the two agree.
bool HTMLExportVisitor::HasShownSubPage(HyperlinkTree* node)
{
    for (HyperlinkTree* child = node ? node->GetFirstItem() : nullptr; child; child = child->GetNextItem())
        if (child->IsInNavigation())
            return true;
    return false;
}

// Moves the caller's iterator: it stops on the first link with a shown sub-page, or at the end if
// there is none. The caller has to start it again before walking the links.
bool HTMLExportVisitor::HasSubMenus(HyperlinkTreeIterator* links)
{
    for (; links && links->Current(); links->Next())
        if (HasShownSubPage(links->Current()))
            return true;
    return false;
}

// Ids grow with the depth: the second item of menu M gets M_P2, and the first item below that gets
// M_P2_P1. The path of item numbers keeps the ids of one bar's menus apart.
CString HTMLExportVisitor::MakeSubMenuId(HyperlinkTree* node, const CString& menuId, int n)
{
    if (!node)
        return CString();
    CString id;
    id.Format(u"%s_P%d", menuId, n);
    return id;
}

void HTMLExportVisitor::WriteScriptSubMenu(DrawObject* bar, const CString& menuVariable, HyperlinkTree* node,
                                           const CString& menuId)
{
    // Each menu whole before its sub-menus, which follow in item order:
    // a walk of its own, as a document's list may nest deeply.
    std::vector<std::pair<HyperlinkTree*, CString>> pending{{node, menuId}};
    CString& head = m_pExporter->GetPageScripts().headCode;
    const CString variable = Script(menuVariable);
    while (!pending.empty()) {
        // The entry is moved out before pop_back destroys it.
        auto [menu, id] = std::move(pending.back());
        pending.pop_back();
        // Every shown child is put on the stack, with or without pages below it. Those without are
        // dropped here, matching the null written for them in their parent's AddLink.
        if (!HasShownSubPage(menu))
            continue;
        head.AppendFormat(u"%s.BeginMenu('%s');\r\n", variable, Script(id));
        std::vector<std::pair<HyperlinkTree*, CString>> below;
        int n = 0;
        for (HyperlinkTree* child = menu->GetFirstItem(); child; child = child->GetNextItem()) {
            if (!child->IsInNavigation())
                continue;
            // Only shown items are counted, so hidden pages leave no gaps. An item and its
            // sub-menu share the number, as in M_I2 and M_P2.
            ++n;
            const CString subId = MakeSubMenuId(child, id, n);
            // The quotes are part of this value because the script needs a bare null, not the
            // string 'null', where there is no sub-menu.
            const CString subMenu = HasShownSubPage(child) ? u"'" + Script(subId) + u"'" : CString(u"null");
            CString href, target, attributes;
            WebEditCommandDrawObject edit(bar);
            m_pExporter->ResolveHyperlink(&child->GetHyperlink(), href, target, attributes, &edit, false, false);
            // The label is markup the script puts into the menu: its
            // placeholder words are replaced first, then it is escaped whole.
            CString title = child->GetTitle();
            if (title.Find(u'%') >= 0) {
                HtmlPlaceholderExpander expander(m_pExporter, m_pDocument);
                expander.SetCodePage(m_pExporter->GetCodePage());
                expander.Expand(title, nullptr, nullptr, 0, HtmlPlaceholderExpander::PlainText);
            }
            // The label is escaped twice, as markup here and as a script string in the AddLink
            // call. The order matters, since the script string is undone first.
            const CString label = m_pExporter->EscapeText(title, false);
            head.AppendFormat(u"%s.AddLink('%s_I%d','%s','%s',%s,'%s');\r\n", variable, Script(id), n,
                                        Script(label), Script(href), subMenu, Script(target));
            below.emplace_back(child, subId);
        }
        head.AppendFormat(u"%s.EndMenu();\r\n", variable);
        // Pushed in reverse so that the first child is popped first. With children A and B, A's
        // menu and everything below it is written before B's.
        for (auto it = below.rbegin(); it != below.rend(); ++it)
            pending.push_back(std::move(*it));
    }
}

// An address is set only when its arrow was stored. On failure the caller's string stays as it
// was, and the other arrow is still tried.
void HTMLExportVisitor::MakeMenuArrowImages(const WebNavMenuProperties& menu, CString& normalUrl,
                                            CString& highlightedUrl, bool pointRight)
{
    PictureOptions options = PictureOptions::FromSite(m_pDocument);
    // The arrows keep the site's other picture options but are always GIF with transparency, as
    // the area around the triangle is not painted.
    options.format = VorelGDI::CLtBitmap::GifContainerFormat;
    options.fileName.Empty();
    options.transparent = true;
    const std::pair<WebNavMenuProperties::Colour, CString*> arrows[] = {
        {WebNavMenuProperties::FontColour, &normalUrl}, {WebNavMenuProperties::FontHiColour, &highlightedUrl}};
    for (const auto& [which, url] : arrows) {
        const VorelGDI::CLtBitmap bitmap(Arrow(menu.GetColour(which), pointRight));
        CString webPath, file;
        bool renamed = false, inPlace = false;
        if (!ChooseImageFile(bitmap.GetChecksum(), options, true, webPath, file, renamed, inPlace))
            continue;
        // Through the picture writer, which makes the pictures' folder: the
        // arrows may be the page's first pictures.
        if (!inPlace && !SaveBitmap(bitmap, file, options.format, -1))
            continue;
        // Reached for a file already in place as well as for one just saved, so both are recorded.
        RecordImageFile(file, true);
        *url = m_pExporter->MakeOutputRelative(webPath);
    }
}
