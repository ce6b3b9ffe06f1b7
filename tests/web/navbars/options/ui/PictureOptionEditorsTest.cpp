// The editors of the picture options: the image option's picture dialog
// (file, embedding, export size) and the sliding-doors option's two
// pictures with their checks on sizes and the text height.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

#include <functional>
#include <vector>

#include "model/IFilterManager.h"
#include "model/ModelServices.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/FileDialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/VUIDlgUtils.h"
#include "support/TempDir.h"
#include "ui/controls/EditableListCtrlItemBasic.h"
#include "web/navbars/options/ScriptNavBarOptionImage.h"
#include "web/navbars/options/ScriptNavBarOptionSlidingDoors.h"
#include "web/navbars/ui/optionlists/ScriptNavBarOptionImageCDialog.h"
#include "web/navbars/ui/optionlists/ScriptNavBarOptionListCtrl.h"
#include "web/navbars/ui/optionlists/ScriptNavBarOptionSlidingDoorsCDialog.h"
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardImageDlg.h"
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardSlidingDoorsDlg.h"

namespace {

// Reads the file as a bitmap, as the program's picture filters do.
class BitmapFilters : public IFilterManager
{
public:
    // The picture is held by a counted pointer from its creation, so one that Create cannot read
    // is released on the early return and the caller gets null. The embed flag goes straight into
    // Create, which is how a test can later ask the picture whether it is embedded.
    Kernel::CPtr<VorelGDI::DocResource> ImportResource(const CString& path, ResourceManager*, bool embed) override
    {
        Kernel::CPtr<VorelGDI::DocResource> resource(new VorelGDI::BitmapResource);
        if (!resource->Create(path, embed, nullptr))
            return nullptr;
        return resource;
    }
    // Every picture in these tests is a file on disk, so an import from memory simply reports
    // failure with null.
    Kernel::CPtr<VorelGDI::DocResource> ImportResourceFromMemory(const QByteArray&, ResourceManager*) override
    {
        return nullptr;
    }
};

// Gives a test its own picture filters, registry files and folder of pictures. GoogleTest builds a
// new fixture object for each test, so files written by one test are not seen by the next.
class PictureOptionEditorsTest : public ::testing::Test
{
protected:
    // The filter manager, the registry and the embed settings are reached through static calls and
    // outlive a single test, so they are put into a known state first. The registry works on files
    // in a temporary folder, which keeps the user's own settings out of the tests and the tests
    // out of the settings.
    void SetUp() override
    {
        ModelServices::SetFilterManager(&filters);
        VCAppRegistry::Instance()->SetFiles(registryDir.File("user/registry.txt"),
                                            registryDir.File("install/registry.txt"));
        // EmbedSetting hands out a reference to a shared value, so the assignment changes it for
        // dialogs opened later too. Without the reset, a test could start with whatever an earlier
        // dialog left behind.
        ScriptNavBarOptionImageCDialog::EmbedSetting() = true;
        ScriptNavBarOptionSlidingDoorsCDialog::EmbedSetting(0) = true;
        ScriptNavBarOptionSlidingDoorsCDialog::EmbedSetting(1) = true;
    }
    void TearDown() override
    {
        // The manager was set to the address of a fixture member. It has to be taken back here,
        // because the members are destroyed right after TearDown and the pointer would then
        // dangle.
        ModelServices::SetFilterManager(nullptr);
        // The default files come back while the temporary folder still exists; registryDir is
        // destroyed only after this method has returned.
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }

    // A picture of that size in pixels (at 96 per inch).
    CString Png(const char* name, int width, int height)
    {
        // A new QImage has undefined pixels, hence the fill. The tests depend on the size alone,
        // not on the colour.
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        // EXPECT is used because ASSERT returns without a value and cannot stand in a function
        // that returns a CString. Saving under a name already used replaces the picture, which the
        // sliding-doors cases rely on.
        EXPECT_TRUE(image.save(files.File(name)));
        return CString(files.File(name));
    }
    // Presses OK and requires the dialog to stay open. The cast to a reference throws if the
    // dialog is of another kind, so a wrong dialog fails the test instead of passing unnoticed.
    void PressRefusedOK(QDialog& dialog)
    {
        dialog.accept();
        EXPECT_FALSE(dynamic_cast<VCResourceDialog&>(dialog).IsEnded());
    }

