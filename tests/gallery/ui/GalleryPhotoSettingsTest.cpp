// The JavaScript gallery's settings tabs and its preview page, offscreen:
// the edits' ranges and what they carry along, the enabling rules, the
// tab sets of both families, the browser's place, and the pop-ups a click
// on a grid's preview explains.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWebEnginePage>
#include <QSet>
#include <QTabBar>
#include <QEventLoop>
#include <QTimer>
#include <QUrl>

#include <iostream>
#include <memory>

#include "gallery/PhotoGalleryFixture.h"
#include "gallery/objects/PhotoGallery_Standard.h"
#include "gallery/objects/PhotoGallery_ThumbGrid.h"
#include "gallery/ui/dialogs/CGalleryFlyoutButton.h"
#include "gallery/ui/dialogs/CGalleryPhotoGeneralTab.h"
#include "gallery/ui/dialogs/CGalleryPhotoNavBarTab.h"
#include "gallery/ui/dialogs/CGalleryTextLabelDlg.h"
#include "platform/ui/VUIEditableListCtrl.h"
#include "gallery/ui/dialogs/PhotoGalleryPositionDlg.h"
#include "gallery/ui/dialogs/PhotoGalleryPreviewWnd.h"
#include "gallery/ui/dialogs/CGalleryPhotoTabCtrl.h"
#include "gallery/ui/dialogs/CGalleryPhotoThumbTab.h"
#include "gallery/ui/dialogs/CGalleryPreviewGridCell.h"
#include "gallery/ui/dialogs/CGalleryPreviewPhotoDlg.h"
#include "gallery/ui/dialogs/CGalleryPreviewPopupDlg.h"
#include "gallery/ui/dialogs/CPhotoGalleryBrowserWnd.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/grids/CGridCtrl.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/units/VUIUnitSpinningEdit.h"

namespace {

// The user types the text into the edit.
void Type(VUIUnitSpinningEdit* edit, const QString& text)
{
    // QLineEdit::setText does not emit textEdited, which is kept for the user's own edits, so the
    // signal is sent by hand. The text is set first because the receivers may replace it, as the
    // range tests expect.
    edit->setText(text);
    emit edit->textEdited(text);
}

// A gallery of the type, 390 x 310 pixels, on its preview page.
struct PhotoPage
{
    // The gallery is made complete before the page is built on it: bounds, type, style, image set
    // and then the photos. With no photos the image set stays empty, which is enough for tests
    // that look at settings only.
    explicit PhotoPage(int type, int photos = 0)
    {
        // The rectangle is given at 750 units to a pixel: (490 - 100) * 750 is 390 pixels wide and
        // (410 - 100) * 750 is 310 high.
        gallery.FitToRect(CRect(100 * 750, 100 * 750, 490 * 750, 410 * 750), false);
        gallery.SetGalleryType(type);
        gallery.SyncStyleToBounds();
        gallery.GetImageSet()->Init(nullptr);
        if (photos > 0)
            cache.AddPhotos(gallery, photos, {}, QSize(160, 120));
        page = std::make_unique<CGalleryPreviewPhotoDlg>(nullptr, &gallery);
        page->resize(900, 560);
        page->InitDialog();
        page->show();
        QApplication::processEvents();
    }

