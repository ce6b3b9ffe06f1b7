// The font, size and style boxes of the text context toolbar, driven as a
// user does: typing into them, pointing at and choosing rows of their
// lists, and watching them follow the caret.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <QToolBar>

#include "AppTestSupport.h"
#include "TextToolTestSupport.h"
#include "app/CMainFrame.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/VCUnit.h"
#include "platform/gdi/fonts/VCMRUFonts.h"
#include "platform/mfc/CArchive.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CGlyphAttsRange.h"
#include "platform/story/style/CStyle.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/text/CRoot.h"
#include "platform/ui/commandbars/CActionCmdUI.h"
#include "platform/ui/grids/CGridCtrl.h"
#include "platform/ui/grids/CGridFontCell.h"
#include "platform/mfc/CCmdTarget.h"
#include "tools/text/BaseTextTool.h"
#include "support/ArchiveBytes.h"
#include "text/commands/ITextCmdServices.h"
#include "text/commands/TextCmdHelper.h"
#include "tools/text/AppTextCmdServices.h"
#include "app/TextToolbarCombos.h"
#include "ui/DNFontSizeToolbarCombo.h"

using namespace TextToolTests;

namespace {

// Command ids of the boxes. Box() builds an object name from one, so the size box is looked up as
// "combo-35111".
constexpr UINT kFont = 35108;
constexpr UINT kSize = 35111;
constexpr UINT kStyle = 35112;

// Runs the text fixture inside a started application whose context toolbar is built for the text
// tool. A test selects by story offset, drives a box, then compares the stored bytes of the story
// and the undo count with those taken before.
class TextToolbarComboTest : public TextToolTest
{
public:
    void SetUp() override
    {
        m_app = m_env.MakeApp();
        ASSERT_TRUE(m_app->InitInstance());
        m_services = std::make_unique<AppTextCmdServices>(*m_app);
        // The recent fonts are one list shared by the whole process, so it is read again here and
        // once more in TearDown, after the application has ended.
        VCMRUFonts::Instance().Reload();
        TextToolbarCombos::InstallFinder();
        // The view is made here, after the application and the finder; TearDown takes things down
        // in the opposite order.
        TextToolTest::SetUp();
        ClickInto(0);
        // The offsets used by the tests count into this text: 0 to 5 is "Hello", 6 to 11 is
        // "brave", 12 to 17 is "world".
        Type(QStringLiteral("Hello brave world"));
        // The bar is built for this tool, so a click that opened no text tool has to stop the
        // setup here.
        ASSERT_NE(Tool(), nullptr);
        m_routed = std::make_unique<RoutedToView>(*m_app, View());
        View().UpdateContextToolbar(Tool(), true);
    }
    void TearDown() override
    {
        // The routing refers to the view, so it goes before the base class destroys the harness
        // that holds the view.
        m_routed.reset();
        TextToolTest::TearDown();
        TextToolbarCombos::RemoveFinder();
        m_services.reset();
        m_app->ExitInstance();
        VCMRUFonts::Instance().Reload();
    }

