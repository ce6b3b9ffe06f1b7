// The page view's design-template sub-document commands in the started
// program: 31419 asks before it makes the sub-document and moves the window
// to it and back, 31404 copies every page into a new one (asking before it
// overwrites one), both do nothing outside wizard mode, and closing the
// window that shows the sub-document closes its owner with it.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "../AppTestSupport.h"
#include "app/CMainFrame.h"
#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "dialogs/page/WebPageSetup.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/Tree.h"
#include "model/docmodel/DocModel.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/shapes/ShapeTestSupport.h"
#include "platform/common/VCCmdStack.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/CMDIChildWnd.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/units/VUIUnitEdit.h"

namespace {

// Runs the whole application for one test, with or without the wizard switch on its command line.
// The accessors look up the active window, view and document anew on each call, so they follow the
// window when it moves to another document.
class WizardProgram
{
public:
    explicit WizardProgram(bool wizardMode)
        : m_app(m_env.MakeApp(wizardMode ? QStringList{QStringLiteral("/Wizard")} : QStringList{}))
    {
        // A failed start is only recorded here; each test asserts IsStarted() before it touches a
        // window.
        m_bStarted = m_app->InitInstance();
        // Handles the events queued during the start before a test looks at the windows.
        QCoreApplication::processEvents();
    }
    ~WizardProgram()
    {
        // ExitInstance is the counterpart of a successful InitInstance, so it is skipped when the
        // start failed.
        if (m_bStarted)
            m_app->ExitInstance();
    }
    bool IsStarted() const { return m_bStarted; }
    // Null without a main frame or an active child. View() and Shown() pass that null on, whereas
    // Update() and Run() use the view unchecked and need an open window.
    CMDIChildWnd* Child() const
    {
        CMainFrame* frame = m_app->GetMainFrame();
        return frame ? frame->MDIGetActive() : nullptr;
    }
    DornelView* View() const { return Child() ? dynamic_cast<DornelView*>(Child()->GetActiveView()) : nullptr; }
    DornelDoc* Shown() const { return View() ? View()->GetDornelDoc() : nullptr; }
    ScriptedMessageBoxes& Boxes() { return m_env.m_boxes; }
    DornelApp& App() { return *m_app; }

    // The update of a command as a menu item would get it.
    CCmdUI Update(UINT id)
    {
        CCmdUI ui(id);
        View()->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr);
        return ui;
    }
    // The result says that the command was handled, not that it changed anything: outside wizard
    // mode it is still true.
    bool Run(UINT id) { return View()->OnCmdMsg(id, CN_COMMAND); }

private:
    // Declared before m_app because the constructor makes the application from it; being destroyed
    // in reverse order, the environment also outlives the application.
    AppTestEnvironment m_env;
    std::unique_ptr<DornelApp> m_app;
    bool m_bStarted = false;
};

// Counts the direct children of every layer on the page's spread, so a group counts as one. A page
// without a spread gives 0.
int ObjectCount(DornelDoc& document, int page)
{
    Spread* spread = document.GetDocModel()->GetSpreadOfPage(page, false);
    int count = 0;
    for (Layer* layer = spread ? spread->GetNextLayer() : nullptr; layer; layer = spread->GetNextLayer(layer))
        for (Tree* object = layer->GetFirstChild(); object; object = object->GetNextSibling())
            ++count;
    return count;
}

void AddSquare(DornelDoc& document, int page)
{
    Spread* spread = document.GetDocModel()->GetSpreadOfPage(page, false);
    // A failed assertion leaves only this helper; the calling test carries on.
    ASSERT_NE(spread, nullptr);
    const CRect pages = spread->GetPagesRect();
    V2DPolyCurve square;
    square.AddCurve(ShapeTest::Square(pages.left + 7200, pages.top + 7200, 36000));
    auto* shape = new PolyCurveObject;
    shape->SetCurve(square);
    // The square goes onto the first layer the spread returns, which is also where the page setup
    // test looks for it.
    spread->GetNextLayer()->AddObject(shape, true);
}

} // namespace

