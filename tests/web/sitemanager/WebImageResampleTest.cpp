// Resampling pictures from the Resource page: the Resample Picture dialog's
// boxes, and the operation that puts a resampled, embedded copy of each
// chosen picture in its place as one step.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "ResourceSite.h"
#include "SiteManagerSite.h"
#include "dialogs/WebImageResampleDlg.h"
#include "model/Spread.h"
#include "model/pictures/BitmapObject.h"
#include "model/resources/ResourceManager.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/bitmaps/CBitmap.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "settings/AppAttributesMgr.h"
#include "support/TempDir.h"
#include "web/sitemanager/ui/WebSiteManager.h"
#include "web/sitemanager/ui/WebSiteManagerResource.h"
#include "web/sitemanager/ui/WebSiteManagerResourceListCtrl.h"
#include "web/sitemanager/ui/tools/WebToolsHeaderCtrl.h"

using namespace ResourceSite;
using Dlg = WebImageResampleDlg;
using List = WebSiteManagerResourceListCtrl;

namespace {

// Has to open the resource page, because the test casts the manager's current page to that type
// without a check.
constexpr int kResourcePageType = 15;

// The manager, its resource page and the dialog all remember state beyond one instance. Clearing
// it before and after each test keeps the order of the tests from mattering.
class Resample : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WebSiteManager::ResetRemembered();
        WebSiteManagerResource::ResetRemembered();
        Dlg::ResetRemembered();
        // The resampling method is not cleared by Dlg::ResetRemembered, as the first test shows,
        // so the starting method is set here. The value 1 shows up in the dialog as "Bilinear".
        GetAppAttributes()->Set(CString(u"Image Resample Type"), 1);
    }
    void TearDown() override
    {
        WebSiteManager::ResetRemembered();
        WebSiteManagerResource::ResetRemembered();
        Dlg::ResetRemembered();
    }
    // Finds the button by its object name, which is the command number written as text.
    static void PressOK(QWidget& dialog) { dialog.findChild<QPushButton*>(QString::number(IDOK))->click(); }
    // Enters a value as a user would, so the box's own editing signals run. Selecting everything
    // first makes the keys replace the old number instead of adding to it, and Tab leaves the box
    // so that the value is taken.
    static void Type(QAbstractSpinBox* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
    }
    TempDir dir;
};

// A null resource, one that is no bitmap, or a bitmap without a picture gives the invalid QSize,
// so a comparison with a real size fails instead of crashing.
QSize SizeOf(VorelGDI::DocResource* resource)
{
    auto* bitmap = dynamic_cast<VorelGDI::BitmapResource*>(resource);
    const Kernel::CPtr<VorelGDI::CBitmap> picture = bitmap ? bitmap->GetBitmap(true) : nullptr;
    return picture ? QSize(picture->GetWidth(), picture->GetHeight()) : QSize();
}

} // namespace

// The boxes of one picture, as a table: typed sizes with the lock on keep
// the proportions and give the percentages; Placed Size takes the placed
// pixels and turns the lock off; the factors are the new size over the
// picture's.
TEST_F(Resample, TheDialogsBoxesFollowEachOtherAsTheLockSays)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    Kernel::CPtr<VorelGDI::BitmapResource> photo = Embedded(document, PngBytes(800, 600, 40), u"photo.png"_qs);
    {
        Dlg dialog(photo.get(), nullptr);
        ASSERT_TRUE(dialog.InitDialog());
        EXPECT_TRUE(dialog.GetLockButton()->isChecked()) << "the lock starts on";
        EXPECT_FALSE(dialog.GetPlacedSizeButton()->isEnabled()) << "no placed object";
        EXPECT_EQ(dialog.GetMethodCombo()->currentText(), u"Bilinear");
        // Half of 800 wide, so the lock brings the height from 600 to 300 and both percentages to
        // 50.
        Type(dialog.GetWidthEdit(), u"400"_qs);
        EXPECT_EQ(dialog.GetHeightEdit()->value(), 300);
        EXPECT_DOUBLE_EQ(dialog.GetPercentXEdit()->value(), 50);
        EXPECT_DOUBLE_EQ(dialog.GetPercentYEdit()->value(), 50);
        // Percentages count from the picture's own size and not from the last typed one: 25
        // percent of 800 x 600 is 200 x 150.
        Type(dialog.GetPercentXEdit(), u"25"_qs);
        EXPECT_DOUBLE_EQ(dialog.GetPercentYEdit()->value(), 25);
        EXPECT_EQ(dialog.GetWidthEdit()->value(), 200);
        EXPECT_EQ(dialog.GetHeightEdit()->value(), 150);
        dialog.GetLockButton()->click();
        // The width stays at 200 of 800 and the height becomes 300 of 600, which gives the unequal
        // factors 0.25 and 0.5 checked after OK.
        Type(dialog.GetHeightEdit(), u"300"_qs);
        EXPECT_EQ(dialog.GetWidthEdit()->value(), 200) << "unlocked, the width stays";
        dialog.GetMethodCombo()->setCurrentIndex(3);
        PressOK(dialog);
        EXPECT_DOUBLE_EQ(dialog.GetScaleX(), 0.25);
        EXPECT_DOUBLE_EQ(dialog.GetScaleY(), 0.5);
        EXPECT_EQ(dialog.GetMethod(), Dlg::MethodLanczos3);
        EXPECT_FALSE(Dlg::IsLockOn()) << "the lock's state is kept for the run";
    }
    // The first dialog left the lock off. Without this reset the second would open unlocked, and
    // the check that Placed Size turns the lock off would prove nothing. The method survives the
    // reset and is expected to be the one chosen last.
    Dlg::ResetRemembered();
    // A picture placed at 300 x 150 pixels of its 600 x 300.
    Kernel::CPtr<VorelGDI::BitmapResource> wide = Embedded(document, PngBytes(600, 300, 80), u"wide.png"_qs);
    BitmapObject* placed = AddPicture(document.GetSpread(0), wide.get());
    // Object sizes are in document units, 750 to a pixel here, so 300 x 150 pixels is 225000 x
    // 112500. Against a picture of 600 x 300 that is 50 percent.
    placed->SetSize(CSize(300 * 750, 150 * 750));
    Dlg dialog(wide.get(), placed);
    ASSERT_TRUE(dialog.InitDialog());
    EXPECT_EQ(dialog.GetMethodCombo()->currentText(), u"Lanczos3") << "the last method used";
    ASSERT_TRUE(dialog.GetPlacedSizeButton()->isEnabled());
    dialog.GetPlacedSizeButton()->click();
    EXPECT_EQ(dialog.GetWidthEdit()->value(), 300);
    EXPECT_EQ(dialog.GetHeightEdit()->value(), 150);
    EXPECT_FALSE(dialog.GetLockButton()->isChecked());
    EXPECT_DOUBLE_EQ(dialog.GetPercentXEdit()->value(), 50);
}

