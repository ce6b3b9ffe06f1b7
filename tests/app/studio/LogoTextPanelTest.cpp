#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTest>

#include <memory>

#include "StartedStudio.h"
#include "app/MainFrameHintSite.h"
#include "platform/story/events/CChangeStoryEvent.h"
#include "platform/story/events/CEventRouter.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CLogPos.h"
#include "platform/story/text/CStory.h"
#include "document/text/StoryRoot.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/shapes/ShapeTestSupport.h"
#include "model/text/arttext/ArtTextObject.h"
#include "platform/common/VCCmdStack.h"
#include "platform/ui/FlexiDlgButton.h"
#include "ui/panels/CLogoTextBar.h"

namespace {

constexpr UINT kUndo = 57643;

// The logo text panel over the started program's page view (nothing in
// the program hosts it yet), with an artistic text "Harbour Walks" and a
// box on the page.
class LogoTextPanel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_studio.IsStarted());
        m_document = m_studio.Document();
        ASSERT_NE(m_document, nullptr);
        Spread* spread = m_studio.View()->GetCurrentSpread();
        ASSERT_NE(spread, nullptr);
        Layer* layer = spread->GetNextLayer();
        m_text = new ArtTextObject;
        m_text->CreateStory(m_document->GetStoryRoot());
        m_text->FitToRect(CRect(36000, 36000, 108000, 72000), false);
        m_text->SetText(CString(u"Harbour\nWalks"));
        layer->AddObject(m_text, true);
        V2DPolyCurve curves;
        curves.AddCurve(ShapeTest::Square(200000, 200000, 36000));
        m_box = new PolyCurveObject;
        m_box->SetCurve(curves);
        layer->AddObject(m_box, true);
        m_document->GetCmdStack()->Clear();

        m_site = std::make_unique<MainFrameHintSite>(m_studio.Frame());
        DNDockDialogBase::Context context;
        context.frame = m_site.get();
        context.hints = &m_studio.Frame().GetHintManager();
        context.manager = &m_studio.TabManager();
        m_panel.reset(dynamic_cast<CLogoTextBar*>(DNDockDialogBase::Create("CLogoTextBar", context)));
        ASSERT_NE(m_panel, nullptr);
        m_panel->InitDialog();
        m_panel->resize(200, 80);
        m_panel->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        m_panel.reset();
        m_env.m_boxes.Answer(IDNO);
    }
    void Select(DrawObject* object)
    {
        if (object)
            m_studio.View()->SelectObject(object, true);
        else
            m_studio.View()->SelectObjects(Selection(m_document), true, false);
        QCoreApplication::processEvents();
    }
    QString Box() const { return m_panel->GetEdit()->toPlainText(); }
    int Steps() const { return m_document->GetCmdStack()->UndoSize(); }

    AppTestEnvironment m_env;
    StartedStudio m_studio{m_env};
    DornelDoc* m_document = nullptr;
    ArtTextObject* m_text = nullptr;
    PolyCurveObject* m_box = nullptr;
    std::unique_ptr<MainFrameHintSite> m_site;
    std::unique_ptr<CLogoTextBar> m_panel;
};

} // namespace

// Selecting a text object shows its text with its line break; typing
// changes the object at once, and Undo gives the old text back.
TEST_F(LogoTextPanel, TheSelectedTextShowsAndTypingChangesItAsOneStep)
{
    Select(m_text);
    EXPECT_EQ(Box(), QStringLiteral("Harbour\nWalks"));
    EXPECT_EQ(m_panel->GetPanelText(), CString(u"Harbour\r\nWalks"));
    EXPECT_FALSE(m_panel->GetAddButton()->isEnabled()) << "a text object is selected";
    EXPECT_EQ(Steps(), 0) << "showing a text is no edit";

    m_panel->GetEdit()->setFocus();
    m_panel->GetEdit()->moveCursor(QTextCursor::End);
    QTest::keyClicks(m_panel->GetEdit(), QStringLiteral("!!"));
    EXPECT_EQ(m_text->GetText(), CString(u"Harbour\nWalks!!"));
    EXPECT_EQ(Steps(), 1) << "the typed characters merge into one step";
    m_studio.Run(kUndo);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_text->GetText(), CString(u"Harbour\nWalks"));
}

// With a box or nothing selected the button waits for some text; the new
// text stands in the middle of the page, a fifth of its height high, and
// is selected; an empty panel adds nothing.
TEST_F(LogoTextPanel, AddNewTextPlacesTheTypedTextInTheMiddleOfThePage)
{
    Select(m_box);
    EXPECT_EQ(Box(), QString()) << "a box has no text";
    EXPECT_FALSE(m_panel->GetAddButton()->isEnabled());
    const int before = Steps();
    m_panel->AddNewText();
    EXPECT_EQ(Steps(), before) << "an empty panel adds nothing";

    QTest::keyClicks(m_panel->GetEdit(), QStringLiteral("Tide"));
    EXPECT_TRUE(m_panel->GetAddButton()->isEnabled());
    EXPECT_EQ(Steps(), before) << "typing with a box selected changes nothing";
    QTest::mouseClick(m_panel->GetAddButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(Steps(), before + 1);
    Selection* selection = m_studio.View()->GetSelection();
    auto* added = dynamic_cast<ArtTextObject*>(selection->GetSingleObject());
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->GetText(), CString(u"Tide"));
    CRect pages = m_studio.View()->GetCurrentSpread()->GetPagesRect();
    pages.NormalizeRect();
    const CRect box = added->GetWorldBBox();
    EXPECT_NEAR((box.left + box.right) / 2, (pages.left + pages.right) / 2, 2);
    EXPECT_NEAR((box.top + box.bottom) / 2, (pages.top + pages.bottom) / 2, 2);
}

// While the user types in the panel, the page's caret moving in a story
// leaves the panel text alone; afterwards it shows that story's text.
TEST_F(LogoTextPanel, CaretMovesWhileTypingInThePanelLeaveItsText)
{
    Select(m_box);
    m_panel->GetEdit()->setFocus();
    QTest::keyClicks(m_panel->GetEdit(), QStringLiteral("Quay"));
    Story::CStory* story = m_text->GetStory(0);
    Story::CSelection caret(m_document->GetStoryRoot());
    caret.SetRange(Story::CLogPos(story, 0, 0), Story::CLogPos(story, 0, 0));
    m_document->GetStoryRoot()->GetEventRouter()->OnChangeStory(Story::CChangeStoryEvent(story, &caret));
    EXPECT_EQ(Box(), QStringLiteral("Quay"));
    // Once the keys are back on the page, the story's text shows.
    ASSERT_TRUE(m_document->GetStoryRoot()->GetEventRouter()->IsListening(m_panel.get(), Story::EventType::ChangeStory));
    m_panel->GetEdit()->clearFocus();
    m_studio.View()->setFocus();
    QCoreApplication::processEvents();
    m_document->GetStoryRoot()->GetEventRouter()->OnChangeStory(Story::CChangeStoryEvent(story, &caret));
    EXPECT_EQ(Box(), QStringLiteral("Harbour\nWalks"));
}
