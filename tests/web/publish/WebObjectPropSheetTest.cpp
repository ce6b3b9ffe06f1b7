// The web export options sheet on a real site: which pages an object gets,
// what each page checks when it is left, the one step an OK makes (none
// for an untouched OK), the single-page forms, the image export manager's
// walk, and that publishing writes what the sheet chose.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include "PublishSiteFixture.h"
#include "support/document/DocumentDump.h"
#include "support/web/AttackStrings.h"
#include "support/web/BrowserDom.h"
#include "support/web/HtmlValidation.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/pictures/BitmapObject.h"
#include "model/shapes/GroupObject.h"
#include "model/shapes/QuickShape.h"
#include "model/text/frames/Frame.h"
#include "model/themegraphics/ThemeGraphicObjectRollover.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/forms/WebFormEditObject.h"
#include "web/objects/AnimatedGIFObject.h"
#include "web/objects/HTMLFragmentObject.h"
#include "web/objects/PopupRolloverDrawObject.h"
#include "web/objects/PopupRolloverObject.h"
#include "web/objects/RolloverObject.h"
#include "web/publish/ui/WebExportAltTitleDlg.h"
#include "web/publish/ui/WebExportGroupDlg.h"
#include "web/publish/ui/WebExportImageDlg.h"
#include "web/publish/ui/WebExportPictureDlg.h"
#include "web/publish/ui/WebExportRolloverDlg.h"
#include "web/publish/ui/WebExportTGRolloverDlg.h"
#include "web/publish/ui/WebObjectPropSheet.h"
#include "web/publish/ui/WebObjectWizardPage.h"

namespace {

// Factor from the tests' small numbers to document units: an object placed at left 40 reaches from
// 30000 to 75000 across the page.
constexpr int kPx = 750;

// Returns a picture of 40 by 30 pixels in one colour, encoded in the Qt format asked for, such as
// "PNG" or "JPEG".
QByteArray ImageBytes(const char* format)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(qRgb(200, 60, 20));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Wraps encoded bytes in a bitmap resource. Format and name are passed separately and nothing here
// ties them together, so a caller that wants a JPEG photo gives both "JPEG" and a name ending in
// ".jpg".
Kernel::CPtr<VorelGDI::BitmapResource> Resource(const char* format, const char16_t* name)
{
    Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
    const QByteArray bytes = ImageBytes(format);
    resource->Create(bytes.constData(), bytes.size(), nullptr);
    resource->SetFileName(CString(name));
    return resource;
}

// Every file under the folder, by path relative to it.
QStringList Files(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    // The iterator promises no order, so the list is sorted to keep the failure messages that
    // print it stable.
    files.sort();
    return files;
}

// Shared ground for the sheet tests. A test queues an answer in dialogs before it opens a sheet;
// the action then works on the open sheet, and the queued button ends it. Message boxes raised by
// the pages are answered and recorded in boxes, and the undo stack tells whether an OK made a
// step.
class WebObjectSheet : public ::testing::Test
{
protected:
    DornelDoc& Doc() { return site.GetDocument(); }
    // Objects go on the first page, whose output is the index.html that the publishing tests read.
    Layer* PageLayer() { return Doc().GetSpreadOfPage(0)->GetNextLayer(); }
    VCCmdStack& Stack() { return *Doc().GetCmdStack(); }

    // Gives the object a square of 60 by 60 test units and adds it straight to the layer, not
    // through a command, so the undo stack stays empty and a later size of 1 means the sheet's own
    // step.
    template <typename T> T* Place(T* object, int left = 40)
    {
        object->FitToRect(CRect(left * kPx, 200 * kPx, (left + 60) * kPx, 260 * kPx), false);
        PageLayer()->AddObject(object, true);
        return object;
    }
    QuickShape* Shape(int left = 40) { return Place(new QuickShape, left); }
    // Pictures get their size from their pixels by the scale, instead of being fitted to a
    // rectangle as in Place.
    BitmapObject* Picture(const char* format = "PNG", const char16_t* name = u"photo.png", int left = 40)
    {
        auto resource = Resource(format, name);
        auto* picture = new BitmapObject(resource.get());
        picture->ApplyScale(V2DLtScale(kPx, kPx));
        picture->SetTransform(V2DLtGeneral(V2DLtTranslate(left * kPx, 200 * kPx)));
        PageLayer()->AddObject(picture, true);
        return picture;
    }

    // The page templates and titles the sheet shows for the object, then
    // Cancel.
    std::vector<std::pair<UINT, QString>> PagesOf(DrawObject* object)
    {
        std::vector<std::pair<UINT, QString>> pages;
        dialogs.AnswerCancel([&](QWidget& window) {
            // Casting to a reference throws if some other window was opened, so a wrong dialog
            // cannot pass as the sheet.
            auto& sheet = dynamic_cast<WebObjectPropSheet&>(window);
            for (WebObjectBasePage* page : sheet.GetObjectPages())
                pages.emplace_back(page->GetTemplateId(), page->GetCaption().ToQString());
        });
        WebObjectPropSheet sheet;
        // The -1 asks for no particular page, and a cancelled sheet makes EditObject return false.
        EXPECT_FALSE(sheet.EditObject(&Doc(), object, -1));
        return pages;
    }

