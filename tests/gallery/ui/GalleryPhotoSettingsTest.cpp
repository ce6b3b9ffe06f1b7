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
#include <QTabBar>

#include <memory>

#include "gallery/PhotoGalleryFixture.h"
#include "gallery/objects/PhotoGallery_Standard.h"
#include "gallery/objects/PhotoGallery_ThumbGrid.h"
#include "gallery/ui/dialogs/CGalleryPhotoNavBarTab.h"
#include "gallery/ui/dialogs/CGalleryPhotoTabCtrl.h"
#include "gallery/ui/dialogs/CGalleryPhotoThumbTab.h"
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
    edit->setText(text);
    emit edit->textEdited(text);
}

// A gallery of the type, 390 x 310 pixels, on its preview page.
struct PhotoPage
{
    explicit PhotoPage(int type, int photos = 0)
    {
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

    GalleryCacheRoot cache;
    PhotoGalleryObject gallery;
    std::unique_ptr<CGalleryPreviewPhotoDlg> page;
};

TEST(GalleryPhotoTabs, AWidthPastTheLimitIsPutBackAndOnlyItsOwnChangeStoresIt)
{
    PhotoPage photo(2);
    PhotoGallery_Standard& style = *photo.page->GetStandard();
    auto* width = photo.Find<VUIUnitSpinningEdit>(CGalleryPhotoTabCtrl::Position, "Width");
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

TEST(GalleryPhotoTabs, MoreThumbnailsShrinkTheSpacingFirstAndALargerSizeOnlyTheSpacing)
{
    PhotoPage photo(2);
    PhotoGallery_Standard& style = *photo.page->GetStandard();
    style.SetThumbPos(0);
    // 390 wide: seven thumbnails of 40 with 10 between fill the strip.
    style.SetTotalThumbs(7);
    style.SetThumbSize(40);
    style.SetThumbSpace(10);
    photo.Tabs().LoadAll();
    auto* number = photo.Find<VUIUnitSpinningEdit>(CGalleryPhotoTabCtrl::Thumbnails, "TotalThumbs");
    auto* size = photo.Find<VUIUnitSpinningEdit>(CGalleryPhotoTabCtrl::Thumbnails, "ThumbSize");

    Type(number, QStringLiteral("8"));
    EXPECT_EQ(style.GetTotalThumbs(), 8);
    EXPECT_LT(style.GetThumbSpace(), 10);
    EXPECT_EQ(style.GetThumbSize(), 40) << "the spacing gave enough";
    EXPECT_EQ(photo.Find<VUIUnitSpinningEdit>(CGalleryPhotoTabCtrl::Thumbnails, "ThumbSpace")->text().toInt(),
              style.GetThumbSpace());

    Type(number, QStringLiteral("9"));
    EXPECT_EQ(style.GetThumbSpace(), 0);
    EXPECT_LT(style.GetThumbSize(), 40) << "then the size";

    style.SetTotalThumbs(5);
    style.SetThumbSize(40);
    style.SetThumbSpace(30);
    photo.Tabs().LoadAll();
    const int before = style.GetThumbSpace();
    Type(size, QString::number(style.GetMaxThumbSize()));
    EXPECT_EQ(style.GetThumbSize(), style.GetMaxThumbSize());
    EXPECT_LT(style.GetThumbSpace(), before);
    EXPECT_EQ(style.GetTotalThumbs(), 5);
}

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
        tab.UpdateEnabling();
        EXPECT_EQ(position->isEnabled(), row.positionOn) << row.bar << row.caption;
        EXPECT_EQ(atTop->isEnabled(), row.atTopOn) << row.bar << row.caption;
        EXPECT_EQ(top->isEnabled(), row.topOn) << row.bar << row.caption;
        EXPECT_EQ(align->isEnabled(), row.alignOn) << row.bar << row.caption;
    }
    // Outside its range the top is ignored, and stays as typed.
    style.SetCtrlPanelTop(40);
    Type(top, QString::number(style.GetMaxCtrlPanelTop() + 1));
    EXPECT_EQ(style.GetCtrlPanelTop(), 40);
    Type(top, QStringLiteral("55"));
    EXPECT_EQ(style.GetCtrlPanelTop(), 55);
}

TEST(GalleryPhotoTabs, ChoosingTheLightboxMakesTheGalleryTypeTenAndChangesOnlyTheTarget)
{
    PhotoPage photo(7);
    PhotoGallery_ThumbGrid& grid = *photo.page->GetGrid();
    ASSERT_EQ(photo.gallery.GetStyle(), &grid);
    grid.SetThumbSize(120);
    grid.SetHorizSpace(12);
    const PhotoGallery_ThumbGrid before(grid);
    auto* target = photo.Find<QComboBox>(CGalleryPhotoTabCtrl::GridPosition, "LinkTarget");
    target->setCurrentIndex(3);
    emit target->activated(3);
    EXPECT_EQ(photo.gallery.GetGalleryType(), 10);
    EXPECT_EQ(grid.GetLinkTarget(), 3);
    EXPECT_EQ(photo.page->GetStylePicker()->GetCurrentItem(), 10);
    PhotoGallery_ThumbGrid expected(before);
    expected.SetLinkTarget(3);
    EXPECT_TRUE(PhotoGallery_ThumbGrid::GetAttributeTable().Equal(expected, grid, Attr::Property));
    EXPECT_FALSE(PhotoGallery_ThumbGrid::GetAttributeTable().Equal(before, grid, Attr::Property));
}

