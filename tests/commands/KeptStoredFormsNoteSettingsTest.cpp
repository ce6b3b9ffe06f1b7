// The kept stored forms of the settings of one kind of note: the rule
// above the first note and how notes are numbered and placed.

#include <gtest/gtest.h>

#include "platform/story/atts/CNoteAtts.h"
#include "support/KeptForms.h"

using namespace Story;

TEST(KeptStoredForms, NoteSettings)
{
    CNoteAtts footnotes;
    ExpectKeptForms("note-atts-default", footnotes);
    CNoteAtts endnotes(Note::Endnote);
    const CLineAtt rule(150, 0x224466, 80);
    endnotes.SetInitialLine(&rule);
    endnotes.SetNumberFormat(NumberFormat::Custom);
    endnotes.SetCustomFormat(CString(u"[#]"));
    endnotes.SetStartNumber(7);
    endnotes.SetRestart(NoteRestart::Page);
    endnotes.SetPosition(NotePosition::EndOfStory);
    endnotes.SetInitialGap(240);
    endnotes.SetInterNoteGap(-60);
    endnotes.SetStyleName(0, CString(u"Note mark"));
    endnotes.SetStyleName(1, CString(u"Note text"));
    ExpectKeptForms("note-atts", endnotes);
}
