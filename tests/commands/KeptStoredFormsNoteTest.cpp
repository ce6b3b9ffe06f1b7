// The kept stored forms of a footnote or endnote reference: its kind, the
// mark it shows in place of a number, and the story of the note's text.

#include <gtest/gtest.h>

#include "platform/story/atts/AttTypes.h"
#include "platform/story/glyphs/CGlyphNote.h"
#include "platform/story/text/CStory.h"
#include "support/KeptForms.h"

TEST(KeptStoredForms, NoteReference)
{
    Story::CGlyphNote plain;
    ExpectKeptForms("glyph-note-default", plain);
    Story::CGlyphNote endnote(Story::Note::Endnote, CString(u"\u2020"));
    endnote.GetBody()->SetText(CString(u"See the \"harbour\" plan & map."));
    ExpectKeptForms("glyph-note", endnote);
}
