#pragma once

#include <vector>

class TextObject;
class Tree;
class WebFormBaseObject;

// Collects the controls of a form that validate (rules or custom code), in
// the order of the tree walk: a node before its children, children in
// order; the controls placed in a frame's or table's HTML text come in
// text order where the frame is met. The form's validation function checks
// them in this order.
class WebFormValidationVisitor
{
public:
    // Walks the node and everything below it.
    void WalkSubtree(Tree* node);

    const std::vector<WebFormBaseObject*>& GetControls() const { return m_Controls; }
    int GetCount() const { return static_cast<int>(m_Controls.size()); }

private:
    void WalkText(TextObject& text);

    std::vector<WebFormBaseObject*> m_Controls;
};
