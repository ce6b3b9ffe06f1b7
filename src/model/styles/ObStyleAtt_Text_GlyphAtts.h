#pragma once

#include "model/styles/ObStyleAtt_Text.h"
#include "platform/story/atts/CGlyphAttsFlat.h"

namespace Story {
class CGlyphAtts;
class CGlyphAttsDelta;
class CStory;
} // namespace Story

// The character attributes of a style (kind 101): a complete flat set,
// of which the style's defined components are applied.
class ObStyleAtt_Text_GlyphAtts : public ObStyleAtt_Text
{
    DECLARE_SERIAL(ObStyleAtt_Text_GlyphAtts)

public:
    ObStyleAtt_Text_GlyphAtts();
    // The values of the attributes (none for null), and the components.
    ObStyleAtt_Text_GlyphAtts(int kindId, const Story::CGlyphAtts* atts);
    // The default character attributes of the story's style sheet.
    ObStyleAtt_Text_GlyphAtts(const Story::CStory* story, int kindId);
    ObStyleAtt_Text_GlyphAtts(const ObStyleAtt_Text_GlyphAtts& other);
    ~ObStyleAtt_Text_GlyphAtts() override = default;

    // CopyValuesFrom, then the flat set.
    void Assign(const ObStyleAtt_Text_GlyphAtts& other);
    const Story::CGlyphAttsFlat& GetFlat() const { return m_Flat; }
    Story::CGlyphAttsFlat& GetFlat() { return m_Flat; }
    // Each component the style defines, in order, puts its values into the
    // delta; a null delta takes nothing.
    void FillGlyphDelta(const ObStyle& style, Story::CGlyphAttsDelta* delta) const;

    void BuildComponents() override;
    bool HasAnyDefined(const ObStyle& style) const override;
    ObStyleAtt& CopyFrom(const ObStyleAtt& other) override;
    // The text engine's command applying the defined components.
    Story::CCmd* CreateApplyCommand(const ObStyle& style, bool build) const override;
    void AddToTree(ObStyleEditTree& tree, const ObStyle& style, void* parent) override;
    // The components, then equal flat sets.
    bool IsEqual(const ObStyleAtt* other) const override;
    ObStyleAtt* CreateCopy() const override;

    // Schema 2: the text record, a flag that a value follows, the flat set.
    void Serialize(CArchive& ar) override;
    // "GlyphAtts".
    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;

private:
    Story::CGlyphAttsFlat m_Flat;
};
