#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <map>
#include <memory>

#include "commands/web/TemplateUpdateHyperlinkVisitor.h"
#include "document/DornelDoc.h"
#include "document/templates/DocumentSpreadPreviewDraw.h"
#include "model/ColourScheme.h"
#include "model/GoldenImage.h"
#include "model/settings/WebBackgroundImageInfo.h"
#include "model/Spread.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "support/TempDir.h"
#include "wizard/DocTemplateSpreadCell.h"
#include "ShippedTemplatePath.h"

namespace {

class Owner : public DocTemplateSpreadCellThreadInterface
{
public:
    void OnSpreadCellRendered(DocTemplateSpreadCell* cell) override { told.push_back(cell); }
    std::vector<DocTemplateSpreadCell*> told;
};

class Drawn : public DocumentSpreadPreviewDrawInterface
{
public:
    void SpreadDrawn(DocumentSpreadPreviewDraw*) override { ++count; }
    int count = 0;
};

std::unique_ptr<DornelDoc> OpenShipped(const char* file)
{
    auto document = std::make_unique<DornelDoc>();
    document->SetQuiet(true);
    if (!document->OnOpenDocument(CString(ShippedTemplatePath(file))))
        return nullptr;
    return document;
}

QImage DrawFirstPage(DornelDoc& document, bool backgrounds)
{
    Drawn drawn;
    Kernel::CPtr<VorelGDI::CLtBitmap> picture;
    DocumentSpreadPreviewDraw drawer(&drawn, &picture, 400, 400, document.GetSpread(0));
    drawer.SetDrawBackgrounds(backgrounds);
    drawer.Run();
    EXPECT_EQ(drawn.count, 1) << "the drawer tells when its picture is stored";
    return picture ? picture->GetImage().convertToFormat(QImage::Format_ARGB32) : QImage();
}

// The pixels drawn in the band of the master's footer links (a 780 by 1056
// pixel page in a 400 pixel picture: the links stand 540 to 570 pixels
// down), left of the page's shadow.
int FooterInk(Spread* page)
{
    Drawn drawn;
    Kernel::CPtr<VorelGDI::CLtBitmap> picture;
    DocumentSpreadPreviewDraw drawer(&drawn, &picture, 400, 400, page);
    drawer.SetDrawBackgrounds(true);
    drawer.Run();
    if (!picture)
        return -1;
    const QImage image = picture->GetImage().convertToFormat(QImage::Format_ARGB32);
    int ink = 0;
    for (int y = 195; y < 220; ++y)
        for (int x = 0; x < 300; ++x)
            if (const QRgb pixel = image.pixel(x, y); qAlpha(pixel) > 0 && qGray(pixel) < 235)
                ++ink;
    return ink;
}

} // namespace

// Pages smaller than the picture (less its 4-pixel inset) keep their size
// at 100 %; larger ones shrink to fit; either way they are centred.
TEST(TemplateSpreadThumbnails, PagesKeepTheirNaturalSizeOrShrinkToFit)
{
    const struct
    {
        const char* what;
        CRect pages;  // document units, 750 to a pixel
        bool keepNatural;
        CRect placed;
    } rows[] = {
        {"150 by 100 pixels", CRect(0, 0, 112500, 75000), true, CRect(125, 150, 275, 250)},
        {"a page that fills 392 exactly is scaled", CRect(0, 0, 294000, 294000), true, CRect(4, 4, 396, 396)},
        {"wide", CRect(0, 0, 1500000, 750000), true, CRect(4, 102, 396, 298)},
        {"tall, off the origin", CRect(7500, 7500, 757500, 1507500), true, CRect(102, 4, 298, 396)},
        {"small, enlarged when asked", CRect(0, 0, 112500, 75000), false, CRect(4, 69, 396, 330)},
        {"no area", CRect(0, 0, 0, 75000), true, CRect()},
    };
    for (const auto& row : rows) {
        const CRect placed = DocumentSpreadPreviewDraw::PlacePages(row.pages, CRect(0, 0, 400, 400), row.keepNatural);
        EXPECT_EQ(placed, row.placed) << row.what;
    }
}

