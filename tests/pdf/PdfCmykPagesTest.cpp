// CMYK files: pages painted in CMYK inks alone, read back with PoDoFo (the
// content streams' colour operators, the pictures' colour spaces), poppler
// (words and pixels) and qpdf.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <podofo/podofo.h>

#include "PdfColourUse.h"
#include "PdfTools.h"
#include "document/DornelDoc.h"
#include "model/Bookmark.h"
#include "model/BookmarkManager.h"
#include "model/CPageHint.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/shapes/QuickShape.h"
#include "pdf/PublishPDF.h"
#include "pdf/PublishPDFSettings.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/pdf/PdfFileWriter.h"
#include "support/TempDir.h"
#include "support/document/TextSiteDocument.h"

using namespace PoDoFo;

namespace {


// The colour is plainly of that primary: its channel well above the others
// (inks drawn back through a viewer's own CMYK conversion are not exact).
bool Shows(QRgb colour, char primary)
{
    // A primary counts as shown when its channel is more than 60 above both others: (200, 130,
    // 120) is red by 70 and 80, while (200, 150, 120) is not, as green is only 50 below. Any other
    // letter, 'w' in the tests, asks for near white with all three channels above 240.
    const int r = qRed(colour), g = qGreen(colour), b = qBlue(colour);
    switch (primary) {
    case 'r':
        return r - g > 60 && r - b > 60;
    case 'g':
        return g - r > 60 && g - b > 60;
    case 'b':
        return b - r > 60 && b - g > 60;
    default:
        return r > 240 && g > 240 && b > 240;
    }
}

// A picture whose left half is see-through and right half blue.
QImage HalfBlue()
{
    // The format needs an alpha channel for the left half to be see-through. qRgb sets full alpha,
    // so the right half is opaque, and the picture has both kinds of pixel that a mask must tell
    // apart.
    QImage image(40, 20, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < 20; ++y)
        for (int x = 20; x < 40; ++x)
            image.setPixel(x, y, qRgb(0, 0, 255));
    return image;
}

// One page of each kind of drawing the page painter gives a device.
void DrawEveryKind(QPainter& painter)
{
    // The coordinates here are tied to the pixels the test samples, so moving a shape means moving
    // its samples too. This rectangle covers x 36 to 136 and y 36 to 86, and is sampled near its
    // middle, at (86, 60).
    painter.fillRect(QRectF(36, 36, 100, 50), QColor(255, 0, 0));
    // The ramp runs exactly across the rectangle it fills. At x = 205 it is 5% along and still
    // almost pure blue, and at x = 295 it is 95% along and almost pure green.
    QLinearGradient ramp(QPointF(200, 0), QPointF(300, 0));
    ramp.setColorAt(0, QColor(0, 0, 255));
    ramp.setColorAt(1, QColor(0, 255, 0));
    painter.fillRect(QRectF(200, 36, 100, 50), ramp);
    // No sampled pixel lies on this dashed line. It is covered through the colour operators it
    // adds to the page.
    painter.setPen(QPen(QColor(0, 160, 0), 4, Qt::DashLine));
    painter.drawLine(QPointF(36, 120), QPointF(300, 120));
    painter.setPen(QPen(QColor(0, 0, 255), 2));
    painter.setBrush(Qt::NoBrush);
    // The circle's centre is (350, 66) and its radius 30, so the 2-point stroke passes through
    // (320, 66), while the centre stays white because there is no brush.
    painter.drawEllipse(QRectF(320, 36, 60, 60));
    // Green under the picture: its see-through half shows it.
    painter.fillRect(QRectF(36, 150, 160, 40), QColor(0, 255, 0));
    // The 40 by 20 picture is stretched to 160 by 40, so its blue half starts at x = 36 + 80 =
    // 116. The sample at x = 70 shows the green beneath and the one at x = 160 shows the picture.
    painter.drawImage(QRectF(36, 150, 160, 40), HalfBlue());
    painter.save();
    // The fill below runs from x = 36 to 236 but the clip ends at 86, so x = 60 is red and x = 150
    // stays white. The save and restore around it keep the clip off the text drawn afterwards.
    painter.setClipRect(QRectF(36, 220, 50, 30));
    painter.fillRect(QRectF(36, 220, 200, 30), QColor(255, 0, 0));
    painter.restore();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(18);
    painter.setFont(font);
    painter.setPen(QColor(0, 0, 0));
    painter.drawText(QPointF(36, 300), QStringLiteral("inks only"));
}

// Opens a file with PoDoFo, whose errors come as exceptions. A wrong-password error is passed on
// when the caller gave no password, so loading without one also shows that a file opens freely.
std::unique_ptr<PdfMemDocument> Load(const QString& path, const QString& password = QString())
{
    auto document = std::make_unique<PdfMemDocument>();
    try {
        document->Load(path.toLocal8Bit().constData());
    } catch (const PdfError& error) {
        // An encrypted file asks for its password once it is read.
        if (error.GetError() != ePdfError_InvalidPassword || password.isEmpty())
            throw;
        // The document has already met the encryption at this point, and giving the password lets
        // it carry on reading the same file.
        document->SetPassword(password.toStdString());
    }
    return document;
}

} // namespace

