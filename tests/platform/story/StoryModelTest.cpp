/*
 * Exercises the text model end to end: stories made of glyph states, the attribute sets those
 * states share, anchors that follow edits, and roots that hold stories. Helpers build a story of
 * many glyph kinds and compare two stories; the round-trip tests send it through an archive, a
 * clone and a property tree before comparing. Attribute sets and unchanging glyphs are compared by
 * address, since equal ones are expected to be one shared object, while glyphs that change in
 * place must come back as separate objects. Edit tests check both the new text and that a refused
 * edit leaves the old text alone.
 */
#include <gtest/gtest.h>

#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CMemFile.h"
#include "platform/story/CClassRegistry.h"
#include "platform/story/atts/CColorRGBAtt.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/glyphs/CGlyphAnchor.h"
#include "platform/story/glyphs/CGlyphBreak.h"
#include "platform/story/glyphs/CGlyphFactory.h"
#include "platform/story/glyphs/CGlyphField.h"
#include "platform/story/glyphs/CGlyphIndex.h"
#include "platform/story/glyphs/CGlyphListNum.h"
#include "platform/story/glyphs/CGlyphMerge.h"
#include "platform/story/glyphs/CGlyphNote.h"
#include "platform/story/glyphs/CGlyphPlaceHolder.h"
#include "platform/story/text/CAnchorPos.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"
#include "support/RoundTrip.h"

using namespace Story;
using Kernel::CPtr;

// A field whose equality ignores its value, as some of the program's do.
class LooseField : public CGlyphField
{
    DECLARE_SERIAL(LooseField)
public:
    LooseField() = default;
    explicit LooseField(int value) : m_nValue(value) {}
    LooseField(const LooseField&) = default;
    int m_nValue = 0;
    // A constant hash agrees with an equality that ignores m_nValue: two fields that compare equal
    // must not hash differently, so the value cannot take part here.
    size_t GetHash() const override { return 1; }
    // The copy constructor carries m_nValue over. Equality would not notice a lost value, so
    // ExpectSameText compares the number itself.
    CPtr<CGlyph> BaseClone() const override { return CPtr<CGlyph>(new LooseField(*this)); }
    // One method serves both directions, so the two branches must move the same type in the same
    // order. The value travels as a LONG and is read into a LONG local before it becomes the int
    // member.
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << LONG(m_nValue);
        else {
            LONG v = 0;
            ar >> v;
            m_nValue = v;
        }
    }
    bool GetProperties(IClassProperty* node) override
    {
        node->SetValue(CString(u"Value"), CVariant(m_nValue));
        return true;
    }
    // Fails when the "Value" entry is absent or does not convert to an int. The name must match
    // the one GetProperties writes, or the property round trip loses the field.
    bool SetProperties(IClassProperty* node) override
    {
        CVariant v;
        return node->GetValue(CString(u"Value"), v) && v.ToInt(m_nValue);
    }
};
IMPLEMENT_SERIAL(LooseField, CGlyphField, 0)

class ProgramStory : public CStory
{
    DECLARE_SERIAL(ProgramStory)
};
IMPLEMENT_SERIAL(ProgramStory, CStory, 0)

