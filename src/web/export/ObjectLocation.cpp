/*
 * Builds the two kinds of location and finds the object again from either. A page object takes
 * precedence; otherwise the glyph at the text position is looked up anew on each call.
 */
#include "web/export/ObjectLocation.h"

#include "model/text/glyphobjects/GlyphObject.h"
#include "model/text/TextObject.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"

ObjectLocation ObjectLocation::OnPage(DrawObject* object)
{
    ObjectLocation location;
    location.m_pPageObject = object;
    return location;
}

ObjectLocation ObjectLocation::InText(TextObject* container, const Story::CLogPos& position)
{
    ObjectLocation location;
    location.m_pContainer = container;
    location.m_Position = position;
    return location;
}

DrawObject* ObjectLocation::GetDrawObject() const
{
    if (m_pPageObject)
        return m_pPageObject;
    const GlyphObject* glyph = GetGlyph();
    return glyph ? glyph->GetDrawObject() : nullptr;
}

GlyphObject* ObjectLocation::GetGlyph() const
{
    if (m_pPageObject)
        return nullptr;
    Story::CParagraph* paragraph = m_Position.HasPosition() ? m_Position.GetParagraph() : nullptr;
    // The index may lie outside the paragraph: with five glyphs, 0 to 4 pass and 5 gives null.
    if (!paragraph || m_Position.GetIGlyph() < 0 || m_Position.GetIGlyph() >= paragraph->size())
        return nullptr;
    // A glyph of another type fails the cast and gives null, so GetDrawObject finds nothing there.
    return dynamic_cast<GlyphObject*>(const_cast<Story::CGlyph*>((*paragraph)[m_Position.GetIGlyph()].GetGlyph()));
}
