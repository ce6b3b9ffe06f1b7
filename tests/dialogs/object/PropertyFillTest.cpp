/*
 * Exercises the fill dialog end to end: a fill goes in with its bounds, pages are driven through
 * their handlers, and the fill handed back by OK is compared by class, colour and shade. The
 * fixture builds a throwaway picture gallery on disk and points the settings at it before the
 * gallery, which the tests and the dialog share, is loaded. Stone is the loaded category when a
 * test body starts, so a test can tell whether a dialog put the gallery back. The last test
 * compares rendered pages with stored images.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>

#include <memory>
#include <optional>

#include "dialogs/ObjectFill.h"
#include "dialogs/object/PropertyFill.h"
#include "dialogs/object/PropertyFillBitmap.h"
#include "dialogs/object/PropertyFillFountain.h"
#include "dialogs/object/PropertyFillSolid.h"
#include "dialogs/object/SwatchCellFill.h"
#include "document/DocFillTableSolid.h"
#include "document/DornelDoc.h"
#include "model/CFillBitmapThumbnail.h"
#include "model/ColourScheme.h"
#include "model/FillBitmap.h"
#include "model/GoldenImage.h"
#include "platform/common/files/VCFileName.h"
#include "platform/gdi/bitmaps/FilterManager.h"
#include "platform/gdi/colour/CMonoColour.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CFillEllipse.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fills/CTransparencyLinear.h"
#include "platform/ui/swatches/CTintComboCtrl.h"
#include "platform/ui/services/DialogService.h"
#include "settings/SchemeColour.h"
#include "support/ScopedEnvironment.h"
#include "support/ScopedRegistryFiles.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"
#include "ui/AppFillTableBitmap.h"
#include "ui/controls/FillSwatch.h"

namespace {

// Twice as wide as high and unlike the 1000 by 1000 box expected for solid and bitmap fills, so a
// test can tell whether the bounds given to SetFill were kept or replaced.
const CRect kBox(0, 0, 72000, 36000);

// Two colour stops at the ends of the 0 to 10000 range. The control points run level across kBox
// at y 18000, half of its height of 36000, from its left edge to its right edge at 72000.
VorelGDI::CFillLinear RedToBlue()
{
    VorelGDI::ColourIntPairs pairs;
    pairs.Add(0, VorelGDI::CRGBColour(0x0000FF));
    pairs.Add(10000, VorelGDI::CRGBColour(0xFF0000));
    VorelGDI::CFillLinear gradient(pairs);
    gradient.SetControlPoints(CPoint(0, 18000), CPoint(72000, 18000));
    return gradient;
}

// A picture gallery on the test's own folders: "Stone" with granite and
// "Wood" with oak, each a thumbnail beside its picture.
class PropertyFillTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A filter manager is made only when none exists yet; one that is already there is used
        // and left alone. The fixture's own one lasts until its members are destroyed.
        if (!VorelGDI::FilterManager::GetInstance())
            m_filters.emplace();
        // The configuration folder is redirected before the registry files are set up, so settings
        // looked up through this variable land in the temporary folder.
        m_config.emplace("XDG_CONFIG_HOME", m_dir.File(QStringLiteral("config")).toUtf8());
        m_registry.emplace([this](VCRegistry& install) {
            install.Set(CString(u"Directories"), CString(u"BMTHUMBNAILROOTDIR"), CString(Folder("thumbs")));
            install.Set(CString(u"Directories"), CString(u"BMRELATIVEROOTDIR"), CString(Folder("pictures")));
        });
        // Picture() runs as an argument, so the PNG is written before WriteThumbnail is given its
        // path. The folder under "thumbs" is what supplies the category name.
        WriteThumbnail(Folder("thumbs/Stone"), Picture("pictures/Stone/granite.png", qRgb(90, 90, 90)));
        WriteThumbnail(Folder("thumbs/Wood"), Picture("pictures/Wood/oak.png", qRgb(160, 100, 40)));
        AppFillTableBitmap& gallery = GetAppFillTableBitmap();
        gallery.LoadDefaultConfiguration();
        ASSERT_EQ(gallery.GetCategoryCount(), 2);
        // The tests address categories by index, so this pins the order that kStone and kWood rely
        // on.
        ASSERT_EQ(gallery.GetCategoryName(kWood), CString(u"Wood"));
        // Stone is the starting category; the tests that browse to Wood expect to find Stone again
        // afterwards.
        gallery.LoadFolder(gallery.GetCategoryName(kStone), true);
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp. The gallery outlives the fixture, so it is
        // reloaded last, once the settings no longer name the test's folders. The temporary folder
        // itself is still there at this point, since members are destroyed after TearDown.
        m_registry.reset();
        m_config.reset();
        GetAppFillTableBitmap().LoadDefaultConfiguration();
    }

    QString Folder(const char* name) const { return m_dir.File(QString::fromLatin1(name)); }
    QString Picture(const char* name, QRgb colour) const
    {
        QImage image(QSize(8, 8), QImage::Format_RGB32);
        image.fill(colour);
        const QString path = m_dir.File(QString::fromLatin1(name));
        // QImage::save does not create missing folders, so the category's folder has to be made
        // first.
        QDir().mkpath(QFileInfo(path).absolutePath());
        image.save(path, "PNG");
        return path;
    }
    // A void function because the ASSERT macros return without a value. A failed one leaves only
    // this helper, and SetUp carries on.
    void WriteThumbnail(const QString& folder, const QString& source)
    {
        QDir().mkpath(folder);
        CFillBitmapThumbnail thumbnail(0, false, VCFileName(), VCFileName());
        ASSERT_TRUE(thumbnail.SetAbsoluteFileName(VCFileName(CString(source))));
        const QFileInfo name(source);
        // The picture's extension becomes part of the base name: granite.png gives
        // granite_png.thm.
        ASSERT_TRUE(thumbnail.SaveToFile(CString(
            QDir(folder).filePath(name.completeBaseName() + u'_' + name.suffix() + QStringLiteral(".thm")))));
    }

    // The solid-only flag and the fill are both set before InitDialog, which prepares the pages
    // from them. The check is an EXPECT, as ASSERT cannot be used in a function that returns a
    // value. The dialog works on the fixture's document and must not outlive it.
    std::unique_ptr<PropertyFill> Open(const VorelGDI::CFill* fill, bool solidOnly = false)
    {
        auto dialog = std::make_unique<PropertyFill>(&m_site.GetDocument());
        dialog->SetSolidOnly(solidOnly);
        dialog->SetFill(fill, kBox);
        EXPECT_TRUE(dialog->InitDialog());
        return dialog;
    }
    static std::unique_ptr<VorelGDI::CFill> Ok(PropertyFill& dialog)
    {
        dialog.accept();
        EXPECT_EQ(dialog.GetEndResult(), IDOK);
        // The caller owns the fill that GetFill returns, so it is wrapped at once and outlives the
        // dialog if need be.
        return std::unique_ptr<VorelGDI::CFill>(dialog.GetFill());
    }

    static constexpr int kStone = 0;
    static constexpr int kWood = 1;
    // Members are destroyed in reverse order, so the document goes first and the filter manager
    // last, after everything that might still hold pictures.
    std::optional<VorelGDI::FilterManager> m_filters;
    TempDir m_dir;
    std::optional<ScopedEnvironment> m_config;
    std::optional<ScopedRegistryFiles> m_registry;
    DocumentFixture m_site;
};

} // namespace

// Each kind of fill opens on its page with its box; OK hands a copy back.
TEST_F(PropertyFillTest, TheFillsClassChoosesThePageAndTheBox)
{
    const VorelGDI::CFillSolid green(0x00FF00);
    const VorelGDI::CFillLinear gradient = RedToBlue();
    const VorelGDI::CFillNone none;
    const struct
    {
        const VorelGDI::CFill* fill;
        int kind;
        CRect bounds;
    } cases[] = {{&green, PropertyFill::Solid, CRect(0, 0, 1000, 1000)},
                 {&gradient, PropertyFill::Gradient, kBox},
                 {&none, PropertyFill::Solid, CRect(0, 0, 1000, 1000)},
                 {nullptr, PropertyFill::Solid, CRect(0, 0, 1000, 1000)}};
    for (const auto& c : cases) {
        auto dialog = Open(c.fill);
        EXPECT_EQ(dialog->GetKind(), c.kind);
        // The kind values double as indexes into the type box, which is why later tests pass them
        // straight to setCurrentIndex.
        EXPECT_EQ(dialog->GetTypeBox()->currentIndex(), c.kind);
        EXPECT_EQ(dialog->GetTypeBox()->count(), 3);
        EXPECT_TRUE(dialog->GetEditButton()->isEnabled());
        EXPECT_EQ(dialog->GetFillBounds(), c.bounds);
        const std::unique_ptr<VorelGDI::CFill> result = Ok(*dialog);
        ASSERT_NE(result, nullptr);
        // The null row has nothing to compare with, so it is checked against the fill a fresh
        // solid page holds.
        if (c.fill)
            EXPECT_TRUE(*result == *c.fill);
        else
            // A null fill is ignored: the solid page's black.
            EXPECT_TRUE(*result == VorelGDI::CFillSolid(VorelGDI::CMonoColour(0)));
    }
}

// The solid page: the none cell, the scheme's colours (5, or 11 in a site
// of kind 1 in the order 0-6, 8, 9, 7, 10), then the palette.
TEST_F(PropertyFillTest, TheSolidSwatchesFollowTheSitesKind)
{
    DornelDoc& document = m_site.GetDocument();
    // A document without a colour table adds no palette cells. The count is taken once and
    // expected to hold for both modes.
    const int palette = document.GetColourTable() ? document.GetColourTable()->GetCount() : 0;
    for (const int mode : {0, 1}) {
        // The mode is set before the dialog opens, since the swatch is filled for the mode the
        // document has then.
        document.SetDocMode(mode);
        const VorelGDI::CFillNone none;
        auto dialog = Open(&none);
        FillSwatch* swatch = dialog->GetSolidPage()->GetSwatch();
        const std::vector<int> order =
            mode == 1 ? std::vector<int>{0, 1, 2, 3, 4, 5, 6, 8, 9, 7, 10} : std::vector<int>{0, 1, 2, 3, 4};
        // One none cell, then the scheme colours, then the palette: 6 cells plus the palette in
        // mode 0, and 12 plus the palette in mode 1.
        ASSERT_EQ(swatch->GetCellCount(), 1 + int(order.size()) + palette) << mode;
        EXPECT_EQ(SwatchCellFill(*swatch, 0)->GetKind(), VorelGDI::CFill::Kind::None);
        EXPECT_EQ(swatch->GetCurSel(), 0) << "the none cell shows the none fill";
        for (size_t i = 0; i < order.size(); ++i) {
            // Cell 0 is the none cell, so entry i of the order sits in cell i + 1. In mode 1, cell
            // 8 shows scheme colour 8 and cell 10 shows scheme colour 7.
            const auto* solid =
                dynamic_cast<const VorelGDI::CFillSolid*>(SwatchCellFill(*swatch, int(i) + 1));
            ASSERT_NE(solid, nullptr);
            EXPECT_TRUE(solid->GetColour() == SchemeColour(order[i], document.GetColourScheme()))
                << mode << " " << i;
        }
        // A colour picked keeps the shade the fill had; OK gives both.
        dialog->GetSolidPage()->OnSwatchPicked(1);
        dialog->GetSolidPage()->OnTintChanged(30);
        // Cell 3 is entry 2 of the order, which is scheme colour 2 in both modes. The shade of 30
        // was set while cell 1 was picked and has to survive this second pick.
        dialog->GetSolidPage()->OnSwatchPicked(3);
        EXPECT_EQ(swatch->GetCurSel(), 3);
        const std::unique_ptr<VorelGDI::CFill> result = Ok(*dialog);
        const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(result.get());
        ASSERT_NE(solid, nullptr);
        EXPECT_TRUE(solid->GetColour() == SchemeColour(order[2], document.GetColourScheme()));
        EXPECT_EQ(solid->GetShade(), 30);
    }
}

// With solid only, the type box has a single entry, and a call to the kind handler that bypasses
// the box is ignored as well.
TEST_F(PropertyFillTest, SolidOnlyOffersOnlySolid)
{
    const VorelGDI::CFillSolid green(0x00FF00);
    auto dialog = Open(&green, true);
    EXPECT_EQ(dialog->GetTypeBox()->count(), 1);
    EXPECT_TRUE(dialog->GetEditButton()->isEnabled());
    dialog->OnKindChanged(PropertyFill::Gradient);
    EXPECT_EQ(dialog->GetKind(), PropertyFill::Solid);
}

// Switching kinds and back keeps what each page held; "Ellipse" keeps the
// gradient's key colours; the bitmap page has no "&Edit".
TEST_F(PropertyFillTest, EachPageKeepsItsFillAcrossKindSwitches)
{
    const VorelGDI::CFillLinear gradient = RedToBlue();
    auto dialog = Open(&gradient);
    PropertyFillFountain* page = dialog->GetGradientPage();
    page->GetKindBox()->setCurrentIndex(1);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
    // signal is sent by hand to reach the page's handler.
    page->GetKindBox()->activated(1);
    ASSERT_EQ(page->GetKind(), 1);
    const auto* ellipse = dynamic_cast<const VorelGDI::CFillEllipse*>(&page->GetGradient());
    ASSERT_NE(ellipse, nullptr);
    // Compared before SetEndColour below, which makes the two sets of colours differ.
    EXPECT_TRUE(ellipse->GetColourIntPairs() == gradient.GetColourIntPairs());
    // False selects the end at position 10000, the pair with index 1 that is read back after OK.
    page->SetEndColour(false, VorelGDI::CRGBColour(0x00FF00));

    dialog->GetTypeBox()->setCurrentIndex(PropertyFill::Bitmap);
    dialog->GetTypeBox()->activated(PropertyFill::Bitmap);
    EXPECT_FALSE(dialog->GetEditButton()->isEnabled());
    // The dialog is never shown in this test, so isVisible would be false for every page.
    // isVisibleTo tells whether the page would appear if the dialog were shown.
    EXPECT_FALSE(dialog->GetGradientPage()->isVisibleTo(dialog.get()));
    dialog->OnKindChanged(PropertyFill::Gradient);
    EXPECT_TRUE(dialog->GetEditButton()->isEnabled());

    const std::unique_ptr<VorelGDI::CFill> result = Ok(*dialog);
    const auto* kept = dynamic_cast<const VorelGDI::CFillEllipse*>(result.get());
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->GetColourIntPairs().GetColour(1).GetRGB(), 0x00FF00u);
    // The detour through the bitmap page, whose box is 1000 by 1000, must not replace the
    // gradient's own bounds.
    EXPECT_EQ(dialog->GetFillBounds(), kBox);
}

// A bitmap fill of a picture in another category than the loaded one is
// found by loading the categories in turn; OK loads the picture as a real
// bitmap fill and the gallery goes back to its category.
TEST_F(PropertyFillTest, ABitmapFillIsFoundInItsCategory)
{
    std::unique_ptr<FillBitmap> oak;
    {
        AppFillTableBitmap& gallery = GetAppFillTableBitmap();
        // Wood is loaded just long enough to make a real fill from its only picture. Going back to
        // Stone before the dialog opens forces the dialog to search the other category.
        gallery.LoadFolder(gallery.GetCategoryName(kWood), true);
        ASSERT_EQ(gallery.GetCount(), 1);
        oak.reset(FillsCmdHelper::LoadBitmapFill(
            &m_site.GetDocument(), dynamic_cast<const CFillBitmapThumbnail*>(gallery.GetFill(0))));
        ASSERT_NE(oak, nullptr);
        // A shade other than zero shows that the value reaches the tint box and comes back with
        // the newly loaded fill.
        oak->SetShade(-20);
        gallery.LoadFolder(gallery.GetCategoryName(kStone), true);
    }
    auto dialog = Open(oak.get());
    EXPECT_EQ(dialog->GetKind(), PropertyFill::Bitmap);
    PropertyFillBitmap* page = dialog->GetBitmapPage();
    EXPECT_EQ(page->GetCategory(), kWood);
    EXPECT_EQ(page->GetCategoryBox()->currentIndex(), kWood);
    EXPECT_EQ(page->GetSelected(), 0);
    EXPECT_EQ(page->GetTintBox()->GetTint(), -20);
    EXPECT_EQ(dialog->GetFillBounds(), CRect(0, 0, 1000, 1000));

    const std::unique_ptr<VorelGDI::CFill> result = Ok(*dialog);
    const auto* loaded = dynamic_cast<const FillBitmap*>(result.get());
    ASSERT_NE(loaded, nullptr);
    // The gallery's entries are thumbnails, so this rules out that OK simply handed one of them
    // on.
    EXPECT_EQ(dynamic_cast<const CFillBitmapThumbnail*>(result.get()), nullptr);
    EXPECT_EQ(loaded->GetShade(), -20);
    EXPECT_EQ(GetAppFillTableBitmap().GetCurrentCategory(), CString(u"Stone"));
}

// OK with no picture chosen gives no fill; Cancel after browsing leaves the
// gallery on the category it had before the dialog opened.
TEST_F(PropertyFillTest, BrowsingPicturesLeavesTheGalleryAsItWas)
{
    const VorelGDI::CFillSolid green(0x00FF00);
    {
        auto dialog = Open(&green);
        dialog->OnKindChanged(PropertyFill::Bitmap);
        dialog->GetBitmapPage()->SelectCategory(kWood);
        EXPECT_EQ(GetAppFillTableBitmap().GetCurrentCategory(), CString(u"Wood"));
        dialog->reject();
        EXPECT_EQ(dialog->GetEndResult(), IDCANCEL);
        // Checked while the dialog still exists, so it is reject that restores the category and
        // not the destructor.
        EXPECT_EQ(GetAppFillTableBitmap().GetCurrentCategory(), CString(u"Stone"));
    }
    auto dialog = Open(&green);
    dialog->OnKindChanged(PropertyFill::Bitmap);
    dialog->GetBitmapPage()->SelectCategory(kWood);
    const std::unique_ptr<VorelGDI::CFill> result = Ok(*dialog);
    ASSERT_NE(result, nullptr);
    // No fill means an object of kind None, not a null pointer, and not the green fill the dialog
    // was opened with.
    EXPECT_EQ(result->GetKind(), VorelGDI::CFill::Kind::None);
}

// The three pages of the fill dialog and the gradient editor in both modes
// as they look (tests/data/golden/objectdialogs).
TEST_F(PropertyFillTest, TheFillPagesAndTheGradientEditorLookAsBefore)
{
    const VorelGDI::CFillLinear gradient = RedToBlue();
    auto dialog = Open(&gradient);
    // The size is fixed so that each grab has the same dimensions as the stored image, whatever
    // size the page would ask for.
    dialog->setFixedSize(520, 400);
    dialog->show();
    const struct
    {
        int kind;
        const char* name;
    } pages[] = {{PropertyFill::Solid, "objectdialogs/fill-solid.png"},
                 {PropertyFill::Gradient, "objectdialogs/fill-gradient.png"},
                 {PropertyFill::Bitmap, "objectdialogs/fill-bitmap.png"}};
    for (const auto& page : pages) {
        dialog->OnKindChanged(page.kind);
        // No event loop runs between the switch and the grab, so the layout is brought up to date
        // by hand.
        dialog->layout()->activate();
        ExpectMatchesGolden(dialog->grab().toImage(), page.name);
    }
    dialog->reject();

    VorelGDI::ColourIntPairs greys;
    greys.Add(0, VorelGDI::CMonoColour(255));
    greys.Add(10000, VorelGDI::CMonoColour(0));
    const VorelGDI::CTransparencyLinear transparency(greys);
    // The same editor serves both: mode 0 takes the colour gradient and mode 1 the transparency,
    // whose grey levels run from 255 down to 0. Each pass builds a new editor, so nothing carries
    // over from one mode to the other.
    const struct
    {
        const VorelGDI::CFill* fill;
        int mode;
        const char* name;
    } editors[] = {{&gradient, 0, "objectdialogs/gradient-editor-fill.png"},
                   {&transparency, 1, "objectdialogs/gradient-editor-transparency.png"}};
    for (const auto& e : editors) {
        ObjectFill editor(&m_site.GetDocument(), nullptr);
        editor.SetFill(e.fill, kBox, e.mode, 0, 0);
        ASSERT_TRUE(editor.InitDialog());
        editor.setFixedSize(480, 360);
        editor.show();
        editor.layout()->activate();
        ExpectMatchesGolden(editor.grab().toImage(), e.name);
    }
}