namespace {

// Registers the two test classes from a constructor, so that the namespace-scope object below does
// the work during static initialization, before the tests run.
struct Classes
{
    Classes()
    {
        CRuntimeClass::Register(RUNTIME_CLASS(LooseField));
        CRuntimeClass::Register(RUNTIME_CLASS(ProgramStory));
    }
};
const Classes registered;

// Applies the delta to a copy of the default set. Calling this twice is expected to give the same
// object, which is why tests may compare GetAtts() with Bold().get() by address.
CPtr<const CGlyphAtts> Bold()
{
    CGlyphAttsDelta d;
    d.Add(GlyphBool::Bold, true);
    return CGlyphAtts::GetDefault()->ApplyToCopy(d);
}

// Holds an attribute that is itself an object (the colour) beside a plain integer, so a round trip
// has to carry both sorts of value.
CPtr<const CGlyphAtts> Coloured()
{
    CGlyphAttsDelta d;
    d.Add(GlyphAtt::Colour, CPtr<const CAtt>(new CColorRGBAtt(0x3366CC)));
    d.Add(GlyphInt::Size, 14000);
    return CGlyphAtts::GetDefault()->ApplyToCopy(d);
}

// Sets two values that differ from the default paragraph set, so a paragraph that silently fell
// back to the default would fail the comparison.
CPtr<const CParaAtts> Centred()
{
    CParaAttsDelta d;
    d.Add(ParaInt::Alignment, 1);
    d.Add(ParaInt::LeftIndent, 7200);
    return CParaAtts::GetDefault()->ApplyToCopy(d);
}

// Inserts just before the final paragraph end, which sits at size() - 1 and must stay last. With
// "ab" the size is 3, so the glyph goes in at offset 2, after the b. A glyph passed straight from
// new is held by the CPtr made here.
void Put(CStory& story, CGlyph* glyph, const CPtr<const CGlyphAtts>& atts)
{
    story.Insert(story.size() - 1, {CLogGlyphState(CPtr<const CGlyph>(glyph), atts)});
}

// Every glyph kind, several runs and two paragraph sets.
CPtr<CStory> EveryGlyphStory()
{
    // A new story already has its one paragraph end, so text can go in at offset 0 and size() - 1
    // is a valid place from the start.
    CPtr<CStory> story(new CStory);
    // The name and the spelling flag are set away from what a new story is likely to hold, because
    // ExpectSameText compares them along with the text.
    story->SetName(CString(u"Main"));
    story->SetIsSpellCheckEnabled(false);
    // Mixes a character outside the 16-bit range, U+FFFC as an ordinary character, and a tab. The
    // first takes two code units in the string, and U+FFFC must not be confused with an embedded
    // object.
    story->InsertText(0, CString(u"Plain \U0001F600\uFFFC\tbold"), Coloured());
    CGlyphFactory& f = CGlyphFactory::GetInstance();
    // Breaks come from the factory as shared glyphs, so the comparison later expects the very same
    // objects in the copy.
    for (int type : {Break::Line, Break::Column, Break::Page, Break::Frame})
        story->Insert(story->size() - 1, {CLogGlyphState(f.GetBreak(type), Bold())});
    Put(*story, new CGlyphAnchor(CString(u"top"), 7), Bold());
    auto* note = new CGlyphNote(1, CString(u"*"));
    // Gives the note body two paragraphs of its own, so the nested story is tested for its
    // structure and not just for one run of text.
    note->GetBody()->SetText(CString(u"The note\nsecond"), Coloured());
    Put(*story, note, CGlyphAtts::GetDefault());
    Put(*story, new CGlyphIndex(CString(u"Main"), CString(u"Sub"), CString(u"see"), true, false), Bold());
    Put(*story, new CGlyphMerge(CString(u"Name"), CString(u"%s!")), Bold());
    // The new paragraph end goes in before the final one and splits the text: everything inserted
    // so far stays in paragraph 0, and paragraph 1 starts with just its end. Paragraph 1 exists
    // only after this, so its attributes are set next.
    story->InsertText(story->size() - 1, CString(u"\n"), Bold());
    story->GetParagraph(1)->SetAtts(Centred());
    Put(*story, new CGlyphListNum(2, CString(u"iii.")), CGlyphAtts::GetDefault());
    Put(*story, new CGlyphPlaceHolder, CGlyphAtts::GetDefault());
    // The values 5 and 6 are equal under the loose equality. A form that merged equal glyphs would
    // turn them into one object or one value, which the comparison of m_nValue would show.
    Put(*story, new LooseField(5), Coloured());
    Put(*story, new LooseField(6), Coloured());
    return story;
}

// Compares two stories glyph by glyph: shared glyphs and attribute sets by
// identity, glyphs that change in place by equality but never identity.
void ExpectSameText(const CStory& a, const CStory& b)
{
    // An ASSERT failure returns from this function alone, not from the test that called it. The
    // count has to match before the loop, since b is indexed with a's paragraph numbers.
    ASSERT_EQ(a.GetParagraphCount(), b.GetParagraphCount());
    EXPECT_EQ(a.GetName(), b.GetName());
    EXPECT_EQ(a.IsSpellCheckEnabled(), b.IsSpellCheckEnabled());
    for (int p = 0; p < a.GetParagraphCount(); ++p) {
        const CParagraph& pa = *a.GetParagraph(p);
        const CParagraph& pb = *b.GetParagraph(p);
        // Compares the pointers: the copy must use the same shared paragraph set, not merely one
        // with equal values.
        EXPECT_EQ(pa.GetAtts(), pb.GetAtts()) << p;
        // Sizes include the paragraph end, and they must agree before pb is indexed with positions
        // taken from pa.
        ASSERT_EQ(pa.size(), pb.size()) << p;
        for (int g = 0; g < pa.size(); ++g) {
            const CGlyph* ga = pa[g].GetGlyph();
            const CGlyph* gb = pb[g].GetGlyph();
            EXPECT_EQ(pa[g].GetAtts(), pb[g].GetAtts()) << p << ":" << g;
            EXPECT_EQ(ga->GetRuntimeClass(), gb->GetRuntimeClass()) << p << ":" << g;
            // Glyphs that change in place belong to one position in one story, so sharing one
            // between the two stories would let an edit in the first show up in the second. Other
            // glyphs are expected to be shared, and the else branch demands the same address.
            if (ga->IsMutable()) {
                EXPECT_NE(ga, gb);
                // Placeholders equal only themselves.
                if (!ga->AsPlaceHolder())
                    EXPECT_TRUE(*ga == *gb) << p << ":" << g;
            } else {
                EXPECT_EQ(ga, gb) << p << ":" << g;
            }
            if (auto* fa = dynamic_cast<const LooseField*>(ga)) {
                EXPECT_EQ(fa->m_nValue, static_cast<const LooseField*>(gb)->m_nValue);
            }
            if (auto* na = dynamic_cast<const CGlyphNote*>(ga)) {
                const auto* nb = static_cast<const CGlyphNote*>(gb);
                // The copied body must point back to the copied note. A pointer left at the
                // original would make the body report the wrong owner.
                EXPECT_EQ(nb->GetBody()->GetOwnerNote(), nb);
                // Recurses into the note's body, so nested notes are compared too. The recursion
                // ends because a note cannot stand inside its own body.
                ExpectSameText(*na->GetBody(), *nb->GetBody());
            }
        }
    }
}

// Writes the story as an object, class information included, and reads it back through the same
// memory file. The story comes back as a new object held by the returned pointer.
CPtr<CStory> ThroughArchive(const CStory& story)
{
    CMemFile file;
    {
        CArchive out(&file, CArchive::store);
        out.WriteObject(&story);
        // Close flushes what the archive still buffers; until then the file may be short.
        out.Close();
    }
    // Writing left the position at the end of the file, so loading must start again from the
    // beginning.
    file.SeekToBegin();
    CArchive in(&file, CArchive::load);
    CPtr<CStory> back(static_cast<CStory*>(in.ReadObject(RUNTIME_CLASS(CStory))));
    // Nothing may be left over: a reader that takes fewer bytes than the writer put out can still
    // return a plausible story.
    EXPECT_EQ(in.GetRemaining(), 0u);
    return back;
}

} // namespace

