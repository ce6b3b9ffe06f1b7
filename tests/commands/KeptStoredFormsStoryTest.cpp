// The kept stored forms of a story: its name and flags, and its paragraphs
// with their sets, runs and every kind of glyph the archive tags; and of a
// formatted replacement's bytes of story text and of a replacement.

#include <gtest/gtest.h>

#include "platform/story/atts/CColorRGBAtt.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "platform/story/atts/CLineAtt.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/glyphs/CGlyphAnchor.h"
#include "platform/story/glyphs/CGlyphBreak.h"
#include "platform/story/glyphs/CGlyphFactory.h"
#include "platform/story/text/CStory.h"
#include "support/KeptForms.h"
#include "text/autocorrect/AtCorrectReplacementText.h"
#include "text/autocorrect/AtFormattedText.h"

using namespace Story;

TEST(KeptStoredForms, Story)
{
    CStory plain;
    ExpectKeptForms("story-default", plain);

    CGlyphAttsDelta boldDelta;
    boldDelta.Add(GlyphBool::Bold, true);
    const Kernel::CPtr<const CGlyphAtts> bold = CGlyphAtts::GetDefault()->ApplyToCopy(boldDelta);
    CParaAttsDelta centredDelta;
    centredDelta.Add(ParaInt::Alignment, 1);
    centredDelta.Add(ParaInt::LeftIndent, 7200);
    const Kernel::CPtr<const CParaAtts> centred = CParaAtts::GetDefault()->ApplyToCopy(centredDelta);

    CStory story;
    story.SetName(CString(u"Kept \"story\" & more"));
    story.SetIsTemporary(true);
    story.SetIsSpellCheckEnabled(false);
    story.SetText(CString(u"One\ttwo \U0001F600 three\nSecond"));
    story.GetParagraph(0)->ApplyGlyphDelta(0, 3, boldDelta);
    story.GetParagraph(1)->SetAtts(centred);
    CGlyphFactory& glyphs = CGlyphFactory::GetInstance();
    story.Insert(story.size() - 1, {CLogGlyphState(glyphs.GetBreak(Break::Line), bold)});
    story.Insert(story.size() - 1,
                 {CLogGlyphState(Kernel::CPtr<const CGlyph>(new CGlyphAnchor(CString(u"top"), 7)), bold)});
    ExpectKeptForms("story", story);
}

TEST(KeptStoredForms, TextColourAndRule)
{
    CColorRGBAtt black;
    ExpectKeptForms("colour-rgb-att-default", black);
    CColorRGBAtt colour(0x12AB34);
    ExpectKeptForms("colour-rgb-att", colour);
    CLineAtt plainRule;
    ExpectKeptForms("line-att-default", plainRule);
    CLineAtt rule(2000, 0x112233, -500);
    rule.SetEnabled(false);
    ExpectKeptForms("line-att", rule);
}

TEST(KeptStoredForms, TextLink)
{
    CHyperLinkAtt none;
    ExpectKeptForms("hyperlink-att-default", none);
    CHyperLinkAtt link(GlyphHyperLink::Last);
    link.SetString(CString(u"https://example.org/a?b=1&c=\"2\""));
    link.SetTargetString(CString(u"_blank"));
    link.SetAnchor({3, CString(u"top")});
    link.SetUnderlined(false);
    link.SetUsingHyperLinkColour(false);
    link.SetVWRName(CString(u"Contact page"));
    link.SetVWRHash(0xDEADBEEF);
    ExpectKeptForms("hyperlink-att", link);
}

// A formatted replacement holds its text's bytes; it is never empty, and a
// stored one without them is refused.
TEST(KeptStoredForms, AutoCorrectFormattedText)
{
    AtFormattedText text;
    text.SetBuffer(QByteArray("<properties version=\"1\">\x01\xff</properties>", 39));
    ExpectKeptForms("at-formatted-text", text);
}

// A replacement of no type yet, a plain one and a formatted one with the
// key as the user wrote it.
TEST(KeptStoredForms, AutoCorrectReplacement)
{
    AtCorrectReplacementText none;
    ExpectKeptForms("at-correct-replacement-text-default", none);
    AtCorrectReplacementText plain(CString(u"with regards"));
    ExpectKeptForms("at-correct-replacement-text-plain", plain);
    AtCorrectReplacementText formatted;
    formatted.SetTextType(AtCorrectReplacementText::FormattedText);
    formatted.SetText(CString(u"Tessary®"), false);
    formatted.GetFormattedText().SetBuffer(QByteArray("<properties/>"));
    formatted.SetSymbolName(CString(u"(r)"));
    ExpectKeptForms("at-correct-replacement-text", formatted);
}
