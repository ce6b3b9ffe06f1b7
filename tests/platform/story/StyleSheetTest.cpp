/*
 * Checks how a style sheet turns style names into attributes, and how changes to the sheet reach
 * text that already uses them. The fixture builds a root with a small chain of styles and text
 * carrying local changes; the tests then modify, rename, replace or delete styles and look at the
 * resulting sizes, weights and alignments. Other tests send sheets through an archive and
 * properties, refuse bad input without changing the sheet, and cover recommended styles and note
 * styles. Values resolve in a fixed order: defaults, then the based-on chain, then the character
 * style and local changes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CMemFile.h"
#include "platform/story/glyphs/CGlyph.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/style/RecommendedTextStyles.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"
#include "support/RoundTrip.h"

using namespace Story;
using Kernel::CPtr;

namespace {

// A negative alignment or a size of 0 leaves that attribute out of the delta, so it comes from the
// base style instead. Alignment 0 is a real value and is stored, which is why the two tests
// differ.
CStyle ParaStyle(const CString& name, const CString& basedOn, int alignment, int size)
{
    CStyle style(name, true);
    style.SetBasedOn(basedOn);
    CParaAttsDelta para;
    if (alignment >= 0)
        para.Add(ParaInt::Alignment, alignment);
    style.SetParaAttsDelta(&para);
    CGlyphAttsDelta glyph;
    if (size > 0)
        glyph.Add(GlyphInt::Size, size);
    style.SetGlyphAttsDelta(&glyph);
    return style;
}

// The false flag makes this a character style. It sets no paragraph delta, since a character style
// refuses one.
CStyle CharStyle(const CString& name, int weight)
{
    CStyle style(name, false);
    CGlyphAttsDelta glyph;
    glyph.Add(GlyphInt::Weight, weight);
    style.SetGlyphAttsDelta(&glyph);
    return style;
}

// A root whose story has two paragraphs in "Body" (based on "Base"); the
// second is right-aligned locally and its first word has a local size.
class StyledRoot : public ::testing::Test
{
protected:
    // The order counts: "Base" must be in the sheet before "Body", because Add refuses a style
    // whose base is missing, and the styles must exist before the text is resolved through them.
    void SetUp() override
    {
        sheet = root.GetStyleSheet();
        sheet->Add(ParaStyle(u"Base", CString(), 1, 10000));
        sheet->Add(ParaStyle(u"Body", u"Base", -1, 12000));
        sheet->Add(CharStyle(u"Strong", 700));
        sheet->SetDefaultParaStyleName(u"Base");
        story = root.NewStory();
        story->SetText(u"one two\nthree four", sheet->ResolveGlyphAtts(u"Body", CString()));
        for (int p = 0; p < 2; ++p)
            Para(p)->SetAtts(sheet->ResolveParaAtts(u"Body"));
        CParaAttsDelta right;
        right.Add(ParaInt::Alignment, 2);
        // Resolving with a local delta replaces the plain "Body" set the loop gave this paragraph.
        // The style name stays, so later changes to the style still reach the paragraph.
        Para(1)->SetAtts(sheet->ResolveParaAtts(u"Body", &right));
        CGlyphAttsDelta big;
        big.Add(GlyphInt::Size, 30000);
        // Covers "three" in the second paragraph; the end 5 is exclusive. The next line gives
        // "two" in the first paragraph, positions 4 to 6, the character style on top of "Body".
        Para(1)->SetGlyphAtts(0, 5, sheet->ResolveGlyphAtts(u"Body", CString(), &big));
        Para(0)->SetGlyphAtts(4, 7, sheet->ResolveGlyphAtts(u"Body", u"Strong"));
    }
    CParagraph* Para(int i) const { return story->GetParagraph(i); }
    int Size(int p, int g) const { return (*Para(p))[g].GetAtts()->Get(GlyphInt::Size); }
    int Align(int p) const { return Para(p)->GetAtts()->Get(ParaInt::Alignment); }

    CRoot root;
    // Obtained from root and used only while root lives, so it is not deleted here.
    CStyleSheet* sheet = nullptr;
    CPtr<CStory> story;
};

TEST_F(StyledRoot, ResolvesDefaultsThenChainThenLocal)
{
    // "Body" sets no alignment, so the 1 comes through from "Base". Its own size of 12000 hides
    // the base's 10000.
    EXPECT_EQ(Align(0), 1);       // from Base
    EXPECT_EQ(Align(1), 2);       // local
    EXPECT_EQ(Size(0, 0), 12000); // Body over Base
    EXPECT_EQ(Size(1, 0), 30000);
    EXPECT_EQ((*Para(0))[4].GetAtts()->Get(GlyphInt::Weight), 700);
    EXPECT_EQ((*Para(0))[4].GetAtts()->Get(GlyphString::CharStyleName), CString(u"Strong"));
    EXPECT_EQ(Para(0)->GetStyleName(), CString(u"Body"));
    // A name the sheet lacks adds only the name.
    const auto unknown = sheet->ResolveParaAtts(u"Missing");
    EXPECT_EQ(unknown->Get(ParaInt::Alignment), CParaAtts::GetDefault()->Get(ParaInt::Alignment));
    EXPECT_EQ(unknown->Get(ParaString::StyleName), CString(u"Missing"));
}

TEST_F(StyledRoot, ModifyingAStyleChangesTextExceptLocalOverrides)
{
    const DWORD version = sheet->GetVersion();
    // Get gives a pointer to a const style, so changes are made on a copy and handed back through
    // Modify, which can then check them and update the text.
    CStyle base = *sheet->Get(u"Base");
    CParaAttsDelta centre;
    centre.Add(ParaInt::Alignment, 3);
    CGlyphAttsDelta size;
    size.Add(GlyphInt::Size, 9000);
    base.SetParaAttsDelta(&centre);
    base.SetGlyphAttsDelta(&size);
    sheet->Modify(u"Base", base);
    EXPECT_GT(sheet->GetVersion(), version);
    EXPECT_EQ(Align(0), 3);       // follows the base through Body
    EXPECT_EQ(Align(1), 2);       // local override wins
    EXPECT_EQ(Size(0, 0), 12000); // Body's own size still over the base

    CStyle body = *sheet->Get(u"Body");
    CGlyphAttsDelta bodySize;
    bodySize.Add(GlyphInt::Size, 14000);
    body.SetGlyphAttsDelta(&bodySize);
    sheet->Modify(u"Body", body);
    // Position 6 of the second paragraph is the f of "four", outside the local size on "three". It
    // follows the style to 14000 while position 0 keeps 30000.
    EXPECT_EQ(Size(0, 0), 14000);
    EXPECT_EQ(Size(1, 6), 14000);
    EXPECT_EQ(Size(1, 0), 30000); // local size kept
    EXPECT_EQ((*Para(0))[4].GetAtts()->Get(GlyphInt::Weight), 700);

    // Runs that were shared stay shared.
    EXPECT_EQ((*Para(0))[0].GetAtts(), (*Para(1))[6].GetAtts());

    CStyle strong = *sheet->Get(u"Strong");
    CGlyphAttsDelta light;
    light.Add(GlyphInt::Weight, 300);
    strong.SetGlyphAttsDelta(&light);
    sheet->Modify(u"Strong", strong);
    EXPECT_EQ((*Para(0))[4].GetAtts()->Get(GlyphInt::Weight), 300);
    // Text in the same paragraph without "Strong" must not pick up its new weight.
    EXPECT_EQ((*Para(0))[0].GetAtts()->Get(GlyphInt::Weight),
              CGlyphAtts::GetDefault()->Get(GlyphInt::Weight));
}

TEST_F(StyledRoot, RenameAndReplaceCarryTheText)
{
    CStyle body = *sheet->Get(u"Body");
    body.SetName(u"Text");
    // Modify is called under the old name while the style carries the new one; that difference
    // makes it a rename. Text and the sheet then know the style as "Text".
    sheet->Modify(u"Body", body);
    EXPECT_EQ(sheet->Get(u"Body"), nullptr);
    EXPECT_EQ(Para(0)->GetStyleName(), CString(u"Text"));
    EXPECT_EQ(Size(0, 0), 12000);

    // Replacing with the base: text takes it, local changes survive.
    sheet->Replace(u"Text", u"Base");
    EXPECT_EQ(Para(1)->GetStyleName(), CString(u"Base"));
    // The size drops to the base's 10000 because the removed style's 12000 was not a local change,
    // whereas the 30000 on "three" was.
    EXPECT_EQ(Size(0, 0), 10000);
    EXPECT_EQ(Size(1, 0), 30000);
    EXPECT_EQ(Align(1), 2);

    // Deleting a character style clears its name from the text, and the weight falls back to the
    // default set's.
    sheet->Delete(u"Strong");
    EXPECT_EQ((*Para(0))[4].GetAtts()->Get(GlyphString::CharStyleName), CString());
    EXPECT_EQ((*Para(0))[4].GetAtts()->Get(GlyphInt::Weight),
              CGlyphAtts::GetDefault()->Get(GlyphInt::Weight));
}

TEST_F(StyledRoot, DeletingABaseKeepsDependantsLookingTheSame)
{
    // "Base" is the sheet's default and could not be removed while it is, so the default is
    // cleared first.
    sheet->SetDefaultParaStyleName(CString());
    sheet->Add(ParaStyle(u"Other", CString(), 0, 0));
    ASSERT_TRUE(sheet->IsBasedOn(u"Body", u"Base"));
    // Text in "Base" would move to "Other", but "Body" is not re-based on it. It loses its base
    // and keeps the look instead: alignment stays 1, where following "Other" would give 0.
    sheet->Replace(u"Base", u"Other");
    const CStyle* body = sheet->Get(u"Body");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetBasedOn(), CString());
    EXPECT_EQ(Align(0), 1);
    EXPECT_EQ(Size(0, 0), 12000);
    EXPECT_FALSE(sheet->IsBasedOn(u"Body", u"Base"));
}

TEST_F(StyledRoot, BadRequestsChangeNothing)
{
    struct Case
    {
        const char* what;
        std::function<void()> run;
    };
    // "Body" is already based on "Base", so basing "Base" on "Body" would close a circle that
    // resolving could never leave.
    CStyle loop = *sheet->Get(u"Base");
    loop.SetBasedOn(u"Body");
    // All cases run against the same sheet, so one that changed something before throwing would
    // upset the checks of the cases after it.
    const std::vector<Case> cases = {
        {"empty name", [&] { sheet->Add(CStyle(CString(), true)); }},
        {"taken name", [&] { sheet->Add(CStyle(u"Body", true)); }},
        {"missing base", [&] { sheet->Add(ParaStyle(u"X", u"Nowhere", 0, 0)); }},
        {"base of other kind", [&] { sheet->Add(ParaStyle(u"X", u"Strong", 0, 0)); }},
        {"loop", [&] { sheet->Modify(u"Base", loop); }},
        {"rename onto another",
         [&] {
             CStyle s = *sheet->Get(u"Body");
             s.SetName(u"Base");
             sheet->Modify(u"Body", s);
         }},
        {"modify missing", [&] { sheet->Modify(u"Nowhere", CStyle(u"Nowhere", true)); }},
        {"delete default", [&] { sheet->Delete(u"Base"); }},
        {"delete missing", [&] { sheet->Delete(u"Nowhere"); }},
        {"replace with other kind", [&] { sheet->Replace(u"Body", u"Strong"); }},
        {"replace with itself", [&] { sheet->Replace(u"Body", u"Body"); }},
        {"default of other kind", [&] { sheet->SetDefaultParaStyleName(u"Strong"); }},
        {"note settings of other kind", [&] { sheet->SetNoteAtts(0, CNoteAtts(1)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DWORD version = sheet->GetVersion();
        EXPECT_THROW(c.run(), std::invalid_argument);
        // An unchanged version shows that the refusal came before any change was counted; the
        // count, the base and the text's style name back this up.
        EXPECT_EQ(sheet->GetVersion(), version);
        EXPECT_EQ(sheet->GetCount(), 3);
        EXPECT_EQ(sheet->Get(u"Base")->GetBasedOn(), CString());
        EXPECT_EQ(Para(0)->GetStyleName(), CString(u"Body"));
    }
    CStyle character(u"C", false);
    CParaAttsDelta para;
    para.Add(ParaInt::Alignment, 1);
    EXPECT_THROW(character.SetParaAttsDelta(&para), std::logic_error);
    EXPECT_FALSE(sheet->CanRemove(u"Base"));
    EXPECT_TRUE(sheet->CanRemove(u"Body"));
}

// Returns a new sheet that the caller owns; the round-trip test puts it straight into a
// unique_ptr.
CStyleSheet* ThroughArchive(CStyleSheet& sheet)
{
    CMemFile file;
    {
        CArchive out(&file, CArchive::store);
        out.WriteObject(&sheet);
        out.Close();
    }
    file.SeekToBegin();
    CArchive in(&file, CArchive::load);
    auto* back = static_cast<CStyleSheet*>(in.ReadObject(RUNTIME_CLASS(CStyleSheet)));
    EXPECT_EQ(in.GetRemaining(), 0u);
    return back;
}

TEST_F(StyledRoot, SheetRoundTripsThroughArchiveAndProperties)
{
    CStyle body = *sheet->Get(u"Body");
    // Fills the optional fields with values of their own, so a form that dropped one would not
    // pass by reading back the default.
    body.SetNextStyle(u"Base");
    body.SetFollowOn(u"Body");
    body.SetListingPriority(25);
    sheet->Modify(u"Body", body);
    sheet->SetDefaultCharStyleName(u"Strong");
    CNoteAtts endnotes(1);
    endnotes.SetStartNumber(5);
    sheet->SetNoteAtts(1, endnotes);
    const std::vector<std::function<CStyleSheet*()>> ways = {
        [&] { return ThroughArchive(*sheet); },
        [&] { return StoryPropertyRoundTrip<CStyleSheet>(*sheet, false); },
        [&] { return StoryPropertyRoundTrip<CStyleSheet>(*sheet, true); },
    };
    for (size_t i = 0; i < ways.size(); ++i) {
        SCOPED_TRACE(i);
        std::unique_ptr<CStyleSheet> back(ways[i]());
        ASSERT_NE(back, nullptr);
        ASSERT_EQ(back->GetCount(), sheet->GetCount());
        // Styles are compared by position, so the order of the sheet must survive as well as its
        // contents.
        for (int s = 0; s < sheet->GetCount(); ++s)
            EXPECT_TRUE(*back->GetStyle(s) == *sheet->GetStyle(s));
        EXPECT_EQ(back->GetDefaultParaStyleName(), CString(u"Base"));
        EXPECT_EQ(back->GetDefaultCharStyleName(), CString(u"Strong"));
        EXPECT_EQ(back->GetNoteAtts(1).GetStartNumber(), 5);
        EXPECT_EQ(back->GetNoteAtts(0).GetType(), 0);
        // Both sheets must resolve the same names to the same result, which tests the chain from
        // "Body" to "Base" after reading and not just the stored styles.
        EXPECT_EQ(back->ResolveGlyphAtts(u"Body", u"Strong"), sheet->ResolveGlyphAtts(u"Body", u"Strong"));
    }
}

// A style stored before it had a follow-on name and a listing priority
// reads with neither: no follow-on, the unlisted priority.
TEST(StyleSheetForms, StyleOfTheFirstFormStillReads)
{
    CGlyphAttsDelta glyph;
    glyph.Add(GlyphInt::Size, 11000);
    CMemFile file;
    {
        CArchive out(&file, CArchive::store);
        // Schema 0 marks the older layout. The fields below end with the two deltas, and the
        // reader must not look for the later ones after them.
        VCFF::SerializeSchema(out, 0, 0);
        out << CString(u"Quote") << CString(u"Body") << CString(u"Body") << true;
        glyph.Serialize(out);
        CParaAttsDelta().Serialize(out);
        out.Close();
    }
    file.SeekToBegin();
    CArchive in(&file, CArchive::load);
    CStyle style;
    style.Serialize(in);
    EXPECT_EQ(style.GetName(), CString(u"Quote"));
    EXPECT_EQ(style.GetNextStyle(), CString(u"Body"));
    EXPECT_EQ(style.GetFollowOn(), CString());
    EXPECT_EQ(style.GetListingPriority(), CStyle::kListedPriority);
    EXPECT_TRUE(style.GetGlyphAttsDelta() == glyph);
}

TEST(StyleSheetForms, BadArchiveLosesNothing)
{
    // A based-on loop written by hand: two styles naming each other.
    CStyleSheet sheet;
    sheet.Add(CStyle(u"A", true));
    CMemFile file;
    {
        CArchive out(&file, CArchive::store);
        VCFF::SerializeSchema(out, 0, 0);
        // The fields follow the sheet's own order: two empty default style names, the settings for
        // both note types, then the count and the styles.
        out << CString() << CString();
        CNoteAtts footnotes(0), endnotes(1);
        out.WriteObject(&footnotes);
        out.WriteObject(&endnotes);
        out.WriteCount(2);
        CStyle a(u"A", true), b(u"B", true);
        // Neither style is at fault alone; the circle shows only when both are known, so the
        // reader has to check the whole set before accepting it.
        a.SetBasedOn(u"B");
        b.SetBasedOn(u"A");
        out.WriteObject(&a);
        out.WriteObject(&b);
        out.Close();
    }
    file.SeekToBegin();
    CArchive in(&file, CArchive::load);
    EXPECT_THROW(sheet.Serialize(in), CArchiveException);
    ASSERT_EQ(sheet.GetCount(), 1);
    // The archive also has a style named "A", but based on "B". An empty base here proves that the
    // old style is still in place, not the one read.
    EXPECT_EQ(sheet.GetStyle(0)->GetBasedOn(), CString());
}

} // namespace

namespace {

TEST_F(StyledRoot, RecommendedStylesFollowUseAndTheSheet)
{
    sheet->Add(ParaStyle(u"Unused", CString(), 0, 0));
    sheet->Add(ParaStyle(u"Made", CString(), 0, 0));
    RecommendedTextStyles recommended;
    EXPECT_TRUE(recommended.IsEmpty());
    recommended.SetRoot(&root);
    // AddUsedStyle reports whether the name was new: a repeat and an empty name both give false.
    EXPECT_TRUE(recommended.AddUsedStyle(u"Made"));
    EXPECT_FALSE(recommended.AddUsedStyle(u"Made"));
    EXPECT_FALSE(recommended.AddUsedStyle(CString()));
    recommended.RebuildUsed();
    // Kept as added, then default and used styles in sheet order.
    const std::vector<CString> expected = {u"Made", u"Base", u"Body", u"Strong"};
    EXPECT_EQ(recommended.GetUsedNames(), expected);
    EXPECT_FALSE(recommended.IsUsed(u"Unused"));

    sheet->Delete(u"Made");
    // GetStyles leaves out the deleted style even before the next rebuild, so callers do not meet
    // a name without a style.
    ASSERT_EQ(recommended.GetStyles().size(), 3u);
    EXPECT_EQ(recommended.GetStyles()[0]->GetName(), CString(u"Base"));
    recommended.RebuildUsed();
    EXPECT_FALSE(recommended.IsUsed(u"Made"));
}

} // namespace

namespace {

TEST_F(StyledRoot, RootKeepsItsSheetThroughBothForms)
{
    CMemFile file;
    {
        CArchive out(&file, CArchive::store);
        root.Serialize(out);
        out.Close();
    }
    file.SeekToBegin();
    CRoot back;
    // Taken before reading, so the check below shows that the root fills its existing sheet and
    // pointers to it stay valid.
    CStyleSheet* backSheet = back.GetStyleSheet();
    CArchive in(&file, CArchive::load);
    back.Serialize(in);
    EXPECT_EQ(back.GetStyleSheet(), backSheet);
    ASSERT_EQ(backSheet->GetCount(), 3);
    EXPECT_EQ(backSheet->GetDefaultParaStyleName(), CString(u"Base"));
    // The sheet read belongs to the new root: modifying re-resolves its text.
    CStyle body = *backSheet->Get(u"Body");
    CGlyphAttsDelta size;
    size.Add(GlyphInt::Size, 8000);
    body.SetGlyphAttsDelta(&size);
    backSheet->Modify(u"Body", body);
    EXPECT_EQ((*back.GetStory(0)->GetParagraph(0))[0].GetAtts()->Get(GlyphInt::Size), 8000);
    // The original root keeps 12000: the two sheets share no styles, so a change in one does not
    // reach the other's text.
    EXPECT_EQ(Size(0, 0), 12000);

    VCClassPropertySession write(nullptr, false, false);
    write.GetRoot()->PutObject(root.GetOutputRuntimeClassName(), &root);
    VCClassPropertySession read(nullptr, false, false);
    VCPropertyXml::Read(VCPropertyXml::Write(*write.GetRoot()), *read.GetRoot());
    CRoot fromProperties;
    ASSERT_TRUE(fromProperties.SetProperties(read.GetRoot()));
    ASSERT_NE(fromProperties.GetStyleSheet()->Get(u"Strong"), nullptr);
    EXPECT_EQ(fromProperties.GetStyleSheet()->Get(u"Body")->GetBasedOn(), CString(u"Base"));
}

} // namespace

// The note styles are added once, the mark's for characters and the note
// text's for paragraphs; names the settings give are used as they stand.
TEST(StyleSheetNotes, EnsureNoteStyleExistsAddsTheMissingNoteStyles)
{
    CStyleSheet sheet;
    CNoteAtts endnotes(1);
    // Index 0 names the mark's style. The text style's name is left alone, so "Endnote Text" is
    // expected for it.
    endnotes.SetStyleName(0, CString(u"Endnote Mark"));
    sheet.SetNoteAtts(1, endnotes);
    sheet.EnsureNoteStyleExists(0);
    sheet.EnsureNoteStyleExists(1);
    sheet.EnsureNoteStyleExists(1);
    ASSERT_NE(sheet.Get(CString(u"Footnote Reference")), nullptr);
    EXPECT_FALSE(sheet.Get(CString(u"Footnote Reference"))->IsPara());
    ASSERT_NE(sheet.Get(CString(u"Footnote Text")), nullptr);
    EXPECT_TRUE(sheet.Get(CString(u"Footnote Text"))->IsPara());
    EXPECT_NE(sheet.Get(CString(u"Endnote Mark")), nullptr);
    EXPECT_NE(sheet.Get(CString(u"Endnote Text")), nullptr);
    // Two styles for each of the two note types. The repeated call for type 1 must find both
    // present and add nothing.
    EXPECT_EQ(sheet.GetCount(), 4);
}

// The restart after each kind of break is the settings' own value for it.
TEST(StyleSheetNotes, RestartsFollowTheBreakTypes)
{
    EXPECT_EQ(ToRestart(Break::Column), NoteRestart::Column);
    EXPECT_EQ(ToRestart(Break::Page), NoteRestart::Page);
    EXPECT_EQ(ToRestart(Break::Frame), NoteRestart::Frame);
    CNoteAtts atts(0);
    // A line break has no restart that the settings accept, so the call throws, and the restart
    // stays at the Story value a new object starts with.
    EXPECT_THROW(atts.SetRestart(ToRestart(Break::Line)), std::out_of_range);
    EXPECT_EQ(atts.GetRestart(), NoteRestart::Story);
}
