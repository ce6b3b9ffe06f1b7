// One site holding several problems at once: each is reported once, and
// the fix that renames pages is one step to undo.
#include <gtest/gtest.h>

#include "CheckerSite.h"
#include "commands/CmdTransaction.h"
#include "model/Spread.h"
#include "model/site/WebTreeHtmlPage.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "web/export/checks/PublishProblemChecks.h"
#include "web/forms/WebFormButtonObject.h"
#include "web/forms/WebFormObject.h"
#include "web/objects/IFrameObject.h"
#include "web/sitecheck/WebSiteChecker.h"
#include "web/sitecheck/errors/WebSiteError.h"

namespace {

// The size comes from the rectangle's width and height and the place from its left and top. Every
// frame made here gets the same object ID, so two calls for one page make a name clash.
IFrameObject* AddInlineFrame(CheckerSite& site, int page, const CRect& rect)
{
    auto* frame = new IFrameObject;
    frame->SetSize(CSize(rect.Width(), rect.Height()));
    frame->SetTransform(V2DLtGeneral(V2DLtTranslate(rect.left, rect.top)));
    frame->SetObjectID(CString(u"news"));
    frame->SetWriteIds(1, 0, 0, 0);
    site.Add(page, frame);
    return frame;
}

} // namespace

TEST(MixedSite, EachProblemOnceAndTheRenamesAreOneStep)
{
    CheckerSite site;
    site.AddText(1, QStringLiteral("A well-known word"));
    WebFormObject* form = site.AddForm(2, CRect(36000, 300000, 300000, 500000));
    // The cast is unchecked, so the form's first control has to be a button. Turned into a Normal
    // one, it leaves the form without a submit button.
    static_cast<WebFormButtonObject*>(ListFormControls(form).at(0))->SetButtonType(WebFormButtonType::Normal);
    // An HTML page that wants the home page's file name.
    site.AddHtmlPage(CString(u"Index Page"))->SetFileName(CString(u"INDEX.html"));
    // The rectangles stand apart, the first ending at 200000 and the second starting at 220000, so
    // the two frames share a name but no space.
    AddInlineFrame(site, 1, CRect(36000, 400000, 200000, 500000));
    AddInlineFrame(site, 1, CRect(220000, 400000, 400000, 500000));

    WebSiteChecker engine(&site.GetDocument(), true);
    site.Check(engine);
    const struct
    {
        int kind;
        const char* what;
    } wanted[] = {
        {24, "hyphens"},
        {28, "a form without submit button"},
        {2, "pages that want the index file name"},
        {4, "two inline frames of one name"},
    };
    // Exactly one is asked for, because a clash of two pages or two frames could as easily be
    // counted once for each side.
    for (const auto& w : wanted)
        EXPECT_EQ(site.Of(w.kind).size(), 1u) << w.what;

    // Stops the test before element 0 is taken from an empty list.
    ASSERT_EQ(site.Of(2).size(), 1u);
    const int steps = site.UndoCount();
    {
        // The block ends the transaction before the undo steps are counted.
        CmdTransaction transaction(&site.GetDocument(), CString(u"Fix"));
        EXPECT_TRUE(site.Of(2)[0]->PrimaryFix(transaction, false));
    }
    EXPECT_EQ(site.UndoCount(), steps + 1);
    // The new name follows the page title, Index Page becoming indexpage.html, while page 0 holds
    // index.html. INDEX.html clashed although it differs in letter case.
    EXPECT_EQ(site.HtmlPage()->GetFileName(), CString(u"indexpage.html"));
    EXPECT_EQ(site.GetDocument().GetPageFileName(0), CString(u"index.html"));
    site.Check(engine);
    EXPECT_TRUE(site.Of(2).empty());
    site.Undo();
    EXPECT_EQ(site.UndoCount(), steps);
    EXPECT_EQ(site.HtmlPage()->GetFileName(), CString(u"INDEX.html"));
}
