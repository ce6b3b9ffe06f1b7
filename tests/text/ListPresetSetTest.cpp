/*
 * Exercises the built-in, stored and matching behaviour of ListPresetSet, then the two list
 * commands on a real story. The fixture removes the preset keys from the shared application
 * attributes before and after each test, so a saved preset can't reach the next one. A preset is a
 * paragraph delta: the tests either unwrap its first list level to look at the values, or apply it
 * to a flat set to get a paragraph to match against.
 */
#include <gtest/gtest.h>

#include "TextCmdFixture.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CListAtt.h"
#include "platform/story/atts/CListAtts.h"
#include "platform/story/atts/CParaAttsFlat.h"
#include "settings/AppAttributesMgr.h"
#include "text/ListPresetSet.h"

using namespace Story;

namespace {

// Leaves the application settings without stored presets.
class ListPresetSetTest : public ::testing::Test
{
protected:
    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }
    static void Clear()
    {
        for (int kind : {ListPresetSet::Bullet, ListPresetSet::Numbered}) {
            // Built only to spell the key names of its kind; slot 0 has a key too and is removed
            // with the rest.
            const ListPresetSet names(kind);
            for (int slot = 0; slot < ListPresetSet::kSlots; ++slot)
                GetAppAttributes()->RemoveKey(names.GetKeyName(slot));
        }
    }
    // True when the settings hold defaults under the key; the two deltas that come back are
    // dropped.
    static bool Stored(const CString& key)
    {
        Kernel::CPtr<CParaAttsDelta> para;
        Kernel::CPtr<CGlyphAttsDelta> glyph;
        return AppAttributesMgr::GetStoryDefaults(*GetAppAttributes(), key, para, glyph);
    }
    // Null stands for three cases: the delta has no list attribute, the attribute is of another
    // type, or the list is none. The local value is gone on return, so the pointer relies on the
    // delta still holding the list.
    static const CListAtt* FirstLevel(const CParaAttsDelta& delta)
    {
        CAttValue value;
        if (!delta.Get(CAttKey(ParaAtt::List), value))
            return nullptr;
        const auto* lists = dynamic_cast<const CListAtts*>(value.GetAtt());
        return lists && !lists->IsNone() ? lists->GetAt(0) : nullptr;
    }
    // A paragraph with the list and indents of the delta.
    static CParaAttsFlat ParagraphOf(const CParaAttsDelta& delta)
    {
        // Starts from a default set, so whatever the delta doesn't name keeps its default.
        CParaAttsFlat flat;
        flat.Apply(delta);
        return flat;
    }
};