    BitmapFilters filters;
    TempDir registryDir;
    TempDir files;
};

// The whole way of an edit from the list: F2 on the row opens the option's dialog, the scripted
// function fills it in, OK writes the option, and the list reports the row and shows its new
// value.
TEST_F(PictureOptionEditorsTest, ImageRowTakesTheChosenPictureAndSize)
{
    const CString path = Png("bullet.png", 12, 12);
    ScriptNavBarOptionImage option;
    option.SetDescription(CString(u"Bullet"));
    // Declared after the option and so destroyed before it. The list is the window's child and
    // goes with it, so its rows do not outlive the option they show.
    QWidget window;
    auto* list = new ScriptNavBarOptionListCtrl(nullptr, false, 1, false, &window);
    std::vector<int> changed;
    // The rows are collected and not just counted, so the one comparison with {0} below proves
    // both that a single change was reported and that it was for row 0.
    QObject::connect(list, &EditableListCtrl::Notify, [&](int code, int row) {
        if (code == EditableListCtrl::kNotifyChanged)
            changed.push_back(row);
    });
    ASSERT_EQ(list->AddOption(&option), 0);
    list->SelectItem(0);
    ScriptedDialogs script;
    // Nothing in this function runs yet. It is queued, and called when F2 below opens the dialog;
    // OK is pressed after it returns. Its window parameter is the dialog and hides the outer
    // window.
    script.AnswerOK([&](QWidget& window) {
        auto& dialog = dynamic_cast<ScriptNavBarOptionImageCDialog&>(window);
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Bullet"));
        EXPECT_TRUE(dialog.GetResizeCheck()->isEnabled());
        EXPECT_FALSE(dialog.GetWidthEdit()->isEnabled());
        // Browse fills the file box and takes the file dialog's embedding.
        ScriptedFileDialogs chooser;
        // The answer has to be waiting before the click, because the click opens the file dialog
        // and does not return until that dialog is done.
        chooser.AnswerPath(path);
        // The button is found by its object name, which is its control id written as a decimal
        // number.
        window.findChild<QPushButton*>(QString::number(ScriptNavBarOptionImageCDialog::IDC_BROWSE))->click();
        EXPECT_EQ(dialog.GetFileCombo()->currentText(), path.ToQString());
        dialog.GetResizeCheck()->click();
        EXPECT_TRUE(dialog.GetWidthEdit()->isEnabled());
        dialog.GetWidthEdit()->setValue(2000); // stops at 1024
        dialog.GetHeightEdit()->setValue(30);
    });
    // The dialog is modal, so this call returns only after it has closed. The option can therefore
    // be checked on the very next lines.
    list->OnKeyDown(Qt::Key_F2);
    EXPECT_EQ(changed, std::vector<int>{0});
    ASSERT_NE(option.GetImage(), nullptr);
    EXPECT_EQ(option.GetImage()->GetFileName(), path);
    EXPECT_FALSE(option.UsesOriginalSize());
    EXPECT_EQ(option.GetExportWidth(), 1024);
    EXPECT_EQ(option.GetExportHeight(), 30);
    // The row shows the bare file name, while GetFileName above still has the whole path.
    EXPECT_EQ(option.GetValueText(), CString(u"bullet.png"));
    EXPECT_EQ(dynamic_cast<EditableListCtrlItemBasic&>(*list->GetItem(0)).GetValue(), option.GetValueText());
    // The file heads the history for the next dialog.
    EXPECT_EQ(VUIDlgUtils::LoadHistory(CString(u"Web"), CString(u"ScriptNavBarImage%d")), std::vector<CString>{path});
    list->Clear();
}

TEST_F(PictureOptionEditorsTest, ImageDialogRefusesAMissingFileAndLocksAFixedSize)
{
    ScriptNavBarOptionImage option;
    option.SetSizeEditable(false);
    ScriptedMessageBoxes boxes;
    ScriptNavBarOptionImageCDialog dialog(nullptr, nullptr, nullptr, false, true, 16, 16, nullptr);
    // InitDialog sets up the controls without running the dialog modally, so the test can press OK
    // and call the check itself.
    ASSERT_TRUE(dialog.InitDialog());
    EXPECT_FALSE(dialog.GetResizeCheck()->isEnabled());
    EXPECT_FALSE(dialog.GetWidthEdit()->isEnabled());
    // The folder exists, but no picture was written under this name, so the import filter returns
    // null for it.
    dialog.GetFileCombo()->setEditText(files.File("missing.png"));
    PressRefusedOK(dialog);
    ASSERT_EQ(boxes.GetShown().size(), 1u);
    EXPECT_EQ(boxes.GetShown()[0].stringId, 2469u);
    // An empty name is no picture.
    dialog.GetFileCombo()->setEditText(QString());
    EXPECT_TRUE(dialog.ValidatePicture());
    EXPECT_EQ(dialog.GetResult(), nullptr);
}

TEST_F(PictureOptionEditorsTest, ImageDefinitionConfirmsALinkedPictureAndKeepsCssOnlyForShorthands)
{
    const CString path = Png("back.png", 8, 8);
    ScriptNavBarOptionImage option;
    ScriptedMessageBoxes boxes;
    // The two answers are used up in order. PressRefusedOK at the end of the function meets
    // Cancel, which keeps the dialog open; the OK that the script presses afterwards meets IDOK
    // and closes it.
    boxes.Answer(IDCANCEL);
    boxes.Answer(IDOK);
    ScriptedDialogs script;
    script.AnswerOK([&](QWidget& window) {
        auto& dialog = dynamic_cast<ScriptNavBarOptionWizardImageDlg&>(window);
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Image (user size)"));
        // The size can always be set here.
        EXPECT_TRUE(dialog.GetResizeCheck()->isEnabled());
        dialog.GetNameEdit()->setPlainText(QStringLiteral("bg"));
        dialog.GetDescriptionEdit()->setText(QStringLiteral("Background"));
        // Normal: no property; CSS: the property, and additional CSS only
        // for the shorthands.
        EXPECT_FALSE(dialog.GetExportPropertyBox()->isEnabled());
        dialog.GetExportMethodBox()->setCurrentIndex(1);
        EXPECT_TRUE(dialog.GetExportPropertyBox()->isEnabled());
        EXPECT_FALSE(dialog.GetAdditionalCssEdit()->isEnabled());
        // Property 0 is a shorthand and opens the additional CSS box. Property 1, chosen next, is
        // BackgroundImage as the check at the end shows, and the additional CSS is expected to
        // stay empty for it.
        dialog.GetExportPropertyBox()->setCurrentIndex(0);
        EXPECT_TRUE(dialog.GetAdditionalCssEdit()->isEnabled());
        dialog.GetExportPropertyBox()->setCurrentIndex(1);
        dialog.GetFileCombo()->setEditText(path.ToQString());
        // Turning embedding off is what brings the question; SetUp had set it on.
        dialog.GetEmbedCheck()->setChecked(false);
        PressRefusedOK(dialog);
    });
    EXPECT_TRUE(option.EditDefinition(nullptr, nullptr));
    // One question for each press of OK: the confirmation is not remembered from the refused
    // attempt.
    ASSERT_EQ(boxes.GetShown().size(), 2u);
    EXPECT_EQ(boxes.GetShown()[0].text, CString(u"Image resources in navbar templates should be embedded.\r\n"
                                                u"Are you sure you want to continue?"));
    ASSERT_NE(option.GetImage(), nullptr);
    EXPECT_FALSE(option.GetImage()->IsEmbedded());
    EXPECT_EQ(option.GetExportMethod(), ScriptNavBarExportMethod::CSS);
    EXPECT_EQ(option.GetExportProperty(), ScriptNavBarOptionImage::BackgroundImage);
    EXPECT_EQ(option.GetAdditionalCss(), CString());
}

// ---- Sliding doors ----

struct DoorsCase
{
    const char* name;
    QSize left, right;
    // Kept as text and not as a number, so that a case can leave the box empty.
    QString textHeight;
    std::vector<int> answers;      // to the questions asked
    // Null has two meanings. With no answers listed, no message may appear at all; with an answer
    // listed, a question is expected but its text is not compared.
    const char16_t* message;       // the first message, or null
    bool accepted;
    // The dialog starts with a text height of 10, so a 10 here means that the typed value was not
    // taken.
    int height;                    // the text height afterwards
};

TEST_F(PictureOptionEditorsTest, SlidingDoorsPicturesAreCheckedTogether)
{
    // The first row passes, and the others each depart from it in one respect. A text height of 12
    // lies between 1 and 30, while 40 and 0 do not; picture heights of 30 and 20 differ. Equal
    // widths of 10 bring only a question, so that pair of pictures appears twice, once for each
    // answer.
    const std::vector<DoorsCase> cases = {
        {"a wide left and a narrow right picture of one height", {120, 30}, {10, 30}, "12", {}, nullptr, true, 12},
        {"heights that differ", {120, 30}, {10, 20}, "12", {},
         u"The left and right images must be the same height.\r\nThe left image is 30 pixels high.\r\n"
         u"The right image is 20 pixels high.",
         false, 10},
        {"a right picture as wide as the left, cancelled", {10, 30}, {10, 30}, "12", {IDCANCEL},
         u"The left image should be much wider than the right image.\r\nThe left image is 10 pixels wide.\r\n"
         u"The right image is 10 pixels wide.\r\nAre you sure you want to continue?",
         false, 10},
        {"a right picture as wide as the left, confirmed", {10, 30}, {10, 30}, "12", {IDOK}, nullptr, true, 12},
        {"a text height above the pictures", {120, 30}, {10, 30}, "40", {},
         u"The text height must be between 1 and the height of the button images (30 pixels).", false, 10},
        {"a text height of 0", {120, 30}, {10, 30}, "0", {},
         u"The text height must be between 1 and the height of the button images (30 pixels).", false, 10},
        {"an empty text height keeps the old one", {120, 30}, {10, 30}, "", {}, nullptr, true, 10},
    };
    for (const DoorsCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case writes over l.png and r.png, so the dialog must measure the files as they are
        // now. Sizes remembered by file name from the case before would give wrong results.
        const CString left = Png("l.png", c.left.width(), c.left.height());
        const CString right = Png("r.png", c.right.width(), c.right.height());
        // New for each case, so that the first message shown belongs to this case and unused
        // answers are not carried over.
        ScriptedMessageBoxes boxes;
        for (int answer : c.answers)
            boxes.Answer(answer);
        ScriptNavBarOptionSlidingDoorsCDialog dialog(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 10);
        ASSERT_TRUE(dialog.InitDialog());
        dialog.GetFileCombo(0)->setEditText(left.ToQString());
        dialog.GetFileCombo(1)->setEditText(right.ToQString());
        dialog.GetTextHeightBox()->setEditText(c.textHeight);
        EXPECT_EQ(dialog.ValidatePictures(), c.accepted);
        // The confirmed question falls through both branches. Its text was already compared in the
        // cancelled row, which uses the same pictures.
        if (c.message) {
            ASSERT_FALSE(boxes.GetShown().empty());
            EXPECT_EQ(boxes.GetShown()[0].text, CString(c.message));
        } else if (c.answers.empty()) {
            EXPECT_TRUE(boxes.GetShown().empty());
        }
        // Checked for refused cases too. With heights that differ, the typed 12 would be valid in
        // itself, yet the dialog keeps 10: the text height is taken only when the whole check
        // passes.
        EXPECT_EQ(dialog.GetTextHeight(), c.height);
        if (c.accepted) {
            ASSERT_NE(dialog.GetResult(0), nullptr);
            EXPECT_EQ(dialog.GetResult(1)->GetFileName(), right);
        }
    }
}

TEST_F(PictureOptionEditorsTest, SlidingDoorsNeedBothPicturesAndOpenOnTheLatestHistory)
{
    const CString left = Png("left.png", 100, 20);
    const CString right = Png("right.png", 8, 20);
    {
        ScriptedMessageBoxes boxes;
        ScriptNavBarOptionSlidingDoorsCDialog dialog(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 10);
        ASSERT_TRUE(dialog.InitDialog());
        // Unlike the image dialog, where an empty name means no picture, this one refuses when one
        // of the two is left out. The box is cleared explicitly because a dialog may open on files
        // used before.
        dialog.GetFileCombo(0)->setEditText(QString());
        dialog.GetFileCombo(1)->setEditText(right.ToQString());
        EXPECT_FALSE(dialog.ValidatePictures());
        ASSERT_EQ(boxes.GetShown().size(), 1u);
        EXPECT_EQ(boxes.GetShown()[0].stringId, 5384u);
        dialog.GetFileCombo(0)->setEditText(left.ToQString());
        // No OK is pressed in this block. The accepted check is enough for both names to be
        // remembered, and the second half of the test depends on that.
        EXPECT_TRUE(dialog.ValidatePictures());
    }
    // A new option's dialog opens on the files used last.
    ScriptNavBarOptionSlidingDoors option;
    option.SetDescription(CString(u"Button"));
    QWidget window;
    auto* list = new ScriptNavBarOptionListCtrl(nullptr, false, 1, false, &window);
    int changed = 0;
    // The comparison is worked out before the addition and counts as 0 or 1, so other
    // notifications leave the counter alone.
    QObject::connect(list, &EditableListCtrl::Notify, [&](int code, int) { changed += code == EditableListCtrl::kNotifyChanged; });
    // Without pictures both names are empty and only the separator remains.
    EXPECT_EQ(option.GetValueText(), CString(u";"));
    list->AddOption(&option);
    list->SelectItem(0);
    ScriptedDialogs script;
    script.AnswerOK([&](QWidget& window) {
        auto& dialog = dynamic_cast<ScriptNavBarOptionSlidingDoorsCDialog&>(window);
        EXPECT_EQ(dialog.GetFileCombo(0)->currentText(), left.ToQString());
        EXPECT_EQ(dialog.GetFileCombo(1)->currentText(), right.ToQString());
        // Only the text height is typed. The pictures come from the names the boxes opened with,
        // and 14 is within their height of 20.
        dialog.GetTextHeightBox()->setEditText(QStringLiteral("14"));
    });
    list->OnKeyDown(Qt::Key_F2);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(option.GetValueText(), CString(u"left.png;right.png"));
    EXPECT_EQ(option.GetTextHeight(), 14);
    EXPECT_EQ(dynamic_cast<EditableListCtrlItemBasic&>(*list->GetItem(0)).GetValue(), option.GetValueText());
    list->Clear();
}

TEST_F(PictureOptionEditorsTest, SlidingDoorsSpanNameFollowsTheMethod)
{
    const CString left = Png("wide.png", 90, 24);
    const CString right = Png("narrow.png", 6, 24);
    struct Case
    {
        const char* span;
        int methodIndex; // Normal, CSS, CSS in JS, CSS File
        // Null means that the name is accepted and the dialog closes with OK.
        const char16_t* refusal;
    };
    // "2span" starts with a digit and so is no identifier. "ul li span" is none either, because of
    // its spaces, but passes as a selector with CSS File, which in turn refuses an empty name. The
    // last row shows that spaces around the name are dropped.
    const Case cases[] = {
        {"2span", 1, u"The SPAN name must be a valid JavaScript identifier"},
        {"", 3, u"Enter a CSS selector as the SPAN variable name"},
        {"ul li span", 3, nullptr},
        {"  span  ", 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.span);
        ScriptNavBarOptionSlidingDoors option;
        ScriptedMessageBoxes boxes;
        ScriptedDialogs script;
        const auto fill = [&](QWidget& window) {
            auto& dialog = dynamic_cast<ScriptNavBarOptionWizardSlidingDoorsDlg&>(window);
            EXPECT_EQ(window.windowTitle(), QStringLiteral("Sliding Doors"));
            // The option's own name has to suit the method as well, a selector for CSS File and an
            // identifier otherwise. That leaves the SPAN name as the only thing that can be
            // refused.
            dialog.GetNameEdit()->setPlainText(c.methodIndex == 3 ? QStringLiteral("ul li a") : QStringLiteral("a"));
            dialog.GetDescriptionEdit()->setText(QStringLiteral("Button"));
            dialog.GetExportMethodBox()->setCurrentIndex(c.methodIndex);
            dialog.GetSpanNameEdit()->setPlainText(QString::fromLatin1(c.span));
            dialog.GetFileCombo(0)->setEditText(left.ToQString());
            dialog.GetFileCombo(1)->setEditText(right.ToQString());
            // In a refused case the function presses OK itself and the script then cancels. A
            // dialog that refuses OK would otherwise have no way to end.
            if (c.refusal)
                PressRefusedOK(dynamic_cast<QDialog&>(window));
        };
        if (c.refusal)
            script.AnswerCancel(fill);
        else
            script.AnswerOK(fill);
        EXPECT_EQ(option.EditDefinition(nullptr, nullptr), c.refusal == nullptr);
        if (c.refusal) {
            ASSERT_EQ(boxes.GetShown().size(), 1u);
            EXPECT_EQ(boxes.GetShown()[0].text, CString(c.refusal));
            // The pictures were filled in before the refusal, so a null here shows that a
            // cancelled dialog writes nothing to the option.
            EXPECT_EQ(option.GetImageLeft(), nullptr);
        } else {
            // The expected name is trimmed in the same way, so "  span  " is compared as "span"
            // and the inner spaces of "ul li span" stay.
            EXPECT_EQ(option.GetNameSpan(), CString(QString::fromLatin1(c.span).trimmed()));
            ASSERT_NE(option.GetImageLeft(), nullptr);
            EXPECT_EQ(option.GetImageRight()->GetFileName(), right);
        }
    }
}

} // namespace
