/*
 * Reads the children of gumbo nodes for the walk and collects the rows of a table. The returned
 * pointers belong to gumbo's parse output and last as long as it does.
 */
#pragma once

#include <gumbo.h>

#include <vector>

// Small reads of gumbo's nodes that the walk's files share.
namespace HtmlNodes
{
inline const GumboNode* Child(const GumboNode* node, unsigned i)
{
    // Does no check: the node must be an element or template, and i below ChildCount.
    return static_cast<const GumboNode*>(node->v.element.children.data[i]);
}

inline unsigned ChildCount(const GumboNode* node)
{
    // Other node types hold no element data in the union, so the count 0 keeps loops from reading
    // it.
    return (node->type == GUMBO_NODE_ELEMENT || node->type == GUMBO_NODE_TEMPLATE) ? node->v.element.children.length
                                                                                     : 0;
}

inline bool IsElement(const GumboNode* node, GumboTag tag)
{
    return node->type == GUMBO_NODE_ELEMENT && node->v.element.tag == tag;
}

inline bool IsRowGroup(const GumboNode* node)
{
    return IsElement(node, GUMBO_TAG_TBODY) || IsElement(node, GUMBO_TAG_THEAD) || IsElement(node, GUMBO_TAG_TFOOT);
}

// The rows of a table in order, through its row groups.
inline std::vector<const GumboNode*> TableRows(const GumboNode* table)
{
    // Rows of a table nested in a cell stay out, as only direct children are looked at.
    std::vector<const GumboNode*> rows;
    for (unsigned i = 0; i < ChildCount(table); ++i) {
        const GumboNode* child = Child(table, i);
        if (IsRowGroup(child)) {
            for (unsigned k = 0; k < ChildCount(child); ++k)
                if (IsElement(Child(child, k), GUMBO_TAG_TR))
                    rows.push_back(Child(child, k));
        } else if (IsElement(child, GUMBO_TAG_TR)) {
            rows.push_back(child);
        }
    }
    return rows;
}
} // namespace HtmlNodes
