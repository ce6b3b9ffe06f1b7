#pragma once

#include "platform/mfc/CString.h"

class HTMLExport;
class Hyperlink;
class HyperlinkTree;

// A navigation tree as the script the bars read: a call of the library's
// tree reader with one object per entry in navigation, each with its
// title, address, target and flags, and its children in "childArray".
// Every text is escaped for a script string, so no page name or address
// can end the string or the script.
class NavTreeScriptWriter
{
public:
    // Addresses are resolved by the exporter for its current page.
    explicit NavTreeScriptWriter(HTMLExport& exporter) : m_Exporter(exporter) {}

    // "var <variable> = TzNavBar.readTree({...});".
    CString WriteNavTree(const CString& variable, const HyperlinkTree* first, bool compact) const;

    // 0 to 3 for a link to the page's parent, first child, previous or next
    // sibling (written as "iNavElement" without an address); -1 otherwise.
    static int NavElementOf(const Hyperlink& link);
    // Whether an entry in navigation, at any depth, is such an element.
    static bool HasNavElements(const HyperlinkTree* first, int depth = 0);

private:
    CString WriteNavTreeNodes(const HyperlinkTree* first, bool compact, int depth) const;

    HTMLExport& m_Exporter;
};
