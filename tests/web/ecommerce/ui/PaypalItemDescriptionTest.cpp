/*
 * Runs the PayPal button wizard from scripts and checks how the picture, short text and long text
 * of its description page reach a form or a database record. Code given to ScriptedDialogs or
 * RunThenCancel works on the pages while the wizard is up, so checks on widgets sit inside those
 * lambdas and checks on the result follow once the wizard has closed. Form results are read back
 * with Collect, record results from a NameValueList. A script has to be in place before the
 * DoModal or EditECommForm call it answers.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>

#include <memory>

#include "commands/CmdTransaction.h"
#include "import/DNFilterManager.h"
#include "model/Layer.h"
#include "model/ModelServices.h"
#include "model/Spread.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/pictures/PictureObject.h"
#include "model/text/frames/Frame.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebOutputFile.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/DocResource.h"
#include "platform/ui/VUIVCFFPreviewWnd.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/ecommerce/ECommFormLayoutMgrSimple.h"
#include "web/ecommerce/ECommFormObject.h"
#include "web/ecommerce/ECommItemDescInfo.h"
#include "web/ecommerce/ECommObjectVisitor.h"
#include "web/ecommerce/paypal/PaypalFormBuilder.h"
#include "web/ecommerce/ui/ECommObjectEditor.h"
#include "web/ecommerce/ui/PaypalWizardFixture.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizDesc.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizItem.h"
#include "web/forms/WebFormLayoutMgrBase.h"

using namespace PaypalWizardTest;

namespace {

// Gives -1 for a null object as well as for one without form info, so a missing object shows up as
// a failed comparison and not as a null dereference.
int TypeOf(DrawObject* object)
{
    const WebFormObjectInfo* tag = object ? object->GetWebFormObjectInfo(false) : nullptr;
    return tag ? tag->GetECommType() : -1;
}

// A missing frame reads as "(none)" and an empty one as "", so the two can be told apart in a
// failure.
std::string TextOf(Frame* frame)
{
    return frame ? Str(WebFormLayoutMgrBase::GetFrameText(frame)) : std::string("(none)");
}

// Visits the form afresh on each call and returns item 0, the single item these forms have. The
// result is a snapshot with pointers into the form, so the tests call it again after an edit or an
// undo.
ECommVisitorItem Collect(ECommFormObject& form)
{
    ECommObjectVisitor items;
    ECommObjectVisitor::CollectForm(items, form);
    return items.GetItem(0);
}

// QImage::save picks the format from the suffix, so the name needs one that Qt can write. EXPECT
// is used because ASSERT macros need a function that returns void.
QString WritePicture(const TempDir& dir, const char* name)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString path = dir.File(QString::fromLatin1(name));
    EXPECT_TRUE(image.save(path));
    return path;
}

// Two one-pixel frames, black then white, shown a tenth of a second each.
QString WriteAnimation(const TempDir& dir)
{
    static const unsigned char bytes[] = {
        'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF,
        0x21, 0xFF, 0x0B, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0', 3, 1, 0, 0, 0,
        0x21, 0xF9, 4, 0, 10, 0, 0, 0, 0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 0x01, 0,
        0x21, 0xF9, 4, 0, 10, 0, 0, 0, 0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x4C, 0x01, 0,
        0x3B};
    const QString path = dir.File(QStringLiteral("turning.gif"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // The data holds zero bytes, so the length is passed explicitly. The file is flushed and
    // closed when it goes out of scope at the return, before a caller reads the path.
    file.write(reinterpret_cast<const char*>(bytes), sizeof bytes);
    return path;
}

// The picture filters the import uses, for the test's life.
class Filters
{
public:
    // ModelServices gets a pointer to the member. The destructor body runs before members are
    // destroyed, so the pointer is cleared while the manager still exists. It is reset to null and
    // not to an earlier manager, so two of these must not overlap.
    Filters() { ModelServices::SetFilterManager(&m_Filters); }
    ~Filters() { ModelServices::SetFilterManager(nullptr); }

private:
    DNFilterManager m_Filters;
};

// From a new buy-now form's start to its description page.
void ToTheDescriptionPage(W& shown)
{
    shown.PressButton(PSBTN_NEXT);
    shown.PressButton(PSBTN_NEXT);
    // The second press has brought up the item page. Name and price are filled in before the third
    // press leaves it.
    shown.GetItemPage().GetNameBox()->setCurrentText(QStringLiteral("Mug"));
    shown.GetItemPage().GetPriceBox()->setCurrentText(QStringLiteral("9.99"));
    shown.PressButton(PSBTN_NEXT);
    // A failed ASSERT here returns from this helper alone; the lambda that called it carries on.
    ASSERT_EQ(shown.GetActivePage(), &shown.GetDescPage());
}

// Presses Next until the layout page shows, so callers need not know how many pages lie between.
// The limit of five turns a page that refuses to be left into a failed check instead of an endless
// loop.
void OnToTheLayoutPage(W& shown)
{
    for (int i = 0; i < 5 && shown.GetActivePage() != &shown.GetLayoutPage(); ++i)
        shown.PressButton(PSBTN_NEXT);
    EXPECT_EQ(shown.GetActivePage(), &shown.GetLayoutPage());
}

} // namespace

// A new buy-now form gets the picture and both descriptions of its
// description page; editing it without the picture and the short text
// takes them away as one undo step, which undo gives back. A description
// the form already shows is the form's, not the page's, to edit.
TEST(PaypalItemDescription, TheFormTakesThePictureAndTextsAndLosesThemAsOneStep)
{
    // Declared ahead of the site, and so destroyed after it: the filters stay registered for as
    // long as the document exists.
    Filters filters;
    Site site;
    TempDir dir;
    const QString file = WritePicture(dir, "mug.png");
    DornelDoc& document = site.Document();
    W wizard(&document, document.GetSpreadOfPage(0), false, false);
    {
        // The block ends this script before the second one, for the edit, is created further down.
        ScriptedDialogs script;
        script.Answer(ID_WIZFINISH, [&](QWidget& window) {
            W& shown = Shown(window);
            ToTheDescriptionPage(shown);
            PaypalButtonWizDesc& page = shown.GetDescPage();
            EXPECT_FALSE(page.GetFileCombo()->isEnabled());
            page.GetImageBox()->click();
            // The checks that follow expect the preview and the export button to be up to date as
            // soon as the text is set.
            page.GetFileCombo()->setEditText(file);
            EXPECT_TRUE(page.GetFileCombo()->isEnabled());
            EXPECT_FALSE(page.GetPreview()->IsEmpty());
            EXPECT_FALSE(page.IsAnimatedPreview());
            EXPECT_TRUE(page.GetExportOptionsButton()->isEnabled());
            // The refresh runs for a still picture too: the preview was just found not to be
            // animated.
            EXPECT_TRUE(page.IsRefreshing());
            page.GetShortBox()->click();
            page.GetShortEdit()->setPlainText(QStringLiteral("A fine mug"));
            page.GetLongBox()->click();
            page.GetLongEdit()->setPlainText(QStringLiteral("Holds a pint of tea"));
            OnToTheLayoutPage(shown);
            EXPECT_FALSE(page.IsRefreshing()) << "the timer runs only while the page shows";
        });
        ASSERT_EQ(wizard.DoModal(), ID_WIZFINISH);
    }
    // CreateObject hands back the form without placing it, so the test adds it to the page's layer
    // itself. The cast gives null if the wizard made some other kind of object.
    auto* form = dynamic_cast<ECommFormObject*>(wizard.CreateObject());
    ASSERT_TRUE(form);
    document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(form, true);
    const ECommVisitorItem made = Collect(*form);
    auto* picture = dynamic_cast<PictureObject*>(made.m_Picture.GetDrawObject());
    ASSERT_TRUE(picture);
    EXPECT_EQ(TypeOf(picture), WebFormObjectInfo::ECommItemImage);
    ASSERT_TRUE(picture->GetResource());
    EXPECT_EQ(picture->GetResource()->GetFileName().ToQString(), file);
    EXPECT_EQ(TypeOf(made.m_pShortDesc), WebFormObjectInfo::ECommItemShortDesc);
    EXPECT_EQ(TextOf(made.m_pShortDesc), "A fine mug");
    EXPECT_EQ(TypeOf(made.m_pLongDesc), WebFormObjectInfo::ECommItemLongDesc);
    EXPECT_EQ(TextOf(made.m_pLongDesc), "Holds a pint of tea");

    VCCmdStack& stack = *document.GetCmdStack();
    // Counted after the form was added, so that the difference measured later comes from the edit
    // alone.
    const int steps = stack.UndoSize();
    ScriptedDialogs edit;
    edit.Answer(ID_WIZFINISH, [&](QWidget& window) {
        W& shown = Shown(window);
        // Three presses are enough here, as the form already supplies the name and price that a
        // new one has to be given.
        for (int i = 0; i < 3; ++i)
            shown.PressButton(PSBTN_NEXT);
        PaypalButtonWizDesc& page = shown.GetDescPage();
        ASSERT_EQ(shown.GetActivePage(), &page);
        EXPECT_TRUE(page.GetImageBox()->isChecked());
        EXPECT_EQ(page.GetFileCombo()->currentText(), file);
        EXPECT_TRUE(page.GetShortBox()->isChecked());
        EXPECT_EQ(page.GetShortEdit()->toPlainText(), QStringLiteral("A fine mug"));
        EXPECT_FALSE(page.GetShortEdit()->isEnabled());
        // Both boxes were found checked, so these clicks clear them. The long text's box is left
        // alone, and its text has to survive the edit.
        page.GetImageBox()->click();
        page.GetShortBox()->click();
        OnToTheLayoutPage(shown);
    });
    ASSERT_TRUE(ECommObjectEditor::EditECommForm(*form));
    // Two objects go away, yet the stack grows by one, so a single Undo must bring both back.
    EXPECT_EQ(stack.UndoSize(), steps + 1);
    const ECommVisitorItem after = Collect(*form);
    EXPECT_FALSE(after.m_Picture.IsValid());
    EXPECT_FALSE(after.m_pShortDesc);
    EXPECT_EQ(TextOf(after.m_pLongDesc), "Holds a pint of tea");
    ASSERT_TRUE(stack.Undo());
    const ECommVisitorItem undone = Collect(*form);
    EXPECT_TRUE(undone.m_Picture.IsValid());
    EXPECT_EQ(TextOf(undone.m_pShortDesc), "A fine mug");
}

// A picture file that is not there keeps the page with its message; the
// form's own embedded picture passes when its file has gone since, and
// then only its export settings change.
TEST(PaypalItemDescription, AMissingFileIsRefusedUnlessItIsTheFormsEmbeddedPicture)
{
    Filters filters;
    Site site;
    TempDir dir;
    DornelDoc& document = site.Document();
    {
        W wizard(&document, document.GetSpreadOfPage(0), false, false);
        // Has to exist before the wizard runs, so that the message is recorded instead of waiting
        // for a user.
        ScriptedMessageBoxes boxes;
        RunThenCancel(wizard, [&](W& shown) {
            ToTheDescriptionPage(shown);
            PaypalButtonWizDesc& page = shown.GetDescPage();
            page.GetImageBox()->click();
            // Nothing was written under this name, so the path is well formed but has no file
            // behind it.
            page.GetFileCombo()->setEditText(dir.File(QStringLiteral("gone.png")));
            EXPECT_TRUE(page.GetPreview()->IsEmpty());
            EXPECT_FALSE(page.GetExportOptionsButton()->isEnabled());
            shown.PressButton(PSBTN_NEXT);
            EXPECT_EQ(shown.GetActivePage(), &page);
        });
        // The whole list is compared: typing the path and pressing Next together may show one
        // message, not two.
        EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{ECommButtonWizDesc::IDS_FILE_MISSING});
    }

    const QString file = WritePicture(dir, "cup.png");
    // The form is built straight from fields, without the wizard. The picture file must still
    // exist at this point, because UpdateForm reads it into the form.
    PaypalButtonFields fields;
    fields.m_Start.m_nKind = K::BuyNowForm;
    fields.m_Item.m_strName = u"Cup";
    fields.m_Item.m_strPrice = u"2.00";
    fields.m_Button.m_nKind = ECommButtonChoice::Text;
    fields.m_Button.m_strText = u"Buy";
    fields.m_Description.m_bHasImage = true;
    fields.m_Description.m_strImageFile = CString(file);
    auto* form = new ECommFormObject(new ECommFormLayoutMgrSimple);
    CString failed;
    PaypalFormBuilder::UpdateForm(&document, nullptr, *form, fields, true, &failed);
    EXPECT_TRUE(failed.IsEmpty());
    document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(form, true);
    DrawObject* picture = Collect(*form).m_Picture.GetDrawObject();
    ASSERT_TRUE(picture);
    // The file goes after the form has been built and the picture's pointer noted, so the edit
    // below starts with a form whose source file is gone.
    ASSERT_TRUE(QFile::remove(file));

    ScriptedMessageBoxes boxes;
    ScriptedDialogs edit;
    edit.Answer(ID_WIZFINISH, [&](QWidget& window) {
        W& shown = Shown(window);
        for (int i = 0; i < 3; ++i)
            shown.PressButton(PSBTN_NEXT);
        PaypalButtonWizDesc& page = shown.GetDescPage();
        ASSERT_EQ(shown.GetActivePage(), &page);
        EXPECT_TRUE(page.GetEmbedBox()->isChecked());
        // Changes the export settings and leaves the file name alone, so that the edit has
        // something to store besides the picture.
        page.GetDescInfo(0).GetExportInfo().SetTitleText(u"Our cup");
        OnToTheLayoutPage(shown);
    });
    ASSERT_TRUE(ECommObjectEditor::EditECommForm(*form));
    EXPECT_TRUE(boxes.GetShownIds().empty());
    // Compares pointers, so a new picture with the same content would fail: the object itself has
    // to be kept.
    EXPECT_EQ(Collect(*form).m_Picture.GetDrawObject(), picture) << "the picture stays";
    ASSERT_TRUE(picture->GetWebExportInfo(false));
    EXPECT_EQ(Str(picture->GetWebExportInfo(false)->GetTitleText()), "Our cup");
}

// A product record's descriptions are stored as HTML entities and shown
// decoded; the page has no include boxes then, and the columns follow the
// item's.
TEST(PaypalItemDescription, ADatabaseRecordKeepsItsTextsAsEntities)
{
    Site site;
    // The record wizard has no spread and sets the last flag; its values come from LoadFromRecord.
    W wizard(&site.Document(), nullptr, false, true);
    NameValueList record;
    record.SetValue(u"ItemName", u"Tea");
    record.SetValue(u"Price", u"3.00");
    // Loading turns "Tea &amp; cake" into "Tea & cake" for the edit box, and saving turns it back.
    // The check after saving would catch a second encoding, which would give "Tea &amp;amp; cake".
    record.SetValue(u"ShortDesc", u"Tea &amp; cake");
    record.SetValue(u"LongDesc", u"");
    wizard.LoadFromRecord(record);
    ScriptedDialogs script;
    script.Answer(ID_WIZFINISH, [](QWidget& window) {
        W& shown = Shown(window);
        // One press reaches the description page here, against three for a form.
        shown.PressButton(PSBTN_NEXT);
        PaypalButtonWizDesc& page = shown.GetDescPage();
        ASSERT_EQ(shown.GetActivePage(), &page);
        EXPECT_FALSE(page.GetShortBox()->isVisible());
        EXPECT_FALSE(page.GetLongBox()->isVisible());
        EXPECT_EQ(page.GetShortEdit()->toPlainText(), QStringLiteral("Tea & cake"));
        EXPECT_TRUE(page.GetShortEdit()->isEnabled());
        page.GetLongEdit()->setPlainText(QStringLiteral("<b>Big</b> \"pot\""));
        shown.PressButton(PSBTN_NEXT);
        shown.PressButton(PSBTN_NEXT);
    });
    ASSERT_EQ(wizard.DoModal(), ID_WIZFINISH);
    NameValueList saved;
    wizard.SaveToRecord(saved);
    EXPECT_EQ(Str(saved.GetValue(u"ShortDesc")), "Tea &amp; cake");
    EXPECT_EQ(Str(saved.GetValue(u"LongDesc")), "&lt;b&gt;Big&lt;/b&gt; &quot;pot&quot;");
    // This GetValue overload reports whether the column exists, which an empty text could not
    // show.
    CString image;
    EXPECT_FALSE(saved.GetValue(u"ItemImage", image)) << "no picture, no column";
    std::vector<std::string> names;
    for (const auto& pair : saved.GetPairs())
        names.push_back(Str(pair.first));
    // A name that is not found gives names.size(), so a missing WeightUnits or ShortDesc fails one
    // of the comparisons. LongDesc is known to exist from its value check above.
    const auto at = [&](const char* name) { return std::find(names.begin(), names.end(), name) - names.begin(); };
    EXPECT_LT(at("WeightUnits"), at("ShortDesc"));
    EXPECT_LT(at("ShortDesc"), at("LongDesc"));
}

// The record's columns: a picture only with a file, the texts whatever
// the flags.
TEST(PaypalItemDescription, TheRecordColumnsReadAndWrite)
{
    // A null image means the column is not set at all, which must load the same way as an empty
    // one: no picture.
    struct Row
    {
        const char16_t* image;
        bool hasImage;
    };
    for (const Row& row : {Row{nullptr, false}, Row{u"", false}, Row{u"C:\\pics\\mug.png", true}}) {
        NameValueList record;
        if (row.image)
            record.SetValue(u"ItemImage", row.image);
        record.SetValue(u"ShortDesc", u"Short");
        ECommItemDescInfo description;
        description.LoadFromNameValueList(record);
        EXPECT_EQ(description.m_bHasImage, row.hasImage);
        EXPECT_EQ(Str(description.m_strShortText), "Short");
        // Loading fills the text but leaves its flag off, and the text is still written below.
        EXPECT_FALSE(description.m_bHasShort);
        NameValueList written;
        // An old value is put in first, so saving without a picture has to remove the column and
        // not just skip it. With a picture, the new path replaces it.
        written.SetValue(u"ItemImage", u"old.png");
        description.SaveToNameValueList(written);
        CString image;
        EXPECT_EQ(written.GetValue(u"ItemImage", image), row.hasImage);
        if (row.hasImage)
            EXPECT_EQ(image, CString(row.image));
        EXPECT_EQ(Str(written.GetValue(u"ShortDesc")), "Short");
        // LongDesc was not in the record, yet it is written as an empty column. The && makes sure
        // image is read after GetValue has filled it.
        EXPECT_TRUE(written.GetValue(u"LongDesc", image) && image.IsEmpty());
    }
}

// An animated picture plays its frames in the preview and gives its
// exported file the animated format's extension.
TEST(PaypalItemDescription, AnAnimatedPicturePlaysAndIsPublishedAnimated)
{
    Site site;
    TempDir dir;
    const QString file = WriteAnimation(dir);
    std::vector<int> delays;
    const std::vector<QImage> frames = VUIVCFFPreviewWnd::LoadPreviewBitmaps(CString(file), QSize(50, 50), &delays);
    ASSERT_EQ(frames.size(), 2u);
    // The frames are black and white, so equal pixels would mean that one frame had been loaded
    // twice.
    EXPECT_NE(frames[0].pixel(0, 0), frames[1].pixel(0, 0));
    // Delays are in milliseconds: a tenth of a second comes back as 100.
    EXPECT_EQ(delays, (std::vector<int>{100, 100}));
    W wizard(&site.Document(), site.Document().GetSpreadOfPage(0), false, false);
    RunThenCancel(wizard, [&](W& shown) {
        ToTheDescriptionPage(shown);
        PaypalButtonWizDesc& page = shown.GetDescPage();
        // The name is set before the picture is chosen, so that choosing it has an extension to
        // change: item.png becomes item.gif.
        page.GetDescInfo(0).GetExportInfo().GetUserOutputFile().SetName(u"item.png");
        page.GetImageBox()->click();
        page.GetFileCombo()->setEditText(file);
        EXPECT_TRUE(page.IsAnimatedPreview());
        EXPECT_TRUE(page.GetPreview()->IsAnimated());
        EXPECT_EQ(Str(page.GetDescInfo(0).GetExportInfo().GetUserOutputFile().GetName()), "item.gif");
    });
}
