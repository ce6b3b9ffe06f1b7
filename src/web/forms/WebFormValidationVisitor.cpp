/*
 * Walks a tree with its own stack and appends the controls that validate to one list of borrowed
 * pointers. The list is not cleared between walks, so several calls add up. Controls anchored in
 * text are passed over in the tree and picked up from the text's glyphs instead.
 */
#include "web/forms/WebFormValidationVisitor.h"

#include <vector>

#include "model/Tree.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "model/text/TextObject.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "web/forms/WebFormBaseObject.h"

namespace {

// Null and objects that are not form controls both give false, so callers can pass unchecked
// pointers and use a static_cast after a true result.
bool Validates(DrawObject* object)
{
    auto* control = dynamic_cast<WebFormBaseObject*>(object);
    return control && control->HasValidationOrCode();
}

} // namespace

void WebFormValidationVisitor::WalkSubtree(Tree* node)
{
    // An explicit stack: a deep tree costs no recursion.
    std::vector<Tree*> pending;
    if (node)
        pending.push_back(node);
    while (!pending.empty()) {
        Tree* current = pending.back();
        pending.pop_back();
        auto* object = dynamic_cast<DrawObject*>(current);
        // A control placed in text is met through its text.
        if (object && !object->GetInlineAnchor() && Validates(object))
            m_Controls.push_back(static_cast<WebFormBaseObject*>(object));
        // The text's children are still pushed below; the inline anchor test above keeps its
        // placed controls from being listed twice.
        if (auto* text = dynamic_cast<TextObject*>(current); text && text->IsHtmlFrame())
            WalkText(*text);
        std::vector<Tree*> children;
        for (Tree* child = current->GetFirstChild(); child; child = child->GetNextSibling())
            children.push_back(child);
        // Pushed in reverse because the stack pops from the end: children A, B, C go in as C, B,
        // A, so A and its whole subtree come before B.
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
}

void WebFormValidationVisitor::WalkText(TextObject& text)
{
    // A frame's story, or a table's cells in turn: controls in text order.
    for (int s = 0; Story::CStory* story = text.GetStory(s); ++s)
        for (int p = 0; p < story->GetParagraphCount(); ++p) {
            Story::CParagraph* paragraph = story->GetParagraph(p);
            for (int g = 0; g < paragraph->size(); ++g) {
                const auto* glyph = dynamic_cast<const GlyphObject*>((*paragraph)[g].GetGlyph());
                DrawObject* placed = glyph ? glyph->GetDrawObject() : nullptr;
                if (Validates(placed))
                    m_Controls.push_back(static_cast<WebFormBaseObject*>(placed));
            }
        }
}