// A template's page is drawn with its grey shadow and border, its master
// page's objects only while backgrounds are drawn.
TEST(TemplateSpreadThumbnails, ASpreadIsDrawnWithItsShadowAndMasters)
{
    std::unique_ptr<DornelDoc> document = OpenShipped("harbour.tsy");
    ASSERT_NE(document, nullptr);
    const QImage full = DrawFirstPage(*document, true);
    ASSERT_EQ(full.size(), QSize(400, 400));
    const CRect placed =
        DocumentSpreadPreviewDraw::PlacePages(document->GetSpread(0)->GetPagesRect(), CRect(0, 0, 400, 400), true);
    ASSERT_FALSE(placed.IsRectEmpty());
    // The shadow shows below the page's bottom edge, right of its middle.
    const QColor shadow = full.pixelColor(placed.CenterPoint().x, placed.bottom + 1);
    EXPECT_EQ(shadow.rgb(), qRgb(119, 119, 119));
    EXPECT_EQ(full.pixelColor(0, 0).alpha(), 0) << "nothing is drawn outside the page and its shadow";
    const QImage pageOnly = DrawFirstPage(*document, false);
    EXPECT_NE(full, pageOnly) << "the master page's header, logo and links are drawn only with backgrounds";
    ExpectMatchesGolden(full, "wizard/harbour-home-thumbnail.png");
    ExpectMatchesGolden(pageOnly, "wizard/harbour-home-thumbnail-without-backgrounds.png");
}

TEST(TemplateSpreadThumbnails, ACellTicksAndDrawsItsPictureWhenAsked)
{
    std::unique_ptr<DornelDoc> document = OpenShipped("garden.tsy");
    ASSERT_NE(document, nullptr);
    for (const bool onDemand : {false, true}) {
        SCOPED_TRACE(onDemand);
        Owner owner;
        DocTemplateSpreadCell cell(document->GetSpread(0), &owner, onDemand, 1);
        cell.SetName(QStringLiteral("Home"));
        EXPECT_TRUE(cell.IsTicked()) << "a cell starts ticked";
        EXPECT_FALSE(cell.OnLButtonDown());
        EXPECT_TRUE(cell.OnLButtonDown());
        QImage canvas(180, 180, QImage::Format_ARGB32);
        canvas.fill(Qt::white);
        {
            QPainter painter(&canvas);
            cell.Draw(painter, QRect(0, 0, 180, 180), false);
        }
        EXPECT_EQ(cell.HasPicture(), onDemand) << "drawing renders only on demand";
        // Ticked again by the second click: the placeholder until the
        // picture is in, the ticked box and the name.
        ExpectMatchesGolden(canvas, "wizard/garden-home-cell-placeholder.png");
        EXPECT_EQ(owner.told.size(), onDemand ? 1u : 0u);
        if (!onDemand) {
            cell.StartRender();
            EXPECT_TRUE(cell.HasPicture());
            ASSERT_EQ(owner.told.size(), 1u);
        }
        EXPECT_EQ(owner.told.front(), &cell);
        EXPECT_EQ(cell.GetPicture().size(), QSize(400, 400));
        canvas.fill(Qt::white);
        {
            QPainter painter(&canvas);
            cell.Draw(painter, QRect(0, 0, 180, 180), false);
        }
        ExpectMatchesGolden(canvas, "wizard/garden-home-cell.png");
        EXPECT_FALSE(cell.NeedsRender());
        cell.SetDrawBackgrounds(false);
        EXPECT_TRUE(cell.NeedsRender()) << "another choice of backgrounds makes the picture stale";
    }
}

