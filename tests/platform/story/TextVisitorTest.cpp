/*
 * Pins how walks over story text hand out paragraphs, runs and glyphs, and what the text and
 * attribute visitors built on them produce. EveryKind supplies a story with known offsets;
 * Recorder turns a walk into a list of strings compared whole, so a missing, extra or misplaced
 * call shows. A walk goes from root to story, paragraph and run, where VisitRun passes its range
 * to AcceptStates, which picks a hook by the glyph's kind. Tests of attributes compare sets by
 * address, which works because equal sets are one shared object.
 */
#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <vector>

#include "platform/story/atts/CColorRGBAtt.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CLineAtt.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/glyphs/CFieldExpander.h"
#include "platform/story/glyphs/CGlyphAnchor.h"
#include "platform/story/glyphs/CGlyphBreak.h"
#include "platform/story/glyphs/CGlyphChar.h"
#include "platform/story/glyphs/CGlyphEop.h"
#include "platform/story/glyphs/CGlyphFactory.h"
#include "platform/story/glyphs/CGlyphField.h"
#include "platform/story/glyphs/CGlyphIndex.h"
#include "platform/story/glyphs/CGlyphListNum.h"
#include "platform/story/glyphs/CGlyphMerge.h"
#include "platform/story/glyphs/CGlyphNote.h"
#include "platform/story/glyphs/CGlyphPlaceHolder.h"
#include "platform/story/glyphs/CGlyphTab.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"
#include "platform/story/visitors/CAttsFilter.h"
#include "platform/story/visitors/CVGlyphToCString.h"
#include "platform/story/visitors/CVisitorGlyph.h"
#include "platform/story/visitors/CVisitorLogical.h"

using namespace Story;
using Kernel::CPtr;

namespace {

// A field that shows a fixed text.
class TextField : public CGlyphField
{
public:
    explicit TextField(const CString& text) : m_text(text) {}
    TextField(const TextField&) = default;
    CString GetDescription() const override { return CString(u"{Text}"); }
    CPtr<CGlyph> BaseClone() const override { return CPtr<CGlyph>(new TextField(*this)); }
    void ExpandResult(CFieldExpander& expander) override { ExpandTempString(expander, m_text); }

private:
    CString m_text;
};

// Applies a one-entry delta to a copy of the default set. Equal results are interned, so two calls
// give the same pointer and a test may compare a glyph's set with Bold().get().
CPtr<const CGlyphAtts> Bold()
{
    CGlyphAttsDelta delta;
    delta.Add(GlyphBool::Bold, true);
    return CGlyphAtts::GetDefault()->ApplyToCopy(delta);
}

// Adds the colour on top of base, so calls stack: Coloured(0x0000FF, Bold()) is both red and bold.
// The lowest byte is red and the third is blue, so 0x0000FF is red and 0xFF0000 blue.
CPtr<const CGlyphAtts> Coloured(DWORD rgb, const CPtr<const CGlyphAtts>& base = CGlyphAtts::GetDefault())
{
    CGlyphAttsDelta delta;
    delta.Add(GlyphAtt::Colour, CPtr<const CAtt>(new CColorRGBAtt(rgb)));
    return base->ApplyToCopy(delta);
}

CLogGlyphState State(const CPtr<const CGlyph>& glyph, const CPtr<const CGlyphAtts>& atts = CGlyphAtts::GetDefault())
{
    return CLogGlyphState(glyph, atts);
}

CLogGlyphState Char(char32_t c, const CPtr<const CGlyphAtts>& atts = CGlyphAtts::GetDefault())
{
    return State(CGlyphFactory::GetInstance().GetChar(c), atts);
}

// One glyph of every kind. Paragraph 0: "ab" in the default set, "cd" bold,
// tab, "e", line break, field, anchor, index mark, merge field, list number,
// note, inline object, end. Paragraph 1: a character beyond 16 bits, end.
struct EveryKind
{
    CRoot root;
    CPtr<CStory> story = root.NewStory();
    // Not an owner: the story keeps the glyph, so this pointer holds only while the note stands in
    // the text.
    CGlyphNote* note = nullptr;