// No stored keys: the bullets of the table, slot 0 no list, nothing
// written back.
TEST_F(ListPresetSetTest, WithoutStoredKeysTheDefaultsStandAndNothingIsWritten)
{
    const ListPresetSet bullets(ListPresetSet::Bullet);
    EXPECT_EQ(FirstLevel(*bullets.GetPreset(0)), nullptr);
    // Both arrays are indexed by slot - 1, as slot 0 has no marker: slot 3 expects 0x25CB in Times
    // New Roman.
    const char16_t markers[] = {0xF09F, 0xF0A7, 0x25CB, 0xF09F, 0xF0A7};
    const char16_t* fonts[] = {u"Wingdings", u"Wingdings", u"Times New Roman", u"Wingdings", u"Wingdings"};
    for (int slot = 1; slot < ListPresetSet::kSlots; ++slot) {
        const CListAtt* list = FirstLevel(*bullets.GetPreset(slot));
        ASSERT_TRUE(list) << slot;
        EXPECT_EQ(list->GetType(), ParaList::Bullet) << slot;
        EXPECT_EQ(list->GetMarkerText(), CString(QString(QChar(markers[slot - 1])))) << slot;
        CAttValue font;
        // The marker's font is in the list level's own glyph delta, which is checked for null
        // before it is asked.
        ASSERT_TRUE(list->GetGlyphAttsDelta() && list->GetGlyphAttsDelta()->Get(CAttKey(GlyphString::FontName), font));
        EXPECT_EQ(font.GetString(), CString(fonts[slot - 1])) << slot;
        // Slots 1 to 3 are checked by their indents, slots 4 and 5 by tab position and number gap.
        if (slot <= 3) {
            EXPECT_EQ(list->GetFirstIndent(), -11250) << slot;
            EXPECT_EQ(list->GetLeftIndent(), 36000) << slot;
        } else {
            EXPECT_EQ(list->GetTabPosition(), 11250) << slot;
            EXPECT_EQ(list->GetNumberGap(), 750) << slot;
        }
    }
    const ListPresetSet numbers(ListPresetSet::Numbered);
    // Also by slot - 1: slot 1 expects format 0, slot 2 format 3 and slot 5 format 2.
    const int formats[] = {0, 3, 4, 1, 2};
    for (int slot = 1; slot < ListPresetSet::kSlots; ++slot) {
        const CListAtt* list = FirstLevel(*numbers.GetPreset(slot));
        ASSERT_TRUE(list) << slot;
        EXPECT_EQ(list->GetType(), ParaList::Number);
        EXPECT_EQ(list->GetNumberFormat(), formats[slot - 1]) << slot;
        EXPECT_EQ(list->GetAlignment(), Align::Right);
        EXPECT_EQ(list->GetFirstIndent(), -9000);
        EXPECT_EQ(list->GetLeftIndent(), 36000);
    }
    // Comes after the presets of both kinds have been read, so a key written while building or
    // reading a set would show up here.
    for (int slot = 0; slot < ListPresetSet::kSlots; ++slot) {
        EXPECT_FALSE(Stored(bullets.GetKeyName(slot))) << slot;
        EXPECT_FALSE(Stored(numbers.GetKeyName(slot))) << slot;
    }
    EXPECT_EQ(bullets.GetKeyName(3), CString(u"List Preset Bullet 3"));
    EXPECT_EQ(numbers.GetKeyName(5), CString(u"List Preset Numbered 5"));
    // 7 is neither of the two kinds, and such a set gives an empty key name.
    EXPECT_TRUE(ListPresetSet(7).GetKeyName(1).IsEmpty());
}

// One stored slot replaces that slot alone; a slot restored is default.
TEST_F(ListPresetSetTest, AStoredSlotReplacesOnlyItself)
{
    ListPresetSet bullets(ListPresetSet::Bullet);
    bullets.SetPreset(3, bullets.GetPreset(1));
    EXPECT_FALSE(bullets.IsDefault(3));
    // Must come before reread is built, because a new set picks up stored presets from the
    // settings.
    bullets.Save(3);
    const ListPresetSet reread(ListPresetSet::Bullet);
    // Compares the deltas themselves, not the pointers to them.
    EXPECT_EQ(*reread.GetPreset(3), *bullets.GetPreset(1));
    for (int slot : {0, 1, 2, 4, 5})
        EXPECT_TRUE(reread.IsDefault(slot)) << slot;
    bullets.RestoreDefault(3);
    EXPECT_TRUE(bullets.IsDefault(3));
}

