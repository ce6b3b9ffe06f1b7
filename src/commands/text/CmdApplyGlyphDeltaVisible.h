#pragma once

#include "platform/story/cmds/CCmdApplyGlyphDelta.h"

// Applies a text colour to selected text objects, but only where the text
// shows that colour attribute: runs whose colour at the attribute is none
// (and, for the outline colour, runs without a visible outline) keep their
// attributes, so invisible text stays invisible.
class CmdApplyGlyphDeltaVisible : public Story::CCmdApplyGlyphDelta
{
public:
    // The attribute is 2 highlight, 6 transparency, 8 outline colour, else
    // the text fill.
    CmdApplyGlyphDeltaVisible(const Story::CGlyphAttsDelta* delta, int attribute);
    CmdApplyGlyphDeltaVisible(const CmdApplyGlyphDeltaVisible& other);
    ~CmdApplyGlyphDeltaVisible() override;

    Story::CCmd* BaseClone() const override;
    void MergeAtts(Story::CParagraph& paragraph, int first, int last) override;

    int GetAttribute() const { return m_nAttribute; }

private:
    bool ShowsAttribute(const Story::CGlyphAtts& atts) const;

    int m_nAttribute;
};