// The tick box and the name are centred as a row; a name too long for the
// cell starts the row 8 pixels from the left.
TEST(TemplateSpreadThumbnails, TheTickRowIsCentredUnlessTheNameIsTooLong)
{
    const QRect cell(10, 20, 180, 180);
    const QRect centred = DocTemplateSpreadCell::GetTickRect(cell, 60, 13);
    EXPECT_EQ(centred.size(), QSize(13, 13));
    EXPECT_EQ(centred.left(), cell.left() + (180 - (13 + 8 + 60)) / 2);
    EXPECT_EQ(centred.bottom(), cell.bottom() - 8 - 8 + 4);
    EXPECT_EQ(DocTemplateSpreadCell::GetTickRect(cell, 400, 13).left(), cell.left() + 8);
}

// A site's background picture whose file has moved is found again under its
// own name in the installation's web images folder; when it is not there,
// the page is drawn without it.
TEST(TemplateSpreadThumbnails, AMovedBackgroundPictureIsFoundInTheWebImagesFolder)
{
    TempDir dir;
    for (const char* folder : {"old", "images", "elsewhere"})
        ASSERT_TRUE(QDir().mkpath(dir.File(QString::fromLatin1(folder))));
    // The installation's registry names the web images folder.
    VCRegistry install(0);
    install.Set(CString(u"Directories"), CString(u"WebImagesDir"), CString(dir.File(QStringLiteral("images"))));
    QFile installFile(dir.File(QStringLiteral("install.txt")));
    ASSERT_TRUE(installFile.open(QIODevice::WriteOnly));
    installFile.write(install.WriteText());
    installFile.close();
    const struct
    {
        const char* what;
        const char* movedTo;
        bool drawn;
    } rows[] = {
        {"moved into the web images folder", "images", true},
        {"moved somewhere else", "elsewhere", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        std::unique_ptr<DornelDoc> document = OpenShipped("harbour.tsy");
        ASSERT_NE(document, nullptr);
        ColourScheme* scheme = document->GetColourScheme();
        ASSERT_NE(scheme, nullptr);
        const QString old = dir.File(QStringLiteral("old/paper.png"));
        QImage red(16, 16, QImage::Format_RGB32);
        red.fill(Qt::red);
        ASSERT_TRUE(red.save(old, "PNG"));
        auto* picture = new VorelGDI::BitmapResource;
        ASSERT_TRUE(picture->Create(CString(old), false, nullptr));
        scheme->SetPictureBackground(picture);
        scheme->SetTransparentPageBackground(true);
        scheme->GetPictureBackgroundInfo().SetRepeat(WebBackgroundImageInfo::RepeatXY);
        // As in a site opened again: the picture is read from its file when drawn.
        ASSERT_TRUE(picture->ReleaseMemory());
        const QString moved = dir.File(QString::fromLatin1(row.movedTo) + QStringLiteral("/paper.png"));
        ASSERT_TRUE(QFile::rename(old, moved));
        VCAppRegistry::Instance()->SetFiles(dir.File(QStringLiteral("user.txt")), installFile.fileName());
        const QImage drawn = DrawFirstPage(*document, true);
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
        int redPixels = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (drawn.pixel(x, y) == qRgb(255, 0, 0))
                    ++redPixels;
        EXPECT_EQ(redPixels > 1000, row.drawn) << redPixels << " red pixels";
        QFile::remove(moved);
    }
}

// A template's page links are mapped to the pages they reach in the site
// taking the template's pages. Where the master's footer had been drawn
// before (the new page shown as it arrived), its text went blank: drawn
// again, the links show, a link to a page left behind as plain text.
TEST(TemplateSpreadThumbnails, LinksMappedAfterTheFooterWasDrawnAreDrawn)
{
    std::unique_ptr<DornelDoc> ledger = OpenShipped("ledger.tsy");
    ASSERT_NE(ledger, nullptr);
    Spread* products = ledger->GetSpread(1);
    const int before = FooterInk(products);
    ASSERT_GT(before, 50) << "the footer's links are drawn";
    // Products to the site's fourth page, Prices left behind.
    TemplateUpdateHyperlinkVisitor visitor(ledger.get(), ledger.get(), std::map<int, int>{{1, 3}, {2, -1}});
    visitor.VisitSpread(ledger->GetMasterSpread(0));
    EXPECT_GT(FooterInk(products), before / 2);
}
