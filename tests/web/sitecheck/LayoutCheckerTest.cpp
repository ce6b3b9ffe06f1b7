/*
 * Runs WebLayoutChecker on small sites built with CheckerSite and compares the warnings with what
 * was planted there. Most of the work is a table of rows driving one parameterised test: a row
 * plants a finding, the checker must report that kind exactly once, and then the fix, its undo and
 * a cure made by hand are tried as far as the row supplies them. The single tests after it cover
 * what must not be reported, switched-off check groups, a cancelled font choice and arguments out
 * of range. Warnings are fetched anew after a further Run, never carried over from the one before.
 */
#include <functional>
#include <map>

#include <gtest/gtest.h>

#include "CheckerSite.h"
#include "commands/CmdTransaction.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/forms/NameValueList.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/links/ECommActionInfo.h"
#include "model/links/ECommConfigInfo.h"
#include "model/shapes/GroupObject.h"
#include "model/shapes/QuickShape.h"
#include "model/text/arttext/ArtTextLayout.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/frames/Frame.h"
#include "model/text/HyperLinkAttProxy.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebPageProperties.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/glyphs/CGlyphAnchor.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "support/document/SquarePath.h"
#include "web/export/checks/PublishProblemChecks.h"
#include "web/export/checks/PublishProblemFixes.h"
#include "web/export/checks/WebLayoutChecker.h"
#include "web/forms/WebFormButtonObject.h"
#include "web/forms/WebFormEditObject.h"
#include "web/forms/WebFormObject.h"
#include "web/forms/WebFormRadioObject.h"
#include "web/objects/ComboboxNavBarObject.h"