// Draws the same page once for each kind of file and checks it in two ways: by the colour
// operators and picture colour spaces stored in it, and by sampled pixels of the rendered page.
// The first alone would miss a wrong or lost drawing, the second a drawing with the right look in
// the wrong colour space.
TEST(PdfCmykPages, EveryKindOfDrawingIsPaintedInInksAloneAndLooksAsDrawn)
{
    TempDir dir;
    const struct
    {
        // The PDF/X rows leave cmyk false, so for them IsCmyk() has to follow from the version.
        // The expectations below ask IsCmyk() and not this flag.
        const char* name;
        PdfDocumentOptions::Version version;
        bool cmyk;
        // Soft masks (1.4 and later) or masked-out pixels (PDF/X, 1.3).
        bool softMasks;
    } cases[] = {
        {"PDF/X-1a", PdfDocumentOptions::PdfX1a, false, false},
        {"PDF/X-1", PdfDocumentOptions::PdfX1, false, false},
        {"CMYK 1.3", PdfDocumentOptions::Pdf13, true, false},
        {"CMYK 1.4", PdfDocumentOptions::Pdf14, true, true},
        {"RGB 1.4", PdfDocumentOptions::Pdf14, false, true},
    };
    for (const auto& c : cases) {
        const QString path = dir.File(QStringLiteral("kinds.pdf"));
        PdfDocumentOptions options;
        options.version = c.version;
        options.cmyk = c.cmyk;
        {
            // The inner block destroys the writer before the file is read back. Every row writes
            // to the same path, so each finished file takes the place of the one before.
            PdfFileWriter writer(path);
            ASSERT_TRUE(writer.Begin(options)) << c.name;
            QPainter* painter = writer.BeginPage(QSizeF(400, 320));
            ASSERT_TRUE(painter) << c.name;
            DrawEveryKind(*painter);
            writer.EndPage({});
            ASSERT_TRUE(writer.Finish()) << c.name << writer.GetError().toStdString();
        }
        EXPECT_TRUE(QpdfChecks(path)) << c.name;
        EXPECT_EQ(PageWords(path, 1), (QStringList{QStringLiteral("inks"), QStringLiteral("only")})) << c.name;
        auto document = Load(path);
        const PdfColourUse use = ColourUseOf(*document);
        // The RGB row shows the reading finds what a page paints with.
        EXPECT_EQ(use.OnlyCmyk(), options.IsCmyk()) << c.name;
        if (options.IsCmyk()) {
            EXPECT_GT(use.textShown, 0) << c.name;
            // Comparing with a set of one name asks for two things: at least one picture that is
            // not a mask exists, and none uses another colour space.
            EXPECT_EQ(use.pictureSpaces, std::set<std::string>{"DeviceCMYK"}) << c.name;
            // A soft mask is an image of its own, which ColourUseOf files under maskSpaces. The
            // 1.4 rows need one for the half-transparent picture, while the 1.3 and PDF/X rows
            // must do without.
            EXPECT_EQ(!use.maskSpaces.empty(), c.softMasks) << c.name;
            // The face holds the outlines of the few glyphs shown, not all.
            EXPECT_LT(QFileInfo(path).size(), 20000) << c.name;
        }

        const QImage page = RenderedPage(path, dir.File(QStringLiteral("kinds")));
        // With the rendered size equal to the page size in points, one pixel stands for one point,
        // and the samples below can use the coordinates of DrawEveryKind unchanged.
        ASSERT_EQ(page.size(), QSize(400, 320)) << c.name;
        EXPECT_TRUE(Shows(page.pixel(86, 60), 'r')) << c.name;
        EXPECT_TRUE(Shows(page.pixel(205, 60), 'b')) << c.name << " the ramp's start";
        EXPECT_TRUE(Shows(page.pixel(295, 60), 'g')) << c.name << " the ramp's end";
        EXPECT_TRUE(Shows(page.pixel(320, 66), 'b')) << c.name << " the circle's edge";
        EXPECT_TRUE(Shows(page.pixel(350, 66), 'w')) << c.name << " inside the circle";
        EXPECT_TRUE(Shows(page.pixel(70, 170), 'g')) << c.name << " through the picture";
        EXPECT_TRUE(Shows(page.pixel(160, 170), 'b')) << c.name << " the picture";
        EXPECT_TRUE(Shows(page.pixel(60, 235), 'r')) << c.name << " inside the clip";
        EXPECT_TRUE(Shows(page.pixel(150, 235), 'w')) << c.name << " outside the clip";
    }
}