    PublishSiteFixture site;
    ScriptedDialogs dialogs;
    ScriptedMessageBoxes boxes;
};

// Brings the page of the given kind to the front, as a user would before touching its controls,
// and returns it. The kind selects the page and the template argument is just the class it is cast
// to, because several kinds, such as the Normal and Over states, share one class.
template <typename Page> Page* PageOf(QWidget& window, int kind)
{
    auto& sheet = dynamic_cast<WebObjectPropSheet&>(window);
    WebObjectBasePage* page = sheet.FindPage(kind);
    EXPECT_NE(page, nullptr);
    sheet.SetActivePage(page);
    return dynamic_cast<Page*>(page);
}

TEST_F(WebObjectSheet, EachKindOfObjectGetsItsPagesInOrder)
{
    // For the image page the template id and the string id of its title are the same number.
    const QString image = LoadResString(20549).ToQString();
    EXPECT_EQ(PagesOf(Shape()), (std::vector<std::pair<UINT, QString>>{{20549, image}, {20545, QStringLiteral("ALT and TITLE")}}));
    EXPECT_EQ(PagesOf(Picture())[0].first, 20550u);

    auto* group = Place(new GroupObject);
    group->AppendChild(new QuickShape);
    EXPECT_EQ(PagesOf(group)[0], (std::pair<UINT, QString>{20548, QStringLiteral("Group Export Options")}));

    auto* rollover = Place(new RolloverObject);
    // Pictures are set for two of the rollover's states, so the sheet has two state pages and the
    // ALT page, three in all; states without a picture get no page.
    rollover->SetStateImage(RolloverObject::Normal, Resource("PNG", u"n.png").get());
    rollover->SetStateImage(RolloverObject::Over, Resource("PNG", u"o.png").get());
    const auto states = PagesOf(rollover);
    ASSERT_EQ(states.size(), 3u);
    EXPECT_EQ(states[0].second, QStringLiteral("Normal"));
    EXPECT_EQ(states[1].second, QStringLiteral("Over"));

    auto* frame = Place(new ::Frame);
    EXPECT_EQ(PagesOf(frame)[0].first, 20551u);
    // Every sheet above was cancelled, and placing objects makes no step, so the stack has to be
    // empty.
    EXPECT_EQ(Stack().UndoSize(), 0);
}

// Runs the sheet three times on one shape: changes with Cancel, no changes with OK, changes with
// OK. The first and the last run use the same action, so the button alone explains why one leaves
// no trace and the other leaves one step.
TEST_F(WebObjectSheet, AnUntouchedOkMakesNoStepAndAFormatOneStepThatUndoes)
{
    QuickShape* shape = Shape();
    // The baseline is taken after the shape was placed, so it can be compared with the state after
    // Cancel and after Undo.
    const std::string before = DocumentDump::DumpDocument(Doc());
    const auto edit = [](QWidget& window) {
        auto* page = PageOf<WebExportImageDlg>(window, WebObjectPropSheet::ImageKind);
        // The format buttons may be enabled only while mode 1, a format chosen by the user, is
        // selected.
        EXPECT_FALSE(page->GetFormatRadio(2)->isEnabled() && !page->GetModeRadio(1)->isChecked());
        page->GetModeRadio(1)->click();
        // Format 2 is JPEG, as the stored type shows further down. It enables the compression list
        // and leaves the PNG transparency list disabled.
        page->GetFormatRadio(2)->click();
        EXPECT_TRUE(page->GetCompressionCombo()->isEnabled());
        EXPECT_FALSE(page->GetPngTransparencyCombo()->isEnabled());
        page->GetCompressionCombo()->setEditText(QStringLiteral("40"));
        auto* alt = PageOf<WebExportAltTitleDlg>(window, WebObjectPropSheet::AltTitleKind);
        alt->GetTitleEdit()->setText(QStringLiteral("A square"));
    };
    // Cancel after the same changes leaves the document as it was.
    dialogs.AnswerCancel(edit);
    EXPECT_FALSE(WebObjectPropSheet().EditObject(&Doc(), shape, -1));
    EXPECT_EQ(Stack().UndoSize(), 0);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(Doc()));

    dialogs.AnswerOK();
    EXPECT_TRUE(WebObjectPropSheet().EditObject(&Doc(), shape, -1));
    EXPECT_EQ(Stack().UndoSize(), 0);
    // An OK without changes does not even create a settings record; asked with false, the object
    // answers null when it has none.
    EXPECT_EQ(shape->GetWebExportInfo(false), nullptr);

    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(Doc()));
    dialogs.AnswerOK(edit);
    EXPECT_TRUE(WebObjectPropSheet().EditObject(&Doc(), shape, -1));
    ASSERT_EQ(Stack().UndoSize(), 1);
    // The step shows its own name in the undo list, taken from the string table.
    EXPECT_EQ(Stack().GetUndoDescription(0, 100).ToQString(), LoadResString(6319).ToQString());
    const WebExportInfo* settings = shape->GetWebExportInfo(false);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->GetWebPicType(), WebExportInfo::PicJpg);
    EXPECT_EQ(settings->GetWebPictureOption(), WebExportInfo::PictureUserFormat);
    EXPECT_TRUE(settings->GetOverrideJpegCompression());
    EXPECT_EQ(settings->GetOwnJpegCompression(), 40);
    EXPECT_EQ(settings->GetTitleText().ToQString(), QStringLiteral("A square"));
    // Proves that the dump reacts to these settings. Without it, the equal dumps after Cancel and
    // Undo would say nothing.
    EXPECT_NE(DocumentDump::DumpDocument(Doc()), before) << "the dump holds the object's settings";
    ASSERT_TRUE(Stack().Undo());
    const WebExportInfo* undone = shape->GetWebExportInfo(false);
    // Undo may remove the record or leave one with the automatic type; both count as the old
    // state, and the dump below must match either way.
    EXPECT_TRUE(!undone || undone->GetWebPicType() == WebExportInfo::PicAuto);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(Doc()));
}

