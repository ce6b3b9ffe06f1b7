// The kept stored forms of a paragraph's list: a list attribute for some
// of its levels, a level between them without one.

#include <gtest/gtest.h>

#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CListAtts.h"
#include "support/KeptForms.h"

using namespace Story;

TEST(KeptStoredForms, ParagraphList)
{
    CListAtts none;
    ExpectKeptForms("list-atts-default", none);
    CListAtts levels;
    // Level 0 gets a default attribute and level 2 the numbered one, so level 1 has nothing; the
    // form must tell a missing attribute from a default one.
    levels.SetDefaultAt(0);
    CListAtt numbered(ParaList::Number);
    // Parts with text carry -1, and the part with an empty string carries an index, here 2, the
    // same index at which the attribute is set below.
    numbered.SetMarker({{CString(u"("), -1}, {CString(), 2}, {CString(u")"), -1}});
    numbered.SetStartNumber(4);
    CGlyphAttsDelta bold;
    bold.Add(GlyphBool::Bold, true);
    numbered.SetGlyphAttsDelta(&bold);
    levels.SetAt(2, &numbered);
    ExpectKeptForms("list-atts", levels);
}

TEST(KeptStoredForms, ParagraphListLevel)
{
    CListAtt plain;
    ExpectKeptForms("list-att-default", plain);
    CListAtt level(ParaList::Number);
    level.SetMarker({{CString(u"Step "), -1}, {CString(), 0}, {CString(), 1}, {CString(u":"), -1}});
    level.SetNumberFormat(NumberFormat::Format8);
    // The negative start number and first indent check that signs survive writing and reading.
    level.SetStartNumber(-3);
    level.SetAlignment(Align::Right);
    level.SetLeftIndent(36000);
    level.SetFirstIndent(-9000);
    level.SetTabPosition(4500);
    level.SetNumberGap(720);
    CGlyphAttsDelta italic;
    italic.Add(GlyphBool::Italic, true);
    level.SetGlyphAttsDelta(&italic);
    ExpectKeptForms("list-att", level);
}
