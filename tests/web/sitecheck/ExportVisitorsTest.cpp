// The export's walks that the checkers use: every object with where it
// stands, and the frames that links can open in.
#include <gtest/gtest.h>

#include "CheckerSite.h"
#include "document/text/ObjectMoveQueue.h"
#include "model/Hyperlink.h"
#include "model/HyperlinkTarget.h"
#include "model/shapes/QuickShape.h"
#include "model/text/frames/Frame.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CStory.h"
#include "web/export/checks/ObjectIdCheckVisitor.h"
#include "web/export/visitors/WebHyperlinkTargetVisitor.h"
#include "web/forms/WebFormObject.h"
#include "web/objects/IFrameObject.h"
#include "web/sitecheck/WebSiteChecker.h"
#include "web/sitecheck/errors/WebSiteError.h"

// Builds small sites in memory and checks what the export's visitors collect from them. One walk
// gives each object's location, either on the page or inside the text of a frame. The id scan is
// then run over a page object and one placed in text that share an id. The last test gathers
// embedded frames and the window names used by links and forms, first for the whole document and
// then for a single page. In the text tests the story proxy flag on a frame decides whether its
// text is walked.
TEST(ExportVisitorsTest, ObjectIdsAreListedOnThePageAndInHtmlText)
{
    CheckerSite site;
    Frame* html = site.AddText(1, QStringLiteral("Some HTML words"));
    html->SetStoryProxyFlag(true);
    QuickShape* inHtml = site.PlaceInText(html, 4);
    Frame* creative = site.AddText(1, QStringLiteral("Creative words"), CRect(36000, 200000, 300000, 260000));
    QuickShape* inCreative = site.PlaceInText(creative, 3);
    ObjectIdCheckVisitor visitor;
    site.Page(1)->WalkVisitor(&visitor, false);
    std::vector<DrawObject*> found;
    bool textPlaced = false;
    for (const ObjectLocation& location : visitor.GetLocations())
    {
        EXPECT_TRUE(location.IsValid());
        found.push_back(location.GetDrawObject());
        if (location.GetDrawObject() == inHtml)
        {
            // An object inside text is located by its frame and glyph index, here 4 as given to
            // PlaceInText, and has no page object.
            textPlaced = location.GetContainer() == html && location.GetTextPosition().GetIGlyph() == 4 &&
                         !location.GetPageObject();
        }
    }
    EXPECT_NE(std::find(found.begin(), found.end(), html), found.end());
    EXPECT_NE(std::find(found.begin(), found.end(), creative), found.end());
    EXPECT_EQ(std::count(found.begin(), found.end(), inHtml), 1) << "once, through its text";
    EXPECT_TRUE(textPlaced);
    EXPECT_EQ(std::find(found.begin(), found.end(), inCreative), found.end()) << "creative text is not looked into";
}

// The scan compares the ids of objects placed in HTML text with those of
// the page, as the list above gives them; creative text is not looked into.
TEST(ExportVisitorsTest, AnIdInHtmlTextRepeatsThePagesId)
{
    // Both objects get the same id and write settings here, so the two passes below differ only in
    // the proxy flag of the text.
    const auto twin = [](DrawObject* object) {
        object->SetObjectID(CString(u"twin"));
        object->SetWriteIds(1, 0, 0, 0);
    };
    for (const bool inHtml : {true, false})
    {
        SCOPED_TRACE(inHtml ? "in HTML text" : "in creative text");
        CheckerSite site;
        QuickShape* onPage = site.AddBox(1, CRect(36000, 300000, 60000, 330000));
        twin(onPage);
        Frame* text = site.AddText(1, QStringLiteral("Some words here"));
        text->SetStoryProxyFlag(inHtml);
        twin(site.PlaceInText(text, 4));
        WebSiteChecker engine(&site.GetDocument(), false);
        site.Check(engine);
        const std::vector<WebSiteError*> repeated = site.Of(4);
        // The assert also protects the index below: with no repeat reported, repeated[0] would not
        // exist.
        ASSERT_EQ(repeated.size(), inHtml ? 1u : 0u);
        if (inHtml)
            EXPECT_EQ(repeated[0]->GetObject(), onPage) << "the first of the two in the page's order";
    }
}

TEST(ExportVisitorsTest, FramesAndNamedTargetsAreListedOnce)
{
    CheckerSite site;
    auto* frame = new IFrameObject;
    frame->FitToRect(CRect(36000, 36000, 200000, 200000), false);
    site.Add(1, frame);
    auto* on = new QuickShape;
    on->FitToRect(CRect(300000, 36000, 320000, 56000), false);
    auto* link = new Hyperlink;
    link->SetURL(CString(u"http://example.com/"));
    HyperlinkTarget named(HyperlinkTarget::Named, u"side");
    // GetWindowTarget() returns a const reference, so the cast is what lets the target be written
    // into the link in place.
    const_cast<HyperlinkTarget&>(link->GetWindowTarget()) = named;
    on->SetHyperlink(link);
    site.Add(2, on);
    WebFormObject* form = site.AddForm(2);
    form->SetTarget(named);

    WebHyperlinkTargetVisitor visitor(&site.GetDocument(), nullptr, true);
    visitor.Run();
    ASSERT_EQ(visitor.GetFrames().size(), 1u);
    EXPECT_EQ(visitor.GetFrames()[0], frame);
    EXPECT_FALSE(frame->GetObjectID().IsEmpty()) << "a frame without an id gets one";
    // The link and the form both name "side", yet the list holds it once, so repeated names are
    // merged.
    EXPECT_EQ(visitor.GetTargetNames(), std::vector<CString>{CString(u"side")});

    // One page only, and no names without the flag.
    WebHyperlinkTargetVisitor page(&site.GetDocument(), site.Page(2), false);
    // The IFrameObject stands on page 1, so a run limited to page 2 has no frame to list.
    page.Run();
    EXPECT_TRUE(page.GetFrames().empty());
    EXPECT_EQ(page.GetTargetNames(), std::vector<CString>{CString(u"side")}) << "the form's named frame";
}