// One row of the compression table: a text typed into the list, whether the page accepts it, and
// what is stored then.
struct CompressionCase
{
    const char* name;
    const char16_t* typed;
    // Whether OnKillActive lets the user leave the page with this text.
    bool accepted;
    // Whether the object overrides the site's compression after OK; not read for refused rows.
    bool set;
    // Compression expected in the record. It is compared when the text was accepted and the
    // override is set, so the zeros in the other rows carry no meaning.
    int value;
};

class JpegCompression : public WebObjectSheet, public ::testing::WithParamInterface<CompressionCase>
{
};

TEST_P(JpegCompression, IsCheckedOnLeavingThePage)
{
    const CompressionCase& c = GetParam();
    QuickShape* shape = Shape();
    // The shape starts as a user-chosen JPEG with a compression of its own, so the page opens with
    // "30" in the list and a row can be seen to change it.
    auto settings = new WebExportInfo;
    settings->SetWebPictureOption(WebExportInfo::PictureUserFormat);
    settings->SetWebPicType(WebExportInfo::PicJpg);
    settings->SetOverrideJpegCompression(true);
    settings->SetOwnJpegCompression(30);
    shape->SetWebExportInfo(settings, true);
    dialogs.AnswerOK([&](QWidget& window) {
        auto* page = PageOf<WebExportImageDlg>(window, WebObjectPropSheet::ImageKind);
        EXPECT_EQ(page->GetCompressionCombo()->currentText(), QStringLiteral("30"));
        page->GetCompressionCombo()->setEditText(QString::fromUtf16(c.typed));
        // OnKillActive returns a BOOL, so it is compared with FALSE before it is matched with the
        // bool of the row.
        EXPECT_EQ(page->OnKillActive() != FALSE, c.accepted);
        if (!c.accepted) {
            EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{WebExportImageDlg::IDS_COMPRESSION_RANGE});
            // The valid text is put back, so that the OK after this action can close the sheet;
            // with the refused text the page could not be left.
            page->GetCompressionCombo()->setEditText(QStringLiteral("30"));
        }
    });
    EXPECT_TRUE(WebObjectPropSheet().EditObject(&Doc(), shape, -1));
    // Refused rows end with the old text in the list, so they have nothing new to check in the
    // record.
    if (c.accepted) {
        EXPECT_EQ(shape->GetWebExportInfo(false)->GetOverrideJpegCompression(), c.set);
        if (c.set)
            EXPECT_EQ(shape->GetWebExportInfo(false)->GetOwnJpegCompression(), c.value);
    }
}

// The first entry of the list is shown as 1 but stored as 0, while 100 and 55 are stored as shown;
// a typed "0" is refused all the same. "Use site default" clears the override instead of storing a
// number. The lambda names the tests after the rows, so the names must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Table, JpegCompression,
    ::testing::Values(CompressionCase{"Zero", u"0", false, true, 0}, CompressionCase{"TooHigh", u"101", false, true, 0},
                      CompressionCase{"AWord", u"lots", false, true, 0},
                      CompressionCase{"SiteDefaultClears", u"Use site default", true, false, 0},
                      CompressionCase{"HighestQualityIsZero", u"1 - Highest Quality", true, true, 0},
                      CompressionCase{"HighestCompression", u"100 - Highest Compression", true, true, 100},
                      CompressionCase{"ANumber", u"55", true, true, 55}),
    [](const ::testing::TestParamInfo<CompressionCase>& info) { return std::string(info.param.name); });

TEST_F(WebObjectSheet, AnAnimatedGifAlwaysWritesGif)
{
    auto* gif = Place(new AnimatedGIFObject);
    dialogs.AnswerCancel([](QWidget& window) {
        auto* page = PageOf<WebExportImageDlg>(window, WebObjectPropSheet::ImageKind);
        EXPECT_TRUE(page->IsAnimatedGif());
        EXPECT_EQ(page->GetAllowedExtensions().ToQString(), QStringLiteral("gif"));
        // Format 1 is GIF, selected from the start although the object has no settings yet.
        EXPECT_TRUE(page->GetFormatRadio(1)->isChecked());
        // Mode 1 enables the format buttons for other objects. Here it must leave the four of them
        // disabled, since there is no format to choose.
        page->GetModeRadio(1)->click();
        for (int format = 0; format < 4; ++format)
            EXPECT_FALSE(page->GetFormatRadio(format)->isEnabled());
    });
    WebObjectPropSheet().EditObject(&Doc(), gif, -1);
}