// For several pictures only the percentages are offered, and the factors
// are the percentages over 100.
TEST_F(Resample, SeveralPicturesTakeThePercentagesOnly)
{
    // A null picture is what puts the dialog into its form for several pictures; there is then no
    // single size to show or to type.
    Dlg dialog(nullptr, nullptr);
    ASSERT_TRUE(dialog.InitDialog());
    EXPECT_EQ(dialog.windowTitle(), u"Resample Multiple Pictures");
    EXPECT_FALSE(dialog.GetWidthEdit()->isEnabled());
    EXPECT_FALSE(dialog.GetHeightEdit()->isEnabled());
    EXPECT_FALSE(dialog.GetPlacedSizeButton()->isEnabled());
    // The text is read as a Qt property, so the test does not depend on which widget class shows
    // it.
    EXPECT_EQ(dialog.findChild<QWidget*>(QString::number(Dlg::IDC_PICTURE_WIDTH))->property("text").toString(),
              u"Multiple values");
    Type(dialog.GetPercentXEdit(), u"40"_qs);
    EXPECT_DOUBLE_EQ(dialog.GetPercentYEdit()->value(), 40) << "the lock holds the two together";
    PressOK(dialog);
    EXPECT_DOUBLE_EQ(dialog.GetScaleX(), 0.4);
    EXPECT_DOUBLE_EQ(dialog.GetScaleY(), 0.4);
}

