/*
 * Changes the formats that reach the layout so that the editor can show plain text, leaving the
 * story's own formats alone. The constructor turns the options into one glyph delta and one
 * paragraph delta; SetGlyphAtts and FilterParaAtts apply them to copies while layout mode is on,
 * then pass the result to the base class. Whether to apply them is read from the options at each
 * call, but the contents of the deltas stay as they were built.
 */
#include "text/ui/StoryViewExpander.h"

#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/atts/CTabStopsDelta.h"
#include "platform/story/atts/Delta.h"
#include "platform/story/layout/CLayout.h"
#include "text/ui/StoryViewCfgOptions.h"

IMPLEMENT_DYNAMIC(StoryViewExpander, Story::CFieldExpander)

using namespace Story;

StoryViewExpander::StoryViewExpander()
    : m_glyphDelta(new CGlyphAttsDelta), m_paraDelta(new CParaAttsDelta)
{
    // Font, height and the choice of flattened formats are fixed here, so a later change to those
    // options shows only through a newly constructed expander.
    const StoryViewCfgOptions& options = GetStoryViewOptions();
    CGlyphAttsDelta& glyphs = *m_glyphDelta;
    glyphs.Add(GlyphInt::Size, options.GetDefaultHeight());
    glyphs.Add(GlyphString::FontName, options.GetFont());
    glyphs.Add(GlyphInt::CharSet, 1);
    glyphs.Add(GlyphBool::InlineMarker, true);
    glyphs.Add(GlyphAtt::Colour, Kernel::CPtr<const CAtt>());
    // Width follows the same height at a fraction of 1.0, and both letter spacings are zero, so
    // stretched or spaced text in the story shows at normal proportions.
    glyphs.Add(GlyphInt::WidthLength, options.GetDefaultHeight());
    glyphs.Add(GlyphInt::LetterSpacing, 0);
    glyphs.Add(GlyphFloat::WidthFraction, 1.0);
    glyphs.Add(GlyphFloat::LetterSpacingFraction, 0.0);
    // When basic attributes are to be shown, these five stay out of the delta and the text's own
    // values come through.
    if (!options.GetShowCharBasicAtts())
        for (GlyphBool::Type plain :
             {GlyphBool::Italic, GlyphBool::Strikeout, GlyphBool::DoubleStrikeout, GlyphBool::Underline, GlyphBool::Bold})
            glyphs.Add(plain, false);

    Kernel::CPtr<CTabStopsDelta> tabs(new CTabStopsDelta);
    tabs->SetRemoveAll(true);
    m_paraDelta->SetTabStopsDelta(tabs);
    if (!options.GetShowParaAlignment())
        m_paraDelta->Add(ParaInt::Alignment, 0);
    if (!options.GetShowLists())
        m_paraDelta->Add(ParaAtt::List, Kernel::CPtr<const CAtt>());
}

// The copy shares both deltas with the original and does not read the options again, so a clone
// keeps the settings its source was built with. Changing a delta after construction would affect
// every clone.
StoryViewExpander::StoryViewExpander(const StoryViewExpander& other)
    : CFieldExpander(other), m_glyphDelta(other.m_glyphDelta), m_paraDelta(other.m_paraDelta)
{
}

Kernel::CPtr<CFieldExpander> StoryViewExpander::BaseClone() const
{
    return Kernel::CPtr<CFieldExpander>(new StoryViewExpander(*this));
}

void StoryViewExpander::SetGlyphAtts(const Kernel::CPtr<const CGlyphAtts>& atts)
{
    const StoryViewCfgOptions& options = GetStoryViewOptions();
    Kernel::CPtr<const CGlyphAtts> shown = atts;
    // A null format skips both steps and reaches the base class as null. Field descriptions are
    // handled apart from layout mode, so they also apply when the story's own formatting is shown.
    if (shown && options.GetShowLayoutMode())
        shown = shown->ApplyToCopy(*m_glyphDelta);
    if (shown && options.GetIsShowFieldDescriptions())
        shown = shown->ApplyToCopy(*Delta(GlyphBool::ShowFieldDescriptions, true));
    CFieldExpander::SetGlyphAtts(shown);
}

Kernel::CPtr<const CParaAtts> StoryViewExpander::FilterParaAtts(const Kernel::CPtr<const CParaAtts>& atts)
{
    const StoryViewCfgOptions& options = GetStoryViewOptions();
    Kernel::CPtr<const CParaAtts> shown = atts;
    if (shown && options.GetShowLayoutMode())
        shown = shown->ApplyToCopy(*m_paraDelta);
    // Visible marks need room at the right edge.
    if (shown && options.GetShowCharsSpaces() && shown->Get(ParaInt::RightIndent) < options.GetMinRightIndent())
        shown = shown->ApplyToCopy(*Delta(ParaInt::RightIndent, options.GetMinRightIndent()));
    return CFieldExpander::FilterParaAtts(shown);
}

void StoryViewExpander::ApplyLayoutFlags(CLayout& layout)
{
    // The flag is set on the expander the layout already has; a layout without one is only
    // uncomposed.
    layout.Uncompose(true);
    // The engine keeps the field display with the layout's expander.
    if (CFieldExpander* expander = layout.GetFieldExpander())
        expander->SetShowFieldDescription(GetStoryViewOptions().GetIsShowFieldDescriptions());
}