TEST(StoryForms, EveryGlyphKindRoundTrips)
{
    const CPtr<CStory> story = EveryGlyphStory();
    // Two paragraphs are needed for the different paragraph sets to matter; this stops the test
    // early if the builder's split did not happen.
    ASSERT_EQ(story->GetParagraphCount(), 2);
    {
        SCOPED_TRACE("archive");
        const CPtr<CStory> back = ThroughArchive(*story);
        ASSERT_TRUE(back);
        ExpectSameText(*story, *back);
    }
    {
        SCOPED_TRACE("clone");
        // The temporary pointer from Clone lives until the end of the full expression, so the
        // reference passed in stays valid throughout the comparison.
        ExpectSameText(*story, *story->Clone());
    }
    // Both property modes must rebuild the same story, whether or not all values are asked for.
    for (bool writesAll : {false, true}) {
        SCOPED_TRACE(writesAll ? "properties, all values" : "properties");
        const CPtr<CStory> back(StoryPropertyRoundTrip<CStory>(*story, writesAll));
        ASSERT_TRUE(back);
        ExpectSameText(*story, *back);
    }
}

TEST(StoryForms, BadArchivesAreRefusedAndChangeNothing)
{
    const CPtr<CStory> story = EveryGlyphStory();
    CMemFile file;
    {
        CArchive out(&file, CArchive::store);
        // Calls Serialize directly, so the bytes hold the story's contents without an object
        // header, matching the direct Serialize on the target below.
        story->Serialize(out);
        out.Close();
    }
    const ULONGLONG length = file.GetLength();
    // One target serves all the cuts, so each failed read must also leave it fit for the next one.
    // Its text "keep" shows whether a partial read leaked in.
    CStory target;
    target.SetText(CString(u"keep"));
    // The cuts fall right after the first byte, at a third, at half, and one byte short of the
    // whole, so the read fails at early and late stages alike. The last case matters most: nearly
    // everything has been read when the failure comes.
    for (ULONGLONG cut : {ULONGLONG(1), length / 3, length / 2, length - 1}) {
        file.SetLength(cut);
        file.SeekToBegin();
        CArchive in(&file, CArchive::load);
        EXPECT_THROW(target.Serialize(in), CArchiveException) << cut;
        EXPECT_EQ(target.GetText(), CString(u"keep"));
    }
}

TEST(StoryForms, ParagraphWithoutItsEndIsRefused)
{
    // Schema, name, flags, one paragraph with one run of one character.
    CMemFile file;
    {
        CArchive out(&file, CArchive::store);
        // The counts nest from here: one paragraph, its attributes, one run, the run's attributes,
        // one state. That single state is the letter x, so the paragraph closes without a
        // paragraph end.
        out << BYTE(0) << CString() << BYTE(2);
        out.WriteCount(1);
        CParaAtts::Write(out, *CParaAtts::GetDefault());
        out.WriteCount(1);
        CGlyphAtts::Write(out, *CGlyphAtts::GetDefault());
        out.WriteCount(1);
        // A state starts with a kind byte; 0 is followed by the character's code as a DWORD. The
        // value 1 would be a paragraph end, and it is missing here on purpose.
        out << BYTE(0) << DWORD(u'x');
        out.Close();
    }
    file.SeekToBegin();
    CArchive in(&file, CArchive::load);
    CStory target;
    EXPECT_THROW(target.Serialize(in), CArchiveException);
    // The failed read must not leave the x behind, nor a paragraph without its end, which later
    // edits would trip over.
    EXPECT_TRUE(target.IsClientEmpty());
}

TEST(StoryForms, OneGlyphObjectReadTwiceIsRefused)
{
    // Two states naming the same anchor object: the second is a back
    // reference, which would put one glyph at two positions.
    for (bool acrossParagraphs : {false, true}) {
        SCOPED_TRACE(acrossParagraphs ? "across paragraphs" : "in one paragraph");
        CPtr<CGlyphAnchor> anchor(new CGlyphAnchor(CString(u"a"), 1));
        CMemFile file;
        {
            CArchive out(&file, CArchive::store);
            out << BYTE(0) << CString() << BYTE(2);
            // Writes one paragraph of a single run. With end set, the run counts two states: kind
            // 4 with the anchor object, then kind 1, the paragraph end.
            const auto paragraph = [&](bool end) {
                CParaAtts::Write(out, *CParaAtts::GetDefault());
                out.WriteCount(1);
                CGlyphAtts::Write(out, *CGlyphAtts::GetDefault());
                out.WriteCount(end ? 2 : 1);
                out << BYTE(4);
                out.WriteObject(anchor.get());
                if (end)
                    out << BYTE(1);
            };
            if (acrossParagraphs) {
                out.WriteCount(2);
                // Both paragraphs are complete, so the repeated anchor is the only thing left to
                // refuse. The second WriteObject of the same pointer stores a reference to the
                // first object, not a second copy.
                paragraph(true);
                paragraph(true);
            } else {
                out.WriteCount(1);
                CParaAtts::Write(out, *CParaAtts::GetDefault());
                out.WriteCount(1);
                CGlyphAtts::Write(out, *CGlyphAtts::GetDefault());
                // Three states in one run: the anchor, the anchor again, and the paragraph end.
                out.WriteCount(3);
                out << BYTE(4);
                out.WriteObject(anchor.get());
                out << BYTE(4);
                out.WriteObject(anchor.get());
                out << BYTE(1);
            }
            out.Close();
        }
        file.SeekToBegin();
        CArchive in(&file, CArchive::load);
        CStory target;
        EXPECT_THROW(target.Serialize(in), CArchiveException);
        EXPECT_TRUE(target.IsClientEmpty());
    }
}

