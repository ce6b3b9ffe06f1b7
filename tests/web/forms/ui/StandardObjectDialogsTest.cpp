/*
 * Runs the saving of a standard object and its preview without a user. The saving test queues
 * answers for the name dialog and then the file dialog, calls SaveStandardObject, and reads the
 * written file back to compare name, type and form. The preview test sets objects of known size on
 * a widget of fixed size and checks the scale and the pixels drawn. Answers have to be queued
 * before the call that opens the dialogs.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>

#include <memory>

#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/FileDialogService.h"
#include "support/TempDir.h"
#include "web/forms/StdObject.h"
#include "web/forms/WebFormButtonObject.h"
#include "web/forms/WebFormObject.h"
#include "web/forms/ui/WebFormStdObjectNameDlg.h"
#include "web/forms/ui/WebFormStdObjectPreview.h"

// The name and type asked, then the file: ".tfo" is added unless the path
// holds it anywhere already, and the entry reads back as saved.
TEST(StandardObjectDialogs, SavingNamesTheEntryAndItsFile)
{
    TempDir dir;
    // "contact" has no ".tfo" and gains one. "contact.tfo.bak" holds it in the middle and stays as
    // it is. "c.TFO" gains a second ending because the search respects case.
    const struct
    {
        const char* chosen;
        const char* written;
    } cases[] = {{"contact", "contact.tfo"}, {"contact.tfo.bak", "contact.tfo.bak"}, {"c.TFO", "c.TFO.tfo"}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.chosen);
        WebFormObject form;
        form.SetFormName(CString(u"mail"));
        form.FitToRect(CRect(0, 0, 150000, 90000), false);
        ScriptedDialogs script;
        script.AnswerOK([](QWidget& window) {
            // The cast is unchecked, so the naming dialog has to be the first window the save
            // opens.
            auto& naming = static_cast<WebFormStdObjectHelper::CGetNameDlg&>(window);
            EXPECT_EQ(naming.GetTypeList()->currentIndex(), StdObject::Form) << "a form is proposed as a form";
            naming.GetNameEdit()->setText(QStringLiteral("Contact form"));
        });
        ScriptedFileDialogs files;
        files.AnswerPath(CString(dir.File(QString::fromUtf8(test.chosen))));
        ASSERT_TRUE(WebFormStdObjectHelper::SaveStandardObject(&form, nullptr));
        ASSERT_EQ(files.GetAsked().size(), 1u);
        EXPECT_FALSE(files.GetAsked()[0].IsOpenDialog());
        const QString written = dir.File(QString::fromUtf8(test.written));
        ASSERT_TRUE(QFileInfo::exists(written));
        CString name;
        int type = -1;
        DrawObject* object = nullptr;
        ASSERT_TRUE(LoadStandardObjectFile(nullptr, CString(written), name, type, object));
        // The loader returns the object through a raw pointer. Wrapping it at once frees it even
        // when an assertion below leaves the test.
        std::unique_ptr<DrawObject> read(object);
        EXPECT_EQ(name, CString(u"Contact form"));
        EXPECT_EQ(type, StdObject::Form);
        auto* readForm = dynamic_cast<WebFormObject*>(read.get());
        ASSERT_NE(readForm, nullptr);
        EXPECT_EQ(readForm->GetFormName(), CString(u"mail"));
    }

    // Anything else is proposed as a complex object; Cancel writes nothing.
    WebFormButtonObject button;
    ScriptedDialogs script;
    script.AnswerCancel([](QWidget& window) {
        EXPECT_EQ(static_cast<WebFormStdObjectHelper::CGetNameDlg&>(window).GetTypeList()->currentIndex(),
                  StdObject::ComplexObject);
    });
    ScriptedFileDialogs files;
    // No path is queued here: cancelling the name has to end the save before a file is asked for.
    EXPECT_FALSE(WebFormStdObjectHelper::SaveStandardObject(&button, nullptr));
    EXPECT_TRUE(files.GetAsked().empty());
}

// A small object is drawn at its true pixel size, centred; a large one
// shrinks to fit.
TEST(StandardObjectDialogs, PreviewNeverEnlarges)
{
    WebFormStdObjectHelper::CObjectPreview preview(nullptr);
    preview.resize(400, 300);
    WebFormButtonObject small;
    small.SetButtonLabel(CString(u"Go"));
    small.FitToRect(CRect(0, 0, 750 * 40, 750 * 20), false);
    preview.SetObject(&small);
    // At 750 units to the pixel, the button's 30000 by 15000 units come to 40 by 20 pixels.
    EXPECT_DOUBLE_EQ(preview.GetScale(), 1.0 / 750);
    ASSERT_FALSE(preview.GetPicture().isNull());
    EXPECT_EQ(preview.GetPicture().size(), QSize(400, 300));
    // Inked only in the middle, where the 40 by 20 pixel button lies.
    const QImage picture = preview.GetPicture();
    EXPECT_EQ(qAlpha(picture.pixel(5, 5)), 0);
    EXPECT_GT(qAlpha(picture.pixel(200, 150)), 0);

    WebFormObject large;
    large.FitToRect(CRect(0, 0, 750 * 800, 750 * 600), false);
    preview.SetObject(&large);
    // Height decides: 450000 units shrink to 295 of the 300 pixels, and the 600000 units of width
    // then take about 393 of 400.
    EXPECT_NEAR(preview.GetScale(), 295.0 / (750 * 600), 1e-9);
    preview.SetObject(nullptr);
    EXPECT_TRUE(preview.GetPicture().isNull());
}
