#pragma once

#include "model/visitors/StoryVisitor.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/visitors/CVisitorLogical.h"

// Clears the glyph flag that pasted text must not bring along (boolean
// glyph attribute 24) over whole stories.
class TessaryBadGlyphVisitor : public StoryVisitor
{
public:
    TessaryBadGlyphVisitor() = default;
    ~TessaryBadGlyphVisitor() override = default;

    // Also called directly on the story of a text selection after a paste.
    int VisitStory(Story::CStory* story) override;
};

// The engine side: one delta over the whole story it is given.
class TessaryBadGlyphLogicalVisitor : public Story::CVisitorLogical
{
public:
    bool IsConst() const override { return false; }
    void VisitStory(Story::CStory& story) override;
    // The change it makes, for a command to make it undoably.
    static Story::CGlyphAttsDelta MakeDelta();
};
