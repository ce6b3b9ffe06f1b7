/*
 * Turns a tree of hyperlinks into one script statement that hands nested objects to the library's
 * reader. WriteNavTree writes the frame, and WriteNavTreeNodes fills it by looping over siblings
 * and calling itself for children. Link members come from the exporter, which resolves addresses
 * for whichever page it currently has set, so the caller has to set that up first. Entries not in
 * navigation are skipped together with everything below them.
 */
#include "web/export/navbars/NavTreeScriptWriter.h"

#include "model/Hyperlink.h"
#include "model/forms/NameValueList.h"
#include "model/site/HyperlinkTree.h"
#include "web/export/FormatScriptObject.h"
#include "web/export/HTMLExport.h"
#include "web/navbars/options/NavBarScriptText.h"

namespace {
// Deeper trees than any site holds are cut off rather than recursed into.
constexpr int kMaxDepth = 256;
} // namespace

int NavTreeScriptWriter::NavElementOf(const Hyperlink& link)
{
    if (link.GetType() != Hyperlink::NavElement)
        return -1;
    const int action = link.GetNavAction();
    // The range test relies on the four directions being consecutive values from NavUp to
    // NavRight; other actions give -1.
    return action >= Hyperlink::NavUp && action <= Hyperlink::NavRight ? action : -1;
}

// Stops at the first match. A leaf passes null to the inner call, whose loop then ends at once and
// returns false.
bool NavTreeScriptWriter::HasNavElements(const HyperlinkTree* first, int depth)
{
    for (const Tree* node = first; node && depth < kMaxDepth; node = node->GetNextSibling()) {
        const auto* entry = dynamic_cast<const HyperlinkTree*>(node);
        if (!entry || !entry->IsInNavigation())
            continue;
        if (NavElementOf(entry->GetHyperlink()) >= 0 ||
            HasNavElements(dynamic_cast<const HyperlinkTree*>(entry->GetFirstChild()), depth + 1))
            return true;
    }
    return false;
}

CString NavTreeScriptWriter::WriteNavTree(const CString& variable, const HyperlinkTree* first, bool compact) const
{
    // The outer braces belong here because the node writer returns just the "childArray" member;
    // for an empty tree the reader gets an object without members.
    CString text = u"var " + variable + u" = TzNavBar.readTree({\r\n";
    text += WriteNavTreeNodes(first, compact, 0);
    text += u"\r\n});\r\n";
    return text;
}

// Returns the "childArray" member for a row of siblings, or an empty string when none is in
// navigation.
CString NavTreeScriptWriter::WriteNavTreeNodes(const HyperlinkTree* first, bool compact, int depth) const
{
    const CString lineEnd = compact ? CString() : CString(u"\r\n");
    CString text;
    bool any = false;
    for (const Tree* node = first; node && depth < kMaxDepth; node = node->GetNextSibling()) {
        const auto* entry = dynamic_cast<const HyperlinkTree*>(node);
        if (!entry || !entry->IsInNavigation())
            continue;
        // The bracket opens with the first entry actually written and later ones get a comma
        // before them. Counting skipped entries would leave a stray comma: with A, hidden B and C,
        // the result is [{A},{C}].
        text += any ? u"," + lineEnd : u"\"childArray\" : [" + lineEnd;
        any = true;
        NameValueList params;
        if (entry->GetSeparatorBefore())
            params.AppendValue(CString(u"bSeparatorBefore"), CString(u"true"));
        if (entry->GetSeparatorAfter())
            params.AppendValue(CString(u"bSeparatorAfter"), CString(u"true"));
        if (!entry->GetDescription().IsEmpty())
            params.AppendValue(CString(u"sDescription"), JsQuote(entry->GetDescription()));
        params.AppendValue(CString(u"sTitle"), JsQuote(entry->GetTitle()));
        if (entry->IsExternal())
            params.AppendValue(CString(u"bIsExternal"), CString(u"true"));
        m_Exporter.AddNavigationLinkParams(entry->GetHyperlink(), params);
        // One file serves every page, so an element leading to the page's
        // own neighbours carries no address: the bar gives it for its page.
        if (const int element = NavElementOf(entry->GetHyperlink()); element >= 0) {
            // The link members have just been appended, so the address can be taken out only after
            // that call.
            params.RemoveValue(CString(u"sUrl"));
            params.AppendValue(CString(u"iNavElement"), CString(QString::number(element)));
        }
        CString children = WriteNavTreeNodes(dynamic_cast<const HyperlinkTree*>(entry->GetFirstChild()), compact, depth + 1);
        CString object = FormatScriptObject(params, false, true);
        text += u"{" + object;
        // An entry without visible children adds no member, so there must be no comma either.
        if (!children.IsEmpty())
            text += u"," + children;
        text += lineEnd + u"}";
    }
    if (any)
        text += u"]";
    return text;
}
