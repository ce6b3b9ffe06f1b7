// The checker's gathering walks: the controls of a form and what submits
// it, the hyphens pages show, and the pages renamed off the home page's
// file name.
#include <gtest/gtest.h>

#include "CheckerSite.h"
#include "commands/CmdTransaction.h"
#include "model/Spread.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/shapes/QuickShape.h"
#include "model/site/WebTreeHtmlPage.h"
#include "model/text/frames/Frame.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CStory.h"
#include "web/export/checks/PublishProblemFixes.h"
#include "web/export/checks/PublishProblemChecks.h"
#include "web/forms/WebFormButtonObject.h"
#include "web/forms/WebFormObject.h"
#include "web/sitecheck/WebSiteChecker.h"
#include "web/sitecheck/errors/WebSiteError.h"
#include "web/sitecheck/visitors/WebSiteErrorFixVisitor.h"
#include "web/sitecheck/visitors/WebSiteErrorFormVisitor.h"
#include "web/sitecheck/visitors/WebSiteErrorLogicalVisitor.h"

namespace {

// The case table below takes action 1 as submitting the form and action 2 as resetting it.
void MakeImageButton(DrawObject* object, int action)
{
    WebFormObjectInfo* info = object->GetWebFormObjectInfo(true);
    info->SetImageButton(true);
    info->SetImageButtonAction(action);
}

// A form whose own button does not submit, holding a frame of text.
struct FormWithText
{
    // These pointers are borrowed from the site's document and last no longer than the site.
    WebFormObject* form;
    DrawObject* button;
    Frame* text;
};

FormWithText MakeFormWithText(CheckerSite& site, bool html)
{
    WebFormObject* form = site.AddForm(2, CRect(36000, 300000, 300000, 500000));
    // Control 0 is the submit button that AddForm puts in first, which makes the cast below valid.
    // Turning it into a normal button leaves nothing that submits, so any submit found later comes
    // from what the case adds.
    DrawObject* button = ListFormControls(form).at(0);
    static_cast<WebFormButtonObject*>(button)->SetButtonType(WebFormButtonType::Normal);
    Frame* text = site.AddText(2, QStringLiteral("Press here"), CRect(40000, 320000, 200000, 360000));
    // The frame leaves the page here so that the form's layer can become its parent.
    text->Unlink();
    site.AddToForm(form, text);
    text->SetStoryProxyFlag(html);
    return {form, button, text};
}

} // namespace

// Each case builds a fresh site with at most one image button, inside the text or directly on the
// form. The form visitor is asked first, then a full check must come to the same answer.
TEST(CheckerVisitorsTest, AFormsControlsAndWhatSubmitsIt)
{
    struct Case
    {
        const char* name;
        bool htmlText;
        // -1: no image button; else its action
        int inTextAction;
        int onPageAction;
        bool submits;
    } cases[] = {
        {"nothing submits", true, -1, -1, false},
        {"an image button in HTML text submits", true, 1, -1, true},
        {"an image button in creative text is a picture of the text", false, 1, -1, false},
        {"an image button in text whose action resets", true, 2, -1, false},
        {"an image button on the form submits", false, -1, 1, true},
        {"an image button on the form that resets", false, -1, 2, false},
    };
    for (const Case& c : cases)
    {
        CheckerSite site;
        FormWithText made = MakeFormWithText(site, c.htmlText);
        DrawObject* inText = nullptr;
        if (c.inTextAction >= 0)
            MakeImageButton(inText = site.PlaceInText(made.text, 2), c.inTextAction);
        DrawObject* onPage = nullptr;
        if (c.onPageAction >= 0)
        {
            onPage = site.AddBox(2, CRect(40000, 400000, 60000, 420000));
            onPage->Unlink();
            site.AddToForm(made.form, onPage);
            MakeImageButton(onPage, c.onPageAction);
        }

        const WebSiteErrorFormVisitor walked(made.form);
        EXPECT_EQ(walked.HasSubmit(), c.submits) << c.name;
        // Controls are expected in the order they joined the form: button, text, then the box.
        std::vector<DrawObject*> expected{made.button, made.text};
        if (onPage)
            expected.push_back(onPage);
        // What the text holds is part of the text's control, not one of its own.
        EXPECT_EQ(walked.GetControls(), expected) << c.name;

        WebSiteChecker engine(&site.GetDocument(), true);
        site.Check(engine);
        // A form that nothing submits is reported once as kind 28. This is the site's only form,
        // so the count is 0 or 1.
        EXPECT_EQ(site.Of(28).size(), c.submits ? 0u : 1u) << c.name;
    }
}

TEST(CheckerVisitorsTest, EachHyphenIsFoundWithTheFrameAndPageThatShowIt)
{
    CheckerSite site;
    Frame* frame = site.AddText(1, QStringLiteral("A well-known, up-to-date word"));
    site.AddText(2, QStringLiteral("No dashes here"));
    // The function passed in tells the visitor which frame shows a story; the test answers it
    // directly.
    WebSiteErrorLogicalVisitor hyphens(nullptr, [frame](Story::CStory*) { return static_cast<TextObject*>(frame); });
    hyphens.VisitStory(*frame->GetStory(0));

    // Asserted rather than expected, because the loop below indexes three entries.
    ASSERT_EQ(hyphens.GetHyphenCount(), 3);
    // Counted from 0, "A" and the space take 0 and 1 and "well" takes 2 to 5, so its hyphen is 6.
    // "up" ends at 15 and "to" at 18, which gives 16 and 19.
    const int at[] = {6, 16, 19};
    for (int i = 0; i < 3; ++i)
    {
        const auto& found = hyphens.GetHyphens()[size_t(i)];
        EXPECT_EQ(found.frame, frame);
        EXPECT_EQ(found.spread, site.Page(1));
        EXPECT_EQ(found.paragraph, frame->GetStory(0)->GetParagraph(0));
        EXPECT_EQ(found.position.GetIGlyph(), at[i]);
    }

    // Text that no frame shows is never published, so its hyphens are none.
    WebSiteErrorLogicalVisitor unshown(nullptr, [](Story::CStory*) { return static_cast<TextObject*>(nullptr); });
    unshown.VisitStory(*frame->GetStory(0));
    EXPECT_EQ(unshown.GetHyphenCount(), 0);
}