// The photo is a JPEG, so choosing JPEG keeps the original format and choosing PNG does not. The
// action goes through both and checks which controls follow.
TEST_F(WebObjectSheet, ResamplingAppliesWhileTheOriginalFormatIsWritten)
{
    BitmapObject* photo = Picture("JPEG", u"photo.jpg");
    dialogs.AnswerCancel([](QWidget& window) {
        auto* page = PageOf<WebExportPictureDlg>(window, WebObjectPropSheet::PictureKind);
        page->GetModeRadio(1)->click();
        // Format 2 equals the photo's own format, so the page reports a match and offers
        // resampling.
        page->GetFormatRadio(2)->click();
        EXPECT_TRUE(page->OutputMatchesOriginalFormat());
        EXPECT_TRUE(page->GetResampleRadio(2)->isEnabled());
        page->GetResampleRadio(2)->click();
        // Selecting a resample choice must not bring the compression or PNG controls to life while
        // the original format is kept.
        EXPECT_FALSE(page->GetCompressionCombo()->isEnabled());
        EXPECT_FALSE(page->GetPngHackCombo()->isEnabled());
        // PNG differs from the original, so the picture is converted: the resample buttons go off
        // and the transparency list comes on.
        page->GetFormatRadio(3)->click();
        EXPECT_FALSE(page->GetResampleRadio(0)->isEnabled());
        EXPECT_TRUE(page->GetPngTransparencyCombo()->isEnabled());
    });
    WebObjectPropSheet().EditObject(&Doc(), photo, -1);
}

TEST_F(WebObjectSheet, AChosenFolderIsAskedOnceAndMadeInTheStep)
{
    QuickShape* shape = Shape();
    dialogs.AnswerOK([&](QWidget& window) {
        auto* page = PageOf<WebExportImageDlg>(window, WebObjectPropSheet::ImageKind);
        // Mode 2 is the user's own path and name, and it enables the path field.
        page->GetModeRadio(2)->click();
        EXPECT_TRUE(page->GetPathEdit()->isEnabled());
        // Paths the page must refuse and the message for each. A path that climbs out of the site
        // and a name with "*" share one message; "art/" has another, as it names a folder but no
        // file.
        const struct
        {
            const char16_t* path;
            UINT message;
        } refused[] = {{u"../outside/box.png", 6213}, {u"art/", 6317}, {u"a*b/box.png", 6213}};
        for (const auto& r : refused) {
            page->GetPathEdit()->setText(QString::fromUtf16(r.path));
            EXPECT_FALSE(page->OnKillActive()) << QString::fromUtf16(r.path).toStdString();
            EXPECT_EQ(boxes.GetShownIds().back(), r.message);
        }
        page->GetPathEdit()->setText(QStringLiteral("art/box.png"));
        // First the missing folder is declined: the page must stay open and the question must
        // begin with the folder's name on a line of its own.
        boxes.Answer(IDCANCEL);
        EXPECT_FALSE(page->OnKillActive());
        EXPECT_EQ(boxes.GetShownIds().back(), UINT(WebExportImageDlg::IDS_FOLDER_MISSING));
        EXPECT_TRUE(boxes.GetShown().back().text.ToQString().startsWith(QStringLiteral("art\r\n")));
        boxes.Answer(IDOK);
        EXPECT_TRUE(page->OnKillActive());
        // The number of boxes is noted after the folder was agreed to, so the next attempt to
        // leave can be shown to raise no further box.
        const std::size_t asked = boxes.GetShown().size();
        EXPECT_TRUE(page->OnKillActive());
        EXPECT_EQ(boxes.GetShown().size(), asked) << "a folder agreed to is not asked about again";
    });
    boxes.Answer(IDOK); // the lower-case question of a new folder, should one be asked
    EXPECT_TRUE(WebObjectPropSheet().EditObject(&Doc(), shape, -1));
    // The folder is looked up after OK, when the sheet's step has run; agreeing to the question
    // was just the permission to make it.
    WebSiteDirectory* art = Doc().GetWebRootDir()->FindByPath(CString(u"art/"));
    ASSERT_NE(art, nullptr);
    const WebExportInfo* settings = shape->GetWebExportInfo(false);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->GetWebPictureOption(), WebExportInfo::PictureUserName);
    // The record must point to the very directory object found in the site, not to another one
    // with the same name.
    EXPECT_EQ(settings->GetUserOutputFile().GetDirectory(Doc().GetWebRootDir()), art);
    EXPECT_EQ(settings->GetUserOutputFile().GetName().ToQString(), QStringLiteral("box.png"));
    ASSERT_EQ(Stack().UndoSize(), 1) << "the folder and the settings are one step";
    ASSERT_TRUE(Stack().Undo());
    // Undo has to take the new folder away together with the settings, otherwise an empty folder
    // would stay behind in the site.
    EXPECT_EQ(Doc().GetWebRootDir()->FindByPath(CString(u"art/")), nullptr);
}

TEST_F(WebObjectSheet, AWholeGroupOfUnsuitableMembersAsksOnLeaving)
{
    auto* group = Place(new GroupObject);
    group->AppendChild(new QuickShape);
    // The HTML fragment makes the group unsuitable for output as a single graphic; the shape
    // beside it would be fine.
    group->AppendChild(new HTMLFragmentObject);
    dialogs.AnswerOK([&](QWidget& window) {
        auto* page = PageOf<WebExportGroupDlg>(window, WebObjectPropSheet::GroupKind);
        EXPECT_FALSE(page->IsSuitable());
        // For an unsuitable group the button for the whole treatment carries a different text, and
        // treatment 3 is selected to begin with.
        EXPECT_EQ(page->GetTreatmentRadio(2)->text(), LoadResString(6835).ToQString());
        EXPECT_TRUE(page->GetTreatmentRadio(3)->isChecked());
        // The page is fetched with FindPage and not PageOf, because PageOf would make it active
        // and so leave the group page under test.
        auto* alt = dynamic_cast<WebObjectPropSheet&>(window).FindPage(WebObjectPropSheet::AltTitleKind);
        EXPECT_FALSE(alt->IsPageEnabled());
        EXPECT_FALSE(page->GetModeRadio(1)->isEnabled());
        // Treatment 2 writes the group as a single graphic. It then has one picture that can take
        // a format and ALT text, so the modes and the ALT page become enabled.
        page->GetTreatmentRadio(2)->click();
        EXPECT_TRUE(alt->IsPageEnabled());
        EXPECT_TRUE(page->GetModeRadio(1)->isEnabled());
        // With No the group page stays in front, and the message must be the confirmation and not
        // some other check.
        boxes.Answer(IDNO);
        EXPECT_FALSE(page->OnKillActive());
        EXPECT_EQ(boxes.GetShownIds().back(), UINT(WebExportGroupDlg::IDS_CONFIRM_WHOLE));
        // The OK after this action leaves the page once more and raises the question again; Yes
        // lets the choice through.
        boxes.Answer(IDYES);
    });
    EXPECT_TRUE(WebObjectPropSheet().EditObject(&Doc(), group, WebObjectPropSheet::GroupKind));
    ASSERT_NE(group->GetWebExportInfo(false), nullptr);
    EXPECT_EQ(group->GetWebExportInfo(false)->GetTreeOutputType(), WebExportInfo::TreeSingleGraphic);
}