TEST(WizardDocument, OutsideWizardModeBothCommandsDoNothing)
{
    WizardProgram program(false);
    ASSERT_TRUE(program.IsStarted());
    DornelDoc* document = program.Shown();
    ASSERT_NE(document, nullptr);
    for (UINT id : {DornelView::ID_EDIT_WIZARD_DOCUMENT, DornelView::ID_BUILD_WIZARD_DOCUMENT}) {
        // Both commands must count as handled and yet leave no message box, no sub-document and no
        // change of window.
        ASSERT_TRUE(program.Run(id)) << id;
        EXPECT_EQ(program.Boxes().GetShown().size(), 0u) << id;
        EXPECT_EQ(document->GetWizardDocument(), nullptr) << id;
        EXPECT_EQ(program.Shown(), document) << id;
    }
}

TEST(WizardDocument, EditingAsksThenMovesTheWindowToTheSubDocumentAndBack)
{
    WizardProgram program(true);
    ASSERT_TRUE(program.IsStarted());
    DornelView* view = program.View();
    DornelDoc* document = program.Shown();
    ASSERT_NE(document, nullptr);
    // Taken before any command runs, as the sub-document's title is later expected to be this text
    // plus " (Wizard)".
    const CString title = document->GetTitle();

    // No: nothing changes.
    program.Boxes().Answer(IDNO);
    ASSERT_TRUE(program.Run(DornelView::ID_EDIT_WIZARD_DOCUMENT));
    // The box list grows over the whole test, so one entry here means that the question was the
    // only box so far.
    EXPECT_EQ(program.Boxes().GetShownIds(), (std::vector<UINT>{3996}));
    EXPECT_EQ(document->GetWizardDocument(), nullptr);
    EXPECT_EQ(program.Shown(), document);
    EXPECT_EQ(program.Update(DornelView::ID_EDIT_WIZARD_DOCUMENT).GetCheck(), 0);

    // Yes: a fresh sub-document in mode 4, shown in the same window.
    program.Boxes().Answer(IDYES);
    ASSERT_TRUE(program.Run(DornelView::ID_EDIT_WIZARD_DOCUMENT));
    DornelDoc* wizard = document->GetWizardDocument();
    ASSERT_NE(wizard, nullptr);
    EXPECT_EQ(wizard->GetDocumentMode(), 4);
    // The link runs both ways: the site knows its sub-document and the sub-document knows its
    // owner.
    EXPECT_EQ(wizard->GetWizardOwner(), document);
    EXPECT_EQ(wizard->GetTitle(), title + CString(u" (Wizard)"));
    EXPECT_EQ(wizard->GetDocTemplate(), document->GetDocTemplate());
    EXPECT_GE(wizard->GetPageCount(), 1) << "it initialised itself";
    // The view object itself stays and only its document changes. The checks that follow make sure
    // the selection, the tile engine and the current spread changed with it, since each could
    // otherwise still refer to the site.
    ASSERT_EQ(program.View(), view) << "the same window";
    EXPECT_EQ(program.Shown(), wizard);
    // The cast turns the document into the interface type that the selection returns, so the two
    // pointers can be compared.
    EXPECT_EQ(view->GetSelection()->GetDocument(), static_cast<IDornelDoc*>(wizard)) << "a selection of the document it shows";
    EXPECT_EQ(view->GetTileEngine()->GetDocument(), wizard);
    EXPECT_EQ(view->GetCurrentSpread(), wizard->GetSpread(0)) << "its pages are shown";
    EXPECT_TRUE(program.Child()->windowTitle().contains(QStringLiteral("(Wizard)")))
        << program.Child()->windowTitle().toStdString();
    // The edit command is checked while the sub-document is shown, and building is disabled until
    // the window is back on the site.
    EXPECT_EQ(program.Update(DornelView::ID_EDIT_WIZARD_DOCUMENT).GetCheck(), 1);
    EXPECT_FALSE(program.Update(DornelView::ID_BUILD_WIZARD_DOCUMENT).IsEnabled());

    // Again: back to the site, without a question.
    ASSERT_TRUE(program.Run(DornelView::ID_EDIT_WIZARD_DOCUMENT));
    // The two boxes are those answered No and Yes above; the way back added none.
    EXPECT_EQ(program.Boxes().GetShown().size(), 2u);
    EXPECT_EQ(program.Shown(), document);
    EXPECT_EQ(view->GetTileEngine()->GetDocument(), document);
    EXPECT_EQ(view->GetCurrentSpread(), document->GetSpread(0));
    EXPECT_FALSE(program.Child()->windowTitle().contains(QStringLiteral("(Wizard)")));
    EXPECT_EQ(document->GetWizardDocument(), wizard) << "the sub-document stays";
    EXPECT_TRUE(program.Update(DornelView::ID_BUILD_WIZARD_DOCUMENT).IsEnabled());
}