    EveryKind()
    {
        CGlyphFactory& f = CGlyphFactory::GetInstance();
        auto noteGlyph = CPtr<CGlyphNote>(new CGlyphNote(0));
        note = noteGlyph.get();
        note->GetBody()->SetText(CString(u"note text"));
        // Everything goes in before the end that a new story already has: 16 glyphs and that end
        // make 17. The end from GetEop lands at offset 14 and splits them into paragraphs of 15
        // and 2. A glyph added or moved here shifts the ranges that the tests expect.
        story->Insert(0, {Char(U'a'), Char(U'b'), Char(U'c', Bold()), Char(U'd', Bold()), State(f.GetTab()),
                          Char(U'e'), State(f.GetBreak(Break::Line)),
                          State(CPtr<const CGlyph>(new TextField(CString(u"F")))),
                          State(CPtr<const CGlyph>(new CGlyphAnchor(CString(u"here"), 3))),
                          State(CPtr<const CGlyph>(new CGlyphIndex(CString(u"main"), CString(), CString(), false, false))),
                          State(CPtr<const CGlyph>(new CGlyphMerge(CString(u"Name")))),
                          State(CPtr<const CGlyph>(new CGlyphListNum(0, CString(u"1.")))),
                          State(CPtr<const CGlyph>(noteGlyph)),
                          State(CPtr<const CGlyph>(new CGlyphPlaceHolder)), State(f.GetEop()),
                          Char(U'\U0001D11E')});
    }
};

// Records what a walk hands to each operation.
class Recorder : public CVisitorLogical, public CVisitorGlyph
{
public:
    std::vector<std::string> log;

    void VisitStory(CStory& story) override
    {
        log.push_back("story " + story.GetName().ToQString().toStdString());
        CVisitorLogical::VisitStory(story);
    }
    // The range is half open: "para 0 0-15" covers offsets 0 to 14. The base cuts it into runs of
    // one attribute set and calls VisitRun for each.
    void VisitParagraph(CParagraph& p, int first, int last) override
    {
        log.push_back("para " + std::to_string(p.GetIndex()) + " " + std::to_string(first) + "-" + std::to_string(last));
        CVisitorLogical::VisitParagraph(p, first, last);
    }
    using CVisitorLogical::VisitParagraph;
    void VisitRun(CParagraph& p, int first, int last) override
    {
        log.push_back("run " + std::to_string(first) + "-" + std::to_string(last));
        AcceptStates(p, first, last);
    }

    void VisitGlyph(const CGlyph&, const CLogGlyphState&) override { log.push_back("glyph"); }
    // Both end hooks take a CGlyphEop. The walk tells them apart by place: the end of the last
    // paragraph comes here, that of an earlier one goes to VisitEop.
    void VisitEos(const CGlyphEop&, const CLogGlyphState&) override { log.push_back("eos"); }
    void VisitEop(const CGlyphEop&, const CLogGlyphState&) override { log.push_back("eop"); }
    void VisitBreak(const CGlyphBreak& g, const CLogGlyphState&) override { log.push_back("break " + std::to_string(g.GetBreakType())); }
    void VisitChar(const CGlyphChar& g, const CLogGlyphState&) override
    {
        log.push_back(QString::fromUcs4(std::u32string(1, g.Get()).data(), 1).toStdString());
    }
    void VisitTab(const CGlyphTab&, const CLogGlyphState&) override { log.push_back("tab"); }
    void VisitField(CGlyphField&, const CLogGlyphState&) override { log.push_back("field"); }
    void VisitIndex(CGlyphIndex&, const CLogGlyphState&) override { log.push_back("index"); }
    void VisitMerge(CGlyphMerge&, const CLogGlyphState&) override { log.push_back("merge"); }
    void VisitSymbol(CGlyphListNum&, const CLogGlyphState&) override { log.push_back("symbol"); }
    void VisitNote(CGlyphNote&, const CLogGlyphState&) override { log.push_back("note"); }
    void VisitPlaceHolder(CGlyphPlaceHolder&, const CLogGlyphState&) override { log.push_back("object"); }
    void VisitAnchor(CGlyphAnchor& g, const CLogGlyphState&) override { log.push_back("anchor"); }
};

using Log = std::vector<std::string>;

} // namespace

