#pragma once

#include "commands/DocumentCmd.h"
#include "platform/mfc/Types.h"

class DrawObject;
class GlyphObject;
namespace Story {
class CStory;
}

// Puts another object in the place of an object anchored in text (a form
// control edited, a picture replaced). Do, Undo and Redo are one exchange:
// the command always holds the object that is not in the text, and frees
// it when it goes.
class ReplaceGlyphObjectCmd : public DocumentCmd
{
public:
    // The holder is the frame or text object whose text holds the glyph; it
    // gets the view hint. Takes the object.
    ReplaceGlyphObjectCmd(DrawObject* holder, GlyphObject* glyph, DrawObject* object, UINT description);
    // The story is re-laid after each exchange.
    ReplaceGlyphObjectCmd(DrawObject* holder, Story::CStory* story, GlyphObject* glyph, DrawObject* object,
                          UINT description);
    ~ReplaceGlyphObjectCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    using DocumentCmd::Do;
    void Do() override;

    DrawObject* GetHeldObject() const { return m_pObject; }

private:
    void Exchange();

    DrawObject* m_pHolder;
    Story::CStory* m_pStory;
    GlyphObject* m_pGlyph;
    DrawObject* m_pObject;
    UINT m_nDescription;
};