TEST_F(WebObjectSheet, ARolloverStatePageReplacesThatStatesSettingsInTheStep)
{
    auto* rollover = Place(new RolloverObject);
    rollover->SetStateImage(RolloverObject::Normal, Resource("PNG", u"n.png").get());
    rollover->SetStateImage(RolloverObject::Over, Resource("PNG", u"over.png").get());
    dialogs.AnswerOK([](QWidget& window) {
        auto* over = PageOf<WebExportRolloverDlg>(window, WebObjectPropSheet::OverStateKind);
        // The state page explains itself with a text of its own, here the one for the Over state.
        EXPECT_EQ(over->GetExplanation()->text(), LoadResString(6204).ToQString());
        // A single state cannot be excluded from the export.
        EXPECT_FALSE(over->CanExclude());
        over->GetModeRadio(1)->click();
        over->GetFormatRadio(1)->click();
    });
    EXPECT_TRUE(WebObjectPropSheet().EditObject(&Doc(), rollover, WebObjectPropSheet::OverStateKind));
    EXPECT_EQ(rollover->GetStateExportInfo(RolloverObject::Over).GetWebPicType(), WebExportInfo::PicGif);
    // The change has to reach the Over record alone: Normal stays automatic and the object as a
    // whole gets no record.
    EXPECT_EQ(rollover->GetStateExportInfo(RolloverObject::Normal).GetWebPicType(), WebExportInfo::PicAuto);
    EXPECT_EQ(rollover->GetWebExportInfo(false), nullptr) << "the rollover's own record stays untouched";
    ASSERT_EQ(Stack().UndoSize(), 1);
    ASSERT_TRUE(Stack().Undo());
    EXPECT_EQ(rollover->GetStateExportInfo(RolloverObject::Over).GetWebPicType(), WebExportInfo::PicAuto);
}