    QToolBar& Bar() { return *m_app->GetMainFrame()->GetContextToolbar(); }
    // Looked up at each call, since the bar may have been built again in between; null when it has
    // no such box.
    QComboBox* Box(UINT id) { return Bar().findChild<QComboBox*>(QStringLiteral("combo-%1").arg(id)); }
    // Equal offsets leave a bare caret, which is how the tests place it inside a word.
    void Select(int from, int to)
    {
        Text().SetRange(Story()->ToLogPos(from), Story()->ToLogPos(to));
    }
    // The idle update of the bar's controls, as the main window runs it.
    void UpdateBar()
    {
        for (QAction* action : Bar().actions())
            if (!action->isSeparator() && CActionCmdUI::CommandIdOf(*action) != 0) {
                CActionCmdUI ui(*action);
                ui.DoUpdate(&View(), true);
            }
    }
    Kernel::CPtr<Story::CGlyphAttsRange> Atts() { return Tool()->GetCmdHelper()->GetGlyphAttsRange(); }
    // In thousandths of a point: 24 points read as 24000.
    int SizeOfSelection() { return Atts()->Get(Story::GlyphInt::Size); }
    CString FontOfSelection() { return Atts()->Get(Story::GlyphString::FontName); }
    // The story as it would be stored. Comparing these bytes catches a change to any stored
    // attribute, not just to the one a test is about.
    QByteArray StoryBytes()
    {
        return StoredBytes([this](CArchive& ar) { Story()->Serialize(ar); });
    }
    void TypeInto(UINT id, const QString& text)
    {
        QComboBox* box = Box(id);
        // Within a helper a failed ASSERT leaves the helper only; the test itself goes on.
        ASSERT_NE(box, nullptr);
        // As the keyboard does: the keys go to the edit part, which holds
        // the focus.
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), text);
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        Harness().Settle();
    }
    // The centre of the list row that shows the text.
    QPoint RowOf(QComboBox& box, const QString& text)
    {
        // findText gives -1 for a missing row. The expectation records that without stopping, and
        // the point returned then belongs to no row.
        const int row = box.findText(text);
        EXPECT_GE(row, 0) << text.toStdString();
        return box.view()->visualRect(box.model()->index(row, 0)).center();
    }
    // Previews a row by moving the mouse over it with no button held. The list must already be
    // open, because the row's position comes from the view's layout. The event goes to the
    // viewport, the widget in which an item view receives its mouse input.
    void PointAt(QComboBox& box, const QString& text)
    {
        QMouseEvent move(QEvent::MouseMove, RowOf(box, text), box.view()->viewport()->mapToGlobal(RowOf(box, text)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box.view()->viewport(), &move);
    }

    // Members are destroyed in reverse order, so the environment that made the application
    // outlives it.
    AppTestEnvironment m_env;
    std::unique_ptr<DornelApp> m_app;
    std::unique_ptr<AppTextCmdServices> m_services;
    std::unique_ptr<RoutedToView> m_routed;
};

} // namespace

TEST_F(TextToolbarComboTest, TheBarShowsTheThreeBoxes)
{
    for (UINT id : {kFont, kSize, kStyle})
        EXPECT_NE(Box(id), nullptr) << id;
    // A bar built again (another tool, then this one) shows them again.
    View().UpdateContextToolbar(Tool(), true);
    for (UINT id : {kFont, kSize, kStyle})
        EXPECT_NE(Box(id), nullptr) << id;
}

TEST_F(TextToolbarComboTest, ASizeTypedAndEnteredIsOneStepThatUndoGivesBack)
{
    Select(6, 11);
    const QByteArray before = StoryBytes();
    const int steps = UndoCount();
    TypeInto(kSize, QStringLiteral("24"));
    EXPECT_EQ(SizeOfSelection(), 24000);
    ASSERT_EQ(UndoCount(), steps + 1);
    EXPECT_EQ(Document().GetCmdStack()->GetUndoDescription(0, 100), CString(u"Font Size"));
    Document().GetCmdStack()->Undo();
    // Equal bytes show that undo restored the run as it was, rather than setting a size that
    // merely looks the same.
    EXPECT_EQ(StoryBytes(), before);
}

