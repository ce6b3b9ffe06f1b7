#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

struct GumboInternalNode;
struct GumboInternalOutput;

// The element tree of one page as the HTML5 tree builder makes it (gumbo),
// so malformed markup gives the tree a browser builds. Elements are numbered
// in tree order; the layout is asked for the same numbers.
class HtmlElementTree
{
public:
    // The bytes are decoded by their byte-order mark or meta charset, else
    // taken as UTF-8.
    explicit HtmlElementTree(const QByteArray& html);
    ~HtmlElementTree();
    HtmlElementTree(const HtmlElementTree&) = delete;
    HtmlElementTree& operator=(const HtmlElementTree&) = delete;

    const GumboInternalNode* Root() const;
    // The document node, parent of the root and of comments outside it.
    const GumboInternalNode* Document() const;
    // -1 for anything that is not a numbered element.
    int IndexOf(const GumboInternalNode* node) const { return m_index.value(node, -1); }
    int ElementCount() const { return int(m_index.size()); }

    // The tree written back as HTML with each element's number in the
    // attribute IndexAttribute(), for the layout engine to read.
    QByteArray NumberedHtml() const;
    static const char* IndexAttribute() { return "data-tz-i"; }

    // Helpers over gumbo nodes.
    static QString TagName(const GumboInternalNode* node);
    static QString Attribute(const GumboInternalNode* node, const char* name);
    static bool HasAttribute(const GumboInternalNode* node, const char* name);
    // Every text below the node, concatenated.
    static QString InnerText(const GumboInternalNode* node);
    // The element and its content as HTML.
    static QString OuterHtml(const GumboInternalNode* node);

private:
    void Number(const GumboInternalNode* node);

    QByteArray m_utf8;
    GumboInternalOutput* m_output = nullptr;
    QHash<const GumboInternalNode*, int> m_index;
};
