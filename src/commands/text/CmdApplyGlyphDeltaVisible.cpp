/*
 * Narrows a glyph attribute change to the text where the changed colour can be seen. MergeAtts
 * cuts its range into runs sharing one attribute set and asks ShowsAttribute about each. Runs that
 * pass go on to the base class, which does the merging.
 */
#include "commands/text/CmdApplyGlyphDeltaVisible.h"

#include "model/text/attributes/ColourAtt.h"
#include "model/text/attributes/LineStyleAtt.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/text/CParagraph.h"

CmdApplyGlyphDeltaVisible::CmdApplyGlyphDeltaVisible(const Story::CGlyphAttsDelta* delta, int attribute)
    : CCmdApplyGlyphDelta(delta), m_nAttribute(attribute)
{
}

CmdApplyGlyphDeltaVisible::CmdApplyGlyphDeltaVisible(const CmdApplyGlyphDeltaVisible& other) = default;

CmdApplyGlyphDeltaVisible::~CmdApplyGlyphDeltaVisible() = default;

Story::CCmd* CmdApplyGlyphDeltaVisible::BaseClone() const
{
    return new CmdApplyGlyphDeltaVisible(*this);
}

bool CmdApplyGlyphDeltaVisible::ShowsAttribute(const Story::CGlyphAtts& atts) const
{
    using Story::GlyphAtt::Type;
    // Attributes outside the three tested below are judged by the Colour entry.
    Type type = Story::GlyphAtt::Colour;
    if (m_nAttribute == Story::GlyphAtt::Highlight || m_nAttribute == Story::GlyphAtt::Transparency ||
        m_nAttribute == Story::GlyphAtt::LineColour)
        type = static_cast<Type>(m_nAttribute);
    if (const auto* colour = dynamic_cast<const ColourAtt*>(atts.Get(type))) {
        // A missing attribute or fill counts as visible; an explicit none fill is what hides the
        // run.
        if (colour->GetFill() && colour->GetFill()->IsNone())
            return false;
    }
    if (type == Story::GlyphAtt::LineColour) {
        const auto* line = dynamic_cast<const LineStyleAtt*>(atts.Get(Story::GlyphAtt::OutlineStyle));
        if (line && line->GetLineStyle() && line->GetLineStyle()->IsNone())
            return false;
    }
    return true;
}

void CmdApplyGlyphDeltaVisible::MergeAtts(Story::CParagraph& paragraph, int first, int last)
{
    // Stretches of one attribute set each, applied or left as a whole.
    for (int start = first; start < last;) {
        const Story::CGlyphAtts* atts = paragraph[start].GetAtts();
        int end = start + 1;
        // Sets are compared by address: set A on glyphs 0 to 3 and B on 4 to 9 give the runs (0,
        // 4) and (4, 10).
        while (end < last && paragraph[end].GetAtts() == atts)
            ++end;
        if (!atts || ShowsAttribute(*atts))
            CCmdApplyGlyphDelta::MergeAtts(paragraph, start, end);
        start = end;
    }
}
