#pragma once

#include "model/styles/ObStyleAtt_Text.h"
#include "platform/story/atts/CParaAttsFlat.h"

namespace Story {
class CParaAtts;
class CParaAttsDelta;
class CStory;
} // namespace Story

// The paragraph attributes of a style (kind 200): a complete flat set,
// of which the style's defined components are applied.
class ObStyleAtt_Text_ParaAtts : public ObStyleAtt_Text
{
    DECLARE_SERIAL(ObStyleAtt_Text_ParaAtts)

public:
    ObStyleAtt_Text_ParaAtts();
    // The values of the attributes (none for null), and the components.
    ObStyleAtt_Text_ParaAtts(int kindId, const Story::CParaAtts* atts);
    // The default paragraph attributes of the story's style sheet.
    ObStyleAtt_Text_ParaAtts(const Story::CStory* story, int kindId);
    ObStyleAtt_Text_ParaAtts(const ObStyleAtt_Text_ParaAtts& other);
    ~ObStyleAtt_Text_ParaAtts() override = default;

    // CopyValuesFrom, then the flat set.
    void Assign(const ObStyleAtt_Text_ParaAtts& other);
    const Story::CParaAttsFlat& GetFlat() const { return m_Flat; }
    Story::CParaAttsFlat& GetFlat() { return m_Flat; }
    // Each component the style defines, in order, puts its values into the
    // delta; a null delta takes nothing.
    void FillParaDelta(const ObStyle& style, Story::CParaAttsDelta* delta) const;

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
    // "ParaAtts".
    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;

private:
    Story::CParaAttsFlat m_Flat;
};
