#pragma once

#include "model/styles/ObStyleAttTextFlat.h"
#include "model/styles/ObStyleAtt_TextComponent_GlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CGlyphAttsFlat.h"
#include "platform/story/cmds/CCmdApplyGlyphDelta.h"

namespace Story {
class CGlyphAtts;
class CStory;
} // namespace Story

// The character attributes of a style (kind 101): a complete flat set,
// of which the style's defined components are applied.
class ObStyleAtt_Text_GlyphAtts
    : public ObStyleAttTextFlat<ObStyleAtt_Text_GlyphAtts, Story::CGlyphAttsFlat, Story::CGlyphAtts, Story::CGlyphAttsDelta,
                                ObStyleAtt_TextComponent_GlyphAtts, Story::CCmdApplyGlyphDelta>
{
    DECLARE_SERIAL(ObStyleAtt_Text_GlyphAtts)

public:
    static const AttributeTable<ObStyleAtt_Text_GlyphAtts>& GetAttributeTable();
    // A set unlike the default, different for each seed.
    static Story::CGlyphAttsFlat OtherFlat(int seed);
    ObStyleAtt_Text_GlyphAtts();
    // The values of the attributes (none for null), and the components.
    ObStyleAtt_Text_GlyphAtts(int kindId, const Story::CGlyphAtts* atts);
    // The default character attributes of the story's style sheet.
    ObStyleAtt_Text_GlyphAtts(const Story::CStory* story, int kindId);
    ObStyleAtt_Text_GlyphAtts(const ObStyleAtt_Text_GlyphAtts& other);
    ~ObStyleAtt_Text_GlyphAtts() override = default;

    static constexpr const char16_t* kFlatKey = u"GlyphAtts";

    // Each component the style defines, in order, puts its values into the
    // delta; a null delta takes nothing.
    void FillGlyphDelta(const ObStyle& style, Story::CGlyphAttsDelta* delta) const { FillDelta(style, delta); }

    void BuildComponents() override;
    bool HasAnyDefined(const ObStyle& style) const override;
    void AddToTree(ObStyleEditTree& tree, const ObStyle& style, void* parent) override;
};