    CGalleryPhotoTabCtrl& Tabs() const { return *page->GetTabs(); }
    // Looks the control up by type and object name on one page only, since names such as Width and
    // ThumbSize occur on more than one. A missing control is reported but does not stop the test,
    // and the caller then gets null.
    template <typename Control> Control* Find(CGalleryPhotoTabCtrl::Page which, const char* name) const
    {
        auto* control = Tabs().GetPage(which)->findChild<Control*>(QLatin1String(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    QStringList TabTexts() const
    {
        QStringList texts;
        for (int i = 0; i < Tabs().GetTabBar()->count(); ++i)
            texts << Tabs().GetTabBar()->tabText(i);
        return texts;
    }

    // The order of these members matters. They are destroyed from the last to the first, so the
    // page goes before the gallery it points to, and the gallery before the cache its photos were
    // added through.
    GalleryCacheRoot cache;
    PhotoGalleryObject gallery;
    std::unique_ptr<CGalleryPreviewPhotoDlg> page;
};

// A value past the limit takes two steps. Typing 3500 only changes the text to 3000, and the style
// keeps its old width. Typing 3000 afterwards is a change of its own and is stored. At the lower
// end, 50 and text that is no number both turn into 100, again without being stored.
TEST(GalleryPhotoTabs, AWidthPastTheLimitIsPutBackAndOnlyItsOwnChangeStoresIt)
{
    PhotoPage photo(2);
    PhotoGallery_Standard& style = *photo.page->GetStandard();
    auto* width = photo.Find<VUIUnitSpinningEdit>(CGalleryPhotoTabCtrl::Position, "Width");
    // A full copy is compared through the attribute table, so a change to another property would
    // show as well as one to the width.
    const PhotoGallery_Standard before(style);
    Type(width, QStringLiteral("3500"));
    EXPECT_EQ(width->text(), QStringLiteral("3000"));
    EXPECT_TRUE(PhotoGallery_Standard::GetAttributeTable().Equal(before, style, Attr::Property)) << "nothing stored yet";

    Type(width, QStringLiteral("3000"));
    EXPECT_EQ(style.GetWidth(), 3000);
    for (const auto& [typed, shown] : {std::pair{"50", "100"}, std::pair{"abc", "100"}}) {
        Type(width, QLatin1String(typed));
        EXPECT_EQ(width->text(), QLatin1String(shown)) << typed;
        EXPECT_EQ(style.GetWidth(), 3000) << typed;
    }
}

// Follows how the three thumbnail settings give way to each other. A higher count takes from the
// spacing until that is 0 and only then from the size, while a larger size takes from the spacing
// and leaves the count alone.
TEST(GalleryPhotoTabs, MoreThumbnailsShrinkTheSpacingFirstAndALargerSizeOnlyTheSpacing)
{
    PhotoPage photo(2);
    PhotoGallery_Standard& style = *photo.page->GetStandard();
    style.SetThumbPos(0);
    // 390 wide: seven thumbnails of 40 with 10 between fill the strip.
    style.SetTotalThumbs(7);
    style.SetThumbSize(40);
    style.SetThumbSpace(10);
    // The values were set straight in the style, so the edits have to be loaded again before one
    // of them is typed into.
    photo.Tabs().LoadAll();
    auto* number = photo.Find<VUIUnitSpinningEdit>(CGalleryPhotoTabCtrl::Thumbnails, "TotalThumbs");
    auto* size = photo.Find<VUIUnitSpinningEdit>(CGalleryPhotoTabCtrl::Thumbnails, "ThumbSize");

    // Eight thumbnails of 40 need 320 without gaps, so narrower spacing is enough and the size can
    // stay.
    Type(number, QStringLiteral("8"));
    EXPECT_EQ(style.GetTotalThumbs(), 8);
    EXPECT_LT(style.GetThumbSpace(), 10);
    EXPECT_EQ(style.GetThumbSize(), 40) << "the spacing gave enough";
    // The spacing was changed by the count's edit, so its own edit has to be brought up to date as
    // well.
    EXPECT_EQ(photo.Find<VUIUnitSpinningEdit>(CGalleryPhotoTabCtrl::Thumbnails, "ThumbSpace")->text().toInt(),
              style.GetThumbSpace());

    // Nine thumbnails of 40 would need 360 even with no gaps. The test expects this to be too
    // much, so the size has to drop too.
    Type(number, QStringLiteral("9"));
    EXPECT_EQ(style.GetThumbSpace(), 0);
    EXPECT_LT(style.GetThumbSize(), 40) << "then the size";

    style.SetTotalThumbs(5);
    style.SetThumbSize(40);
    style.SetThumbSpace(30);
    photo.Tabs().LoadAll();
    // The spacing is read back from the style, so the later comparison starts from the value
    // really in force.
    const int before = style.GetThumbSpace();
    Type(size, QString::number(style.GetMaxThumbSize()));
    EXPECT_EQ(style.GetThumbSize(), style.GetMaxThumbSize());
    EXPECT_LT(style.GetThumbSpace(), before);
    EXPECT_EQ(style.GetTotalThumbs(), 5);
}

// In the rows below, the position is enabled when the bar or the caption is shown, and the
// alignment follows the bar alone. The check box is on only where both are shown. The top is on
// only in the row with position 4 and something shown; position 4 with nothing shown leaves it
// off.
TEST(GalleryPhotoTabs, TheNavBarsControlsFollowTheBarAndTheCaption)
{
    PhotoPage photo(2);
    PhotoGallery_Standard& style = *photo.page->GetStandard();
    auto& tab = *photo.Tabs().GetPage(CGalleryPhotoTabCtrl::NavBar);
    auto* position = photo.Find<QComboBox>(CGalleryPhotoTabCtrl::NavBar, "CtrlPanelPos");
    auto* atTop = photo.Find<QCheckBox>(CGalleryPhotoTabCtrl::NavBar, "NavBarAtTop");
    auto* top = photo.Find<VUIUnitSpinningEdit>(CGalleryPhotoTabCtrl::NavBar, "CtrlPanelTop");
    auto* align = photo.Find<QComboBox>(CGalleryPhotoTabCtrl::NavBar, "NavBarAlign");
    struct Row
    {
        bool bar, caption;
        int position;
        bool positionOn, atTopOn, topOn, alignOn;
    };
    for (const Row& row : {Row{false, true, 0, true, false, false, false}, Row{true, true, 4, true, true, true, true},
                           Row{false, false, 4, false, false, false, false},
                           Row{true, false, 0, true, false, false, true}}) {
        style.SetShowNavBar(row.bar);
        style.SetShowCaption(row.caption);
        style.SetCtrlPanelPos(row.position);
        // The flags were changed in the style and not through the page's controls, so the page is
        // told to work out its enabling again.
        tab.UpdateEnabling();
        EXPECT_EQ(position->isEnabled(), row.positionOn) << row.bar << row.caption;
        EXPECT_EQ(atTop->isEnabled(), row.atTopOn) << row.bar << row.caption;
        EXPECT_EQ(top->isEnabled(), row.topOn) << row.bar << row.caption;
        EXPECT_EQ(align->isEnabled(), row.alignOn) << row.bar << row.caption;
    }
    // Outside its range the top is ignored, and stays as typed.
    style.SetCtrlPanelTop(40);
    // One more than the maximum is the smallest value that has to be refused.
    Type(top, QString::number(style.GetMaxCtrlPanelTop() + 1));
    EXPECT_EQ(style.GetCtrlPanelTop(), 40);
    Type(top, QStringLiteral("55"));
    EXPECT_EQ(style.GetCtrlPanelTop(), 55);
}

// A grid's link target and the gallery type go together: target 3 on a gallery of type 7 makes it
// type 10. The style object stays the same, and so do its other properties.
TEST(GalleryPhotoTabs, ChoosingTheLightboxMakesTheGalleryTypeTenAndChangesOnlyTheTarget)
{
    PhotoPage photo(7);
    PhotoGallery_ThumbGrid& grid = *photo.page->GetGrid();
    // The later checks read the page's grid, so it must be the very object the gallery is using.
    ASSERT_EQ(photo.gallery.GetStyle(), &grid);
    grid.SetThumbSize(120);
    grid.SetHorizSpace(12);
    const PhotoGallery_ThumbGrid before(grid);
    auto* target = photo.Find<QComboBox>(CGalleryPhotoTabCtrl::GridPosition, "LinkTarget");
    target->setCurrentIndex(3);
    // QComboBox emits activated only when the user chooses, not for setCurrentIndex, so the choice
    // is completed by hand.
    emit target->activated(3);
    EXPECT_EQ(photo.gallery.GetGalleryType(), 10);
    EXPECT_EQ(grid.GetLinkTarget(), 3);
    EXPECT_EQ(photo.page->GetStylePicker()->GetCurrentItem(), 10);
    // The expected style is the earlier copy with just the target changed. If it equals the grid,
    // nothing else was touched, the two sizes set above included.
    PhotoGallery_ThumbGrid expected(before);
    expected.SetLinkTarget(3);
    EXPECT_TRUE(PhotoGallery_ThumbGrid::GetAttributeTable().Equal(expected, grid, Attr::Property));
    // Shows that the table really compares the link target. Without this the check above could
    // pass even if the target were left out of the comparison.
    EXPECT_FALSE(PhotoGallery_ThumbGrid::GetAttributeTable().Equal(before, grid, Attr::Property));
}

// The slideshow types use five tabs and the grid types one. The page keeps a style object for each
// family, so going to a grid and back finds the earlier slideshow style again.
TEST(GalleryPhotoTabs, EachFamilyHasItsTabsAndPickingATypeSwapsTheStyle)
{
    PhotoPage photo(2);
    EXPECT_EQ(photo.TabTexts(),
              (QStringList{QStringLiteral("Position"), QStringLiteral("Thumbnails"), QStringLiteral("Nav Bar"),
                           QStringLiteral("Caption"), QStringLiteral("General")}));
    EXPECT_EQ(photo.Tabs().GetCurrentPage(), photo.Tabs().GetPage(CGalleryPhotoTabCtrl::Position));
    // Index 2 is the Nav Bar in the order checked above. The visibility checks make sure that the
    // page left behind is hidden and not just covered.
    photo.Tabs().GetTabBar()->setCurrentIndex(2);
    EXPECT_EQ(photo.Tabs().GetCurrentPage(), photo.Tabs().GetPage(CGalleryPhotoTabCtrl::NavBar));
    EXPECT_TRUE(photo.Tabs().GetCurrentPage()->isVisible());
    EXPECT_FALSE(photo.Tabs().GetPage(CGalleryPhotoTabCtrl::Position)->isVisible());

    // The pointer is kept so that the end of the test can tell the same object from an equal new
    // one.
    PhotoGallery_Standard* standard = photo.page->GetStandard();
    photo.page->OnTypePicked(2);
    EXPECT_EQ(photo.page->GetChosenType(), CGalleryPreviewPhotoDlg::kNoType) << "the present type does nothing";

    photo.page->OnTypePicked(9);
    EXPECT_EQ(photo.gallery.GetGalleryType(), 9);
    EXPECT_EQ(photo.gallery.GetStyle(), photo.page->GetGrid());
    EXPECT_EQ(photo.page->GetGrid()->GetLinkTarget(), 2) << "Recycled popup";
    // The new style takes over the place and size of the gallery from the one it replaces.
    EXPECT_EQ(photo.page->GetGrid()->GetGalleryRect(), standard->GetGalleryRect());
    EXPECT_EQ(photo.TabTexts(), QStringList{QStringLiteral("Position")});
    EXPECT_EQ(photo.Tabs().GetCurrentPage(), photo.Tabs().GetPage(CGalleryPhotoTabCtrl::GridPosition));

    photo.page->OnTypePicked(0);
    EXPECT_EQ(photo.gallery.GetStyle(), standard) << "the spare came back";
    EXPECT_EQ(photo.TabTexts().size(), 5);
}

// Each edit's range: a value outside it is put back (reset) or left as
// typed (ignored), and never stored.
TEST(GalleryPhotoTabs, EachEditKeepsItsRange)
{
    using Page = CGalleryPhotoTabCtrl::Page;
    struct Row
    {
        int type;
        Page page;
        const char* edit;
        const char* typed;
        const char* shown;  // the edit's text afterwards
        int stored;         // the setting afterwards; -1: as before
    };
    // Reads the setting that belongs to an edit's name. Width and ThumbSize are read from the grid
    // style, so rows with these names must use a grid type. A new edit needs its own branch: an
    // unknown name gives -1 before and after, and a row that expects no change would then pass
    // without testing anything.
    const auto setting = [](const PhotoPage& photo, const char* edit) {
        const PhotoGallery_Standard& s = *photo.page->GetStandard();
        const PhotoGallery_ThumbGrid& g = *photo.page->GetGrid();
        const QLatin1String name(edit);
        if (name == QLatin1String("ThumbOpac"))
            return s.GetThumbOpac();
        if (name == QLatin1String("ThumbBorderWidth"))
            return s.GetThumbBorderWidth();
        if (name == QLatin1String("NavBarOpac"))
            return s.GetNavBarOpac();
        if (name == QLatin1String("CaptionOpac"))
            return s.GetCaptionOpac();
        if (name == QLatin1String("CaptionFontSize"))
            return s.GetCaptionFontSize();
        if (name == QLatin1String("StaticTime"))
            return s.GetStaticTime();
        if (name == QLatin1String("TransitTime"))
            return s.GetTransitTime();
        if (name == QLatin1String("ImageWidth"))
            return s.GetImageRect().Width();
        if (name == QLatin1String("HorizSpace"))
            return g.GetHorizSpace();
        if (name == QLatin1String("ThumbSize"))
            return g.GetThumbSize();
        if (name == QLatin1String("Width"))
            return g.GetWidth();
        return -1;
    };
    for (const Row& row : {
             // Two kinds of refusal appear here. ThumbOpac 11 is put back to 10, while NavBarOpac
             // 11 stays in the edit as typed, and neither is stored. The type has to fit the page:
             // 2 for the slideshow tabs and 7 for the grid's.
             Row{2, Page::Thumbnails, "ThumbOpac", "11", "10", -1},
             Row{2, Page::Thumbnails, "ThumbOpac", "3", "3", 3},
             Row{2, Page::Thumbnails, "ThumbBorderWidth", "9", "5", -1},
             Row{2, Page::NavBar, "NavBarOpac", "11", "11", -1},
             Row{2, Page::NavBar, "NavBarOpac", "0", "0", 0},
             Row{2, Page::Caption, "CaptionOpac", "-1", "-1", -1},
             Row{2, Page::Caption, "CaptionFontSize", "5", "5", -1},
             Row{2, Page::Caption, "CaptionFontSize", "30", "30", 30},
             Row{2, Page::General, "StaticTime", "999", "999", -1},
             Row{2, Page::General, "StaticTime", "60000", "60000", 60000},
             Row{2, Page::General, "TransitTime", "4001", "4001", -1},
             Row{2, Page::Position, "ImageWidth", "150", "200", -1},
             Row{2, Page::Position, "ImageWidth", "250", "250", 250},
             Row{7, Page::GridPosition, "HorizSpace", "201", "201", -1},
             Row{7, Page::GridPosition, "ThumbSize", "9", "9", -1},
             Row{7, Page::GridPosition, "Width", "3001", "3001", -1},
             Row{7, Page::GridPosition, "Width", "640", "640", 640},
         }) {
        // All rows share the same checks, so the trace adds the edit and the typed text to a
        // failure message.
        SCOPED_TRACE(std::string(row.edit) + " " + row.typed);
        // Each row gets a fresh gallery and page, so no row starts from values that an earlier one
        // stored.
        PhotoPage photo(row.type);
        auto* edit = photo.Find<VUIUnitSpinningEdit>(row.page, row.edit);
        ASSERT_NE(edit, nullptr);
        const int before = setting(photo, row.edit);
        Type(edit, QLatin1String(row.typed));
        EXPECT_EQ(edit->text(), QLatin1String(row.shown));
        EXPECT_EQ(setting(photo, row.edit), row.stored < 0 ? before : row.stored);
        // If the setting already had the expected value, the row would pass even with nothing
        // stored.
        if (row.stored >= 0)
            EXPECT_NE(before, row.stored) << "the row changes something";
    }
}

// Each button carries the number of a set and shows its name. A new choice goes to the style at
// once, and each button changes only its own setting.
TEST(GalleryPhotoTabs, TheFlyoutButtonsStoreTheChosenSetAndShowItsName)
{
    PhotoPage photo(2);
    PhotoGallery_Standard& style = *photo.page->GetStandard();
    auto* buttons = photo.Find<CGalleryFlyoutButton>(CGalleryPhotoTabCtrl::NavBar, "ButtonStyle");
    auto* preloader = photo.Find<CGalleryFlyoutButton>(CGalleryPhotoTabCtrl::General, "PreloaderStyle");
    EXPECT_EQ(buttons->text(), QStringLiteral("Silhouette"));
    EXPECT_EQ(buttons->GetStripId(), 15488u);
    EXPECT_EQ(preloader->GetStripId(), 15487u);
    EXPECT_EQ(buttons->GetCount(), 15);
    buttons->SetCurrent(4);
    EXPECT_EQ(style.GetButtonStyle(), 4);
    EXPECT_EQ(buttons->text(), QStringLiteral("Scarlet"));
    preloader->SetCurrent(13);
    EXPECT_EQ(style.GetPreloaderStyle(), 13);
    EXPECT_EQ(preloader->text(), QStringLiteral("Barber gray"));
    EXPECT_EQ(style.GetButtonStyle(), 4) << "each page hears its own notice only";

    // Opening the flyout first shows the present set; Cancel keeps it.
    style.SetButtonStyle(9);
    ScriptedDialogs dialogs;
    // The answer must be waiting before the click, because the click itself opens the flyout.
    dialogs.AnswerCancel();
    buttons->click();
    EXPECT_EQ(dialogs.GetShown().size(), 1u);
    EXPECT_EQ(buttons->text(), QStringLiteral("Clementine"));
    EXPECT_EQ(style.GetButtonStyle(), 9);
}

TEST(GalleryPhotoTabs, TheToolTipLabelsAreEditedInTheStyle)
{
    PhotoPage photo(2);
    ScriptedDialogs dialogs;
    dialogs.AnswerOK([](QWidget& window) {
        VUIEditableListCtrl& list = *static_cast<CGalleryTextLabelDlg&>(window).GetList();
        // The cell is opened and given a text, but nothing ends the edit. OK therefore has to take
        // over the text of a cell that is still being edited.
        list.EditCell(0, 0);
        list.GetEditControl()->setText(QStringLiteral("Back to the start"));
    });
    photo.Find<QPushButton>(CGalleryPhotoTabCtrl::General, "ToolTips")->click();
    EXPECT_EQ(photo.page->GetStandard()->GetToolTips()[0], CString(u"Back to the start"));
}

// The dialog enlarges the gallery from 390 by 310 to 490 by 350. The 100 gained in width moves the
// thumbnails' left from 150 to 250. The 40 gained in height moves their top from 205 to 245 and
// the bar's from 260 to 300.
TEST(GalleryPhotoTabs, ThePositionDialogsNewSizeCarriesTheStripAndTheBarAlong)
{
    PhotoPage photo(0);
    PhotoGallery_Standard& style = *photo.page->GetStandard();
    style.SetThumbLeft(150);
    style.SetThumbTop(205);
    style.SetCtrlPanelTop(260);
    // Copied before the dialog opens, as the right edge of the old image is needed for the
    // comparison below.
    const CRect image = style.GetImageRect();
    ScriptedDialogs dialogs;
    dialogs.AnswerOK([](QWidget& window) {
        auto& dialog = static_cast<PhotoGalleryPositionDlg&>(window);
        dialog.GetPreview()->SetSelection(1);
        dialog.GetBox(PhotoGalleryPositionDlg::Width)->setEditText(QStringLiteral("490"));
        dialog.GetBox(PhotoGalleryPositionDlg::Height)->setEditText(QStringLiteral("350"));
    });
    photo.Find<QPushButton>(CGalleryPhotoTabCtrl::Position, "Position")->click();
    ASSERT_EQ(style.GetWidth(), 490);
    ASSERT_EQ(style.GetHeight(), 350);
    EXPECT_EQ(style.GetThumbLeft(), 250) << "grown by the width's growth";
    EXPECT_EQ(style.GetThumbTop(), 245);
    EXPECT_EQ(style.GetCtrlPanelTop(), 300);
    // The image grows by the same 100 but may not pass the gallery's right edge at 490. The cast
    // is there because std::min needs two arguments of one type.
    EXPECT_EQ(style.GetImageRect().right, std::min(490, int(image.right) + 100));
    // The dialog is opened from the Position tab, yet edits on two tabs have to show the new
    // values.
    EXPECT_EQ(photo.Find<VUIUnitSpinningEdit>(CGalleryPhotoTabCtrl::Position, "Width")->text(), QStringLiteral("490"));
    EXPECT_EQ(photo.Find<VUIUnitSpinningEdit>(CGalleryPhotoTabCtrl::Thumbnails, "ThumbTop")->text(),
              QString::number(style.GetThumbTop()));
}

// One number typed for the grid becomes a square limit of 64 by 64 for the image set, and the
// thumbnail files are made again to fit it.
TEST(GalleryPhotoTabs, AGridsThumbnailSizeRemakesTheSetsThumbnailsSquare)
{
    PhotoPage photo(7, 2);
    Type(photo.Find<VUIUnitSpinningEdit>(CGalleryPhotoTabCtrl::GridPosition, "ThumbSize"), QStringLiteral("64"));
    EXPECT_EQ(photo.page->GetGrid()->GetThumbSize(), 64);
    EXPECT_EQ(photo.gallery.GetImageSet()->GetThumbSize(), CSize(64, 64));
    const CGalleryImage* first = photo.gallery.GetImageSet()->GetImage(0);
    // The thumbnail is read from disk, so the test sees the file and not just the setting. The
    // folder's path is joined to the file name directly, so it has to end with a separator.
    const QImage thumb(photo.gallery.GetImageSet()->GetExportFolder().ToQString() + first->GetThumbFileName().ToQString());
    ASSERT_FALSE(thumb.isNull());
    // The limit is square but the picture need not be, so only its longer side has to measure 64.
    EXPECT_EQ(std::max(thumb.width(), thumb.height()), 64);
}

TEST(GalleryPhotoTabs, EnterAndEscapeNeverCloseAPage)
{
    PhotoPage photo(2);
    auto* page = photo.Tabs().GetPage(CGalleryPhotoTabCtrl::General);
    // The page has to be in front first; a page behind another tab is hidden, and the visibility
    // check would fail whatever the key did.
    photo.Tabs().GetTabBar()->setCurrentIndex(4);
    // A QDialog closes on Escape, and Return can press its default button. Inside the tab control
    // either would leave an empty tab. Both keys go to the same page, so it must survive the first
    // to get the second.
    for (int key : {Qt::Key_Escape, Qt::Key_Return}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(page, &press);
        EXPECT_TRUE(page->isVisible()) << key;
    }
}

TEST(GalleryPhotoPreview, ThePickerShowsTheElevenTypesWithThePresentOneChosen)
{
    PhotoPage photo(4);
    VorelUiGdi::CGridCtrl& picker = *photo.page->GetStylePicker();
    ASSERT_EQ(picker.GetItemCount(), CGalleryPreviewPhotoDlg::kTypeCount);
    EXPECT_EQ(picker.GetCurrentItem(), 4);
    // Holds one hash of the raw pixels for each cell. Equal pictures fall together in the set, so
    // its size reaches the number of types only if they all differ.
    QSet<QRgb> looks;
    for (int type = 0; type < CGalleryPreviewPhotoDlg::kTypeCount; ++type) {
        auto* cell = dynamic_cast<CGalleryPreviewGridCell*>(picker.CellFromIndex(type));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->GetName().ToQString(), QStringLiteral("JScriptGallery_%1").arg(type));
        ASSERT_EQ(cell->GetPicture().size(), QSize(100, 100)) << type;
        // No two types look alike.
        looks.insert(qHash(QByteArray(reinterpret_cast<const char*>(cell->GetPicture().constBits()),
                                      int(cell->GetPicture().sizeInBytes()))));
    }
    EXPECT_EQ(looks.size(), CGalleryPreviewPhotoDlg::kTypeCount);
}

// A gallery that fits is centred: 390 by 310 in the area at (10, 20) starts at 10 + (600 - 390) /
// 2 = 115 and 20 + (400 - 310) / 2 = 65. One that is too large in one direction fills that
// direction and asks for scrolling, and the other side gets 20 more: a width of 200 becomes 220,
// centred at (300 - 220) / 2 = 40.
TEST(GalleryPhotoPreview, TheBrowserFillsTheAreaWhereTheGalleryDoesNotFit)
{
    struct Row
    {
        QRect area;
        int width, height;
        QRect expected;
        bool scroll;
    };
    for (const Row& row : {
             Row{QRect(0, 0, 250, 320), 400, 300, QRect(0, 0, 250, 320), true},
             Row{QRect(10, 20, 600, 400), 390, 310, QRect(115, 65, 390, 310), false},
             Row{QRect(0, 0, 300, 200), 200, 500, QRect(40, 0, 220, 200), true},
         }) {
        bool scroll = false;
        EXPECT_EQ(CGalleryPreviewPhotoDlg::BrowserRect(row.area, row.width, row.height, scroll), row.expected)
            << row.width << "x" << row.height;
        EXPECT_EQ(scroll, row.scroll) << row.width << "x" << row.height;
    }
}

// The clickable area ends 20 pixels before the right and bottom edges. The point at width - 20 and
// height - 20 is the last that counts, and one pixel further in either direction is enough to be
// ignored.
TEST(GalleryPhotoPreview, AClickOnAGridsPreviewExplainsItsLinkButNotNearTheEdges)
{
    PhotoPage photo(8);
    auto* browser = photo.page->GetBrowser();
    // The points below are taken from the browser's size, so it must be wide enough for x = 5 to
    // lie well clear of the right margin.
    ASSERT_GT(browser->width(), 40);
    {
        // Each click has its own script object, so the list of shown dialogs covers that click
        // alone.
        ScriptedDialogs dialogs;
        dialogs.AnswerOK();
        photo.page->OnBrowserPress(QPoint(browser->width() - 20, browser->height() - 20));
        ASSERT_EQ(dialogs.GetShown(), std::vector<QString>{QStringLiteral("CGalleryPreviewPopupDlg")});
    }
    for (const QPoint at : {QPoint(browser->width() - 19, 5), QPoint(5, browser->height() - 19)}) {
        ScriptedDialogs dialogs;
        photo.page->OnBrowserPress(at);
        EXPECT_TRUE(dialogs.GetShown().empty()) << at.x() << "," << at.y();
    }
    photo.page->OnTypePicked(3);
    ScriptedDialogs dialogs;
    // This point is far from the right and bottom edges, so only the change to a slideshow type
    // can be what keeps the explanation away.
    photo.page->OnBrowserPress(QPoint(5, 5));
    EXPECT_TRUE(dialogs.GetShown().empty()) << "a slideshow shows nothing";
}

TEST(GalleryPhotoPreview, EachLinkKindHasItsPictureAndText)
{
    struct Row
    {
        int type;
        UINT picture;
        const char* opening;
    };
    // The picture numbers do not rise with the types: 7 has 15490, but 8 has 15493 and 10 has
    // 15491. The picture therefore cannot be found by adding a fixed offset to the type.
    for (const Row& row : {Row{7, 15490, "For the no popup option,"}, Row{8, 15493, "For the individual popup option,"},
                           Row{9, 15492, "For the recycled popup option,"}, Row{10, 15491, "For the lightbox option,"}}) {
        CGalleryPreviewPopupDlg popup(row.type);
        popup.InitDialog();
        EXPECT_EQ(popup.GetPictureId(), row.picture) << row.type;
        EXPECT_FALSE(popup.GetPicture().isNull()) << row.type;
        // The label carries its control number as its object name, so it is looked up by that
        // number written as text.
        auto* text = popup.findChild<QLabel*>(QString::number(CGalleryPreviewPopupDlg::IDC_TEXT));
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->text().startsWith(QLatin1String(row.opening))) << text->text().toStdString();
        EXPECT_EQ(popup.windowTitle(), QStringLiteral("Photo Gallery Preview"));
    }
}

TEST(GalleryPhotoPreview, ASettingsChangeRewritesThePreviewPage)
{
    PhotoPage photo(2, 2);
    const QString path = photo.gallery.GetPreviewPath().ToQString();
    // Any page written earlier is removed, so the file checked below can only come from the change
    // that follows.
    QFile::remove(path);
    auto* caption = photo.Find<VUIUnitSpinningEdit>(CGalleryPhotoTabCtrl::Caption, "CaptionFontSize");
    Type(caption, QStringLiteral("17"));
    EXPECT_EQ(photo.page->GetStandard()->GetCaptionFontSize(), 17);
    ASSERT_TRUE(QFile::exists(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("tz_gallery_1"));
    // The browser must also accept the new page's folder, or it could not show what was just
    // written.
    EXPECT_TRUE(photo.page->GetBrowser()->IsInAllowedFolder(QUrl::fromLocalFile(path)));

    // Without a cached image no preview is written.
    PhotoPage empty(2);
    const QString none = empty.gallery.GetPreviewPath().ToQString();
    Type(empty.Find<VUIUnitSpinningEdit>(CGalleryPhotoTabCtrl::Caption, "CaptionFontSize"), QStringLiteral("17"));
    // A gallery without images may have no preview path at all. An empty path counts as no
    // preview, and a path that is given must not lead to a file.
    EXPECT_FALSE(!none.isEmpty() && QFile::exists(none));
}

// Runs the real page in the web engine, in two waits: first for the page to load, then for the
// script in it to add the images.
TEST(GalleryPhotoPreview, TheBrowserShowsTheGalleryFilledWithTheImages)
{
    PhotoPage photo(2, 3);
    CPhotoGalleryBrowserWnd* browser = photo.page->GetBrowser();
    QEventLoop loop;
    bool loaded = false;
    // Connected before the setting is changed, because that change starts the load and its signal
    // must not be missed.
    QObject::connect(browser, &QWebEngineView::loadFinished, &loop, [&](bool ok) {
        loaded = ok;
        loop.quit();
    });
    // Ends the wait after 20 seconds. The flag is then still false, so the test fails instead of
    // hanging.
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    Type(photo.Find<VUIUnitSpinningEdit>(CGalleryPhotoTabCtrl::Caption, "CaptionFontSize"), QStringLiteral("15"));
    loop.exec();
    ASSERT_TRUE(loaded);
    const QString folder = photo.gallery.GetImageSet()->GetExportFolder().ToQString();
    ASSERT_TRUE(QFile::exists(folder + QStringLiteral("jquery.tzgallery.js")));
    // The plug-in fills the gallery once the page has loaded.
    int images = 0;
    // The images appear some time after loading, so the page is asked repeatedly. The script
    // answers -1 while the gallery element is missing and 0 while it is empty, and both lead to
    // another try. A hundred tries of at most 100 ms each limit this to about ten seconds.
    for (int attempt = 0; attempt < 100 && images <= 0; ++attempt) {
        // The script's result arrives later through the event loop, so each try runs a loop that
        // either the answer or the timer ends.
        QEventLoop script;
        browser->page()->runJavaScript(
            QStringLiteral("(function(){var g=document.getElementById('tz_gallery_1');"
                           "return g ? g.getElementsByTagName('img').length : -1;})()"),
            [&](const QVariant& result) {
                images = result.toInt();
                script.quit();
            });
        QTimer::singleShot(images > 0 ? 0 : 100, &script, &QEventLoop::quit);
        script.exec();
    }
    EXPECT_GT(images, 0);
}

} // namespace