namespace {

// Gives each test a fresh document whose first page has one link and one note, and which has one
// bookmark. The tests count these in the published file, so adding another here changes the
// numbers they expect.
class CmykPublishing : public ::testing::Test
{
protected:
    CmykPublishing()
    {
        BuildTextSiteDocument(m_Document, QStringLiteral("inkword"));
        Spread* first = m_Document.GetSpreadOfPage(0);
        auto* box = new QuickShape;
        box->SetSize(CSize(72000, 36000));
        box->SetTransform(V2DLtGeneral(V2DLtTranslate(72000, 72000)));
        auto* link = new Hyperlink;
        link->SetURL(CString(u"https://example.org"));
        box->SetHyperlink(link);
        // The link travels on the box, so the box has to be on the layer for the link to reach the
        // published page.
        first->GetNextLayer()->AddObject(box, true);
        auto* hint = new CPageHint;
        hint->SetLocation(CPoint(1000, 2000));
        hint->SetWindowLocation(CPoint(1000, 2000));
        hint->SetContents(CString(u"check the prices"));
        first->AddPageHint(hint, false);
        auto* bookmark = new Bookmark(CString(u"Prices"));
        bookmark->GetLink().SetSitePage(1);
        m_Document.GetBookmarkManager().PlaceBookmark(bookmark, nullptr, false);
    }

    // Switches on both passwords, notes, links and bookmarks. One test expects PDF/X to drop them
    // all, the other expects the ordinary colour modes to keep them, and there the file opens with
    // "reader".
    static void SetEverything(PublishPDFSettings& settings)
    {
        settings.m_bMasterPasswordOn = settings.m_bUserPasswordOn = true;
        settings.m_strMasterPassword = u"boss";
        settings.m_strUserPassword = u"reader";
        settings.m_bNotes = settings.m_bHyperlinks = settings.m_bBookmarks = true;
    }

