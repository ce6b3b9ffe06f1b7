#pragma once

#include "platform/story/text/CLogPos.h"
#include "platform/story/visitors/CVisitorGlyph.h"
#include "platform/story/visitors/CVisitorLogical.h"

// Base of the walks that find or change fields in stories: it keeps the
// story and the position of the glyph being visited, so that a field can
// be changed where it stands. Fields reach OnField.
class VisitorFieldGlyph : public Story::CVisitorLogical, public Story::CVisitorGlyph
{
public:
    VisitorFieldGlyph() = default;

    bool IsConst() const override { return false; }
    void VisitStory(Story::CStory& story) override;
    void VisitParagraph(Story::CParagraph& paragraph, int first, int last) override;
    using Story::CVisitorLogical::VisitParagraph;
    void VisitField(Story::CGlyphField& glyph, const Story::CLogGlyphState& state) override;

protected:
    virtual void OnField(Story::CGlyphField& field) = 0;

    // Null outside a story.
    Story::CStory* GetCurrentStory() const { return m_pStory; }
    const Story::CLogPos& GetCurrentPosition() const { return m_Position; }

private:
    Story::CStory* m_pStory = nullptr;
    Story::CLogPos m_Position;
};