// Anchor at offset 3 of "abcdef" (the paragraph end is offset 6).
TEST(AnchorPos, FollowsInsertsAndDeletes)
{
    // One edit of "abcdef" and the place where the anchor must be afterwards, given as paragraph
    // and glyph index instead of a story offset.
    struct Row
    {
        const char* name;
        bool insert;
        int offset;
        // Used by the delete rows; insert rows leave it at 0 and give text instead.
        int countOrNone; // deleted count
        const char16_t* text;
        int para, glyph;
    };
    // An insert before the anchor pushes it on by the inserted length: 3 + 2 = 5. An insert
    // exactly at the anchor leaves it at 3, in front of the new text. For "X\nY" at offset 1 the
    // second paragraph reads "Ybcdef", so the d that was at 3 is again at index 3, now in
    // paragraph 1. A delete that covers the anchor moves it to the start of the gap, as "delete
    // around" shows with 2.
    const Row rows[] = {
        {"insert before", true, 1, 0, u"XY", 0, 5},
        {"insert at", true, 3, 0, u"XY", 0, 3},
        {"insert just after", true, 4, 0, u"XY", 0, 3},
        {"insert at the end", true, 6, 0, u"XY", 0, 3},
        {"paragraph end before", true, 1, 0, u"X\nY", 1, 3},
        {"paragraph end at", true, 3, 0, u"\n", 0, 3},
        {"delete before", false, 0, 2, nullptr, 0, 1},
        {"delete ending at", false, 1, 2, nullptr, 0, 1},
        {"delete starting at", false, 3, 2, nullptr, 0, 3},
        {"delete around", false, 2, 3, nullptr, 0, 2},
        {"delete after", false, 4, 2, nullptr, 0, 3},
        {"delete everything", false, 0, 6, nullptr, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets a new story, so the expected positions count from the unedited text.
        CStory story;
        story.SetText(CString(u"abcdef"));
        CAnchorPos anchor(story.ToLogPos(3));
        if (row.insert)
            story.InsertText(row.offset, CString(row.text), nullptr);
        else
            story.Delete(row.offset, row.countOrNone);
        const CLogPos pos = anchor.GetLogPos();
        EXPECT_EQ(pos.GetStory(), &story);
        EXPECT_EQ(pos.GetIPara(), row.para);
        EXPECT_EQ(pos.GetIGlyph(), row.glyph);
        EXPECT_TRUE(pos.HasPosition());
    }
}

TEST(AnchorPos, JoinedParagraphsAndGoneStories)
{
    auto story = std::make_unique<CStory>();
    story->SetText(CString(u"ab\ncd\nef"));
    // Stands on the f: paragraph 2, glyph 1. Later edits earlier in the story must change its
    // paragraph number while its glyph index stays.
    CAnchorPos inLast(CLogPos(story.get(), 2, 1));
    // A copied anchor must follow edits by itself, which the comparison after the delete checks.
    CAnchorPos copy(inLast);
    // Deleting "b\nc" joins the first two paragraphs.
    story->Delete(1, 3);
    EXPECT_EQ(story->GetText(), CString(u"ad\nef"));
    EXPECT_EQ(inLast.GetLogPos(), CLogPos(story.get(), 1, 1));
    EXPECT_EQ(copy.GetLogPos(), inLast.GetLogPos());
    // Paragraph 5 does not exist, and the constructor refuses it at once instead of keeping a
    // position that could never be resolved.
    EXPECT_THROW(CAnchorPos(CLogPos(story.get(), 5, 0)), std::out_of_range);
    // Destroys the story while the anchor still exists. The anchor must then report no position,
    // and not hand out a pointer to the dead story.
    story.reset();
    EXPECT_FALSE(inLast.HasPosition());
    EXPECT_FALSE(inLast.GetLogPos().HasPosition());
}

TEST(StoryRuns, EqualDeltasShareSetsAndRunsWalkByIdentity)
{
    CStory story;
    story.SetText(CString(u"aaa bbb ccc"));
    CParagraph& p = *story.GetParagraph(0);
    CGlyphAttsDelta bold;
    bold.Add(GlyphBool::Bold, true);
    p.ApplyGlyphDelta(0, 3, bold);
    CGlyphAttsDelta alsoBold;
    // Weight 700 and the Bold flag are two ways to ask for the same look, and they must end in one
    // shared set. The address comparisons below depend on it.
    alsoBold.Add(GlyphInt::Weight, 700);
    p.ApplyGlyphDelta(8, 11, alsoBold);
    EXPECT_EQ(p[0].GetAtts(), p[8].GetAtts());
    EXPECT_EQ(p[0].GetAtts(), Bold().get());

    std::vector<std::pair<int, int>> runs;
    // GetRunEnd is exclusive, so each end is the next start and the walk covers the paragraph
    // without gaps.
    for (int start = 0; start < p.size(); start = p.GetRunEnd(start))
        runs.emplace_back(start, p.GetRunEnd(start));
    // Eleven characters and the paragraph end make 12 states. The end was left out of both deltas,
    // so it forms its own run {11, 12}, apart from the bold "ccc" before it.
    const std::vector<std::pair<int, int>> expected = {{0, 3}, {3, 8}, {8, 11}, {11, 12}};
    EXPECT_EQ(runs, expected);
    // Runs survive the archive as the same shared sets.
    const CPtr<CStory> back = ThroughArchive(story);
    EXPECT_EQ((*back->GetParagraph(0))[1].GetAtts(), p[8].GetAtts());
}

// The runs a paragraph keeps must follow every change of its text: a
// stale reading would give a scan of the text the old links and hyphens.
TEST(StoryRuns, KeptRunsFollowEveryChangeOfTheText)
{
    // What a fresh reading of the states finds.
    const CPtr<const CGlyph> hyphen = CGlyphFactory::GetInstance().GetChar(U'-');
    // Rebuilds run ends and the hyphen flag straight from the states, without GetRuns, so the kept
    // result is checked against an independent count. Characters are shared glyphs, so comparing
    // addresses is enough to find a hyphen.
    auto read = [&](const CParagraph& p) {
        std::vector<int> ends;
        for (int start = 0; start < p.size(); start = p.GetRunEnd(start))
            ends.push_back(p.GetRunEnd(start));
        bool holds = false;
        for (const CLogGlyphState& state : p)
            holds |= state.GetGlyph() == hyphen.get();
        return std::make_pair(ends, holds);
    };
    CGlyphAttsDelta bold;
    bold.Add(GlyphBool::Bold, true);
    struct Case
    {
        const char* name;
        std::function<void(CStory&)> edit;
    };
    // The edits build on one another over a single story, so their order matters: the delete at
    // offset 2 joins the paragraphs because the step before it put a paragraph end there.
    const std::vector<Case> cases = {
        {"a hyphen typed", [](CStory& s) { s.InsertText(3, CString(u"-"), nullptr); }},
        {"the hyphen deleted", [](CStory& s) { s.Delete(4, 1); }},
        {"a run made bold", [&](CStory& s) { s.GetParagraph(0)->ApplyGlyphDelta(0, 3, bold); }},
        {"a run given a set", [](CStory& s) { s.GetParagraph(0)->SetGlyphAtts(0, 9, Bold()); }},
        {"the paragraph split", [](CStory& s) { s.InsertText(2, CString(u"\n"), nullptr); }},
        {"the paragraphs joined", [](CStory& s) { s.Delete(2, 1); }},
        {"the text replaced", [](CStory& s) { s.SetText(CString(u"x-y")); }},
    };
    CStory story;
    story.SetText(CString(u"one two-three"));
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.name);
        // Kept from before the change, as an earlier scan would leave them.
        for (int i = 0; i < story.GetParagraphCount(); ++i)
            story.GetParagraph(i)->GetRuns();
        row.edit(story);
        for (int i = 0; i < story.GetParagraphCount(); ++i)
        {
            // Fetched after the edit, since a split, join or new text can change which paragraphs
            // exist.
            const CParagraph& p = *story.GetParagraph(i);
            const auto [ends, holds] = read(p);
            // Holding the pointer keeps this reading alive. Otherwise a second reading could land
            // at the same address and make the identity check below pass by chance.
            const std::shared_ptr<const CParagraphRuns> runs = p.GetRuns();
            EXPECT_EQ(runs->ends, ends) << "paragraph " << i;
            EXPECT_EQ(runs->holdsHyphen, holds) << "paragraph " << i;
            EXPECT_EQ(p.GetRuns(), runs) << "unchanged text is not read again";
        }
    }
}