    // Runs a whole publication in its required order: begin, write the pages, end. The result is
    // false if the file cannot be begun or ended; WritePages reports nothing here.
    bool Publish(PublishPDFSettings& settings, const QString& path)
    {
        PublishPDF publish(&m_Document, settings);
        if (!publish.BeginDocument(CString(path)))
            return false;
        publish.WritePages();
        return publish.EndDocument();
    }

    // Declared before the document and so destroyed after it, which keeps the folder in place for
    // the document's whole life.
    TempDir m_Dir;
    DornelDoc m_Document;
};


// Of the pixels either page inks, the share the other leaves white.
double InkMismatch(const QImage& a, const QImage& b)
{
    // Pages that cannot be compared count as wholly different, so a failed rendering cannot pass
    // as a match.
    if (a.size() != b.size() || a.isNull())
        return 1;
    // A pixel is inked once any channel falls below 200: (190, 255, 255) is inked, and a light
    // grey of 210 counts as white.
    const auto inked = [](QRgb p) { return qRed(p) < 200 || qGreen(p) < 200 || qBlue(p) < 200; };
    int either = 0, one = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const bool first = inked(a.pixel(x, y)), second = inked(b.pixel(x, y));
            either += first || second ? 1 : 0;
            one += first != second ? 1 : 0;
        }
    // The share is taken of the inked pixels and not of the whole page, so a mostly white page
    // cannot hide a difference. With 1000 pixels inked on either page and 80 of them on one alone,
    // the result is 0.08. Two blank pages give 0 and avoid a division by zero.
    return either ? double(one) / either : 0;
}

// Adds up the annotations of all pages, whatever their type. A page's Annots entry may be the
// array itself or a reference to it, and a page without the entry adds nothing.
int AnnotationCount(PdfMemDocument& document)
{
    int count = 0;
    for (int i = 0; i < document.GetPageCount(); ++i) {
        const PdfObject* annots = document.GetPage(i)->GetObject()->GetDictionary().GetKey(PdfName("Annots"));
        if (annots && annots->IsReference())
            annots = document.GetObjects().GetObject(annots->GetReference());
        count += annots ? int(annots->GetArray().size()) : 0;
    }
    return count;
}

// Walks the top level of the outline only, so a nested bookmark is not found. The false argument
// asks PoDoFo not to create an outline where the file has none.
bool HasBookmark(PdfMemDocument& document, const char* title)
{
    PdfOutlines* outlines = document.GetOutlines(false);
    for (PdfOutlineItem* item = outlines ? outlines->First() : nullptr; item; item = item->Next())
        if (item->GetTitle().GetStringUtf8() == title)
            return true;
    return false;
}

} // namespace

// Asks for everything SetEverything offers at both PDF/X levels, then checks that publishing still
// succeeds and that passwords, annotations and bookmarks are absent from the result.
TEST_F(CmykPublishing, APdfXFileHoldsInksAloneTheOutputIntentAndNoneOfWhatPdfXLeavesOut)
{
    for (const int level : {PublishPDFSettings::PdfX1, PublishPDFSettings::PdfX1a}) {
        PublishPDFSettings settings;
        settings.m_nCompatibility = level;
        SetEverything(settings);
        const QString path = m_Dir.File(QStringLiteral("pdfx.pdf"));
        ASSERT_TRUE(Publish(settings, path)) << level;
        EXPECT_TRUE(QpdfChecks(path)) << level;
        EXPECT_TRUE(RunTool(QStringLiteral("qpdf"), {QStringLiteral("--show-encryption"), path})
                        .out.contains(QStringLiteral("File is not encrypted")))
            << level;
        EXPECT_EQ(PdfInfoField(path, QStringLiteral("Pages")), QStringLiteral("3")) << level;
        // No password is given, so this would throw if the file were encrypted.
        auto document = Load(path);
        EXPECT_EQ(AnnotationCount(*document), 0) << level;
        EXPECT_FALSE(HasBookmark(*document, "Prices")) << level;
        EXPECT_TRUE(document->GetCatalog()->GetDictionary().HasKey(PdfName("OutputIntents"))) << level;
        const PdfColourUse use = ColourUseOf(*document);
        EXPECT_TRUE(use.OnlyCmyk()) << level;
        EXPECT_TRUE(use.maskSpaces.empty()) << level;
        // The pages' text and pictures are there, in inks.
        EXPECT_GT(use.textShown, 0) << level;
        EXPECT_GT(use.picturesDrawn, 0) << level;
        EXPECT_EQ(use.pictureSpaces, std::set<std::string>{"DeviceCMYK"}) << level;
        EXPECT_TRUE(PageWords(path, 1).join(u' ').contains(QStringLiteral("inkword"))) << level;
        EXPECT_TRUE(PageWords(path, 3).join(u' ').contains(QStringLiteral("inkword"))) << level;
    }
}

