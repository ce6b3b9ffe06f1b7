#pragma once

#include "platform/kernel/CPtr.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/visitors/CVisitorGlyph.h"
#include "platform/story/visitors/CVisitorLayout.h"

class TextObject;

// Walks the composed text of a text object run by run and hands each run's
// character attributes to a hook; the subclasses each look for one kind of
// formatting that a web page cannot show.
class StoryAttsVisitor : public Story::CVisitorLayout, public Story::CVisitorGlyph
{
public:
    // Every column of the object, in order (composed first when needed).
    void VisitAllColumns(TextObject* object);

    void VisitRun(const Story::CLinePart& line, int first, int last) override;
    void OnGlyphAtts(const Story::CGlyphAtts& atts);
    const Story::CGlyphAtts* GetCurrentAtts() const { return m_current.get(); }

protected:
    virtual void VisitGlyphAtts(const Story::CGlyphAtts& atts) {}

private:
    Kernel::CPtr<const Story::CGlyphAtts> m_current;
};
