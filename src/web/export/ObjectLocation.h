#pragma once

#include <vector>

#include "platform/story/text/CLogPos.h"

class DrawObject;
class GlyphObject;
class TextObject;
namespace Story {
class CStory;
} // namespace Story

// Where a walk found an object: standing on a page, or placed in the text
// of a frame, an artistic text or a table cell at a text position.
class ObjectLocation
{
public:
    ObjectLocation() = default;

    void Reset() { *this = ObjectLocation(); }
    static ObjectLocation OnPage(DrawObject* object);
    // In the text of the object (a frame, artistic text or table).
    static ObjectLocation InText(TextObject* container, const Story::CLogPos& position);
    void SetTextPosition(const Story::CLogPos& position) { m_Position = position; }

    bool IsValid() const { return m_pPageObject || m_Position.HasPosition(); }
    DrawObject* GetPageObject() const { return m_pPageObject; }
    // The frame, artistic text or table whose text holds the object.
    TextObject* GetContainer() const { return m_pContainer; }
    Story::CStory* GetStory() const { return m_Position.GetStory(); }
    const Story::CLogPos& GetTextPosition() const { return m_Position; }
    // The object on the page, or the one placed in text at the position.
    DrawObject* GetDrawObject() const;
    // The glyph that anchors the object in text; null for a page object.
    GlyphObject* GetGlyph() const;

private:
    DrawObject* m_pPageObject = nullptr;
    TextObject* m_pContainer = nullptr;
    Story::CLogPos m_Position;
};

using ObjectLocationArray = std::vector<ObjectLocation>;
