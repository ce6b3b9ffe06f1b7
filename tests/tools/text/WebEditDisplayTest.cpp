// The edit actions of warnings and file rows, through the program's host
// and the page view's navigator.
#include "TextToolTestSupport.h"

#include "app/AppWebEditHost.h"
#include "document/DornelDoc.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/webinfo/WebEditCommandDrawObject.h"
#include "model/pictures/PictureObject.h"
#include "model/shapes/QuickShape.h"
#include "model/text/GlyphObject.h"
#include "model/webinfo/WebEditCommandFileManager.h"
#include "model/webinfo/WebEditCommandFormPropertySheet.h"
#include "model/webinfo/WebEditCommandGlyphObject.h"
#include "model/webinfo/WebEditCommandHyperlink.h"
#include "model/webinfo/WebEditCommandSpread.h"
#include "model/webinfo/WebEditCommandStoryHyperlink.h"
#include "platform/ui/DialogService.h"
#include "tools/text/StoryPublicationNavigator.h"

using namespace TextToolTests;

class WebEditDisplayTest : public TextToolTest
{
public:
    void SetUp() override
    {
        TextToolTest::SetUp();
        Story()->SetText(CString(u"Links lead back to their text."));
        FrameAt(0)->GetFrameLayout()->FullUpdate();
        m_host = std::make_unique<AppWebEditHost>(
            [](DornelDoc* document, DornelView* view) -> std::unique_ptr<StoryNavigator> {
                auto navigator = std::make_unique<StoryPublicationNavigator>(document, view);
                navigator->SetZoomToText(false);
                return navigator;
            },
            [this] { return &View(); });
        m_navigator = m_host->MakeNavigator(&Document());
    }
    void TearDown() override
    {
        m_navigator.reset();
        m_host.reset();
        TextToolTest::TearDown();
    }

protected:
    std::unique_ptr<AppWebEditHost> m_host;
    std::unique_ptr<StoryNavigator> m_navigator;
};

TEST_F(WebEditDisplayTest, DisplayGoesToTheSpreadAndSelectsTheObject)
{
    ASSERT_NE(m_navigator, nullptr);
    DrawObject* box = Harness().Site().Find(u"E");
    ASSERT_NE(box, nullptr);
    ASSERT_NE(View().GetCurrentSpread(), box->GetSpread());
    WebEditCommandDrawObject action(box);
    ASSERT_TRUE(action.CanDisplay());
    action.Display(m_navigator.get());
    Harness().Settle();
    EXPECT_EQ(View().GetCurrentSpread(), box->GetSpread());
    EXPECT_EQ(Selected(), box);
}

TEST_F(WebEditDisplayTest, AnObjectWithoutAnEditCommandIsOnlySelected)
{
    DrawObject* box = Harness().Site().Find(u"K");
    WebEditCommandDrawObject action(box);
    ASSERT_TRUE(action.CanEdit());
    ScriptedDialogs dialogs;
    const int steps = UndoCount();
    action.Edit(m_navigator.get());
    Harness().Settle();
    EXPECT_EQ(Selected(), box);
    EXPECT_EQ(View().GetCurrentSpread(), box->GetSpread());
    EXPECT_EQ(UndoCount(), steps) << "nothing was changed";
    EXPECT_TRUE(dialogs.GetShown().empty()) << "no editor opened";
}

TEST_F(WebEditDisplayTest, APageShowsItsSpreadAndATextLinkPutsTheCursorAtItsStart)
{
    Spread* third = Document().GetSpreads().GetAt(2);
    WebEditCommandSpread page(third, 2);
    page.Display(m_navigator.get());
    Harness().Settle();
    EXPECT_EQ(View().GetCurrentSpread(), third);

    WebEditCommandStoryHyperlink link(FrameAt(0), Story()->ToLogPos(6), Story()->ToLogPos(10));
    ASSERT_TRUE(link.CanDisplay());
    link.Display(m_navigator.get());
    Harness().Settle();
    EXPECT_EQ(Selected(), FrameAt(0));
    ASSERT_NE(View().GetTextSelection(), nullptr);
    EXPECT_EQ(CaretOffset(), 6);
}

TEST_F(WebEditDisplayTest, TheProgramOffersOnlyTheEditorsItHas)
{
    // The page sheet is not built: the page's action offers no edit, and
    // nothing opens if one is asked for anyway.
    Spread* first = Document().GetSpreads().GetAt(0);
    WebEditCommandSpread page(first, 0);
    EXPECT_TRUE(page.CanDisplay());
    EXPECT_FALSE(page.CanEditFromWarnings());
    ScriptedDialogs dialogs;
    page.Edit(m_navigator.get());
    EXPECT_TRUE(dialogs.GetShown().empty());
    // A form's sheet is.
    WebEditCommandFormPropertySheet form(nullptr);
    EXPECT_TRUE(form.CanEdit());
}

TEST_F(WebEditDisplayTest, AnInlineActionFindsTheObjectAtItsPlaceInTheText)
{
    auto* picture = new PictureObject;
    const Kernel::CPtr<GlyphObject> glyph(new GlyphObject(picture, GlyphObject::Anchoring::Inline));
    Story()->Insert(3, {Story::CLogGlyphState(glyph, Story()->GetState(0).GetAttsPtr())});
    FrameAt(0)->GetFrameLayout()->FullUpdate();

    WebEditCommandGlyphObject atObject(Story()->ToLogPos(3));
    EXPECT_EQ(atObject.GetInlineObject(), picture);
    WebEditCommandGlyphObject atLetter(Story()->ToLogPos(4));
    EXPECT_EQ(atLetter.GetInlineObject(), nullptr);
    WebEditCommandGlyphObject pastTheEnd(Story::CLogPos(Story(), 0, 1000));
    EXPECT_EQ(pastTheEnd.GetInlineObject(), nullptr);

    // Display goes to the place; the picture cannot be replaced yet.
    atObject.Display(m_navigator.get());
    Harness().Settle();
    EXPECT_EQ(Selected(), FrameAt(0));
    EXPECT_EQ(CaretOffset(), 3);
    EXPECT_FALSE(atObject.CanEdit());
}

TEST_F(WebEditDisplayTest, EditOpensTheSourcesEditorAndCancelChangesNothing)
{
    // A shape on the third spread, which can carry a link.
    auto* box = new QuickShape;
    box->SetShapeType(0);
    box->FitToRect(CRect(2000, 2000, 30000, 20000), true);
    Harness().Site().Find(u"K")->InsertAfter(box);
    Harness().Settle();
    struct Case
    {
        const char* name;
        std::function<WebEditCommand*()> make;
        const char* window;
        DrawObject* selected;
    };
    const Case cases[] = {
        {"object link", [box] { return new WebEditCommandHyperlink(box); }, "WebHyperlinkSetup", box},
        {"site files", [] { return new WebEditCommandFileManager(u"index.html"); }, "WebSiteManager", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<WebEditCommand> action(c.make());
        ASSERT_TRUE(action->CanEditFromWarnings());
        ScriptedDialogs dialogs;
        dialogs.AnswerCancel();
        const int steps = UndoCount();
        action->Edit(m_navigator.get());
        Harness().Settle();
        ASSERT_EQ(dialogs.GetShown().size(), 1u);
        EXPECT_EQ(dialogs.GetShown()[0].toStdString(), c.window);
        EXPECT_EQ(UndoCount(), steps);
        if (c.selected)
            EXPECT_EQ(Selected(), c.selected);
    }
}