TEST(StoryEdits, ParagraphsSplitAndJoin)
{
    CStory story;
    story.SetText(CString(u"one two"));
    story.GetParagraph(0)->SetAtts(Centred());
    story.InsertText(3, CString(u"\n"), nullptr);
    ASSERT_EQ(story.GetParagraphCount(), 2);
    // The split gives the new paragraph the attributes of the one it came from.
    EXPECT_EQ(story.GetParagraph(1)->GetAtts(), Centred().get());
    EXPECT_EQ(story.GetText(), CString(u"one\n two"));
    // Makes the two paragraphs differ, so the join shows whose attributes win: the first
    // paragraph's, as the last check of this group finds.
    story.GetParagraph(1)->SetAtts(CParaAtts::GetDefault());
    // Offset 3 is the paragraph end after "one". Delete hands back the states it removed, here
    // just that end.
    const std::vector<CLogGlyphState> removed = story.Delete(3, 1);
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_TRUE(removed[0].GetGlyph()->IsEop());
    EXPECT_EQ(story.GetParagraphCount(), 1);
    EXPECT_EQ(story.GetParagraph(0)->GetAtts(), Centred().get());

    // The last paragraph end stays; failures change nothing.
    EXPECT_THROW(story.Delete(0, story.size()), std::out_of_range);
    EXPECT_THROW(story.InsertText(story.size(), CString(u"x"), nullptr), std::out_of_range);
    EXPECT_EQ(story.GetText(), CString(u"one two"));
}

