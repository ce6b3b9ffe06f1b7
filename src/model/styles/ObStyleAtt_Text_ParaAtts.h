#pragma once

#include "model/styles/ObStyleAttTextFlat.h"
#include "model/styles/ObStyleAtt_TextComponent_ParaAtts.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/atts/CParaAttsFlat.h"
#include "platform/story/cmds/CCmdApplyParaDelta.h"

namespace Story {
class CParaAtts;
class CStory;
} // namespace Story

// The paragraph attributes of a style (kind 200): a complete flat set,
// of which the style's defined components are applied.
class ObStyleAtt_Text_ParaAtts
    : public ObStyleAttTextFlat<ObStyleAtt_Text_ParaAtts, Story::CParaAttsFlat, Story::CParaAtts, Story::CParaAttsDelta,
                                ObStyleAtt_TextComponent_ParaAtts, Story::CCmdApplyParaDelta>
{
    DECLARE_SERIAL(ObStyleAtt_Text_ParaAtts)

public:
    static const AttributeTable<ObStyleAtt_Text_ParaAtts>& GetAttributeTable();
    // A set unlike the default, different for each seed.
    static Story::CParaAttsFlat OtherFlat(int seed);
    ObStyleAtt_Text_ParaAtts();
    // The values of the attributes (none for null), and the components.
    ObStyleAtt_Text_ParaAtts(int kindId, const Story::CParaAtts* atts);
    // The default paragraph attributes of the story's style sheet.
    ObStyleAtt_Text_ParaAtts(const Story::CStory* story, int kindId);
    ObStyleAtt_Text_ParaAtts(const ObStyleAtt_Text_ParaAtts& other);
    ~ObStyleAtt_Text_ParaAtts() override = default;

    static constexpr const char16_t* kFlatKey = u"ParaAtts";

    // Each component the style defines, in order, puts its values into the
    // delta; a null delta takes nothing.
    void FillParaDelta(const ObStyle& style, Story::CParaAttsDelta* delta) const { FillDelta(style, delta); }

    void BuildComponents() override;
    bool HasAnyDefined(const ObStyle& style) const override;
    void AddToTree(ObStyleEditTree& tree, const ObStyle& style, void* parent) override;
};
