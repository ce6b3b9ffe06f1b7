#pragma once

#include "platform/story/layout/CLayout.h"

class ColourScheme;
class DrawObject;
class IClassProperty;
namespace VorelGDI {
class CRenderContextStack;
}
namespace Story {
class CWrapShape;
}

// What every program layout adds to the engine's: the object that shows a
// column, and redrawing part of a column through that object's document.
class BaseLayout : public Story::CLayout
{
    DECLARE_DYNAMIC(BaseLayout)
public:
    // Composes with the real fonts; fields in the text expand, page
    // fields asking the column's frame.
    BaseLayout();
    ~BaseLayout() override = default;

    // The draw object that shows the column, or null.
    virtual DrawObject* GetObjectForColumn(Story::CColumn* column, void* unused) { return nullptr; }
    // A wrap shape known in column B's object space in terms of column A's
    // object; null when it cannot be given there. The engine's own answer
    // is the shape as it is.
    virtual Kernel::CPtr<Story::CWrapShape> GetConvertedWrapShape(Story::CColumn* a, Story::CColumn* b,
                                                                  Story::CWrapShape* shape);
    // The story factory's note layout, forwarding to this one.
    Kernel::CPtr<Story::CLayout> NewNoteLayout() override;
    // Composed lines thrown away: the root's router tells whoever listens
    // (the text tools hide handles over text that changes).
    void OnUncompose() override;

    // Sends the rectangle (the object's coordinates), grown by the object's
    // layer effects and mapped to its spread, to every view of the object's
    // document. Nothing for a null object, an object on no spread or an
    // empty rectangle.
    static void InvalidateObjectArea(void* view, DrawObject* object, const CRect& rect);
    // Draws every column's text (the overflow column's too) with a text
    // renderer; frames draw theirs column by column instead.
    void Draw(VorelGDI::CRenderContextStack& stack, const Kernel::CPtr<ColourScheme>& scheme);

    // Gives the layout the story, kept by the story's root when the root
    // keeps layouts.
    void AttachToStory(Story::CStory* story);

    // The engine's properties; a layout whose story is missing afterwards
    // gets the placeholder story (CreateMissingStory).
    bool SetProperties(IClassProperty* node) override;

protected:
    // Warns the load context of the property source once and gives the
    // layout a red placeholder story appended to the loading root.
    void CreateMissingStory(IClassProperty* source);
};