// Two ticked pictures, one linked: the warning comes first and Cancel there
// changes nothing. After OK each picture is replaced by an embedded copy at
// the new size, named after its file, in one step that Undo takes back; a
// picture whose linked file is gone is said once and keeps its row.
TEST_F(Resample, TickedPicturesBecomeEmbeddedResampledCopiesInOneStep)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    Kernel::CPtr<VorelGDI::BitmapResource> logo = Embedded(document, PngBytes(40, 20, 30), u"logo.png"_qs);
    const QString path = dir.File(u"photo.png"_qs);
    {
        // The block closes the file, so all its bytes are on disk before the linked resource is
        // made from it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(PngBytes(60, 30, 200));
    }
    Kernel::CPtr<VorelGDI::BitmapResource> photo = Linked(document, path);
    BitmapObject* first = AddPicture(document.GetSpread(0), logo.get());
    BitmapObject* second = AddPicture(document.GetSpread(1), photo.get());
    WebSiteManager manager(&document, nullptr, 0, kResourcePageType);
    manager.InitDialog();
    manager.show();
    QApplication::processEvents();
    auto& page = *static_cast<WebSiteManagerResource*>(manager.GetCurrentPage());
    List& list = *page.GetResourceList();
    ASSERT_EQ(list.GetRowCount(false), 2);
    QPushButton* resample = manager.GetPageButton(WebSiteManager::kButton4);
    ASSERT_TRUE(resample);
    page.EnablePageButtons(true);
    EXPECT_FALSE(resample->isEnabled()) << "nothing ticked";
    // The ticks are written straight into the cells, with no click the page could react to, so
    // EnablePageButtons is called by hand afterwards to bring the button up to date.
    for (int row = 0; row < 2; ++row)
        list.GetRowCells(row)[List::TickColumn].value = 1;
    page.EnablePageButtons(true);
    ASSERT_TRUE(resample->isEnabled());

    // Taken after the set-up, so the checks below count only what resampling adds.
    const int steps = site.UndoCount();
    {
        // The scripted answers of the cancelled run end with this block and cannot mix with those
        // of the second run. No dialog answer is scripted, as none should open.
        ScriptedMessageBoxes boxes;
        boxes.Answer(IDCANCEL);
        ScriptedDialogs dialogs;
        QTest::mouseClick(resample, Qt::LeftButton);
        EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{List::IdsResampleLinked});
        EXPECT_TRUE(dialogs.GetShown().empty()) << "Cancel at the warning opens no dialog";
        EXPECT_EQ(site.UndoCount(), steps);
    }
    ScriptedMessageBoxes boxes;
    boxes.Answer(IDOK);
    ScriptedDialogs dialogs;
    // Only the horizontal percentage is set; the lock, on again after the fixture's reset, carries
    // the 50 over to the vertical one.
    dialogs.AnswerOK([&](QWidget& window) {
        auto& dialog = dynamic_cast<Dlg&>(window);
        EXPECT_FALSE(dialog.GetWidthEdit()->isEnabled()) << "several pictures";
        dialog.GetPercentXEdit()->setValue(50);
    });
    QTest::mouseClick(resample, Qt::LeftButton);
    // Two pictures change but only one step is added, so a single Undo must bring both back.
    EXPECT_EQ(site.UndoCount(), steps + 1);
    for (BitmapObject* picture : {first, second}) {
        VorelGDI::DocResource* now = picture->GetResource();
        ASSERT_TRUE(now);
        EXPECT_TRUE(now->IsEmbedded());
        EXPECT_TRUE(document.GetResourceManager()->Contains(now));
    }
    // Half of 40 x 20 and half of 60 x 30. The linked picture is measured through its new embedded
    // copy.
    EXPECT_EQ(SizeOf(first->GetResource()), QSize(20, 10));
    EXPECT_EQ(SizeOf(second->GetResource()), QSize(30, 15));
    const auto* pixels = dynamic_cast<const VorelGDI::CLtBitmap*>(
        dynamic_cast<VorelGDI::BitmapResource*>(first->GetResource())->GetBitmap(true).get());
    ASSERT_TRUE(pixels);
    // The point lies in the middle of the 20 x 10 copy, away from the borders, where a filter has
    // fewer neighbours to work with.
    EXPECT_EQ(pixels->GetImage().pixel(10, 5), qRgb(30, 225, 90)) << "a plain picture keeps its colour";
    EXPECT_FALSE(pixels->IsTransparent()) << "an opaque picture stays opaque";
    // The linked file still holds the name "photo.png" in that folder, so the copy is given the
    // next numbered name beside it.
    EXPECT_EQ(second->GetResource()->GetFileName().ToQString().toStdString(), dir.File(u"photo 1.png"_qs).toStdString());
    EXPECT_EQ(list.GetRowCount(false), 2) << "the rows show the new pictures";
    for (int row = 0; row < 2; ++row)
        EXPECT_EQ(list.GetRowCells(row)[List::TickColumn].value, 1) << "each row keeps its place and its tick";
    EXPECT_EQ(list.GetHeader()->GetHeaderState(List::TickColumn), 1);
    // The old picture no longer counts as used once its copy has taken its place, and the list
    // must have recounted without being rebuilt by the test.
    EXPECT_EQ(list.GetUseCount(logo.get()), 0);
    EXPECT_EQ(list.GetUseCount(first->GetResource()), 1);
    // The test still holds its own references to both old resources, so comparing pointers shows
    // that the very same objects return and not equal copies.
    document.GetCmdStack()->Undo();
    EXPECT_EQ(first->GetResource(), logo.get());
    EXPECT_EQ(second->GetResource(), photo.get());

    // The linked file gone: said once, and the row keeps its picture.
    list.InitForDocument(&document, nullptr, false);
    QFile::remove(path);
    // The order of the rows is not assumed; with two rows, if the first is not the photo the
    // second must be.
    const int row = list.GetItemText(0, List::NameColumn).ToQString().startsWith(u"photo") ? 0 : 1;
    // Two answers are needed: the warning about linked pictures comes before the dialog, and the
    // message about the missing file comes after it.
    ScriptedMessageBoxes missing;
    missing.Answer(IDOK);
    missing.Answer(IDOK);
    ScriptedDialogs again;
    // Accepts the dialog with the values it opens with, since the new size does not matter when
    // the file cannot be read.
    again.AnswerOK();
    list.RunCommand(List::CmdResample, row);
    // The exact list shows both the order and that the missing file is reported once.
    EXPECT_EQ(missing.GetShownIds(), (std::vector<UINT>{List::IdsResampleLinked, List::IdsResampleMissing}));
    EXPECT_EQ(second->GetResource(), photo.get());
    EXPECT_EQ(list.GetRowCount(false), 2);
}