TEST(WizardDocument, BuildingCopiesEveryPageAsOneStepAndAsksBeforeOverwriting)
{
    WizardProgram program(true);
    ASSERT_TRUE(program.IsStarted());
    DornelDoc* document = program.Shown();
    ASSERT_NE(document, nullptr);
    DocModel* model = document->GetDocModel();
    // Appends until the last page index is 2, which makes three pages.
    while (model->GetDocumentLastPageIndex(false) < 2)
        model->InsertPage(-1, nullptr, nullptr);
    ASSERT_EQ(document->GetPageCount(), 3);
    // Pages 0, 1 and 2 receive none, one and two squares, so the page-by-page count below can
    // notice pages copied in the wrong order or left out.
    AddSquare(*document, 1);
    AddSquare(*document, 2);
    AddSquare(*document, 2);
    // Read after the pages and squares are in place, so the build alone has to account for the one
    // extra undo step.
    const int steps = document->GetCmdStack()->UndoSize();

    ASSERT_TRUE(program.Run(DornelView::ID_BUILD_WIZARD_DOCUMENT));
    EXPECT_EQ(program.Boxes().GetShownIds(), (std::vector<UINT>{5160})) << "no question, then Done";
    DornelDoc* wizard = document->GetWizardDocument();
    ASSERT_NE(wizard, nullptr);
    EXPECT_EQ(wizard->GetDocumentMode(), 4);
    ASSERT_EQ(wizard->GetPageCount(), 3);
    // Compares with the site's own counts instead of fixed numbers, so objects already on a page
    // do no harm.
    for (int page = 0; page < 3; ++page)
        EXPECT_EQ(ObjectCount(*wizard, page), ObjectCount(*document, page)) << page;
    EXPECT_EQ(document->GetCmdStack()->UndoSize(), steps + 1) << "one step";
    EXPECT_EQ(program.Shown(), document) << "the window stays on the site";

    // A second build asks; No keeps the first.
    program.Boxes().Answer(IDNO);
    ASSERT_TRUE(program.Run(DornelView::ID_BUILD_WIZARD_DOCUMENT));
    // The same pointer as before shows that the first sub-document was kept and not rebuilt. The
    // box list gained the question 6861 but no second 5160.
    EXPECT_EQ(document->GetWizardDocument(), wizard);
    EXPECT_EQ(program.Boxes().GetShownIds(), (std::vector<UINT>{5160, 6861}));
    // Yes makes a new one from the pages as they are now.
    AddSquare(*document, 0);
    // The answer must be queued before the command runs, because the question comes up inside
    // Run().
    program.Boxes().Answer(IDYES);
    ASSERT_TRUE(program.Run(DornelView::ID_BUILD_WIZARD_DOCUMENT));
    ASSERT_NE(document->GetWizardDocument(), nullptr);
    // Page 0 gained a square after the first build, so the counts agree only if the pages were
    // copied again. The document is asked for its sub-document anew, as the earlier pointer
    // belongs to the one being replaced.
    EXPECT_EQ(ObjectCount(*document->GetWizardDocument(), 0), ObjectCount(*document, 0));
    // The last two entries are from this run: the question 6861, then 5160 once the build is done.
    EXPECT_EQ(program.Boxes().GetShownIds(), (std::vector<UINT>{5160, 6861, 6861, 5160}));
}