// Each kind of state page is shown first when it is asked for, titled by
// its state: the four rollover states, the two of a pop-up rollover and
// the two of a rollover theme graphic.
TEST_F(WebObjectSheet, TheAskedStatePageIsShownFirst)
{
    auto* rollover = Place(new RolloverObject);
    // Every state gets a picture, because a state without one has no page that could be asked for.
    for (int state = 0; state < RolloverObject::StateCount; ++state)
        rollover->SetStateImage(state, Resource("PNG", u"state.png").get());
    auto* popup = Place(new PopupRolloverObject, 120);
    popup->SetImage(Resource("PNG", u"normal.png").get());
    // The picture for the Over state belongs to the pop-up's separate draw object and not to the
    // rollover itself.
    popup->GetPopupDrawObject().SetImage(Resource("PNG", u"popup.png").get());
    auto* themed = Place(new ThemeGraphicObjectRollover, 200);
    struct Case
    {
        DrawObject* object;
        int kind;
        const char* title;
        // String id of the explanation expected on the page; 0 marks a page without one, and the
        // comparison is skipped.
        unsigned explanation;
    };
    using K = WebObjectPropSheet;
    const Case cases[] = {
        {rollover, K::NormalStateKind, "Normal", 6203},   {rollover, K::OverStateKind, "Over", 6204},
        {rollover, K::DownStateKind, "Down", 6201},       {rollover, K::DownOverStateKind, "Down and Over", 6202},
        {popup, K::NormalStateKind, "Normal", 6199},      {popup, K::OverStateKind, "Over", 6200},
        {themed, K::ThemeNormalKind, "Normal", 6203},     {themed, K::ThemeOverKind, "Over", 6204},
        {rollover, K::AltTitleKind, "ALT and TITLE", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Starts with a value that no row uses as its kind, so if the action stops early the
        // comparison after the sheet fails.
        int shown = -1;
        QString title;
        QString explanation;
        dialogs.AnswerCancel([&](QWidget& window) {
            auto& sheet = dynamic_cast<WebObjectPropSheet&>(window);
            auto* page = dynamic_cast<WebObjectBasePage*>(sheet.GetActivePage());
            ASSERT_NE(page, nullptr);
            shown = page->GetKind();
            title = page->GetCaption().ToQString();
            // The ALT page is not an image page, so the cast gives null and the explanation stays
            // empty.
            if (auto* image = dynamic_cast<WebExportImageDlg*>(page))
                explanation = image->GetExplanation()->text();
        });
        EXPECT_FALSE(WebObjectPropSheet().EditObject(&Doc(), c.object, c.kind));
        EXPECT_EQ(shown, c.kind);
        EXPECT_EQ(title, QString::fromUtf8(c.title));
        if (c.explanation)
            EXPECT_EQ(explanation, LoadResString(c.explanation).ToQString());
    }
    EXPECT_EQ(Stack().UndoSize(), 0);
}

// Every attack line typed as the ALT and TITLE texts of a box: the page
// published validates and Chromium builds the elements and attributes of
// a plain text.
TEST_F(WebObjectSheet, AltAndTitleTextsArePublishedAsTextOnly)
{
    const QStringList attacks = AttackStrings();
    // With an empty list the loop below would run zero times and the test would pass without
    // checking anything.
    ASSERT_FALSE(attacks.isEmpty()) << "TESSARY_TEST_DATA names the test data folder";
    QuickShape* shape = Shape();
    int run = 0;
    // Sets the text through the sheet, publishes the site and returns the path of the first page.
    // Each call writes to a fresh folder, "out0", "out1" and so on, so a page left by an earlier
    // text cannot be read by mistake.
    const auto publishWith = [&](const QString& text) {
        dialogs.AnswerOK([&](QWidget& window) {
            auto* alt = PageOf<WebExportAltTitleDlg>(window, WebObjectPropSheet::AltTitleKind);
            // The default is switched off first, so that the typed ALT text is the one used.
            alt->GetUseDefaultCheck()->setChecked(false);
            alt->GetAltEdit()->setText(text);
            alt->GetTitleEdit()->setText(text);
        });
        EXPECT_TRUE(WebObjectPropSheet().EditObject(&Doc(), shape, WebObjectPropSheet::AltTitleKind));
        const QString folder = site.Path(QStringLiteral("out%1").arg(run++));
        EXPECT_TRUE(site.Publish(folder));
        return QDir(folder).filePath(QStringLiteral("index.html"));
    };
    // Harmless words give the reference page; the pages with the other texts are compared with its
    // structure.
    const QString plain = publishWith(QStringLiteral("plain words"));
    ASSERT_TRUE(QFile::exists(plain)) << Files(QFileInfo(plain).path()).join(u' ').toStdString();
    ASSERT_TRUE(Stack().UndoSize() > 0);
    const QString plainDom = DumpDomWithChromium(plain);
    // An empty dump means that the browser gave no answer. The test is then skipped, as the
    // comparison would have nothing to stand on.
    if (plainDom.isEmpty())
        GTEST_SKIP() << "chromium did not run";
    const QString shape0 = DomStructure(plainDom).join(u' ');
    // Both attributes must be present in the reference. If the texts were not published at all,
    // every page would have the same structure and the loop would prove nothing.
    EXPECT_TRUE(shape0.contains(QStringLiteral("img@alt")) && shape0.contains(QStringLiteral("img@title")))
        << shape0.toStdString();
    for (const QString& attack : attacks) {
        SCOPED_TRACE(attack.toStdString());
        const QString page = publishWith(attack);
        EXPECT_TRUE(IsValidHtml401(page));
        // Equal structure means that the text added no element and no attribute, whatever quotes
        // or tags it holds.
        EXPECT_EQ(DomStructure(DumpDomWithChromium(page)).join(u' ').toStdString(), shape0.toStdString());
    }
    // The record holds the last text exactly as it was typed, so nothing was cut or replaced on
    // the way in.
    EXPECT_EQ(shape->GetWebExportInfo(false)->GetTitleText().ToQString(), attacks.back());
}

// A rollover theme graphic keeps the settings of its Over picture apart
// from its own: the Normal page writes the object's record, the Over page
// replaces the Over record, both in the sheet's one step.
TEST_F(WebObjectSheet, ThemeGraphicRolloverStatesEachWriteTheirOwnRecord)
{
    auto* themed = Place(new ThemeGraphicObjectRollover);
    const auto pages = PagesOf(themed);
    ASSERT_EQ(pages.size(), 3u);
    // Both state pages use the template of the plain image page and differ in their title.
    EXPECT_EQ(pages[0], (std::pair<UINT, QString>{20549, QStringLiteral("Normal")}));
    EXPECT_EQ(pages[1], (std::pair<UINT, QString>{20549, QStringLiteral("Over")}));
    EXPECT_EQ(pages[2].first, 20545u);

    dialogs.AnswerOK([](QWidget& window) {
        auto* normal = PageOf<WebExportTGRolloverDlg>(window, WebObjectPropSheet::ThemeNormalKind);
        auto* over = PageOf<WebExportTGRolloverDlg>(window, WebObjectPropSheet::ThemeOverKind);
        // The state is part of the default file name, which keeps the two pictures of one object
        // from overwriting each other.
        EXPECT_TRUE(normal->DefaultFileName().ToQString().contains(QStringLiteral("_normal.")));
        EXPECT_TRUE(over->DefaultFileName().ToQString().contains(QStringLiteral("_over.")));
        EXPECT_EQ(over->GetExplanation()->text(), LoadResString(6204).ToQString());
        EXPECT_FALSE(over->GetExcludeCheck()->isEnabled());
        over->GetModeRadio(1)->click();
        over->GetFormatRadio(1)->click();
        // The Normal page is fetched again to bring it back to the front, since the Over page was
        // active until now. The sheet must keep the choices made on the page just left.
        auto* first = PageOf<WebExportTGRolloverDlg>(window, WebObjectPropSheet::ThemeNormalKind);
        first->GetModeRadio(1)->click();
        first->GetFormatRadio(3)->click();
    });
    EXPECT_TRUE(WebObjectPropSheet().EditObject(&Doc(), themed, WebObjectPropSheet::ThemeOverKind));
    // Format 1 was chosen for Over and format 3 for Normal, so GIF and PNG in the two records show
    // that neither page wrote to the other's.
    ASSERT_NE(themed->GetOverWebExportInfo(false), nullptr);
    EXPECT_EQ(themed->GetOverWebExportInfo(false)->GetWebPicType(), WebExportInfo::PicGif);
    ASSERT_NE(themed->GetWebExportInfo(false), nullptr);
    EXPECT_EQ(themed->GetWebExportInfo(false)->GetWebPicType(), WebExportInfo::PicPng);
    // Two records changed, yet one Undo has to restore both.
    ASSERT_EQ(Stack().UndoSize(), 1);
    ASSERT_TRUE(Stack().Undo());
    EXPECT_EQ(themed->GetOverWebExportInfo(false)->GetWebPicType(), WebExportInfo::PicAuto);
    const WebExportInfo* own = themed->GetWebExportInfo(false);
    // For the object's own record a missing one is as good as an automatic one after Undo.
    EXPECT_TRUE(!own || own->GetWebPicType() == WebExportInfo::PicAuto);

    // Opened on the Over page, the sheet shows it first.
    int shown = -1;
    dialogs.AnswerCancel([&](QWidget& window) {
        auto& sheet = dynamic_cast<WebObjectPropSheet&>(window);
        shown = dynamic_cast<WebObjectBasePage*>(sheet.GetActivePage())->GetKind();
    });
    EXPECT_FALSE(WebObjectPropSheet().EditObject(&Doc(), themed, WebObjectPropSheet::ThemeOverKind));
    EXPECT_EQ(shown, int(WebObjectPropSheet::ThemeOverKind));
}

// The single-page form works on a record passed by the caller, not on an object in the document.
// It is opened three times on the same record: cancelled, confirmed untouched and confirmed with
// changes.
TEST_F(WebObjectSheet, ASinglePageFormChangesTheCallersRecordOnlyOnOk)
{
    WebExportInfo settings;
    dialogs.AnswerCancel();
    EXPECT_FALSE(WebObjectPropSheet::EditImageExportOptions(&Doc(), settings, CString(u"sky.jpg")));
    dialogs.AnswerOK();
    // Here an untouched OK returns false, so true means that the record changed; EditObject in
    // contrast returns true for any OK.
    EXPECT_FALSE(WebObjectPropSheet::EditImageExportOptions(&Doc(), settings, CString(u"sky.jpg")));
    dialogs.AnswerOK([](QWidget& window) {
        auto& sheet = dynamic_cast<WebObjectPropSheet&>(window);
        auto* page = dynamic_cast<WebExportImageDlg*>(sheet.GetPage(0));
        ASSERT_NE(page, nullptr);
        // The form uses the template for backgrounds and shows the picture name it was given, and
        // its exclude box is hidden.
        EXPECT_EQ(page->GetTemplateId(), UINT(WebExportImageDlg::IDD_BACKGROUND));
        EXPECT_EQ(page->GetOriginalName().ToQString(), QStringLiteral("sky.jpg"));
        EXPECT_TRUE(page->GetModeRadio(0)->isChecked());
        EXPECT_EQ(page->GetExcludeCheck()->isVisible(), false);
        page->GetModeRadio(1)->click();
        page->GetFormatRadio(3)->click();
        // The third entry of the transparency list stands for no transparency, which the record
        // holds as TriNo.
        page->GetPngTransparencyCombo()->setCurrentIndex(2);
    });
    EXPECT_TRUE(WebObjectPropSheet::EditImageExportOptions(&Doc(), settings, CString(u"sky.jpg")));
    EXPECT_EQ(settings.GetWebPicType(), WebExportInfo::PicPng);
    EXPECT_EQ(settings.GetExportTransparentPNG(), WebExportInfo::TriNo);
    // The caller's record is changed directly, so the document's undo stack must not grow.
    EXPECT_EQ(Stack().UndoSize(), 0);
}

// Walks the image export manager over two groups with one shape each. Four answers are queued and
// used in order: the opening page, the first group, its member, and the second group, where Cancel
// ends the walk. The form control takes no export options, so it gets no sheet.
TEST_F(WebObjectSheet, TheManagerWalksWhatTakesOptionsAndKeepsThePageKind)
{
    auto* first = Place(new GroupObject, 10);
    first->AppendChild(new QuickShape);
    auto* second = Place(new GroupObject, 100);
    second->AppendChild(new QuickShape);
    auto* control = Place(new WebFormEditObject, 200);
    EXPECT_FALSE(WebObjectPropSheet::TakesExportOptions(control));
    // No selection is passed, so the whole document is searched; the opening page also has to
    // disable the choice of selected objects.
    const std::vector<DrawObject*> gathered =
        WebObjectPropSheet::GatherObjects(&Doc(), nullptr, WebObjectPropSheet::AllPages);
    EXPECT_NE(std::find(gathered.begin(), gathered.end(), first), gathered.end());

    std::vector<int> firstKinds;
    dialogs.AnswerOK([](QWidget& window) {
        auto& sheet = dynamic_cast<WebObjectPropSheet&>(window);
        auto* page = dynamic_cast<WebObjectWizardPage*>(sheet.GetPage(0));
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->GetScopeRadio(WebObjectPropSheet::AllPages)->isChecked());
        EXPECT_FALSE(page->GetScopeRadio(WebObjectPropSheet::SelectedObjects)->isEnabled());
    });
    // The first group is left on its group page, Continue.
    dialogs.AnswerOK([&](QWidget& window) {
        auto& sheet = dynamic_cast<WebObjectPropSheet&>(window);
        EXPECT_EQ(sheet.GetObject(), first);
        // In the manager the two buttons carry texts of its own in place of the usual ones.
        EXPECT_EQ(sheet.GetButton(IDOK)->text(), LoadResString(6193).ToQString());
        EXPECT_EQ(sheet.GetButton(IDCANCEL)->text(), LoadResString(6192).ToQString());
        // The sheet is left on the group page, and this kind is what the manager carries over to
        // the next object.
        sheet.SetActivePage(sheet.FindPage(WebObjectPropSheet::GroupKind));
    });
    // Its member opens on the page kind left last if it has one: the image
    // page stands first.
    dialogs.AnswerOK([&](QWidget& window) {
        auto& sheet = dynamic_cast<WebObjectPropSheet&>(window);
        firstKinds.push_back(dynamic_cast<WebObjectBasePage*>(sheet.GetActivePage())->GetKind());
        sheet.SetActivePage(sheet.FindPage(WebObjectPropSheet::ImageKind));
        // The member has no group page, so the last kind is set back to the group by hand; the
        // second group must then open on its group page.
        sheet.SetLastPageKind(WebObjectPropSheet::GroupKind);
    });
    dialogs.AnswerCancel([&](QWidget& window) {
        auto& sheet = dynamic_cast<WebObjectPropSheet&>(window);
        EXPECT_EQ(sheet.GetObject(), second);
        firstKinds.push_back(dynamic_cast<WebObjectBasePage*>(sheet.GetActivePage())->GetKind());
    });
    WebObjectPropSheet::RunImageExportManager(&Doc(), nullptr);
    // The member fell back to its image page, and the second group opened on the remembered kind.
    EXPECT_EQ(firstKinds, (std::vector<int>{WebObjectPropSheet::ImageKind, WebObjectPropSheet::GroupKind}));
    // No answer may be left over: with fewer sheets than planned the walk would have skipped an
    // object.
    EXPECT_EQ(dialogs.GetRemaining(), 0);
    EXPECT_EQ(boxes.GetShownIds().back(), UINT(WebObjectPropSheet::IDS_MANAGER_FINISHED));
    EXPECT_EQ(Stack().UndoSize(), 0) << "nothing changed, no step";
}