// Two HTML pages of the site that both want the home page's file: each is
// found with the name it had, and both renames undo as one step.
TEST(CheckerVisitorsTest, ThePagesNamedLikeTheHomePageAreFoundThenRenamedInOneStep)
{
    CheckerSite site;
    DornelDoc& document = site.GetDocument();
    WebTreeHtmlPage* news = site.AddHtmlPage(CString(u"Old News"));
    news->SetFileName(CString(u"Index.html"));
    // This page is added between the two matches, to show that a page with another file name is
    // passed over.
    WebTreeHtmlPage* kept = site.AddHtmlPage(CString(u"Kept"));
    kept->SetFileName(CString(u"kept.html"));
    WebTreeHtmlPage* index = site.AddHtmlPage(CString(u"Index"));
    index->SetFileName(CString(u"index.html"));

    const int steps = site.UndoCount();
    std::vector<WebSiteErrorFixVisitor::FixData> found;
    {
        // The block ends the transaction before anything is checked, so that its undo step is in
        // place. The fixes are copied out because the visitor goes with the block.
        CmdTransaction transaction(&document, CString(u"Fix Error"));
        WebSiteErrorFixVisitor fixer(&document, transaction);
        fixer.RenameIndexPages();
        found = fixer.GetFixes();
    }
    // In the site tree's order, with the names they had.
    std::vector<WebTreeHtmlPage*> order;
    document.GetHtmlPageNodes(order);
    // Without the page that keeps its name, the two renamed pages remain in tree order and can be
    // compared with found entry by entry.
    std::erase(order, kept);
    ASSERT_EQ(found.size(), 2u);
    for (size_t i = 0; i < 2; ++i)
    {
        EXPECT_EQ(found[i].node, order[i]);
        EXPECT_EQ(found[i].fileName, CString(order[i] == news ? u"Index.html" : u"index.html"));
    }
    // The new names come from the titles: Old News loses its space and capitals and becomes
    // oldnews.html. Index would give index.html again, so it gets a number.
    EXPECT_EQ(news->GetFileName(), CString(u"oldnews.html"));
    EXPECT_EQ(index->GetFileName(), CString(u"index_1.html"));
    EXPECT_EQ(kept->GetFileName(), CString(u"kept.html"));
    EXPECT_EQ(document.GetPageFileName(0), CString(u"index.html"));

    EXPECT_EQ(site.UndoCount(), steps + 1);
    site.Undo();
    EXPECT_EQ(news->GetFileName(), CString(u"Index.html"));
    EXPECT_EQ(index->GetFileName(), CString(u"index.html"));
}

// A face is given to a range only when it is installed: a replacement the
// user typed that the system lacks leaves the text and the undo list alone.
TEST(CheckerVisitorsTest, AFaceIsAppliedToARangeOnlyWhenInstalled)
{
    CheckerSite site;
    Frame* frame = site.AddText(1, QStringLiteral("Some words"), CRect(36000, 36000, 300000, 100000),
                                QStringLiteral("No Such Face"));
    Story::CStory* story = frame->GetStory(0);
    const auto faceAt = [story](int glyph) {
        return story->GetState(glyph).GetAtts()->Get(Story::GlyphString::FontName);
    };
    for (const char16_t* face : {u"", u"Another Missing Face"})
    {
        // Counted afresh for each face, so a transaction that changes nothing must add no undo
        // step either time.
        const int steps = site.UndoCount();
        {
            CmdTransaction transaction(&site.GetDocument(), CString(u"Fix Error"));
            Story::CSelection range(Story::CLogPos(story, 0, 0), Story::CLogPos(story, 0, 4));
            ApplyFontToRange(transaction, range, CString(face));
        }
        EXPECT_EQ(site.UndoCount(), steps);
        EXPECT_EQ(faceAt(0), CString(u"No Such Face"));
    }
    const int steps = site.UndoCount();
    {
        CmdTransaction transaction(&site.GetDocument(), CString(u"Fix Error"));
        Story::CSelection range(Story::CLogPos(story, 0, 0), Story::CLogPos(story, 0, 4));
        // This step needs DejaVu Sans on the machine that runs the test.
        ApplyFontToRange(transaction, range, CString(u"DejaVu Sans"));
    }
    EXPECT_EQ(site.UndoCount(), steps + 1);
    EXPECT_EQ(faceAt(0), CString(u"DejaVu Sans"));
    // The range 0 to 4 covers glyphs 0 to 3, the word "Some". Glyph 3 is the last to change, and
    // glyph 5, the first of "words", keeps its old face.
    EXPECT_EQ(faceAt(3), CString(u"DejaVu Sans"));
    EXPECT_EQ(faceAt(5), CString(u"No Such Face"));
}