TEST(WizardDocument, ClosingTheWindowOnTheSubDocumentClosesTheSite)
{
    WizardProgram program(true);
    ASSERT_TRUE(program.IsStarted());
    DornelDoc* document = program.Shown();
    ASSERT_NE(document, nullptr);
    program.Boxes().Answer(IDYES);
    ASSERT_TRUE(program.Run(DornelView::ID_EDIT_WIZARD_DOCUMENT));
    ASSERT_EQ(program.Shown(), document->GetWizardDocument());
    // Both documents are marked unmodified so that closing has no unsaved changes to ask about.
    document->SetModifiedFlag(false);
    document->GetWizardDocument()->SetModifiedFlag(false);
    program.Child()->close();
    // Lets events queued by the close run before the windows are counted. The document pointer is
    // not used from here on, since its window is gone.
    QCoreApplication::processEvents();
    EXPECT_EQ(program.Child(), nullptr);
    // No child window may remain at all, which covers the site as well as the sub-document.
    EXPECT_EQ(program.App().GetMainFrame()->GetChildFrames().size(), 0u);
}

// In design-template authoring, a new size for every page asks "Resize
// objects?": Yes scales the objects with the pages, No leaves them.
TEST(WizardDocument, PageSetupAsksWhetherTheObjectsFollowTheNewSize)
{
    // Each answer gets a newly started program, so the page size set in the first pass does not
    // carry over.
    for (const int answer : {IDYES, IDNO}) {
        SCOPED_TRACE(answer == IDYES ? "Yes" : "No");
        WizardProgram program(true);
        ASSERT_TRUE(program.IsStarted());
        DornelDoc* document = program.Shown();
        ASSERT_NE(document, nullptr);
        ASSERT_NE(document->GetDocMode(), 0) << "a site's page setup";
        AddSquare(*document, 0);
        // Walks from the document to the object on every call, so it measures the state at that
        // moment. It relies on the square being the first child of the first layer.
        const auto square = [document] {
            Spread* spread = document->GetDocModel()->GetSpreadOfPage(0, false);
            return static_cast<DrawObject*>(spread->GetNextLayer()->GetFirstChild())->GetWorldBBox();
        };
        const CRect before = square();
        const CSize pageBefore = document->GetDocModel()->GetPageDimensions();
        program.Boxes().Answer(answer);
        ScriptedDialogs dialogs;
        // Scripted ahead of the command, because the dialog opens and is answered within Run().
        // The page size is captured by value, as it was before the change.
        dialogs.AnswerOK([pageBefore](QWidget& window) {
            // A cast to a reference throws if some other dialog opens, so the wrong window cannot
            // pass unnoticed.
            auto& setup = dynamic_cast<WebPageSetup&>(window);
            // Half as wide again.
            setup.GetWidthEdit()->SetValue(pageBefore.cx * 3 / 2);
        });
        ASSERT_TRUE(program.Run(57605));
        ASSERT_EQ(program.Boxes().GetShown().size(), 1u);
        EXPECT_EQ(program.Boxes().GetShown()[0].text.ToQString(), QStringLiteral("Resize objects?"));
        // The same integer formula as in the dialog, so both round alike: a width of 1001 would
        // give 1501 in both places.
        EXPECT_EQ(document->GetDocModel()->GetPageDimensions().cx, pageBefore.cx * 3 / 2);
        // With Yes, a box 36000 wide has to become 54000, give or take 2 for rounding. With No the
        // whole box must be identical, its position included.
        if (answer == IDYES)
            EXPECT_NEAR(square().Width(), before.Width() * 3 / 2, 2);
        else
            EXPECT_EQ(square(), before);
    }
}