// The counterpart of the PDF/X test: choosing inks through the colour mode at version 1.4 must
// change the colours alone. The RGB row shares every other expectation and shows that OnlyCmyk can
// fail on these same pages.
TEST_F(CmykPublishing, TheCmykColourModesPaintInInksAndKeepTheirSecurityLinksAndNotes)
{
    const struct
    {
        int mode;
        bool inks;
    } cases[] = {{PublishPDFSettings::CMYK, true},
                 {PublishPDFSettings::CMYKManaged, true},
                 {PublishPDFSettings::RGB, false}};
    for (const auto& c : cases) {
        PublishPDFSettings settings;
        settings.m_nCompatibility = PublishPDFSettings::Pdf14;
        settings.m_nColourMode = c.mode;
        SetEverything(settings);
        const QString path = m_Dir.File(QStringLiteral("mode.pdf"));
        ASSERT_TRUE(Publish(settings, path)) << c.mode;
        EXPECT_TRUE(QpdfChecks(path, QStringLiteral("reader"))) << c.mode;
        auto document = Load(path, QStringLiteral("reader"));
        EXPECT_EQ(ColourUseOf(*document).OnlyCmyk(), c.inks) << c.mode;
        // The link and the note of the first page.
        EXPECT_EQ(AnnotationCount(*document), 2) << c.mode;
        EXPECT_TRUE(HasBookmark(*document, "Prices")) << c.mode;
        EXPECT_FALSE(document->GetCatalog()->GetDictionary().HasKey(PdfName("OutputIntents"))) << c.mode;
    }
}

// The inks draw what the RGB file draws, where it draws it: text, tables,
// pictures and shapes ink the same pixels.
TEST_F(CmykPublishing, ThePagesInInksShowWhatTheRgbPagesShowWhereTheyShowIt)
{
    // The first settings keep their defaults and the second change the compatibility alone, so
    // differences between the two files come from that one setting.
    PublishPDFSettings rgb, inks;
    inks.m_nCompatibility = PublishPDFSettings::PdfX1a;
    const QString rgbPath = m_Dir.File(QStringLiteral("rgb.pdf"));
    const QString inksPath = m_Dir.File(QStringLiteral("inks.pdf"));
    ASSERT_TRUE(Publish(rgb, rgbPath));
    ASSERT_TRUE(Publish(inks, inksPath));
    for (int page = 1; page <= 3; ++page) {
        // The two renderings use different base names so that one does not overwrite the other.
        const QImage drawn = RenderedPage(rgbPath, m_Dir.File(QStringLiteral("rgb")), page, 150);
        const QImage inked = RenderedPage(inksPath, m_Dir.File(QStringLiteral("inks")), page, 150);
        ASSERT_FALSE(drawn.isNull()) << page;
        // Apart: glyph edges the two font forms smooth a little
        // differently, and light parts of the picture, which a viewer's
        // own CMYK conversion shows lighter. Text or pictures a few points
        // off would leave most of their pixels apart.
        EXPECT_LT(InkMismatch(drawn, inked), 0.1) << page;
    }
}
