/*
 * Tests the curve editor dialog for the bevel and the lathe of a 3-D object: its labels, its Apply
 * button, its keys and the undo steps it leaves. The fixture turns a box into a solid and empties
 * the undo stack, so the count of steps starts at zero. A test opens the dialog with a scripted
 * answer, whose callback edits the curve with synthetic mouse or key events while the dialog is
 * up. The object's parameters and the undo count are then compared.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include "commands/CmdTransaction.h"
#include "commands/objects/ThreeDCmd.h"
#include "dialogs/objects/CProfileCurveDlg.h"
#include "document/DornelDoc.h"
#include "model/Selection.h"
#include "model/shapes/ThreeDObject.h"
#include "platform/common/VCCmdStack.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogService.h"
#include "support/document/DocumentFixture.h"
#include "ui/controls/CPressureProfileWnd.h"

namespace {

// Box "A" of the fixture made 3-D, selected, with nothing to undo.
class ProfileCurve : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Selection box = m_document.Select({u"A"});
        Kernel::CPtr<ThreeDCmd> make(new ThreeDCmd(V3dApplet::Parameters()));
        {
            // The block ends the transaction before the command is asked for the object it made.
            CmdTransaction transaction(&Document(), CString());
            transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(make), &box);
        }
        m_pSolid = make->GetMadeObject(0);
        ASSERT_NE(m_pSolid, nullptr);
        m_selection = std::make_unique<Selection>(&Document(), m_pSolid);
        // Making the solid is itself a command; without this the undo counts in the tests would
        // include it.
        Document().GetCmdStack()->Clear();
    }
    DornelDoc& Document() { return m_document.GetDocument(); }
    int UndoSteps() { return Document().GetCmdStack()->UndoSize(); }
    // Takes the solid's parameters as they are at the call, so a dialog made after a change starts
    // from the changed curve.
    std::unique_ptr<CProfileCurveDlg> Dialog(int kind)
    {
        auto dialog = std::make_unique<CProfileCurveDlg>(m_pSolid->GetParameters(), kind, &Document(),
                                                         m_selection.get());
        dialog->SetStandardTexts();
        return dialog;
    }
    // The cast is unchecked and holds because the window handed to the script is the dialog that
    // the test opened.
    static CProfileCurveDlg& Dlg(QWidget& window) { return static_cast<CProfileCurveDlg&>(window); }

    // Shows the dialog and drags the middle of its curve up: a new node.
    static void DragCurveUp(CProfileCurveDlg& dialog)
    {
        // The editor needs its final size before ToPixel is asked, as the pixel positions depend
        // on it.
        dialog.resize(320, 320);
        dialog.show();
        QApplication::processEvents();
        CPressureProfileWnd& editor = *dialog.GetEditor();
        // The untouched curve is the straight line from (0, 0) to (1, 1), so (0.5, 0.5) lies on it
        // and the press hits the curve.
        const QPoint from = editor.ToPixel(V2DDblPoint{0.5, 0.5});
        const QPoint to = editor.ToPixel(V2DDblPoint{0.5, 0.8});
        Mouse(editor, QEvent::MouseMove, from, Qt::NoButton);
        Mouse(editor, QEvent::MouseButtonPress, from, Qt::LeftButton);
        // The first step on the curve makes the node, the next moves it.
        Mouse(editor, QEvent::MouseMove, from, Qt::LeftButton);
        Mouse(editor, QEvent::MouseMove, to, Qt::LeftButton);
        Mouse(editor, QEvent::MouseButtonRelease, to, Qt::NoButton);
    }
    // The buttons are those held once the event has happened: the left one for a press, none for a
    // release. sendEvent returns after the event is handled, so the steps of a drag keep their
    // order.
    static void Mouse(QWidget& window, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, at, window.mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(&window, &event);
    }

    // Declared before the selection and so destroyed after it, as the selection refers to this
    // document.
    DocumentFixture m_document;
    // Not owned here; set by SetUp from the command that made it.
    ThreeDObject* m_pSolid = nullptr;
    std::unique_ptr<Selection> m_selection;
};

} // namespace

TEST_F(ProfileCurve, TheBevelAndLatheDialogsShowTheirTitlesAndLabels)
{
    struct Row
    {
        int kind;
        const char16_t* title;
        const char16_t* top;
        const char16_t* bottom;
        const char16_t* left;
        const char16_t* right;
    };
    // The lathe has the bevel's axes exchanged: Front and Back move from top and bottom to left
    // and right, Outer and Inner the other way.
    const Row rows[] = {
        {CProfileCurveDlg::Bevel, u"Custom Bevel", u"Front", u"Back", u"Outer", u"Inner"},
        {CProfileCurveDlg::Lathe, u"Custom Lathe", u"Outer", u"Inner", u"Front", u"Back"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        ScriptedDialogs script;
        script.AnswerCancel([&row](QWidget& window) {
            CProfileCurveDlg& dialog = Dlg(window);
            EXPECT_EQ(dialog.windowTitle(), QString::fromUtf16(row.title));
            EXPECT_EQ(dialog.GetLabel(CProfileCurveDlg::IDC_TOP)->text(), QString::fromUtf16(row.top));
            EXPECT_EQ(dialog.GetLabel(CProfileCurveDlg::IDC_BOTTOM)->text(), QString::fromUtf16(row.bottom));
            EXPECT_EQ(dialog.GetLabel(CProfileCurveDlg::IDC_LEFT)->text(), QString::fromUtf16(row.left));
            EXPECT_EQ(dialog.GetLabel(CProfileCurveDlg::IDC_RIGHT)->text(), QString::fromUtf16(row.right));
            // Nothing has been edited yet, so there is nothing to apply.
            EXPECT_FALSE(dialog.GetApplyButton()->isEnabled());
            // No curve yet: the straight line from corner to corner.
            const V2DDblCurve* shown = dialog.GetEditor()->GetCurve();
            ASSERT_NE(shown, nullptr);
            ASSERT_EQ(shown->GetPointCount(), 4);
            EXPECT_EQ(shown->GetPoint(0), (V2DDblPoint{0, 0}));
            EXPECT_EQ(shown->GetPoint(3), (V2DDblPoint{1, 1}));
        });
        Dialog(row.kind)->DoModal();
    }
}

TEST_F(ProfileCurve, OkWithoutAnEditRecordsNothing)
{
    // A copy, not a reference, so that a change made by the dialog would show in the comparison.
    const V3dApplet::Parameters before = m_pSolid->GetParameters();
    ScriptedDialogs script;
    script.AnswerOK();
    EXPECT_EQ(Dialog(CProfileCurveDlg::Bevel)->DoModal(), IDOK);
    EXPECT_EQ(UndoSteps(), 0);
    EXPECT_TRUE(m_pSolid->GetParameters() == before);
}

TEST_F(ProfileCurve, OkTakesTheEditedCurveAsOneStep)
{
    V2DDblCurve edited;
    ScriptedDialogs script;
    script.AnswerOK([&edited](QWidget& window) {
        DragCurveUp(Dlg(window));
        ASSERT_NE(Dlg(window).GetEditor()->GetCurve(), nullptr);
        // Copied while the dialog is open, since the editor and its curve are gone once DoModal's
        // statement ends.
        edited = *Dlg(window).GetEditor()->GetCurve();
        // One curve segment has 4 points. Splitting it adds the node and two control points, which
        // makes 7, with the node at index 3.
        EXPECT_EQ(edited.GetPointCount(), 7) << "a node made in the middle";
        EXPECT_TRUE(Dlg(window).GetApplyButton()->isEnabled());
    });
    EXPECT_EQ(Dialog(CProfileCurveDlg::Bevel)->DoModal(), IDOK);
    EXPECT_EQ(UndoSteps(), 1);
    const V3dApplet::Parameters& now = m_pSolid->GetParameters();
    EXPECT_EQ(now.GetBevelKind(), V3dApplet::Parameters::BevelCustom);
    EXPECT_TRUE(now.GetBevelCurve() == edited);
    EXPECT_TRUE(now.GetLatheCurve().IsEmpty());
    // A single Undo takes back both the curve and the custom bevel kind, so the two belong to one
    // step.
    Document().GetCmdStack()->Undo();
    EXPECT_TRUE(m_pSolid->GetParameters().GetBevelCurve().IsEmpty());
    EXPECT_NE(m_pSolid->GetParameters().GetBevelKind(), V3dApplet::Parameters::BevelCustom);
}

// Apply is one step and goes off; Cancel after it keeps what it gave.
TEST_F(ProfileCurve, ApplyIsOneStepAndCancelKeepsIt)
{
    ScriptedDialogs script;
    script.AnswerCancel([this](QWidget& window) {
        CProfileCurveDlg& dialog = Dlg(window);
        DragCurveUp(dialog);
        dialog.GetApplyButton()->click();
        EXPECT_EQ(UndoSteps(), 1);
        EXPECT_FALSE(dialog.GetApplyButton()->isEnabled()) << "a second press is impossible";
        // Calls the handler directly, past the disabled button: the dialog itself must refuse to
        // record an unchanged curve again.
        dialog.OnApply();
        EXPECT_EQ(UndoSteps(), 1);
    });
    EXPECT_EQ(Dialog(CProfileCurveDlg::Lathe)->DoModal(), IDCANCEL);
    // Cancel neither undoes the applied step nor adds another.
    EXPECT_EQ(UndoSteps(), 1);
    EXPECT_EQ(m_pSolid->GetParameters().GetLatheCurve().GetPointCount(), 7);
    EXPECT_TRUE(m_pSolid->GetParameters().GetBevelCurve().IsEmpty()) << "the lathe's curve only";
}

// The arrows and Delete reach the curve wherever the focus is.
TEST_F(ProfileCurve, ArrowsAndDeleteGoToTheCurveFromTheButtons)
{
    ScriptedDialogs script;
    script.AnswerCancel([](QWidget& window) {
        CProfileCurveDlg& dialog = Dlg(window);
        DragCurveUp(dialog);
        CPressureProfileWnd& editor = *dialog.GetEditor();
        ASSERT_EQ(editor.GetSelectedIndex(), 3);
        const double y = editor.GetCurve()->GetPoint(3).y;
        QPushButton* apply = dialog.GetApplyButton();
        // The keys are sent to the Apply button, not to the editor, so they change the curve only
        // if the dialog passes them on.
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent key(type, Qt::Key_Up, Qt::NoModifier);
            QApplication::sendEvent(apply, &key);
        }
        EXPECT_GT(editor.GetCurve()->GetPoint(3).y, y);
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent key(type, Qt::Key_Delete, Qt::NoModifier);
            QApplication::sendEvent(apply, &key);
        }
        // Deleting the node takes its two control points with it: 7 points become 4 again.
        EXPECT_EQ(editor.GetCurve()->GetPointCount(), 4);
    });
    Dialog(CProfileCurveDlg::Bevel)->DoModal();
}
