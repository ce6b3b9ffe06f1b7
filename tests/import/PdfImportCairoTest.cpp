/*
 * Draws a two-page PDF with cairo, imports it and checks the result in two ways. First the
 * structure is checked: page count and sizes, and how many pictures, frames and artistic texts the
 * first page gave. Then each page is rendered by the program and by poppler, and the inked pixels
 * of the two images are compared. The PDF must be complete on disk before the importer opens it,
 * so the drawing helper tears down its cairo objects before it returns.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QProcess>

#include <cairo-pdf.h>
#include <cairo.h>

#include <cmath>

#include "import/DNFilterManager.h"
#include "import/PdfImporter.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "model/docmodel/DocModelMultiple.h"
#include "model/pictures/BitmapObject.h"
#include "model/resources/ResourceManager.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/frames/Frame.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/story/layout/QtHarfBuzzFontProvider.h"
#include "ImportedPages.h"
#include "support/InkedPixels.h"
#include "support/TempDir.h"

namespace {

// Two pages of different sizes drawn by cairo: shapes, a thin bar, a
// picture used twice, nested clips that are no rectangles, and text
// upright, turned and sheared.
void DrawWithCairo(const QString& path)
{
    cairo_surface_t* surface = cairo_pdf_surface_create(path.toLocal8Bit().constData(), 300, 300);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.9, 0.1, 0.1);
    cairo_rectangle(cr, 20, 20, 120, 80);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.1, 0.5, 0.1);
    cairo_move_to(cr, 160, 100);
    cairo_curve_to(cr, 180, 10, 260, 10, 280, 100);
    cairo_close_path(cr);
    // Keeps the path for the stroke below; a plain fill would clear it and leave nothing to
    // outline.
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0, 0, 0.8);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_rectangle(cr, 20, 120, 200, 2);
    cairo_fill(cr);

    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 64, 64);
    {
        cairo_t* pc = cairo_create(picture);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) {
                cairo_set_source_rgb(pc, (x + y) % 2 ? 0.8 : 0.2, 0.3, (x + y) % 2 ? 0.2 : 0.8);
                cairo_rectangle(pc, x * 16, y * 16, 16, 16);
                cairo_fill(pc);
            }
        cairo_destroy(pc);
    }
    for (const double x : {24.0, 120.0}) {
        cairo_save(cr);
        // Moving before scaling keeps the offset in page points. The other way round, 24 would
        // shrink to 18. The 64-pixel picture covers 48 points, here from 24 to 72 and then from
        // 120 to 168.
        cairo_translate(cr, x, 144);
        cairo_scale(cr, 0.75, 0.75);
        cairo_set_source_surface(cr, picture, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    cairo_surface_destroy(picture);

    cairo_save(cr);
    cairo_arc(cr, 240, 200, 50, 0, 2 * M_PI);
    // Each clip narrows the one before, so the paint below reaches just the part of the triangle
    // inside the circle. The restore lifts both clips.
    cairo_clip(cr);
    cairo_move_to(cr, 190, 250);
    cairo_line_to(cr, 290, 250);
    cairo_line_to(cr, 240, 150);
    cairo_close_path(cr);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 0.9, 0.6, 0.1);
    cairo_paint(cr);
    cairo_restore(cr);

    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 14);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_move_to(cr, 30, 250);
    cairo_show_text(cr, "CAIRO TEXT");
    cairo_save(cr);
    // The start is set before the turn, so it stays at (20, 290) in page points and the text runs
    // upwards from there.
    cairo_move_to(cr, 20, 290);
    cairo_rotate(cr, -M_PI / 2);
    cairo_show_text(cr, "TURNED");
    cairo_restore(cr);
    cairo_save(cr);
    cairo_matrix_t shear;
    // Gives x' = x - 0.5y. As y runs down the page, a point 10 above the baseline moves 5 to the
    // right, so the letters lean forward.
    cairo_matrix_init(&shear, 1, 0, -0.5, 1, 0, 0);
    cairo_move_to(cr, 60, 280);
    cairo_transform(cr, &shear);
    cairo_show_text(cr, "SHEARED");
    cairo_restore(cr);
    cairo_show_page(cr);

    // The new size holds for the page about to be drawn, so it is set after the first page is
    // shown and before anything is drawn on the second.
    cairo_pdf_surface_set_size(surface, 200, 400);
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.9);
    cairo_rectangle(cr, 20, 20, 100, 300);
    cairo_fill(cr);
    cairo_show_page(cr);
    cairo_destroy(cr);
    // Releasing the last reference finishes the surface and writes out the rest of the PDF.
    cairo_surface_destroy(surface);
    // Cairo keeps the faces it looked up until told to let go.
    cairo_debug_reset_static_data();
}

using ImportedPages::CountOf;

} // namespace

// Cairo's PDF imported: pages and sizes as the file's, its objects of the
// kinds they are, and each page drawn as poppler draws it.
TEST(PdfImportCairoTest, CairosPagesImportAndDrawAsPopplerDrawsThem)
{
    Story::QtHarfBuzzFontProvider fonts;
    TempDir dir;
    const QString path = dir.File(QStringLiteral("cairo.pdf"));
    DrawWithCairo(path);
    DornelDoc document;
    ImportedPages::OnePage(document);
    PdfImporter importer;
    ASSERT_TRUE(importer.Open(path));
    ASSERT_TRUE(importer.Import(document, nullptr, -1));
    ASSERT_EQ(document.GetNumPages(), 2);
    // Document units are thousandths of a point, so 300 points become 300000.
    EXPECT_EQ(document.GetDocModel()->GetPage(0, false)->GetRect().Size(), CSize(300000, 300000));
    EXPECT_EQ(document.GetDocModel()->GetPage(1, false)->GetRect().Size(), CSize(200000, 400000));

    const std::vector<DrawObject*> first = ImportedPages::Objects(document, 0);
    EXPECT_EQ(CountOf<BitmapObject>(first), 2);
    // The picture is placed twice but stored once, hence two objects and one resource.
    EXPECT_EQ(document.GetResourceManager()->GetCount(), 1);
    EXPECT_GE(CountOf<Frame>(first), 2);
    EXPECT_EQ(CountOf<ArtTextObject>(first), 1);

    for (int page = 0; page < 2; ++page) {
        SCOPED_TRACE(page);
        const QImage theirs = ImportedPages::Poppler(dir, path, page);
        ASSERT_FALSE(theirs.isNull());
        const QImage ours = ImportedPages::Drawn(document, page);
        ASSERT_EQ(ours.size(), theirs.size());
        ImportedPages::Keep(ours, theirs, QStringLiteral("cairo%1").arg(page));
        // Shapes and pictures: the page above the text.
        const QRect shapes(0, 0, ours.width(), page == 0 ? 300 : ours.height());
        EXPECT_GE(InkedMatchingShare(ours, theirs, shapes), 0.93);
    }
}
