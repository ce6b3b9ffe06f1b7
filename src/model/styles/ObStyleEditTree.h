#pragma once

#include "platform/mfc/CString.h"

class ObStyleAtt;

// What the attribute kinds need of the style attribute editor's tree to
// add their rows: items with a check box, under a parent, carrying the
// attribute they stand for (null for grouping rows).
class ObStyleEditTree
{
public:
    using Item = void*;

    virtual ~ObStyleEditTree() = default;

    // Appends an item under the parent (null: the root level); null when
    // the tree refuses it.
    virtual Item AddItem(const CString& text, Item parent, bool checked, ObStyleAtt* attribute) = 0;
    virtual Item GetParentItem(Item item) const = 0;
    // The first child of the parent with exactly that text, or null.
    virtual Item FindChild(Item parent, const CString& text) const = 0;
    virtual bool IsItemChecked(Item item) const = 0;
    virtual void SetItemChecked(Item item, bool checked) = 0;
    virtual void ExpandItem(Item item) = 0;
};