// A NUL or a lone surrogate from a paste or an import has no glyph: it is
// left out and the rest of the text stays, whichever road the text takes.
TEST(StoryEdits, TextWithoutGlyphsIsLeftOut)
{
    struct Case
    {
        const char* name;
        CString text;
        CString kept;
    };
    // Strings with a NUL pass their length, since it would otherwise end them early: u"\0a\0\nb\0"
    // has 6 units and keeps "a\nb". Two surrogates in the wrong order do not form a pair, so both
    // go and nothing is left.
    const Case cases[] = {
        {"NUL alone", CString(u"\0", 1), CString()},
        {"NUL inside", CString(u"ab\0cd", 5), CString(u"abcd")},
        {"NULs around a new line", CString(u"\0a\0\nb\0", 6), CString(u"a\nb")},
        {"lone high surrogate", CString(u"x\xD800y"), CString(u"xy")},
        {"lone low surrogate", CString(u"x\xDC00y"), CString(u"xy")},
        {"surrogates in the wrong order", CString(u"\xDC00\xD800"), CString()},
        {"a pair stays", CString(u"a\U0001F600b"), CString(u"a\U0001F600b")},
        {"other controls stay", CString(u"a\x01\x1F\x7F"), CString(u"a\x01\x1F\x7F")},
    };
    for (const Case& c : cases) {
        CStory story;
        EXPECT_NO_THROW(story.SetText(c.text)) << c.name;
        EXPECT_EQ(story.GetText(), c.kept) << c.name;
        CStory inserted;
        // The brackets show that text on both sides of the insert survives: "ab\0cd" must give
        // "[abcd]", and a lone NUL must leave "[]".
        inserted.SetText(CString(u"[]"));
        EXPECT_NO_THROW(inserted.InsertText(1, c.text, nullptr)) << c.name;
        EXPECT_EQ(inserted.GetText(), CString(QStringLiteral("[") + c.kept.ToQString() + QStringLiteral("]"))) << c.name;
    }
}

TEST(StoryEdits, GlyphsThatChangeInPlaceStandOnce)
{
    CStory story, other;
    story.SetText(CString(u"ab"));
    // Equal by their loose equality, yet two glyphs at two positions.
    CPtr<const CGlyph> first(new LooseField(1));
    CPtr<const CGlyph> second(new LooseField(2));
    ASSERT_TRUE(*first == *second);
    story.Insert(1, {CLogGlyphState(first, CGlyphAtts::GetDefault())});
    // After the first insert the story reads a, first, b, end, so offset 3 lies between the b and
    // the end.
    story.Insert(3, {CLogGlyphState(second, CGlyphAtts::GetDefault())});
    EXPECT_EQ(story.GetState(1).GetGlyph(), first.get());
    EXPECT_EQ(story.GetState(3).GetGlyph(), second.get());

    // The same object twice, or one already in a story, is refused.
    EXPECT_THROW(story.Insert(0, {CLogGlyphState(first, CGlyphAtts::GetDefault())}), std::invalid_argument);
    EXPECT_THROW(other.Insert(0, {CLogGlyphState(first, CGlyphAtts::GetDefault())}), std::invalid_argument);
    CPtr<const CGlyph> third(new CGlyphAnchor(CString(u"x"), 1));
    // Neither state is in a story yet, so looking up the glyph's present owner would not find this
    // duplicate; the states of one call must also be checked against each other.
    EXPECT_THROW(other.Insert(0, {CLogGlyphState(third, CGlyphAtts::GetDefault()),
                                  CLogGlyphState(third, CGlyphAtts::GetDefault())}),
                 std::invalid_argument);
    EXPECT_TRUE(other.IsClientEmpty());

    // A clone holds copies; a deleted glyph can go into another story.
    const CPtr<CStory> clone = story.Clone();
    EXPECT_NE(clone->GetState(1).GetGlyph(), first.get());
    EXPECT_EQ(static_cast<const LooseField*>(clone->GetState(3).GetGlyph())->m_nValue, 2);
    // The delete frees the glyph from its story, and the pointer in first keeps it alive, so the
    // same object can then go into the other story.
    story.Delete(1, 1);
    other.Insert(0, {CLogGlyphState(first, CGlyphAtts::GetDefault())});
    EXPECT_EQ(other.GetState(0).GetGlyph(), first.get());
}

TEST(StoryEdits, PlaceHolderRemovesItselfFromItsStory)
{
    CStory story;
    story.SetText(CString(u"ab"));
    // This pointer keeps the placeholder alive after it leaves the story, so its owner can still
    // be asked for below.
    CPtr<CGlyphPlaceHolder> holder(new CGlyphPlaceHolder);
    story.Insert(1, {CLogGlyphState(CPtr<const CGlyph>(holder.get()), CGlyphAtts::GetDefault())});
    EXPECT_EQ(holder->GetStory(), &story);
    EXPECT_TRUE(holder->RemoveFromStory());
    EXPECT_EQ(story.GetText(), CString(u"ab"));
    EXPECT_EQ(holder->GetStory(), nullptr);
    EXPECT_EQ(holder->GetOwnerStory(), nullptr);
}

TEST(StoryNotes, NoteBodiesKnowTheirNote)
{
    CStory story;
    story.SetText(CString(u"ab"));
    CPtr<const CGlyph> note(new CGlyphNote(0));
    story.Insert(1, {CLogGlyphState(note, CGlyphAtts::GetDefault())});
    CStory* body = static_cast<const CGlyphNote*>(note.get())->GetBody();
    EXPECT_TRUE(body->IsNote());
    EXPECT_EQ(body->GetNoteType(), 0);
    // A story that is not a note's body reports 2, one past the note types 0 and 1. That is why
    // constructing a note with type 2 is refused at the end.
    EXPECT_EQ(story.GetNoteType(), 2);
    EXPECT_EQ(body->GetFinalOwningStory(), &story);
    // The owning position is where the note glyph stands in the outer story: paragraph 0, glyph 1,
    // between a and b.
    EXPECT_EQ(body->GetOwningLogPos(), CLogPos(&story, 0, 1));
    EXPECT_THROW(CGlyphNote(2), std::out_of_range);
}