TEST(GalleryPhotoTabs, EachFamilyHasItsTabsAndPickingATypeSwapsTheStyle)
{
    PhotoPage photo(2);
    EXPECT_EQ(photo.TabTexts(),
              (QStringList{QStringLiteral("Position"), QStringLiteral("Thumbnails"), QStringLiteral("Nav Bar"),
                           QStringLiteral("Caption"), QStringLiteral("General")}));
    EXPECT_EQ(photo.Tabs().GetCurrentPage(), photo.Tabs().GetPage(CGalleryPhotoTabCtrl::Position));
    photo.Tabs().GetTabBar()->setCurrentIndex(2);
    EXPECT_EQ(photo.Tabs().GetCurrentPage(), photo.Tabs().GetPage(CGalleryPhotoTabCtrl::NavBar));
    EXPECT_TRUE(photo.Tabs().GetCurrentPage()->isVisible());
    EXPECT_FALSE(photo.Tabs().GetPage(CGalleryPhotoTabCtrl::Position)->isVisible());

    PhotoGallery_Standard* standard = photo.page->GetStandard();
    photo.page->OnTypePicked(2);
    EXPECT_EQ(photo.page->GetChosenType(), CGalleryPreviewPhotoDlg::kNoType) << "the present type does nothing";

    photo.page->OnTypePicked(9);
    EXPECT_EQ(photo.gallery.GetGalleryType(), 9);
    EXPECT_EQ(photo.gallery.GetStyle(), photo.page->GetGrid());
    EXPECT_EQ(photo.page->GetGrid()->GetLinkTarget(), 2) << "Recycled popup";
    EXPECT_EQ(photo.page->GetGrid()->GetGalleryRect(), standard->GetGalleryRect());
    EXPECT_EQ(photo.TabTexts(), QStringList{QStringLiteral("Position")});
    EXPECT_EQ(photo.Tabs().GetCurrentPage(), photo.Tabs().GetPage(CGalleryPhotoTabCtrl::GridPosition));

    photo.page->OnTypePicked(0);
    EXPECT_EQ(photo.gallery.GetStyle(), standard) << "the spare came back";
    EXPECT_EQ(photo.TabTexts().size(), 5);
}

TEST(GalleryPhotoTabs, EnterAndEscapeNeverCloseAPage)
{
    PhotoPage photo(2);
    auto* page = photo.Tabs().GetPage(CGalleryPhotoTabCtrl::General);
    photo.Tabs().GetTabBar()->setCurrentIndex(4);
    for (int key : {Qt::Key_Escape, Qt::Key_Return}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(page, &press);
        EXPECT_TRUE(page->isVisible()) << key;
    }
}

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

TEST(GalleryPhotoPreview, AClickOnAGridsPreviewExplainsItsLinkButNotNearTheEdges)
{
    PhotoPage photo(8);
    auto* browser = photo.page->GetBrowser();
    ASSERT_GT(browser->width(), 40);
    {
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
    for (const Row& row : {Row{7, 15490, "For the no popup option,"}, Row{8, 15493, "For the individual popup option,"},
                           Row{9, 15492, "For the recycled popup option,"}, Row{10, 15491, "For the lightbox option,"}}) {
        CGalleryPreviewPopupDlg popup(row.type);
        popup.InitDialog();
        EXPECT_EQ(popup.GetPictureId(), row.picture) << row.type;
        EXPECT_FALSE(popup.GetPicture().isNull()) << row.type;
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
    QFile::remove(path);
    auto* caption = photo.Find<VUIUnitSpinningEdit>(CGalleryPhotoTabCtrl::Caption, "CaptionFontSize");
    Type(caption, QStringLiteral("17"));
    EXPECT_EQ(photo.page->GetStandard()->GetCaptionFontSize(), 17);
    ASSERT_TRUE(QFile::exists(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("tz_gallery_1"));
    EXPECT_TRUE(photo.page->GetBrowser()->IsInAllowedFolder(QUrl::fromLocalFile(path)));

    // Without a cached image no preview is written.
    PhotoPage empty(2);
    const QString none = empty.gallery.GetPreviewPath().ToQString();
    Type(empty.Find<VUIUnitSpinningEdit>(CGalleryPhotoTabCtrl::Caption, "CaptionFontSize"), QStringLiteral("17"));
    EXPECT_FALSE(!none.isEmpty() && QFile::exists(none));
}

} // namespace
