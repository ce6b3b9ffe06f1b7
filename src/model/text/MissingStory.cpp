/*
 * Makes a new story, appends it to the root, fills it with a resource text and colours that text
 * through a glyph delta holding just the colour, so other attributes stay as they are.
 */
#include "model/text/MissingStory.h"

#include "model/text/attributes/ColourAtt.h"
#include "model/text/TextStoryFactory.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

namespace {
constexpr UINT kMissingStoryText = 2338;
// Red is the low byte in the Windows colour order.
constexpr DWORD kRed = 0x0000FF;
} // namespace

Kernel::CPtr<Story::CStory> CreateMissingStory(Story::CRoot& root)
{
    Kernel::CPtr<Story::CStory> story = GetTextStoryFactory()->NewStory();
    root.Append(story);
    Story::CGlyphAttsDelta red;
    red.Add(Story::GlyphAtt::Colour,
            Kernel::CPtr<const Story::CAtt>(new ColourAtt(VorelGDI::CRGBColour(kRed))));
    story->SetText(LoadResString(kMissingStoryText));
    // The whole text, paragraph ends included.
    for (int p = 0; p < story->GetParagraphCount(); ++p) {
        // A delta is applied within one paragraph, so a text of several needs the loop; size() as
        // the end takes in the last state.
        Story::CParagraph& paragraph = *story->GetParagraph(p);
        paragraph.ApplyGlyphDelta(0, paragraph.size(), red);
    }
    return story;
}