// A note inside its own body, directly or through a note nested there, would
// take the text out of the document: the insert is refused and changes
// nothing.
TEST(StoryNotes, ANoteIsRefusedInsideItsOwnBody)
{
    CPtr<const CGlyph> outer(new CGlyphNote(0));
    CStory* outerBody = static_cast<const CGlyphNote*>(outer.get())->GetBody();
    outerBody->SetText(CString(u"note"));
    const CString before = outerBody->GetText();
    EXPECT_THROW(outerBody->Insert(1, {CLogGlyphState(outer, CGlyphAtts::GetDefault())}),
                 std::invalid_argument);
    EXPECT_EQ(outerBody->GetText(), before);
    // The refused insert must not leave the note thinking it has an owner, or the valid insert at
    // the end of the test would fail.
    EXPECT_EQ(static_cast<const CGlyphNote*>(outer.get())->GetOwnerStory(), nullptr);

    CPtr<const CGlyph> inner(new CGlyphNote(1));
    outerBody->Insert(2, {CLogGlyphState(inner, CGlyphAtts::GetDefault())});
    CStory* innerBody = static_cast<const CGlyphNote*>(inner.get())->GetBody();
    innerBody->SetText(CString(u"deep"));
    // The loop is indirect here: the inner body belongs to the inner note, which stands in the
    // outer body, which belongs to the outer note. The check has to walk up the whole chain of
    // owners.
    EXPECT_THROW(innerBody->Insert(0, {CLogGlyphState(outer, CGlyphAtts::GetDefault())}),
                 std::invalid_argument);
    EXPECT_EQ(innerBody->GetText(), CString(u"deep"));

    // Elsewhere the note goes in as ever.
    CStory story;
    story.SetText(CString(u"ab"));
    story.Insert(1, {CLogGlyphState(outer, CGlyphAtts::GetDefault())});
    // Reaches the document's story in two steps, from the inner body to the outer body and from
    // there to the story.
    EXPECT_EQ(innerBody->GetFinalOwningStory(), &story);
}

TEST(Root, StoryListAndTemporaryStories)
{
    CRoot root;
    const CPtr<CStory> a = root.NewStory();
    const CPtr<CStory> scratch = root.NewStory(true);
    CPtr<CStory> b(new CStory);
    // Goes in front of the story made first, so b has index 0 and a moves to 1. The saved order is
    // checked against this later.
    root.Insert(0, b);
    EXPECT_EQ(root.GetStoryIndex(b.get()), 0);
    EXPECT_EQ(root.GetStoryIndex(a.get()), 1);
    EXPECT_EQ(a->GetRoot(), &root);
    EXPECT_EQ(root.GetPermanentStories(), (std::vector<CStory*>{b.get(), a.get()}));
    EXPECT_EQ(root.GetTemporaryStories(), (std::vector<CStory*>{scratch.get()}));
    // A story already in the root cannot be added again, and an index past the end is refused
    // instead of being clamped.
    EXPECT_THROW(root.Append(a), std::invalid_argument);
    EXPECT_THROW(root.Insert(9, CPtr<CStory>(new CStory)), std::out_of_range);
    a->SetText(CString(u"first"));
    b->SetText(CString(u"second"));

    // Temporary stories are never written.
    CMemFile file;
    {
        CArchive out(&file, CArchive::store);
        root.Serialize(out);
        out.Close();
    }
    file.SeekToBegin();
    CRoot back;
    // Gives the target a story beforehand, so the count of 2 below proves that reading replaces
    // the list and does not add to it.
    back.NewStory();
    CArchive in(&file, CArchive::load);
    back.Serialize(in);
    ASSERT_EQ(back.GetStoryCount(), 2);
    EXPECT_EQ(back.GetStory(0)->GetText(), CString(u"second"));
    EXPECT_EQ(back.GetStory(1)->GetRoot(), &back);

    // The first removal succeeds and clears the story's root; asking the root to remove it again
    // finds nothing and returns false.
    EXPECT_TRUE(a->RemoveFromRoot());
    EXPECT_EQ(a->GetRoot(), nullptr);
    EXPECT_FALSE(root.Remove(a.get()));
    // The remaining two are b and the temporary story, so this count takes in temporary stories
    // although they are not written.
    EXPECT_EQ(root.GetStoryCount(), 2);

    // A root is read into the document's own root, not made by name.
    VCClassPropertySession write(nullptr, false, false);
    write.GetRoot()->PutObject(root.GetOutputRuntimeClassName(), &root);
    VCClassPropertySession read(nullptr, false, false);
    VCPropertyXml::Read(VCPropertyXml::Write(*write.GetRoot()), *read.GetRoot());
    const auto fromProperties = std::make_unique<CRoot>();
    ASSERT_TRUE(fromProperties->SetProperties(read.GetRoot()));
    // One story is left to write: a was removed and scratch is temporary, so b alone comes back.
    ASSERT_EQ(fromProperties->GetStoryCount(), 1);
    EXPECT_EQ(fromProperties->GetStory(0)->GetText(), CString(u"second"));
}

