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
    levels.SetDefaultAt(0);
    CListAtt numbered(ParaList::Number);
    numbered.SetMarker({{CString(u"("), -1}, {CString(), 2}, {CString(u")"), -1}});
    numbered.SetStartNumber(4);
    CGlyphAttsDelta bold;
    bold.Add(GlyphBool::Bold, true);
    numbered.SetGlyphAttsDelta(&bold);
    levels.SetAt(2, &numbered);
    ExpectKeptForms("list-atts", levels);
}