// Runs are cut by attribute set and not by kind of glyph, so run 4-15 takes in tab, marks and
// objects alike. The note gives a single line, since a story walk does not enter the note's body.
TEST(TextVisitorTest, StoryWalkHandsEveryGlyphToTheHookOfItsKindRunByRun)
{
    EveryKind text;
    Recorder r;
    r.VisitStory(*text.story);
    EXPECT_EQ(r.log, (Log{"story ", "para 0 0-15", "run 0-2", "a", "b", "run 2-4", "c", "d", "run 4-15", "tab", "e",
                          "break 0", "field", "anchor", "index", "merge", "symbol", "note", "object", "eop",
                          "para 1 0-2", "run 0-2", "\U0001D11E", "eos"}));
}

// A hook that is not overridden falls back to VisitGlyph, so a visitor names only the kinds it
// cares for. The character beyond 16 bits arrives in one VisitChar call, not two.
TEST(TextVisitorTest, UnhandledKindsEndInVisitGlyphAndWideCharactersReachVisitChar)
{
    EveryKind text;
    struct CharsOnly : CVisitorLogical, CVisitorGlyph
    {
        std::u32string chars;
        int others = 0;
        void VisitRun(CParagraph& p, int first, int last) override { AcceptStates(p, first, last); }
        void VisitChar(const CGlyphChar& g, const CLogGlyphState&) override { chars += g.Get(); }
        void VisitGlyph(const CGlyph&, const CLogGlyphState&) override { ++others; }
    } v;
    v.VisitStory(*text.story);
    EXPECT_EQ(v.chars, U"abcde\U0001D11E");
    EXPECT_EQ(v.others, 11); // tab, break, 7 marks and objects, two ends
}

// A note's body is a story of its own, visited right after the story that holds the note and
// before the root's next story. The story made with NewStory(true) is walked as well.
TEST(TextVisitorTest, RootWalkReachesEveryStoryAndTheNotesTheyHold)
{
    EveryKind text;
    text.story->SetName(CString(u"main"));
    CPtr<CStory> scratch = text.root.NewStory(true);
    scratch->SetName(CString(u"scratch"));
    text.note->GetBody()->SetName(CString(u"note"));
    Recorder r;
    r.VisitRoot(text.root);
    Log stories;
    for (const auto& line : r.log)
        if (line.rfind("story", 0) == 0)
            stories.push_back(line);
    EXPECT_EQ(stories, (Log{"story main", "story note", "story scratch"}));
}

