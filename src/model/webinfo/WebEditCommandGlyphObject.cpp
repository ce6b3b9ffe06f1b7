/*
 * Finds an inline object through a stored text position and lets its kind decide whether editing
 * is offered. GetInlineObject looks the glyph up anew on each call, TakesAnotherPicture tests what
 * it finds, and both CanEdit and CanEditResource rest on that answer. Going to the place and
 * listing output files need only the position.
 */
#include "model/webinfo/WebEditCommandGlyphObject.h"

#include "model/DrawObject.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "model/webinfo/WebFileVisitor.h"
#include "platform/story/text/CParagraph.h"

WebEditCommandGlyphObject::WebEditCommandGlyphObject(const Story::CLogPos& position)
    : WebEditCommand(Shows | Edits | EditsFromWarnings | EditsResource, Editor::InlinePicture),
      m_position(position)
{
}

WebEditCommandGlyphObject* WebEditCommandGlyphObject::Clone() const
{
    return new WebEditCommandGlyphObject(*this);
}

DrawObject* WebEditCommandGlyphObject::GetInlineObject() const
{
    // A position that is not set counts as having no paragraph, so one test below covers both
    // cases.
    const Story::CParagraph* paragraph = m_position.HasPosition() ? m_position.GetParagraph() : nullptr;
    // The index must be below the paragraph's size: with 5 glyphs, index 4 passes and 5 gives
    // null.
    if (!paragraph || m_position.GetIGlyph() >= paragraph->size())
        return nullptr;
    const auto* glyph = dynamic_cast<const GlyphObject*>((*paragraph)[m_position.GetIGlyph()].GetGlyph());
    return glyph ? glyph->GetDrawObject() : nullptr;
}

bool WebEditCommandGlyphObject::TakesAnotherPicture() const
{
    const DrawObject* object = GetInlineObject();
    return DrawObject::IsKindOfNamed(object, "AnimatedGIFObject") ||
           (DrawObject::IsKindOfNamed(object, "PictureObject") &&
            !DrawObject::IsKindOfNamed(object, "PictureFieldObject"));
}

void WebEditCommandGlyphObject::Display(StoryNavigator* navigator)
{
    if (IWebEditHost* host = GetHost())
        host->GoToPosition(navigator, m_position);
}

bool WebEditCommandGlyphObject::CanEdit() const
{
    // The base class is asked only once the object's kind has passed.
    return TakesAnotherPicture() && WebEditCommand::CanEdit();
}

void WebEditCommandGlyphObject::Edit(StoryNavigator* navigator)
{
    // The request carries the position rather than the object, and Display is not called from
    // here.
    IWebEditHost::Request request;
    request.editor = Editor::InlinePicture;
    request.from = m_position;
    Open(navigator, request);
}

bool WebEditCommandGlyphObject::CanEditResource() const
{
    return CanEdit();
}

void WebEditCommandGlyphObject::AddOutputFiles(WebFileVisitor& visitor)
{
    visitor.AddGlyphObjectFiles(m_position);
}