// A root of many stories writes them on several threads: each story's text
// is what writing the stories one after another gives, those holding
// objects of other classes (a colour, a page break) written where the root
// is written.
TEST(Root, ManyStoriesWrittenAtOnceAsOneAfterAnother)
{
    CRoot root;
    std::vector<CPtr<CStory>> stories;
    for (int i = 0; i < 60; ++i) {
        const CPtr<CStory> story = root.NewStory();
        story->SetText(CString(QStringLiteral("Story %1, the first paragraph\nits second\tafter a tab").arg(i)));
        CGlyphAttsDelta glyphs;
        // The remainders 5, 4 and 9 overlap at different places, giving plain, bold and coloured
        // stories and mixtures. Story 57 is both coloured and bold, and story 22 has a colour and
        // a break.
        if (i % 5 == 2)
            glyphs.Add(GlyphAtt::Colour, CPtr<const CAtt>(new CColorRGBAtt(0x010203u * quint32(i))));
        if (i % 4 == 1)
            glyphs.Add(GlyphBool::Bold, true);
        story->SetDeltas(nullptr, &glyphs);
        if (i % 9 == 4)
            story->Insert(3, {CLogGlyphState(CGlyphFactory::GetInstance().GetBreak(1), CGlyphAtts::GetDefault())});
        stories.push_back(story);
    }
    VCClassPropertySession atOnce(nullptr, false, false);
    ASSERT_TRUE(root.GetProperties(atOnce.GetRoot()));
    // One child comes before the 60 stories, so story i is child i + 1 in the comparison below.
    ASSERT_EQ(atOnce.GetRoot()->GetChildCount(), 61);
    int coloured = 0;
    for (int i = 0; i < 60; ++i) {
        SCOPED_TRACE(i);
        VCClassPropertySession alone(nullptr, false, false);
        // Writes the story by itself in a fresh session, giving the text that the joint write must
        // match byte for byte.
        alone.GetRoot()->PutObject(stories[size_t(i)]->GetOutputRuntimeClassName(), stories[size_t(i)].get());
        const QByteArray expected = VCPropertyXml::Write(*alone.GetRoot());
        EXPECT_EQ(VCPropertyXml::Write(*atOnce.GetRoot()->GetChildAt(i + 1)), expected);
        coloured += expected.contains("CColorRGBAtt") ? 1 : 0;
    }
    // Colours go to i = 2, 7, ..., 57, which is 12 stories. Without this count the comparison
    // could pass even if no colour had been written.
    EXPECT_EQ(coloured, 12);
}

TEST(ClassRegistry, ProgramClassStandsForTheEngines)
{
    // A replacement must be a kind of the class it stands for, and the name must be one the
    // registry knows. CRoot fails the first rule and Story::CNothing the second.
    EXPECT_THROW(CClassRegistry::SetClass("Story::CStory", RUNTIME_CLASS(CRoot)), std::invalid_argument);
    EXPECT_THROW(CClassRegistry::SetClass("Story::CNothing", RUNTIME_CLASS(ProgramStory)),
                 std::invalid_argument);
    CClassRegistry::SetClass("Story::CStory", RUNTIME_CLASS(ProgramStory));
    CRoot root;
    const CPtr<CStory> made = root.NewStory();
    EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(ProgramStory)));
    // A plain story written under the engine name reads back as the
    // program's class.
    CStory plain;
    plain.SetText(CString(u"text"));
    const CPtr<CStory> back(StoryPropertyRoundTrip<CStory>(plain, false));
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->IsKindOf(RUNTIME_CLASS(ProgramStory)));
    EXPECT_EQ(back->GetText(), CString(u"text"));
    // The replacement applies to stories made anywhere, so it is undone here; later tests would
    // otherwise get ProgramStory objects.
    CClassRegistry::Reset("Story::CStory");
    EXPECT_FALSE(root.NewStory()->IsKindOf(RUNTIME_CLASS(ProgramStory)));
}

TEST(StoryModel, DeltasOverTheWholeStory)
{
    Story::CStory story;
    story.SetText(CString(u"One\nTwo\nThree"));
    Story::CParaAttsDelta centred;
    centred.Add(Story::ParaInt::Alignment, 1);
    Story::CGlyphAttsDelta large;
    large.Add(Story::GlyphInt::Size, 20000);
    story.SetDeltas(&centred, &large);
    for (int p = 0; p < story.GetParagraphCount(); ++p)
        EXPECT_EQ(story.GetParagraph(p)->GetAtts()->Get(Story::ParaInt::Alignment), 1) << p;
    // Every state, the paragraph ends too.
    for (int offset = 0; offset < story.size(); ++offset)
        EXPECT_EQ(story.GetState(offset).GetAtts()->Get(Story::GlyphInt::Size), 20000) << offset;
    // The second delta must add slant without disturbing the size and alignment already there, and
    // a null paragraph delta must leave paragraphs alone. With both null the call changes nothing.
    Story::CGlyphAttsDelta slanted;
    slanted.Add(Story::GlyphInt::Slant, 100);
    story.SetDeltas(nullptr, &slanted);
    EXPECT_EQ(story.GetState(story.size() - 1).GetAtts()->Get(Story::GlyphInt::Slant), 100);
    EXPECT_EQ(story.GetState(0).GetAtts()->Get(Story::GlyphInt::Size), 20000);
    EXPECT_EQ(story.GetParagraph(2)->GetAtts()->Get(Story::ParaInt::Alignment), 1);
    story.SetDeltas(nullptr, nullptr);
    EXPECT_EQ(story.GetState(0).GetAtts()->Get(Story::GlyphInt::Slant), 100);
}
