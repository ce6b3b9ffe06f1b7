#pragma once

#include "platform/story/cmds/CCmdRecorded.h"

namespace Story {

// Scales the sizes of the whole text of the selection's story (glyph
// sizes, spacing and the other lengths a set scales) by a factor.
class CCmdScaleText : public CCmdRecorded
{
    DECLARE_DYNAMIC(CCmdScaleText)

public:
    explicit CCmdScaleText(double factor) : m_dFactor(factor) {}
    CCmdScaleText(const CCmdScaleText& other) : CCmdRecorded(), m_dFactor(other.m_dFactor) {}
    bool CanClone() const override { return true; }
    CCmd* BaseClone() const override { return new CCmdScaleText(*this); }
    double GetFactor() const { return m_dFactor; }

protected:
    void Change(CSelection* selection) override;
    int GetChangeType() const override;
    // Scales the story's text; no change for a factor of 1 or one that is
    // not a positive number.
    void ScaleStory(CStory* story, double factor);

    double m_dFactor;
};

} // namespace Story