namespace {

using Kind = WebLayoutChecker::Kind;

// Switches on the three check groups for the whole site. The options hold a pointer to the site's
// document, so they must not outlive the site.
LayoutCheckOptions AllChecks(CheckerSite& site)
{
    LayoutCheckOptions options;
    options.checkSiteStructure = true;
    options.checkTextLayout = true;
    options.checkFormsAndECommerce = true;
    options.document = &site.GetDocument();
    // Pages go in by zero-based index, so three pages give 0, 1, 2. The list is a snapshot: a page
    // added after this call is not in it.
    for (int i = 0; i < site.GetDocument().GetPageCount(); ++i)
        options.pages.push_back(i);
    return options;
}

// Picks the warnings of one kind in the checker's own order. The vector holds the checker's
// pointers, not copies, so it serves only for looking at the results of the latest Run.
std::vector<LayoutWarning*> Of(const WebLayoutChecker& checker, int kind)
{
    std::vector<LayoutWarning*> found;
    for (int i = 0; i < checker.GetWarningCount(); ++i)
        if (checker.GetWarning(i)->GetKind() == kind)
            found.push_back(checker.GetWarning(i));
    return found;
}

// Keeps order and repeats, so comparing the result with a literal vector checks which kinds were
// found, how often, and in what sequence. It also serves as the failure text when a count is off.
std::vector<int> Kinds(const WebLayoutChecker& checker)
{
    std::vector<int> kinds;
    for (int i = 0; i < checker.GetWarningCount(); ++i)
        kinds.push_back(checker.GetWarning(i)->GetKind());
    return kinds;
}

// Rewrites the text of the frame's first story with changed glyph attributes. Whatever the change
// leaves alone, such as the font face, is taken over from the first glyph.
void ApplyToText(Frame* frame, const std::function<void(Story::CGlyphAttsDelta&)>& change)
{
    Story::CGlyphAttsDelta delta;
    change(delta);
    Story::CStory* story = frame->GetStory(0);
    // One attribute set, that of glyph 0 plus the delta, is applied to the text of paragraph 0.
    // This suits the short texts of one paragraph and one style used here; mixed styles would be
    // levelled out.
    story->SetText(story->GetParagraph(0)->GetText(),
                   (*story->GetParagraph(0))[0].GetAtts()->ApplyToCopy(delta));
    // The text was replaced underneath the frame, so it is laid out again before the checker looks
    // at it.
    frame->Compose();
}

// Names a control, places it inside the form's box and hands it to the form. The row number keeps
// controls apart, so that a test of names does not also stack them on one another.
WebFormBaseObject* Control(CheckerSite& site, WebFormObject* form, WebFormBaseObject* control, const char16_t* name,
                           int row)
{
    control->SetName(CString(name));
    const CRect rect = form->GetBBox(true);
    // Rows are 20000 apart and 10000 high: row 2 spans top + 40000 to top + 50000, and row 3
    // starts at top + 60000, leaving a gap of 10000.
    control->FitToRect(
        CRect(rect.left + 40000, rect.top + 20000 * row, rect.left + 90000, rect.top + 20000 * row + 10000), false);
    site.AddToForm(form, control);
    return control;
}

// The page link the fixture's home page has to the page, removed.
void Unlink(CheckerSite& site, int page)
{
    // Goes through the objects of page 0 only. Links to other pages stay, so just the given page
    // loses its way in from the home page.
    for (DrawObject* object : CollectSpreadObjects(site.Page(0)))
        if (Hyperlink* link = object->GetHyperlink(); link && link->GetTargetPage() == page)
        {
            // The object lets go of the link before it is deleted, so it is never left pointing at
            // freed memory.
            object->SetHyperlink(nullptr);
            delete link;
        }
}


// The home page is always called index; in a folder it does not count.
void HomeInFolder(CheckerSite& site)
{
    // The folder hangs below the web root and page 0 is moved into it, so the site root no longer
    // holds an index page.
    auto* folder = new WebSiteDirectory(site.GetDocument().GetWebRootDir(), CString(u"sub"));
    site.Page(0)->GetPageProperties()->GetDirectoryConnection().SetDirectory(folder);
}

// One row of the table. Rows are filled in by position, so a new member must go where the existing
// rows still match; fixClears comes last because its default lets most rows leave it out.
struct LayoutKindCase
{
    const char* name;
    int kind;
    // Makes the finding on the fixture site; answers the object concerned.
    std::function<DrawObject*(CheckerSite&)> make;
    // Checks the document after the fix (null: the kind has no fix).
    std::function<void(CheckerSite&, DrawObject*)> afterFix;
    // An edit after which the finding no longer holds (null: none is tested).
    std::function<void(CheckerSite&, DrawObject*)> resolve;
    // No face the tests have installed is web-safe, so text given one
    // stays reported: the font rows check the face itself.
    bool fixClears = true;
};

// GoogleTest finds this by the argument's type, which is why it stands in the same namespace as
// the struct. It gives a failing row its readable name instead of a dump of bytes.
void PrintTo(const LayoutKindCase& c, std::ostream* out)
{
    *out << c.name;
}

// The rows hold only functions, so no site is built while the table is made; that happens when a
// test calls make. A null afterFix also claims that CanFix is false for the kind, so a kind that
// gains a fix needs its row changed too.
std::vector<LayoutKindCase> KindCases()
{
    return {
        {"home page not called index", Kind::NoIndexPage,
         [](CheckerSite& s) {
             HomeInFolder(s);
             return nullptr;
         },
         [](CheckerSite& s, DrawObject*) {
             // The fix has two things to put right: the file name must be index.html and the page
             // must be out of the folder again.
             EXPECT_EQ(s.GetDocument().GetPageFileName(0), CString(u"index.html"));
             EXPECT_TRUE(s.GetDocument().GetPageFolderPath(0).IsEmpty());
         },
         nullptr},
        {"page nobody links to", Kind::UnreachablePage,
         [](CheckerSite& s) {
             // With the home page's link gone, nothing leads to page 2 any more.
             Unlink(s, 2);
             return nullptr;
         },
         nullptr,
         [](CheckerSite& s, DrawObject*) {
             // A link from page 1 is enough, since being reached does not depend on the home page
             // linking directly.
             auto* link = new Hyperlink;
             link->SetSitePage(2);
             s.AddBox(1, CRect(36000, 600000, 46000, 610000))->SetHyperlink(link);
         }},
        {"creative text in an unsafe face", Kind::CreativeUnsafeFonts,
         [](CheckerSite& s) {
             return s.AddText(1, QStringLiteral("Odd face"), CRect(36000, 36000, 300000, 100000),
                              QStringLiteral("No Such Face"));
         },
         [](CheckerSite&, DrawObject* object) {
             EXPECT_EQ((*static_cast<Frame*>(object)->GetStory(0)->GetParagraph(0))[1].GetAtts()->Get(
                           Story::GlyphString::FontName),
                       CString(u"DejaVu Sans"));
         },
         nullptr, false},
        {"HTML text in an unsafe face, turned", Kind::HtmlUnsafeFonts,
         [](CheckerSite& s) {
             Frame* frame = s.AddText(1, QStringLiteral("Odd face"), CRect(36000, 36000, 300000, 100000),
                                      QStringLiteral("No Such Face"));
             // The flag makes the checker treat the frame as HTML text; the row above, without it,
             // is reported as creative text. The frame is turned as well, and the finding must
             // still be the one about fonts.
             frame->SetStoryProxyFlag(true);
             frame->ApplyTransform(V2DLtGeneral(V2DLtRotate(9000)), 0);
             return frame;
         },
         [](CheckerSite&, DrawObject* object) {
             EXPECT_EQ((*static_cast<Frame*>(object)->GetStory(0)->GetParagraph(0))[1].GetAtts()->Get(
                           Story::GlyphString::FontName),
                       CString(u"DejaVu Sans"));
         },
         nullptr, false},
        {"kerned text", Kind::Kerning,
         [](CheckerSite& s) {
             Frame* frame = s.AddText(1, QStringLiteral("Kerned"));
             // The kerning is set on the whole word, yet the row expects one warning for the
             // object, not one per glyph.
             ApplyToText(frame, [](Story::CGlyphAttsDelta& d) { d.Add(Story::GlyphInt::KernFromSize, 12000); });
             return frame;
         },
         [](CheckerSite&, DrawObject* object) {
             EXPECT_EQ((*static_cast<Frame*>(object)->GetStory(0)->GetParagraph(0))[1].GetAtts()->Get(
                           Story::GlyphInt::KernFromSize),
                       0);
         },
         nullptr},
        {"hollow text", Kind::OutlineStyle,
         [](CheckerSite& s) {
             Frame* frame = s.AddText(1, QStringLiteral("Hollow"));
             ApplyToText(frame, [](Story::CGlyphAttsDelta& d) { d.Add(Story::GlyphBool::Outline, true); });
             return frame;
         },
         [](CheckerSite&, DrawObject* object) {
             EXPECT_FALSE((*static_cast<Frame*>(object)->GetStory(0)->GetParagraph(0))[1].GetAtts()->Get(
                 Story::GlyphBool::Outline));
         },
         nullptr},
        {"narrowed text", Kind::CharacterWidth,
         [](CheckerSite& s) {
             Frame* frame = s.AddText(1, QStringLiteral("Narrow"));
             ApplyToText(frame, [](Story::CGlyphAttsDelta& d) { d.Add(Story::GlyphFloat::WidthFraction, 0.8); });
             return frame;
         },
         [](CheckerSite&, DrawObject* object) {
             EXPECT_EQ((*static_cast<Frame*>(object)->GetStory(0)->GetParagraph(0))[1].GetAtts()->Get(
                           Story::GlyphFloat::WidthFraction),
                       1.0);
         },
         nullptr},
        {"text under a box drawn as a picture", Kind::Overlapped,
         [](CheckerSite& s) { return s.AddCoveredText(1); },
         nullptr,
         [](CheckerSite&, DrawObject* object) {
             // Relies on the covering box being the next sibling of the text that make returned.
             // It is unlinked from the tree before being deleted, so the tree keeps no pointer to
             // it.
             auto* box = static_cast<DrawObject*>(object->GetNextSibling());
             box->Unlink();
             delete box;
         }},
        {"turned text", Kind::Rotated,
         [](CheckerSite& s) {
             Frame* frame = s.AddText(1, QStringLiteral("Turned"));
             frame->ApplyTransform(V2DLtGeneral(V2DLtRotate(9000)), 0);
             return frame;
         },
         nullptr,
         [](CheckerSite&, DrawObject* object) {
             // The opposite turn, 9000 and then -9000, brings the text back to level.
             object->ApplyTransform(V2DLtGeneral(V2DLtRotate(-9000)), 0);
         }},
        {"cropped text", Kind::Cropped,
         [](CheckerSite& s) {
             Frame* frame = s.AddText(1, QStringLiteral("Cropped"));
             frame->SetClipArea(SquarePath(20000), false);
             // An empty curve as clip area stands for no cropping at all.
             return frame;
         },
         nullptr, [](CheckerSite&, DrawObject* object) { object->SetClipArea(V2DPolyCurve(), false); }},
        {"artistic text stretched to its width", Kind::ArtTextGraphic,
         [](CheckerSite& s) {
             auto* art = new ArtTextObject;
             // The object starts without text of its own, so the story is created first and filled
             // afterwards.
             art->CreateStory(s.GetDocument().GetStoryRoot());
             art->GetArtStory()->SetText(CString(u"Stretched"));
             // Justified artistic alignment, which no browser lays out.
             art->GetArtLayout()->SetArtisticAlignOveridesPara(true);
             art->GetArtLayout()->SetArtisticAlignType(3);
             art->SetTransform(V2DLtTranslate(50000, 100000));
             s.Add(1, art);
             return art;
         },
         nullptr,
         [](CheckerSite&, DrawObject* object) {
             // Only the override is switched off and the alignment type stays at 3, so the type
             // alone must not keep the finding alive.
             static_cast<ArtTextObject*>(object)->GetArtLayout()->SetArtisticAlignOveridesPara(false);
         }},
        {"text left over after the last column", Kind::LeftoverText,
         [](CheckerSite& s) {
             // The frame is just 24000 wide and 14000 high, so the sentence cannot fit and part of
             // it is left over.
             return s.AddText(1, QStringLiteral("Far too many words for a frame this small to hold them all"),
                              CRect(36000, 36000, 60000, 50000));
         },
         nullptr,
         [](CheckerSite&, DrawObject* object) {
             auto* frame = static_cast<Frame*>(object);
             Story::CStory* story = frame->GetStory(0);
             // Three letters in the same attributes fit the unchanged frame. Compose has to
             // follow, since the leftover is a result of the layout and not of the text alone.
             story->SetText(CString(u"Few"), (*story->GetParagraph(0))[0].GetAtts());
             frame->Compose();
         }},
        {"group of one picture holding a form", Kind::BadGroup,
         [](CheckerSite& s) { return s.AddBadlyOptimisedGroup(1); },
         [](CheckerSite&, DrawObject* object) {
             EXPECT_EQ(object->GetWebExportInfo(false)->GetTreeOutputType(), WebExportInfo::TreeOptimise);
         },
         nullptr},
        {"object link to an anchor that is gone", Kind::MissingAnchor,
         [](CheckerSite& s) { return s.AddLinkToMissingAnchor(1); },
         [](CheckerSite&, DrawObject* object) { EXPECT_EQ(object->GetHyperlink(), nullptr); }, nullptr},
        {"text link to an anchor that is gone", Kind::MissingAnchor,
         [](CheckerSite& s) {
             Frame* frame = s.AddText(1, QStringLiteral("Jump there"));
             s.LinkText(frame, Story::GlyphHyperLink::Anchor, CString(u"2#gone"));
             return frame;
         },
         [](CheckerSite&, DrawObject* object) {
             const auto* link = dynamic_cast<const Story::CHyperLinkAtt*>(
                 (*static_cast<Frame*>(object)->GetStory(0)->GetParagraph(0))[1].GetAtts()->Get(
                     Story::GlyphAtt::HyperLink));
             // The fix may either drop the link attribute or leave one that links to nothing; both
             // count as removed.
             EXPECT_TRUE(!link || link->IsNone());
         },
         nullptr},
        {"two objects of one id", Kind::DuplicateHtmlId,
         [](CheckerSite& s) {
             // The later of the two is the one reported.
             DrawObject* second = nullptr;
             s.AddTwinIds(1, &second);
             return second;
         },
         [](CheckerSite&, DrawObject* object) {
             // The object must get a new id, not lose its id: an empty one would differ from the
             // twin as well.
             EXPECT_FALSE(object->GetObjectID().IsEmpty());
             EXPECT_NE(object->GetObjectID(), CString(u"twin"));
         },
         nullptr},
        {"a PayPal link while the site uses the Sandbox", Kind::PayPalSandbox,
         [](CheckerSite& s) -> DrawObject* {
             ECommConfigInfo& config = *s.GetDocument().GetECommConfig();
             // Both settings matter to the row: the Sandbox flag makes the finding, and the
             // address is there so that the fix can be seen to leave it alone.
             config.m_strPaypalEmail = u"shop@example.com";
             config.m_bSandbox = true;
             QuickShape* box = s.AddBox(1, CRect(36000, 300000, 90000, 340000));
             auto* link = new Hyperlink;
             NameValueList values;
             values.SetValue(u"cmd", u"_cart");
             ECommActionInfo action;
             action.m_nProvider = ECommActionInfo::PayPal;
             // The link carries a cart command for PayPal, so that the site has something that
             // would really go to the Sandbox.
             link->SetECommAction(&values, &action);
             box->SetHyperlink(link);
             return box;
         },
         [](CheckerSite& s, DrawObject*) {
             EXPECT_FALSE(s.GetDocument().GetECommConfig()->m_bSandbox);
             EXPECT_EQ(s.GetDocument().GetECommConfig()->m_strPaypalEmail, CString(u"shop@example.com"));
         },
         [](CheckerSite& s, DrawObject*) { s.GetDocument().GetECommConfig()->m_bSandbox = false; }},
        {"a text field named like a radio group", Kind::DuplicateFormName,
         [](CheckerSite& s) {
             WebFormObject* form = s.AddForm(1);
             // The two radio buttons may share a name, so only the text field joining them is at
             // fault, and it is the object returned.
             Control(s, form, new WebFormRadioObject, u"size", 2);
             Control(s, form, new WebFormRadioObject, u"size", 3);
             return Control(s, form, new WebFormEditObject, u"size", 4);
         },
         [](CheckerSite&, DrawObject* object) {
             EXPECT_EQ(static_cast<WebFormEditObject*>(object)->GetName(), CString(u"FormElem_0"));
         },
         nullptr},
        {"form without a submit button", Kind::NoSubmitButton,
         [](CheckerSite& s) {
             WebFormObject* form = s.AddForm(1);
             // Control 0 of the fixture's form is its button, which the cast takes for granted.
             // Made a normal button, it no longer submits, and the form has no other that does.
             static_cast<WebFormButtonObject*>(ListFormControls(form).at(0))->SetButtonType(WebFormButtonType::Normal);
             return form;
         },
         nullptr, nullptr},
        {"submit button on no form", Kind::ButtonWithoutForm,
         [](CheckerSite& s) { return s.AddLooseSubmitButton(1); },
         nullptr, nullptr},
    };
}

class LayoutKinds : public ::testing::TestWithParam<LayoutKindCase>
{
};

// Takes a row through its whole course: find, fix, find gone, undo, find back, cure by hand. The
// order matters, as the undo restores the finding that the last step needs.
TEST_P(LayoutKinds, FoundOnceFixedAsOneStepAndTestedAgain)
{
    const LayoutKindCase& c = GetParam();
    {
        // The clean twin reports nothing.
        CheckerSite clean;
        // Shows that the bare fixture has no findings, so whatever turns up below comes from the
        // row's make.
        WebLayoutChecker checker(&clean.GetDocument());
        checker.Run(AllChecks(clean));
        EXPECT_EQ(checker.GetWarningCount(), 0) << ::testing::PrintToString(Kinds(checker));
    }
    CheckerSite site;
    DrawObject* object = c.make(site);
    WebLayoutChecker checker(&site.GetDocument());
    // Stands in for the user's choice of fonts: every face asked about is mapped to DejaVu Sans,
    // and true means the choice was confirmed. The font rows look for that face after the fix.
    checker.SetFontChooser([](const std::vector<CString>& fonts, std::map<CString, CString>& faces) {
        for (const CString& font : fonts)
            faces[font] = CString(u"DejaVu Sans");
        return true;
    });
    checker.Run(AllChecks(site));
    const std::vector<LayoutWarning*> found = Of(checker, c.kind);
    // Stops the test here if the count is wrong, because front() on an empty vector is undefined.
    // Other kinds may be present; only the row's own is counted.
    ASSERT_EQ(found.size(), 1u) << ::testing::PrintToString(Kinds(checker));
    LayoutWarning* warning = found.front();
    EXPECT_FALSE(warning->GetMessage().IsEmpty());
    // A per cent sign left in the message would point to a placeholder that was never filled in.
    EXPECT_EQ(warning->GetMessage().ToQString().contains(u"%"), false) << warning->GetMessage().ToQString().toStdString();
    // The page rows return null, as their finding belongs to a page and there is no object to
    // compare.
    if (object)
    {
        EXPECT_EQ(warning->GetObject(), object);
    }
    EXPECT_TRUE(checker.IsWarningValid(warning));
    EXPECT_EQ(WebLayoutChecker::CanFix(c.kind), c.afterFix != nullptr);
    if (c.afterFix != nullptr)
    {
        const int steps = site.UndoCount();
        ASSERT_TRUE(checker.FixWarning(warning));
        // However much a fix changes, the user must be able to take it back with a single undo.
        EXPECT_EQ(site.UndoCount(), steps + 1);
        EXPECT_FALSE(site.GetDocument().GetCmdStack()->GetUndoDescription(0, 100).IsEmpty());
        c.afterFix(site, object);
        checker.Run(AllChecks(site));
        // Skipped for the font rows, where the replacement face is reported in its turn.
        if (c.fixClears)
            EXPECT_TRUE(Of(checker, c.kind).empty());
        // Undo must restore the document so fully that a fresh Run finds the same problem once
        // more.
        site.Undo();
        checker.Run(AllChecks(site));
        EXPECT_EQ(Of(checker, c.kind).size(), 1u);
    }
    else
    {
        // A kind without a fix must refuse rather than pretend success.
        EXPECT_FALSE(checker.FixWarning(warning));
    }
    if (c.resolve)
    {
        // Fetched again because the fix branch has run the checker since the first warning was
        // taken.
        warning = Of(checker, c.kind).front();
        c.resolve(site, object);
        // There is no Run between the cure and this question, so the answer must come from the
        // document as it is now, not from the stored result.
        EXPECT_FALSE(checker.IsWarningValid(warning));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, LayoutKinds, ::testing::ValuesIn(KindCases()));

TEST(LayoutCheckerTest, HtmlTextIsOnlyTestedForItsFonts)
{
    CheckerSite site;
    Frame* frame = site.AddText(1, QStringLiteral("Odd"), CRect(36000, 36000, 300000, 100000),
                                QStringLiteral("No Such Face"));
    // As HTML text, the frame must yield the font warning alone, although it is also turned and
    // kerned, which the table shows to be findings on ordinary text.
    frame->SetStoryProxyFlag(true);
    frame->ApplyTransform(V2DLtGeneral(V2DLtRotate(4500)), 0);
    ApplyToText(frame, [](Story::CGlyphAttsDelta& d) { d.Add(Story::GlyphInt::KernFromSize, 12000); });
    WebLayoutChecker checker(&site.GetDocument());
    checker.Run(AllChecks(site));
    EXPECT_EQ(Kinds(checker), std::vector<int>{Kind::HtmlUnsafeFonts});
}

TEST(LayoutCheckerTest, OverflowOfOnlySpacesAndBreaksIsNoLeftoverText)
{
    CheckerSite site;
    QString text = QStringLiteral("Words");
    // Forty lines of blanks overflow a frame 14000 high, while the only visible word stands at the
    // start and fits.
    for (int i = 0; i < 40; ++i)
        text += QStringLiteral("      \n");
    site.AddText(1, text, CRect(36000, 36000, 100000, 50000));
    WebLayoutChecker checker(&site.GetDocument());
    checker.Run(AllChecks(site));
    EXPECT_TRUE(Of(checker, Kind::LeftoverText).empty());
}

TEST(LayoutCheckerTest, RadioButtonsOfOneNameAreNoDuplicates)
{
    CheckerSite site;
    WebFormObject* form = site.AddForm(1);
    // Buttons of one group have to share a name to work as a group, so this must not be taken for
    // a clash.
    Control(site, form, new WebFormRadioObject, u"size", 2);
    Control(site, form, new WebFormRadioObject, u"size", 3);
    WebLayoutChecker checker(&site.GetDocument());
    checker.Run(AllChecks(site));
    EXPECT_TRUE(Of(checker, Kind::DuplicateFormName).empty());
}

TEST(LayoutCheckerTest, WithoutSiteStructureOnlyIdsAndLooseButtonsAreTestedOfThatGroup)
{
    CheckerSite site;
    // Plants three problems that must stay silent with the structure checks off: the home page in
    // a folder, page 2 without a link, and below them a link to a missing anchor.
    HomeInFolder(site);
    Unlink(site, 2);
    DrawObject* a = site.AddTwinIds(1);
    auto* link = new Hyperlink;
    link->SetAnchor(2, CString(u"gone"));
    a->SetHyperlink(link);
    auto* button = new WebFormButtonObject;
    // A reset button outside a form is reported just as the submit button in the table is.
    button->SetButtonType(WebFormButtonType::Reset);
    button->FitToRect(CRect(36000, 500000, 90000, 520000), false);
    site.Add(1, button);
    LayoutCheckOptions options = AllChecks(site);
    options.checkSiteStructure = false;
    options.checkFormsAndECommerce = false;
    WebLayoutChecker checker(&site.GetDocument());
    checker.Run(options);
    // Compares the whole list, so a stray finding or a changed order fails too: the loose button
    // comes before the double id.
    EXPECT_EQ(Kinds(checker), (std::vector<int>{Kind::ButtonWithoutForm, Kind::DuplicateHtmlId}));
}

TEST(LayoutCheckerTest, AnAnchorInTextOfThePageSatisfiesALink)
{
    CheckerSite site;
    QuickShape* box = site.AddBox(1, CRect(36000, 36000, 60000, 60000));
    auto* link = new Hyperlink;
    link->SetAnchor(2, CString(u"here"));
    box->SetHyperlink(link);
    Frame* frame = site.AddText(2, QStringLiteral("Target text"));
    // The anchor sits within the text of page 2 rather than on an object, so the checker has to
    // look inside stories to find it.
    PlaceTextAnchor(frame, u"here");
    WebLayoutChecker checker(&site.GetDocument());
    checker.Run(AllChecks(site));
    EXPECT_TRUE(Of(checker, Kind::MissingAnchor).empty()) << ::testing::PrintToString(Kinds(checker));
}

// A page that only a navigation bar links to is reached: from the bar on
// another page, or on a master page that another page uses.
TEST(LayoutCheckerTest, APageLinkedFromANavigationBarIsReached)
{
    for (const bool onMaster : {false, true})
    {
        // A new site for each pass, so the bar of the first cannot make page 2 reachable in the
        // second.
        CheckerSite site;
        Unlink(site, 2);
        // No target is set on the bar: the pages it offers by itself must count as linked.
        auto* bar = new ComboboxNavBarObject;
        bar->ApplyTransform(V2DLtGeneral(V2DLtTranslate(36000, 600000)), 0);
        if (onMaster)
            site.GetDocument().GetMasterSpread(0)->GetNextLayer()->AddObject(bar, true);
        else
            site.Add(1, bar);
        WebLayoutChecker checker(&site.GetDocument());
        checker.Run(AllChecks(site));
        EXPECT_TRUE(Of(checker, Kind::UnreachablePage).empty())
            << (onMaster ? "on the master" : "on page 1") << ::testing::PrintToString(Kinds(checker));
    }
}

TEST(LayoutCheckerTest, CancelledFontChoiceChangesNothing)
{
    CheckerSite site;
    site.AddText(1, QStringLiteral("Odd face"), CRect(36000, 36000, 300000, 100000), QStringLiteral("No Such Face"));
    WebLayoutChecker checker(&site.GetDocument());
    // False means the user cancelled. The fix must then report failure and leave no step on the
    // undo stack.
    checker.SetFontChooser([](const std::vector<CString>&, std::map<CString, CString>&) { return false; });
    checker.Run(AllChecks(site));
    ASSERT_EQ(Of(checker, Kind::CreativeUnsafeFonts).size(), 1u);
    const int steps = site.UndoCount();
    EXPECT_FALSE(checker.FixWarning(Of(checker, Kind::CreativeUnsafeFonts).front()));
    EXPECT_EQ(site.UndoCount(), steps);
}

TEST(LayoutCheckerTest, WarningsByIndexAndKindRanges)
{
    CheckerSite site;
    WebLayoutChecker checker(&site.GetDocument());
    checker.Run(AllChecks(site));
    // Indexes just outside 0 to count - 1 give null, so callers can test the result instead of the
    // index.
    EXPECT_EQ(checker.GetWarning(-1), nullptr);
    EXPECT_EQ(checker.GetWarning(checker.GetWarningCount()), nullptr);
    EXPECT_FALSE(checker.FixWarning(nullptr));
    EXPECT_TRUE(WebLayoutChecker::IsPageWarning(1));
    EXPECT_FALSE(WebLayoutChecker::IsPageWarning(2));
    EXPECT_TRUE(WebLayoutChecker::IsObjectWarning(19));
    EXPECT_FALSE(WebLayoutChecker::IsObjectWarning(1));
    // Uses bare numbers where the table uses names, so a renumbering of the kinds can show up here
    // while the rows still pass.
    for (int kind : {1, 7, 9, 10, 11, 12, 18, 19})
        EXPECT_FALSE(WebLayoutChecker::CanFix(kind)) << kind;
}

} // namespace