TEST_F(TextToolbarComboTest, ATypedFaceOrAChosenRowIsOneStepAndJoinsTheRecentFonts)
{
    Select(0, 5);
    const QByteArray before = StoryBytes();
    const int steps = UndoCount();
    TypeInto(kFont, QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(FontOfSelection(), CString(u"DejaVu Serif"));
    ASSERT_EQ(UndoCount(), steps + 1);
    EXPECT_EQ(Document().GetCmdStack()->GetUndoDescription(0, 100), CString(u"Font"));
    Document().GetCmdStack()->Undo();
    EXPECT_EQ(StoryBytes(), before);

    // Pointing at a row previews it; choosing another is the one step.
    QComboBox& box = *Box(kFont);
    box.showPopup();
    PointAt(box, QStringLiteral("DejaVu Sans Mono"));
    // The preview is already in the story's attributes while the list is open, before anything is
    // chosen.
    EXPECT_EQ(FontOfSelection(), CString(u"DejaVu Sans Mono"));
    // Moves the current row without the mouse, so that Return chooses a different face from the
    // one being previewed.
    box.view()->setCurrentIndex(box.model()->index(box.findText(QStringLiteral("DejaVu Serif")), 0));
    QTest::keyClick(box.view(), Qt::Key_Return);
    Harness().Settle();
    EXPECT_EQ(FontOfSelection(), CString(u"DejaVu Serif"));
    // Undo had brought the count back to its start, so the chosen row accounts for the single
    // step.
    EXPECT_EQ(UndoCount(), steps + 1) << "the preview left no step of its own";

    // The recent fonts head the list, and are kept for the next start.
    EXPECT_EQ(box.itemText(0), QStringLiteral("Recently Used Fonts"));
    EXPECT_EQ(box.itemText(1), QStringLiteral("DejaVu Serif"));
    // Reading the list again replaces what is in memory, so the face found in front must have been
    // stored.
    VCMRUFonts::Instance().Reload();
    // front() on an empty list is undefined, hence the ASSERT.
    ASSERT_FALSE(VCMRUFonts::Instance().GetFonts().empty());
    EXPECT_EQ(VCMRUFonts::Instance().GetFonts().front(), CString(u"DejaVu Serif"));
}

TEST_F(TextToolbarComboTest, PointingAtRowsThenClosingTheListChangesNothing)
{
    Select(0, 5);
    const QByteArray before = StoryBytes();
    const int steps = UndoCount();
    QComboBox& size = *Box(kSize);
    size.showPopup();
    PointAt(size, QStringLiteral("36"));
    EXPECT_EQ(SizeOfSelection(), 36000) << "the row pointed at is previewed";
    PointAt(size, QStringLiteral("48"));
    EXPECT_EQ(SizeOfSelection(), 48000);
    // Two previews have been shown by now, and one Escape must go back to the state before the
    // first, not to the 36 points between them.
    QTest::keyClick(size.view(), Qt::Key_Escape);
    Harness().Settle();
    EXPECT_FALSE(size.view()->isVisible());
    EXPECT_EQ(StoryBytes(), before);
    EXPECT_EQ(UndoCount(), steps);
}

TEST_F(TextToolbarComboTest, WhatTheBoxesCannotReadChangesNothing)
{
    const std::pair<UINT, const char*> rows[] = {
        {kSize, "abc"}, {kSize, "0"}, {kSize, "12 furlongs"}, {kFont, "No Such Face"}, {kFont, ""}};
    Select(0, 5);
    for (const auto& [id, typed] : rows) {
        // Taken afresh for each row, so that a change made by one entry is not blamed on those
        // after it.
        const QByteArray before = StoryBytes();
        const int steps = UndoCount();
        TypeInto(id, QString::fromUtf8(typed));
        EXPECT_EQ(StoryBytes(), before) << typed;
        EXPECT_EQ(UndoCount(), steps) << typed;
    }
}

TEST_F(TextToolbarComboTest, TheBoxesFollowTheCaret)
{
    Select(0, 5);
    // This call takes whole points, while the attribute it sets is in thousandths: 18 becomes
    // 18000.
    Tool()->GetCmdHelper()->ChooseFontSize(18);
    Story::CGlyphAttsDelta serif;
    serif.Add(Story::GlyphString::FontName, CString(u"DejaVu Serif"));
    Tool()->GetCmdHelper()->ApplyGlyphDeltaCmd(&serif, CString(u"Font"));
    // Offset 8 lies in "brave", outside the changed run, and so gives the values to compare with.
    Select(8, 8);
    UpdateBar();
    const QString plainSize = Box(kSize)->currentText();
    const QString plainFace = Box(kFont)->currentText();
    Select(2, 2);
    UpdateBar();
    EXPECT_EQ(Box(kSize)->currentText(), QStringLiteral("18"));
    EXPECT_EQ(Box(kFont)->currentText(), QStringLiteral("DejaVu Serif"));
    EXPECT_NE(plainSize, QStringLiteral("18"));
    EXPECT_NE(plainFace, QStringLiteral("DejaVu Serif"));
    // Over both runs neither box names one.
    Select(2, 8);
    UpdateBar();
    EXPECT_TRUE(Box(kSize)->currentText().isEmpty());
    EXPECT_TRUE(Box(kFont)->currentText().isEmpty());
}

TEST_F(TextToolbarComboTest, TheSizeBoxShowsAndReadsSizesInTheDocumentsTextUnit)
{
    Select(6, 11);
    Tool()->GetCmdHelper()->ChooseFontSize(18);
    // Points while "Text Sizes In Points" is on, whatever the default units.
    Document().GetAttributes().Set(CString(u"DEFAULTUNITTYPE"), int(VCUnit::Millimetres));
    EXPECT_EQ(Document().GetTextUnits(), int(VCUnit::Points));
    UpdateBar();
    EXPECT_EQ(Box(kSize)->currentText(), QStringLiteral("18"));

    // With the switch off, the text unit follows the default unit set above.
    Document().GetAttributes().Set(CString(u"Text Sizes In Points"), false);
    EXPECT_EQ(Document().GetTextUnits(), int(VCUnit::Millimetres));
    UpdateBar();
    // 18 / 72 inch × 25.4 = 6.35. The text goes through QLocale because the decimal sign depends
    // on the locale.
    EXPECT_EQ(Box(kSize)->currentText(), QLocale().toString(6.35)) << "18 points is 6.35 mm";
    // 3.5278 mm is 10 points: 10 / 72 × 25.4, to four places.
    EXPECT_GE(Box(kSize)->findText(QLocale().toString(3.5278)), 0) << "the list is in millimetres too";

    // Entered unchanged, the shown size is the selection's size exactly.
    const int steps = UndoCount();
    TypeInto(kSize, QLocale().toString(6.35));
    EXPECT_EQ(SizeOfSelection(), 18000);
    // A bare number is millimetres (10 mm is 28.35 points, which a typed
    // size rounds to whole points); a unit typed still counts.
    TypeInto(kSize, QStringLiteral("10"));
    EXPECT_EQ(SizeOfSelection(), 28000);
    TypeInto(kSize, QStringLiteral("12pt"));
    EXPECT_EQ(SizeOfSelection(), 12000);
    // Three entries make three steps, so entering the size the text already has counts as one too.
    EXPECT_EQ(UndoCount(), steps + 3);
}

TEST_F(TextToolbarComboTest, AFaceChosenInTheFontGridIsOneStepFont)
{
    Select(6, 11);
    const QByteArray before = StoryBytes();
    const int steps = UndoCount();
    VorelUiGdi::CGridCtrl grid;
    CmdNotifyInfo info;
    // The grid travels in the notification as a bare pointer, and the handler takes the face from
    // its current cell.
    info.m_pData = &grid;
    // A grid without a current font cell changes nothing.
    View().OnCmdMsg(BaseTextTool::kFontGrid, BaseTextTool::kFontGridChosen, &info);
    EXPECT_EQ(UndoCount(), steps);
    grid.AddItem(new VorelUiGdi::CGridFontCell(&grid, CString(u"DejaVu Sans")));
    grid.AddItem(new VorelUiGdi::CGridFontCell(&grid, CString(u"DejaVu Serif")));
    // Rows count from 0, so this is "DejaVu Serif". Choosing the second cell shows that the
    // current one is used, not simply the first.
    grid.SetCurrentItem(1);
    View().OnCmdMsg(BaseTextTool::kFontGrid, BaseTextTool::kFontGridChosen, &info);
    Harness().Settle();
    EXPECT_EQ(FontOfSelection(), CString(u"DejaVu Serif"));
    ASSERT_EQ(UndoCount(), steps + 1);
    EXPECT_EQ(Document().GetCmdStack()->GetUndoDescription(0, 100), CString(u"Font"));
    Select(0, 5);
    EXPECT_NE(FontOfSelection(), CString(u"DejaVu Serif")) << "only the selection";
    Document().GetCmdStack()->Undo();
    EXPECT_EQ(StoryBytes(), before);
}

TEST(FontSizeBoxTest, TypedSizesAreReadWithinTheLimits)
{
    // Values are in thousandths of a point, and unlike a size entered in the box they keep their
    // fraction. "3000" is cut to the top limit of 2,000 points and "0" is raised to 1; 1 cm is
    // 72000 / 2.54 = 28346, fraction dropped.
    const std::pair<const char*, int> rows[] = {
        {"24", 24000}, {"10.5", 10500}, {"3000", 2000000}, {"0", 1}, {"12pt", 12000}, {"1in", 72000}, {" 9 ", 9000},
        {"1cm", 28346}};
    for (const auto& [text, value] : rows) {
        // No expected value is -1, so a parse that reports success without setting the result
        // fails the comparison.
        int read = -1;
        EXPECT_TRUE(DNFontSizeToolbarCombo::ParseSize(QString::fromUtf8(text), read)) << text;
        EXPECT_EQ(read, value) << text;
    }
    // A negative size is refused outright, whereas zero is raised to the lower limit.
    for (const char* text : {"abc", "", "12 furlongs", "-3"}) {
        int read = -1;
        EXPECT_FALSE(DNFontSizeToolbarCombo::ParseSize(QString::fromUtf8(text), read)) << text;
    }
}

TEST(FontSizeBoxTest, SizesStayInOrderAndAreListedOnce)
{
    DNFontSizeToolbarCombo box(kSize);
    const int count = box.GetCount();
    box.AddSize(12000);
    EXPECT_EQ(box.GetCount(), count) << "a standard size is not added twice";
    box.AddSize(13000);
    ASSERT_EQ(box.GetCount(), count + 1);
    // The row is searched for by its text, and its neighbours then prove that 13 went between 12
    // and 14 rather than to the end.
    const int row = box.FindStringExact(QStringLiteral("13"));
    EXPECT_EQ(box.GetLBText(row - 1), QStringLiteral("12"));
    EXPECT_EQ(box.GetLBText(row + 1), QStringLiteral("14"));
    EXPECT_EQ(box.GetEditText(), QStringLiteral("10")) << "the box starts at 10 points";
}

TEST_F(TextToolbarComboTest, EnterGivesTheKeyboardBackToTheView)
{
    Select(0, 5);
    View().clearFocus();
    // If the view had the focus already, the last check would pass without Enter having done
    // anything.
    ASSERT_NE(View().window()->focusWidget(), &View());
    TypeInto(kSize, QStringLiteral("20"));
    EXPECT_EQ(SizeOfSelection(), 20000);
    EXPECT_EQ(View().window()->focusWidget(), &View());
}

TEST_F(TextToolbarComboTest, TheStyleListHoldsTheUsedStylesBetweenItsFixedRows)
{
    Story::CStyleSheet* sheet = Document().GetStoryRoot()->GetStyleSheet();
    // The flag is true for a paragraph style and false for a character style. "Body" is added
    // before "Stress", so the reversed order in the list comes from the kind, not from the sheet.
    sheet->Add(Story::CStyle(CString(u"Body"), true));
    sheet->Add(Story::CStyle(CString(u"Stress"), false));
    sheet->Add(Story::CStyle(CString(u"Unused"), true));
    Select(0, 5);
    // Applying the two styles is what makes them count as used; "Unused" is only in the sheet and
    // must not be listed.
    Tool()->GetCmdHelper()->ChooseStyle(u"Body");
    Tool()->GetCmdHelper()->ChooseStyle(u"Stress");
    QComboBox& box = *Box(kStyle);
    box.showPopup();
    QStringList rows;
    for (int i = 0; i < box.count(); ++i)
        rows << box.itemText(i);
    // Character styles come before paragraph styles.
    EXPECT_EQ(rows, (QStringList{QStringLiteral("Clear Formatting"), QStringLiteral("Reapply Styles"),
                                 QStringLiteral("Stress"), QStringLiteral("Body"), QStringLiteral("More...")}));

    // Pointing at a style previews it; closing the list takes it back.
    const QByteArray before = StoryBytes();
    const int steps = UndoCount();
    PointAt(box, QStringLiteral("Body"));
    // The second preview takes over from the first with the list still open, so Escape has to undo
    // the effect of both.
    PointAt(box, QStringLiteral("Clear Formatting"));
    EXPECT_NE(StoryBytes(), before);
    QTest::keyClick(box.view(), Qt::Key_Escape);
    Harness().Settle();
    EXPECT_EQ(StoryBytes(), before);
    EXPECT_EQ(UndoCount(), steps);
}

// An empty style box names no style: pointing at it or entering it
// changes nothing and makes no style without a name.
TEST_F(TextToolbarComboTest, AnEmptyStyleNameAppliesNothing)
{
    Select(0, 5);
    const QByteArray before = StoryBytes();
    const int steps = UndoCount();
    // Counted so that a nameless style added to the sheet shows up even if the text stays the
    // same.
    const int styles = Document().GetStoryRoot()->GetStyleSheet()->GetCount();
    // Calls the helper directly, past the box, so the empty name is tested where previews and
    // choices are carried out.
    EXPECT_NO_THROW(Tool()->GetCmdHelper()->PreviewStyle(CString()));
    EXPECT_NO_THROW(Tool()->GetCmdHelper()->ChooseStyle(CString()));
    Harness().Settle();
    EXPECT_EQ(StoryBytes(), before);
    EXPECT_EQ(UndoCount(), steps);
    EXPECT_EQ(Document().GetStoryRoot()->GetStyleSheet()->GetCount(), styles);
}

// The frame's columns box on the same bar: a count typed and entered there
// reaches the frame; leaving the box after typing commits it too, and
// passing through it untouched changes nothing.
TEST_F(TextToolbarComboTest, TheColumnsBoxSetsTheFrameWhenEntered)
{
    auto* edit = Bar().findChild<QLineEdit*>(QStringLiteral("edit-34538"));
    ASSERT_NE(edit, nullptr);
    Frame* frame = FrameAt(0);
    ASSERT_EQ(frame->GetColumnCount(), 1);
    const int steps = Document().GetCmdStack()->UndoSize();

    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("3"));
    // Read before Return: the frame must still have its one column while the edit already shows 3.
    EXPECT_EQ(frame->GetColumnCount(), 1) << "typing alone commits nothing";
    QTest::keyClick(edit, Qt::Key_Return);
    Harness().Settle();
    EXPECT_EQ(frame->GetColumnCount(), 3);
    EXPECT_EQ(Document().GetCmdStack()->UndoSize(), steps + 1);

    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("2"));
    // The event is sent by hand, so the edit sees a Tab away from it without the window's focus
    // having to move. sendEvent does not take ownership, so it can live on the stack.
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(edit, &leave);
    Harness().Settle();
    EXPECT_EQ(frame->GetColumnCount(), 2);
    EXPECT_EQ(Document().GetCmdStack()->UndoSize(), steps + 2);

    // The count of 2 was committed by the first leave; a second one with no typing between must
    // not add another step.
    QFocusEvent again(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(edit, &again);
    Harness().Settle();
    EXPECT_EQ(Document().GetCmdStack()->UndoSize(), steps + 2) << "nothing typed, nothing committed";
}
