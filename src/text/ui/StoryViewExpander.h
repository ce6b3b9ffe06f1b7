#pragma once

#include "platform/kernel/CPtr.h"
#include "platform/story/glyphs/CFieldExpander.h"

namespace Story {
class CGlyphAttsDelta;
class CLayout;
class CParaAttsDelta;
} // namespace Story

// The story editor's field expander: as its control lays a story out, the
// glyph and paragraph formats pass through deltas made from the editor's
// options, so the text shows in the editor font without tabs, alignment or
// lists, with room at the right for visible marks. The story is not
// changed.
class StoryViewExpander : public Story::CFieldExpander
{
    DECLARE_DYNAMIC(StoryViewExpander)

public:
    // The deltas are made from the options as they are now.
    StoryViewExpander();
    StoryViewExpander(const StoryViewExpander& other);

    Kernel::CPtr<Story::CFieldExpander> BaseClone() const override;
    void SetGlyphAtts(const Kernel::CPtr<const Story::CGlyphAtts>& atts) override;
    Kernel::CPtr<const Story::CParaAtts> FilterParaAtts(const Kernel::CPtr<const Story::CParaAtts>& atts) override;

    // Lays the layout out again with the options' field display.
    static void ApplyLayoutFlags(Story::CLayout& layout);

    const Story::CGlyphAttsDelta& GetGlyphDelta() const { return *m_glyphDelta; }
    const Story::CParaAttsDelta& GetParaDelta() const { return *m_paraDelta; }

private:
    Kernel::CPtr<Story::CGlyphAttsDelta> m_glyphDelta;
    Kernel::CPtr<Story::CParaAttsDelta> m_paraDelta;
};
