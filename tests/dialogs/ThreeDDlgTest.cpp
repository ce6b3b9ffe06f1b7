/*
 * Runs ThreeDDlg with scripted answers in place of a user and checks what it refuses, shows,
 * previews and gives back. Each test creates its ScriptedDialogs and queues an answer before the
 * dialog runs, because the modal call returns only once the dialog has been answered or has
 * refused. Checks on live controls sit inside the queued action, while results are read from the
 * dialog or the attribute afterwards. Controls are found by object name, which is the control's
 * numeric id as text.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <memory>

#include "dialogs/objects/ThreeDDlg.h"
#include "DialogGolden.h"
#include "model/pictures/BitmapObject.h"
#include "model/pictures/PictureObject.h"
#include "model/shapes/ThreeDObject.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleAtt_ThreeD.h"
#include "support/HelpTopicRecorder.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "model/shapes/ThreeDSamples.h"

using namespace ThreeDSamples;

namespace {

// A 3-D object turned about x as given (and 5 degrees about y).
ThreeDObject* TurnedThreeD(DrawObject* content, double turn)
{
    // The result is a bare pointer; the calling test puts it in a unique_ptr.
    ThreeDObject* solid = ThreeDAround(content);
    V3dApplet::Parameters parameters;
    // The y turn of 5 gives the tests a second value that must come back unchanged while x is
    // edited from 40 to -30.
    parameters.SetRotation(turn, 5, 0);
    solid->SetParameters(parameters);
    return solid;
}

} // namespace

// Each object is tested before anything shows: the first that cannot take
// the effect is named in a warning and the dialog answers Cancel.
TEST(ThreeDDlgTest, RefusesWithTheReasonBeforeShowing)
{
    struct Row
    {
        const char* what;
        // A factory and not a ready object, so each row's object is built and freed within its own
        // pass of the loop.
        std::function<DrawObject*()> make;
        const char16_t* refusal;
    };
    const Row rows[] = {
        {"group holding a 3-D object", [] { return GroupOf({ClosedCurve(), ThreeDAround(ClosedCurve())}); },
         u"Instant 3D effects cannot be applied to a group which itself contains 3D objects"},
        {"open curve in a group", [] { return GroupOf({ClosedCurve(), OpenCurve()}); },
         u"Instant 3D effects cannot be applied to non-closed shapes"},
        {"plain picture", [] { return new PictureObject; },
         u"Instant 3D effects cannot be applied to the selected objects"},
        {"bordered shape", [] { return Bordered(ClosedCurve()); },
         u"Instant 3D effects cannot be applied to objects with borders"},
    };
    for (const Row& row : rows) {
        // An acceptable shape goes first in the selection, so the refusal has to come from testing
        // the second object as well.
        std::unique_ptr<DrawObject> good(ClosedCurve());
        std::unique_ptr<DrawObject> object(row.make());
        ScriptedDialogs dialogs;
        bool shown = false;
        // This answer is expected to stay unused. Were the dialog to show, the action would set
        // the flag and the last check of the pass would fail.
        dialogs.AnswerOK([&shown](QWidget&) { shown = true; });
        ScriptedMessageBoxes messages;
        ThreeDDlg dialog({good.get(), object.get()}, 0);
        EXPECT_EQ(dialog.DoModal(), IDCANCEL) << row.what;
        // Stops the test here if there is no message, since the next lines read element 0.
        ASSERT_EQ(messages.GetShown().size(), 1u) << row.what;
        EXPECT_EQ(messages.GetShown()[0].text, CString(row.refusal)) << row.what;
        // The type combines button and icon flags, so the icon bits are masked out of it.
        EXPECT_NE(messages.GetShown()[0].type & MB_ICONWARNING, 0u) << row.what;
        EXPECT_FALSE(shown) << row.what << ": nothing shown";
    }
}

// A bitmap and a lone 3-D object open; the 3-D object's parameters are the
// starting values, and what the controls change is what OK gives back.
TEST(ThreeDDlgTest, AcceptedObjectsOpenWithTheirParametersAndPreview)
{
    {
        // The block ends this case's scripts before the next ScriptedDialogs is created, so the
        // two never overlap.
        std::unique_ptr<DrawObject> bitmap(new BitmapObject);
        ScriptedDialogs dialogs;
        ScriptedMessageBoxes messages;
        dialogs.AnswerCancel();
        ThreeDDlg dialog({bitmap.get()}, 0);
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_TRUE(messages.GetShown().empty());
        // A refusal and a cancelled dialog both return IDCANCEL. The used-up answer, together with
        // the empty message list, tells them apart.
        EXPECT_EQ(dialogs.GetRemaining(), 0) << "the dialog showed";
    }
    std::unique_ptr<ThreeDObject> solid(TurnedThreeD(ClosedCurve(), 40));
    ScriptedDialogs dialogs;
    dialogs.AnswerOK([](QWidget& window) {
        auto& dialog = static_cast<ThreeDDlg&>(window);
        auto* turnX = window.findChild<QDoubleSpinBox*>(QString::number(V3dApplet::Dialog::IDC_ROTATE_X));
        // A failed ASSERT in a lambda leaves only the lambda; it protects the lines below it from
        // a null pointer, and the test body still goes on.
        ASSERT_NE(turnX, nullptr);
        EXPECT_DOUBLE_EQ(turnX->value(), 40);
        // Reset is off on opening, before any edit, although the object already carries turns of
        // 40 and 5.
        EXPECT_FALSE(window.findChild<QPushButton*>(QString::number(V3dApplet::Dialog::IDC_RESET))->isEnabled());
        EXPECT_NE(dialog.GetPreviewImage(), nullptr) << "the sample is drawn";
        // Going from 40 to -30 makes the spin box emit its change signal before setValue returns,
        // so the preview can be checked on the very next line.
        turnX->setValue(-30);
        EXPECT_DOUBLE_EQ(dialog.GetPreviewObject()->GetParameters().GetRotationX(), -30) << "the preview follows";
    });
    ThreeDDlg dialog({solid.get()}, 0);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_DOUBLE_EQ(dialog.GetEditedParameters().GetRotationX(), -30);
    EXPECT_DOUBLE_EQ(dialog.GetEditedParameters().GetRotationY(), 5);
    // OK changes only the dialog's own parameters: they now hold -30 while the object still holds
    // 40.
    EXPECT_DOUBLE_EQ(solid->GetParameters().GetRotationX(), 40) << "the object itself is the caller's to change";
}

// The style editor's 3-D attribute opens the dialog on its sample; OK
// takes the dialog's parameters, Cancel keeps the attribute's.
TEST(ThreeDDlgTest, TheStyleEditorsThreeDAttributeEditsThroughTheDialog)
{
    ObStyleAtt_ThreeD attribute;
    V3dApplet::Parameters start;
    start.SetRotation(10, 10, 0);
    attribute.SetParameters(&start);
    ObStyle style;
    {
        // A scope of its own, so the Cancel script is gone before the OK script is created.
        ScriptedDialogs dialogs;
        dialogs.AnswerCancel();
        EXPECT_FALSE(attribute.Edit(style));
        ASSERT_NE(attribute.GetParameters(), nullptr);
        EXPECT_DOUBLE_EQ(attribute.GetParameters()->GetRotationX(), 10);
    }
    ScriptedDialogs dialogs;
    dialogs.AnswerOK([](QWidget& window) {
        auto* turnX = window.findChild<QDoubleSpinBox*>(QString::number(V3dApplet::Dialog::IDC_ROTATE_X));
        ASSERT_NE(turnX, nullptr);
        // Starting from 10 again also shows that the cancelled run left nothing behind.
        EXPECT_DOUBLE_EQ(turnX->value(), 10) << "the attribute's parameters";
        turnX->setValue(55);
    });
    EXPECT_TRUE(attribute.Edit(style));
    ASSERT_NE(attribute.GetParameters(), nullptr);
    EXPECT_DOUBLE_EQ(attribute.GetParameters()->GetRotationX(), 55);
}

// The dialog at its default parameters over a square (tests/data/golden/
// smalldialogs).
TEST(ThreeDDlgTest, LooksAsBefore)
{
    std::unique_ptr<DrawObject> square(ClosedCurve());
    ScriptedDialogs dialogs;
    dialogs.AnswerCancel([](QWidget& window) {
        // Fixes the window at its preferred size first, so the picture's dimensions follow from
        // the layout and not from the size at which the window came up.
        window.setFixedSize(window.sizeHint());
        ExpectShownLikeGolden(window, window, "smalldialogs/threed-dialog.png");
    });
    ThreeDDlg dialog({square.get()}, 0);
    dialog.DoModal();
}

// Help asks for the dialog's own topic.
TEST(ThreeDDlgTest, HelpOpensItsTopic)
{
    // Has to exist before the Help button is clicked, as it collects the topics asked for.
    HelpTopicRecorder app;
    std::unique_ptr<DrawObject> square(ClosedCurve());
    ScriptedDialogs dialogs;
    dialogs.AnswerCancel([](QWidget& window) {
        // Buttons are named by id like the other controls. The click runs its handler at once, and
        // the scripted Cancel then closes the dialog.
        window.findChild<QPushButton*>(QStringLiteral("9"))->click();
    });
    ThreeDDlg dialog({square.get()}, 0);
    dialog.DoModal();
    EXPECT_EQ(app.topics, std::vector<DWORD>{ThreeDDlg::HELP_TOPIC});
}

// Editing one field leaves the others exactly as they were, although the
// controls show them rounded.
TEST(ThreeDDlgTest, OneFieldChangedLeavesTheOthersExact)
{
    std::unique_ptr<ThreeDObject> solid(ThreeDAround(ClosedCurve()));
    V3dApplet::Parameters exact;
    // These values have more decimals than a coarse control can hold: read back from a field with
    // two decimals, 12.345 and 0.0625 would both come out changed.
    exact.SetRotation(12.345, -7.891, 0.0625);
    // The light is read, altered and written back, so its remaining settings keep their defaults.
    V3dApplet::Parameters::Light light = exact.GetLight(0);
    light.SetAngles(33.333, 41.111);
    light.intensity = 0.777;
    exact.SetLight(0, light);
    solid->SetParameters(exact);
    ScriptedDialogs dialogs;
    dialogs.AnswerOK([](QWidget& window) {
        auto* depth = window.findChild<QLineEdit*>(QString::number(V3dApplet::Dialog::IDC_DEPTH));
        ASSERT_NE(depth, nullptr);
        depth->setText(QStringLiteral("50000"));
        // In Qt, setText does not emit editingFinished; that normally comes from Return or loss of
        // focus. It is emitted by hand so that the dialog takes the new depth.
        emit depth->editingFinished();
    });
    ThreeDDlg dialog({solid.get()}, 0);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    const V3dApplet::Parameters& edited = dialog.GetEditedParameters();
    EXPECT_EQ(edited.GetDepth(), 50000);
    EXPECT_DOUBLE_EQ(edited.GetRotationX(), 12.345);
    EXPECT_DOUBLE_EQ(edited.GetRotationY(), -7.891);
    EXPECT_DOUBLE_EQ(edited.GetRotationZ(), 0.0625);
    EXPECT_TRUE(edited.GetLight(0) == exact.GetLight(0));
    // Light 1 was never set here, so this covers a light at its defaults, next to light 0 with its
    // odd angles and intensity.
    EXPECT_TRUE(edited.GetLight(1) == exact.GetLight(1));
}