// The root walk skips the glyphs of stories without notes, which each story
// counts as its text changes: after each edit the walk still finds exactly
// the note bodies that stand in the text.
TEST(TextVisitorTest, RootWalkFindsTheNotesEachEditLeavesInTheText)
{
    struct Case
    {
        const char* name;
        // The note is passed by value and so shares ownership: the glyph outlives a Delete, and a
        // case can insert the same one again.
        std::function<void(CRoot&, CStory& first, CStory& second, CPtr<CGlyphNote> note)> edit;
        Log stories;
    };
    const auto insertNote = [](CStory& story, int offset, const CPtr<CGlyphNote>& note) {
        story.Insert(offset, {State(CPtr<const CGlyph>(note))});
    };
    const std::vector<Case> cases = {
        {"typed into the first story", [&](CRoot&, CStory& a, CStory&, CPtr<CGlyphNote> n) { insertNote(a, 1, n); },
         {"story a", "story note", "story b"}},
        {"deleted again", [&](CRoot&, CStory& a, CStory&, CPtr<CGlyphNote> n) {
             insertNote(a, 1, n);
             a.Delete(1, 1);
         },
         {"story a", "story b"}},
        {"moved to the second story", [&](CRoot&, CStory& a, CStory& b, CPtr<CGlyphNote> n) {
             insertNote(a, 1, n);
             a.Delete(1, 1);
             insertNote(b, 0, n);
         },
         {"story a", "story b", "story note"}},
        {"one of two deleted", [&](CRoot&, CStory& a, CStory&, CPtr<CGlyphNote> n) {
             auto other = CPtr<CGlyphNote>(new CGlyphNote(1));
             other->GetBody()->SetName(CString(u"other"));
             // With other at 0, offset 2 lies behind "a", so the text is other, "a", n, "bc".
             // Deleting offset 0 drops other alone, and the story must still count one note.
             insertNote(a, 0, other);
             insertNote(a, 2, n);
             a.Delete(0, 1);
         },
         {"story a", "story note", "story b"}},
        {"an object beside it deleted", [&](CRoot&, CStory& a, CStory&, CPtr<CGlyphNote> n) {
             insertNote(a, 1, n);
             // Shifts the note from offset 1 to 2, so Delete(0, 1) removes the object alone. If
             // that lowered the count of notes, the walk would skip this story and miss the note.
             a.Insert(0, {State(CPtr<const CGlyph>(new CGlyphPlaceHolder))});
             a.Delete(0, 1);
         },
         {"story a", "story note", "story b"}},
        {"the text replaced", [&](CRoot&, CStory& a, CStory&, CPtr<CGlyphNote> n) {
             insertNote(a, 1, n);
             a.SetText(CString(u"new"), CGlyphAtts::GetDefault());
         },
         {"story a", "story b"}},
        {"a copy of the story added", [&](CRoot& root, CStory& a, CStory& b, CPtr<CGlyphNote> n) {
             insertNote(b, 1, n);
             root.Remove(&a);
             // The clone needs a right count of its own, or its note would be skipped. Both texts
             // hold a note named "note", so that line appears twice, and the new story name tells
             // the two apart.
             CPtr<CStory> copy = b.Clone();
             copy->SetName(CString(u"copy"));
             root.Append(copy);
         },
         {"story b", "story note", "story copy", "story note"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRoot root;
        CPtr<CStory> first = root.NewStory();
        first->SetName(CString(u"a"));
        first->SetText(CString(u"abc"), CGlyphAtts::GetDefault());
        CPtr<CStory> second = root.NewStory();
        second->SetName(CString(u"b"));
        second->SetText(CString(u"def"), CGlyphAtts::GetDefault());
        auto note = CPtr<CGlyphNote>(new CGlyphNote(0));
        note->GetBody()->SetName(CString(u"note"));
        c.edit(root, *first, *second, note);
        Recorder r;
        r.VisitRoot(root);
        Log stories;
        for (const auto& line : r.log)
            if (line.rfind("story", 0) == 0)
                stories.push_back(line);
        EXPECT_EQ(stories, c.stories);
    }
}

// Reversed ends are swapped; equal ends or an unset position give no calls at all, not even for a
// paragraph; ends in two stories throw. Runs are cut at the range too: offsets 1 to 3 hold "b" in
// the default set and "c" in bold, giving runs 1-2 and 2-3.
TEST(TextVisitorTest, RangesAreClippedToParagraphsAndMayComeInEitherOrder)
{
    EveryKind text;
    CStory& s = *text.story;
    struct Case
    {
        CLogPos from, to;
        Log expected;
    };
    const Case cases[] = {
        {CLogPos(&s, 0, 1), CLogPos(&s, 0, 3), {"para 0 1-3", "run 1-2", "b", "run 2-3", "c"}},
        {CLogPos(&s, 0, 3), CLogPos(&s, 0, 1), {"para 0 1-3", "run 1-2", "b", "run 2-3", "c"}},
        {CLogPos(&s, 0, 13), CLogPos(&s, 1, 1), {"para 0 13-15", "run 13-15", "object", "eop", "para 1 0-1", "run 0-1", "\U0001D11E"}},
        // An end beyond its paragraph stops at the paragraph's end.
        {CLogPos(&s, 1, 0), CLogPos(&s, 1, 99), {"para 1 0-2", "run 0-2", "\U0001D11E", "eos"}},
        {CLogPos(&s, 0, 2), CLogPos(&s, 0, 2), {}},
        {CLogPos(), CLogPos(&s, 0, 2), {}},
    };
    for (const Case& c : cases) {
        Recorder r;
        r.VisitRange(c.from, c.to);
        EXPECT_EQ(r.log, c.expected);
    }
    CPtr<CStory> other = text.root.NewStory();
    Recorder r;
    EXPECT_THROW(r.VisitRange(CLogPos(&s, 0, 0), CLogPos(other.get(), 0, 0)), std::invalid_argument);
}

// The smart walk drops spaces that end a range but keeps those inside it: "ab " gives "ab" while
// "d  ef" stays whole. The third range is empty and must add nothing to either text.
TEST(TextVisitorTest, SelectionWalksVisitEveryRangeAndTheSmartOneLeavesOutTrailingSpaces)
{
    CRoot root;
    CPtr<CStory> story = root.NewStory();
    story->SetText(CString(u"ab cd  ef"));
    CSelection selection(&root);
    selection.StartMultiRange();
    selection.AddRange(CLogRange(CLogPos(story.get(), 0, 0), CLogPos(story.get(), 0, 3))); // "ab "
    selection.AddRange(CLogRange(CLogPos(story.get(), 0, 4), CLogPos(story.get(), 0, 9))); // "d  ef"
    selection.AddRange(CLogRange(CLogPos(story.get(), 0, 3), CLogPos(story.get(), 0, 3)));
    selection.CompleteMultiRange();
    CVGlyphToCString plain;
    plain.VisitSelection(selection);
    EXPECT_EQ(plain.GetString().ToQString(), QStringLiteral("ab d  ef"));
    CVGlyphToCString smart;
    smart.VisitSelectionSmart(selection);
    EXPECT_EQ(smart.GetString().ToQString(), QStringLiteral("abd  ef"));

    // A range of spaces alone is left whole.
    EXPECT_EQ(CVisitorLogical::GetSmartEnd(CLogPos(story.get(), 0, 7), CLogPos(story.get(), 0, 9)), CLogPos(story.get(), 0, 9));
}

// The walk must keep its place while runs merge: once run 0-2 is bold it joins 2-4, yet 2-4 and
// 4-15 still have to be handed out once each. The sum of the run lengths, 17 here, would differ if
// one were skipped or repeated.
TEST(TextVisitorTest, VisitorsMayChangeTheAttributesOfTheRunsTheyAreHanded)
{
    EveryKind text;
    // Makes every run bold as it goes; runs merge behind the walk.
    struct Embolden : CVisitorLogical
    {
        int glyphs = 0;
        bool IsConst() const override { return false; }
        void VisitRun(CParagraph& p, int first, int last) override
        {
            glyphs += last - first;
            CGlyphAttsDelta delta;
            delta.Add(GlyphBool::Bold, true);
            p.ApplyGlyphDelta(first, last, delta);
        }
    } v;
    v.VisitStory(*text.story);
    EXPECT_EQ(v.glyphs, text.story->size());
    const CParagraph& p = *text.story->GetParagraph(0);
    EXPECT_EQ(p.GetRunEnd(0), p.size());
    EXPECT_EQ(p[0].GetAtts(), Bold().get());
}

namespace {

// Turns red into blue, in text colours and in paragraph rules.
class RedToBlue : public CAttsFilter
{
public:
    int glyphCalls = 0;
    // Returning att itself leaves the attribute as it was. The cast gives null for another class
    // of attribute, and the test of type keeps the change to text colours.
    CPtr<const CAtt> FilterGlyphAtt(GlyphAtt::Type type, const CPtr<const CAtt>& att) override
    {
        ++glyphCalls;
        const auto* colour = dynamic_cast<const CColorRGBAtt*>(att.get());
        if (type == GlyphAtt::Colour && colour && colour->GetRGB() == 0x0000FF)
            return CPtr<const CAtt>(new CColorRGBAtt(0xFF0000));
        return att;
    }
    CPtr<const CAtt> FilterParaAtt(ParaAtt::Type type, const CPtr<const CAtt>& att) override
    {
        const auto* rule = dynamic_cast<const CLineAtt*>(att.get());
        if (rule && rule->GetRGB() == 0x0000FF) {
            // The attribute handed in is const, so the new colour goes into a clone, which keeps
            // the rest of the rule.
            CPtr<CLineAtt> blue(rule->Clone());
            blue->SetRGB(0xFF0000);
            return CPtr<const CAtt>(blue);
        }
        return att;
    }
};

} // namespace

// Once red maps to blue, "a" and "b" hold one set and form run 0-2. "c" has no colour and stays as
// it is, "d" becomes blue and bold, and "e" becomes blue but is kept apart from "ab" by the runs
// between them.
TEST(TextVisitorTest, AttributeFilterStoresSetsBackInternedAndMergesRunsThatBecomeEqual)
{
    CRoot root;
    CPtr<CStory> story = root.NewStory();
    const auto red = Coloured(0x0000FF), blue = Coloured(0xFF0000), plain = CGlyphAtts::GetDefault();
    const auto redBold = Coloured(0x0000FF, Bold());
    CParaAttsDelta ruled;
    ruled.Add(ParaAtt::RuleBelow, CPtr<const CAtt>(new CLineAtt(100, 0x0000FF)));
    story->Insert(0, {Char(U'a', red), Char(U'b', blue), Char(U'c', plain), Char(U'd', redBold), Char(U'e', red)});
    CParagraph& p = *story->GetParagraph(0);
    p.SetAtts(CParaAtts::GetDefault()->ApplyToCopy(ruled));

    RedToBlue filter;
    filter.VisitParagraph(p, 0, p.size());

    EXPECT_EQ(p[0].GetAtts(), blue.get()); // the very set that was blue before
    EXPECT_EQ(p.GetRunEnd(0), 2);          // "ab" is one run now
    EXPECT_EQ(p[2].GetAtts(), plain.get());
    EXPECT_EQ(p[3].GetAtts(), Coloured(0xFF0000, Bold()).get());
    EXPECT_EQ(p[4].GetAtts(), blue.get());
    EXPECT_EQ(static_cast<const CLineAtt*>(p.GetAtts()->Get(ParaAtt::RuleBelow))->GetRGB(), DWORD(0xFF0000));
    // Red, blue and red bold: the red set of "a" and "e" was filtered once,
    // and the end's set holds no colour to filter.
    EXPECT_EQ(filter.glyphCalls, 3);
}

TEST(TextVisitorTest, AttributeFilterLeavesUntouchedSetsTheSameObjects)
{
    CRoot root;
    CPtr<CStory> story = root.NewStory();
    story->Insert(0, {Char(U'a', Bold()), Char(U'b')});
    CParagraph& p = *story->GetParagraph(0);
    const CGlyphAtts* before = p[0].GetAtts();
    const CParaAtts* paraBefore = p.GetAtts();
    CAttsFilter identity;
    // The bounds are clipped to the paragraph, which has 3 glyphs, so -5 to 99 means 0 to 3.
    identity.VisitParagraph(p, -5, 99);
    EXPECT_EQ(p[0].GetAtts(), before);
    EXPECT_EQ(p.GetAtts(), paraBefore);
}

// The anchor, the index mark and the story's last end give no text, while the end of paragraph 0
// gives a newline. In "1.1" the list number supplies "1." and the note the 1 after it.
TEST(TextVisitorTest, GlyphToTextGivesEachKindItsText)
{
    EveryKind text;
    CVGlyphToCString v;
    v.VisitStory(*text.story);
    // Merge fields outside a merge show their name; notes their number.
    EXPECT_EQ(v.GetString(), CString(u"abcd\te\nF\u00ABName\u00BB1.1\uFFFC\n\U0001D11E"));

    CVGlyphToCString cut(5);
    cut.VisitStory(*text.story);
    EXPECT_EQ(cut.GetString(), CString(u"abcd\t"));
    // A cut never splits a character in two.
    EXPECT_EQ(CVGlyphToCString::GetText(CLogPos(text.story.get(), 1, 0), CLogPos(text.story.get(), 1, 1), 1), CString());
    // Nor does what follows the cut come after it.
    CRoot root;
    CPtr<CStory> wide = root.NewStory();
    wide->SetText(CString(u"x\U0001D11Ey"));
    // The limit counts UTF-16 units: "x" takes one and the next character two, which makes 3
    // against 2, so it is left out whole. "y" would fit in the free unit but is refused, or the
    // result would skip a character.
    EXPECT_EQ(CVGlyphToCString::GetText(wide->begin(), wide->GetLast(), 2), CString(u"x"));
    CVGlyphToCString reused(2);
    reused.VisitStory(*wide);
    // The walk above filled the visitor although it stored only one unit. SetEmpty must clear that
    // state along with the text.
    reused.SetEmpty();
    EXPECT_FALSE(reused.IsFull());
}

// Each of the three breaks gives a newline. Notes are numbered separately for each number passed
// to CGlyphNote: the first with 0 shows 1, the first with 1 also shows 1, and the next with 0
// shows 2. A note given its own mark shows that instead, hence "112*x".
TEST(TextVisitorTest, GlyphToTextOfBreaksNotesAndObjects)
{
    CRoot root;
    CPtr<CStory> story = root.NewStory();
    CGlyphFactory& f = CGlyphFactory::GetInstance();
    story->Insert(0, {State(f.GetBreak(Break::Column)), State(f.GetBreak(Break::Page)), State(f.GetBreak(Break::Frame)),
                      State(CPtr<const CGlyph>(new CGlyphNote(0))), State(CPtr<const CGlyph>(new CGlyphNote(1))),
                      State(CPtr<const CGlyph>(new CGlyphNote(0))), State(CPtr<const CGlyph>(new CGlyphNote(0, CString(u"*")))),
                      Char(U'x')});
    EXPECT_EQ(CVGlyphToCString::GetText(story->begin(), story->GetLast()), CString(u"\n\n\n112*x"));
}

// A paragraph's text is the text of each of its glyphs but the end, the
// characters beyond 16 bits and those next to them included.
TEST(TextVisitorTest, AParagraphsTextJoinsTheTextOfEachGlyph)
{
    EveryKind text;
    // Goes in before the story's final end, so paragraph 1 holds two characters beyond 16 bits
    // side by side, followed by three that fit in 16.
    text.story->Insert(text.story->size() - 1, {Char(U'\U0001F600'), Char(U'z'), Char(U'\u00E9'), Char(U'\uFFFD')});
    for (int p = 0; p < text.story->GetParagraphCount(); ++p) {
        const CParagraph& paragraph = *text.story->GetParagraph(p);
        QString expected;
        for (const CLogGlyphState& state : paragraph)
            if (!state.GetGlyph()->IsEop())
                expected += state.GetGlyph()->GetText().ToQString();
        EXPECT_EQ(paragraph.GetText().ToQString(), expected) << "paragraph " << p;
        EXPECT_FALSE(expected.isEmpty());
    }
}

// HidingField expands to nothing and asks for the break after it to be hidden, so the first break
// gives no newline. The plain TextField that shows "b" does not ask for this, and its break stays.
TEST(TextVisitorTest, GlyphToTextLeavesOutALineBreakItsFieldHides)
{
    struct HidingField : TextField
    {
        using TextField::TextField;
        bool IsHideTrailingBreak(const CLayout*) const override { return true; }
    };
    CRoot root;
    CPtr<CStory> story = root.NewStory();
    CGlyphFactory& f = CGlyphFactory::GetInstance();
    story->Insert(0, {State(CPtr<const CGlyph>(new HidingField(CString()))), State(f.GetBreak(Break::Line)), Char(U'a'),
                      State(CPtr<const CGlyph>(new TextField(CString(u"b")))), State(f.GetBreak(Break::Line))});
    EXPECT_EQ(CVGlyphToCString::GetText(story->begin(), story->GetLast()), CString(u"ab\n"));
}