struct PublishCase
{
    const char* name;
    // Index of the mode button: 1 takes the format below, 2 takes the path.
    int mode;
    // Serves as the index of the format button and is written as a WebExportInfo type, so the two
    // numberings have to agree. Not used in mode 2.
    int format;
    // Path typed by the user, or null to leave the field alone.
    const char16_t* path;
    // A file of the published site that must exist, and a pattern of one
    // that must not.
    const char* expected;
};

class PublishedAsChosen : public WebObjectSheet, public ::testing::WithParamInterface<PublishCase>
{
};

TEST_P(PublishedAsChosen, ThePictureIsWrittenInTheChosenFormatAndPlace)
{
    const PublishCase& c = GetParam();
    // The source is a PNG, so a JPEG or GIF in the output has to come from the choice made in the
    // sheet.
    BitmapObject* photo = Picture("PNG", u"photo.png");
    dialogs.AnswerOK([&](QWidget& window) {
        auto* page = PageOf<WebExportPictureDlg>(window, WebObjectPropSheet::PictureKind);
        page->GetModeRadio(c.mode)->click();
        if (c.mode == 1)
            page->GetFormatRadio(c.format)->click();
        if (c.path)
            page->GetPathEdit()->setText(QString::fromUtf16(c.path));
        // The answers cover the questions a new folder can raise, such as "gallery", which the
        // site does not have yet; rows without a path need none.
        boxes.Answer(IDOK);
        boxes.Answer(IDOK);
    });
    ASSERT_TRUE(WebObjectPropSheet().EditObject(&Doc(), photo, -1));
    const QString folder = site.Path(QStringLiteral("out"));
    ASSERT_TRUE(site.Publish(folder));
    const QStringList files = Files(folder);
    const QRegularExpression expected(QString::fromLatin1(c.expected));
    // One matching path is enough, since the site holds other files too. On failure the whole list
    // is printed.
    EXPECT_FALSE(files.filter(expected).isEmpty()) << files.join(u' ').toStdString();
}

// The patterns run on paths relative to the output folder. The first two accept the extension in
// any folder, while the last is anchored at both ends and so fixes the folder as well as the name.
INSTANTIATE_TEST_SUITE_P(
    Table, PublishedAsChosen,
    ::testing::Values(PublishCase{"GivenFormatJpeg", 1, WebExportInfo::PicJpg, nullptr, "\\.jpg$"},
                      PublishCase{"GivenFormatGif", 1, WebExportInfo::PicGif, nullptr, "\\.gif$"},
                      PublishCase{"OwnPathAndName", 2, 0, u"gallery/sunset.jpg", "^gallery/sunset\\.jpg$"}),
    [](const ::testing::TestParamInfo<PublishCase>& info) { return std::string(info.param.name); });

} // namespace