// The matching rules: indents first, then no list against no list, then
// level by level over the paragraph's levels.
TEST_F(ListPresetSetTest, MatchesByIndentsAndLevels)
{
    const ListPresetSet bullets(ListPresetSet::Bullet);
    const ListPresetSet numbers(ListPresetSet::Numbered);
    const CParaAttsFlat plain;
    // A default paragraph has no list, so it matches slot 0 in either set.
    EXPECT_EQ(bullets.FindMatch(plain), 0);
    EXPECT_EQ(numbers.FindMatch(plain), 0);

    const CParaAttsDelta& second = *bullets.GetPreset(2);
    CParaAttsFlat listed = ParagraphOf(second);
    EXPECT_EQ(bullets.FindMatch(listed), 2);
    // -1 means that no slot matches: a bulleted paragraph fits none of the numbered presets, nor
    // their slot 0 without a list.
    EXPECT_EQ(numbers.FindMatch(listed), -1);
    // The same list on another left indent.
    listed.Set(ParaInt::LeftIndent, 30000);
    // 30000 against the 36000 of slot 2 is enough for a mismatch, although the list was left
    // alone.
    EXPECT_FALSE(ListPresetSet::Matches(second, listed));

    // A two-level paragraph never matches a one-level preset...
    CListAtts two(*dynamic_cast<const CListAtts*>(ParagraphOf(second).Get(ParaAtt::List)));
    // The second level repeats the first, so the number of levels is the only thing that differs
    // from the preset.
    two.SetAt(1, FirstLevel(second));
    CParaAttsFlat twoLevels = ParagraphOf(second);
    twoLevels.Set(ParaAtt::List, Kernel::CPtr<const CAtt>(new CListAtts(two)));
    EXPECT_FALSE(ListPresetSet::Matches(second, twoLevels));
    // ...but a one-level paragraph matches a preset whose first level is
    // equal, whatever follows it.
    CParaAttsDelta deeper(second);
    // The copy of second already has a one-level list; this puts the two-level one under the same
    // key. The paragraph below has only level 0 to compare, and that one is equal.
    deeper.Add(ParaAtt::List, Kernel::CPtr<const CAtt>(new CListAtts(two)));
    EXPECT_TRUE(ListPresetSet::Matches(deeper, ParagraphOf(second)));
    // No list in the preset never matches a paragraph with one.
    EXPECT_FALSE(ListPresetSet::Matches(*bullets.GetPreset(0), ParagraphOf(second)));
}

// Bulleted List then Numbered List on two paragraphs: two steps, and undo
// gives the indents back.
TEST_F(ListPresetSetTest, BulletedThenNumberedAreTwoStepsThatUndo)
{
    TextCmdDocument doc(u"first\nsecond");
    // Runs from offset 1 of the first paragraph to offset 2 of the second. Neither is selected
    // whole, yet both must get the list.
    doc.owner->m_selection.SetRange(Story::CLogPos(doc.Story(), 0, 1), Story::CLogPos(doc.Story(), 1, 2));
    // Read before the commands run, as both of them change the indents.
    const int left0 = doc.Story()->GetParagraph(0)->GetAtts()->Get(ParaInt::LeftIndent);
    // The first command leaves the paragraphs bulleted and the second turns them numbered, as the
    // checks before and after the first Undo show.
    doc.owner->Command(34505);
    doc.owner->Command(34517);
    // One step for each command, although each changes two paragraphs.
    EXPECT_EQ(doc.Stack().UndoSize(), 2);
    for (int p = 0; p < 2; ++p) {
        const auto* lists = dynamic_cast<const CListAtts*>(doc.Story()->GetParagraph(p)->GetAtts()->Get(ParaAtt::List));
        ASSERT_TRUE(lists && !lists->IsNone()) << p;
        EXPECT_EQ(lists->GetAt(0)->GetType(), ParaList::Number) << p;
    }
    doc.Stack().Undo();
    // Looked up again after the Undo instead of reusing an earlier pointer. Only the numbering has
    // been taken back, so the bullets of the first command must be there.
    const auto* bulleted = dynamic_cast<const CListAtts*>(doc.Story()->GetParagraph(1)->GetAtts()->Get(ParaAtt::List));
    ASSERT_TRUE(bulleted && !bulleted->IsNone());
    EXPECT_EQ(bulleted->GetAt(0)->GetType(), ParaList::Bullet);
    doc.Stack().Undo();
    // Both paragraphs are held against the left indent read from the first one, since they started
    // out alike.
    for (int p = 0; p < 2; ++p) {
        EXPECT_EQ(doc.Story()->GetParagraph(p)->GetAtts()->Get(ParaInt::LeftIndent), left0) << p;
        EXPECT_EQ(doc.Story()->GetParagraph(p)->GetAtts()->Get(ParaInt::FirstIndent), 0) << p;
    }
}

} // namespace
