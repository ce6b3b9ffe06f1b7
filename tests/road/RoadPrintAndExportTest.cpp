#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include <QDate>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QUrl>

#include "RoadDriver.h"
#include "app/cmdtargets/WizardModeCmdTarget.h"
#include "document/book/Book.h"
#include "document/book/Chapter.h"
#include "web/navbars/ui/NavBarCustomDlg.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/inet/CSiteListFile.h"
#include "platform/inet/FTPAccountManager.h"
#include "platform/inet/UploadServers.h"
#include "platform/pdfimport/PdfDocument.h"
#include "colour/PaletteFiles.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "settings/FillTable.h"
#include "RoadFixture.h"
#include "RoadSteps.h"
#include "support/DatabaseFixtures.h"
#include "support/TempDir.h"
#include "support/web/HtmlValidation.h"
#include "../platform/common/SwfFixture.h"
#include "../web/objects/PVRolloverFixture.h"

using road::Bytes;
using road::ChangedPixels;
using road::ChoosePictureFile;
using road::ColourBox;
using road::DarkBox;
using road::DarkPixels;
using road::ExitDiscardingChanges;
using road::FormFlyoutRow;
using road::Keep;
using road::kRulers;
using road::PageArea;
using road::PlacePictureFromFile;
using road::PublishUpToTheSummary;
using road::SelectThePagePhoto;
using road::SettledView;
using road::WriteRoadSiteIn;

namespace {

// Pixels unlike the colour at the view's top-left corner, which print
// preview leaves to its background between the sheets.
int PixelsUnlikeTheCorner(const QImage& image)
{
    const QRgb background = image.pixel(1, 1);
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            drawn += image.pixel(x, y) != background ? 1 : 0;
    return drawn;
}

// File > Print Preview shows the site's printer sheets drawn over the
// preview's background; Page Down steps to the next sheet and Page Up
// back to the first; the menu item again closes the preview and the page
// shows as before.
void PrintPreviewPagesThroughStep(RoadProgram& program, const QString& window)
{
    const QImage page = SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("w")}));
    const QImage first = SettledView(program);
    Keep(first, QStringLiteral("print-sheets-first"));
    ASSERT_EQ(program.CurrentTool(), QStringLiteral("ZoomTool")) << "the preview shows";
    EXPECT_GT(PixelsUnlikeTheCorner(first), first.width() * first.height() / 10) << "sheets are drawn";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Next")}));
    const QImage next = SettledView(program);
    Keep(next, QStringLiteral("print-sheets-next"));
    EXPECT_GT(PixelsUnlikeTheCorner(next), next.width() * next.height() / 10) << "the next sheet is drawn";
    EXPECT_GT(ChangedPixels(next, first), 500) << "Page Down shows the next sheet";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Prior")}));
    const QImage back = SettledView(program);
    EXPECT_LT(ChangedPixels(back, first), 200) << "Page Up shows the first sheet again";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("w")}));
    const QImage closed = SettledView(program);
    EXPECT_NE(program.CurrentTool(), QStringLiteral("ZoomTool")) << "the preview closed";
    EXPECT_LT(ChangedPixels(closed, page), 200) << "the page shows as it did";
}

// Ctrl+P opens the program's print dialog; with no printer on the
// display's desktop it prints to a PDF file named after the site, which
// Return accepts: the file holds the site's three pages.
void PrintToPdfStep(RoadProgram& program, const QString& window, const QString& home)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+p")}));
    const QString dialog = program.WaitForWindow(QStringLiteral("^Print$"));
    ASSERT_FALSE(dialog.isEmpty()) << "Ctrl+P opens the print dialog\n" << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Print"), 60000));
    // The file shows as the job starts; it is whole once poppler reads it.
    QString pdf;
    std::unique_ptr<PdfDocument> document;
    QString error;
    for (int i = 0; i < 240 && !document; ++i) {
        QDirIterator found(home, {QStringLiteral("*.pdf")}, QDir::Files, QDirIterator::Subdirectories);
        if (found.hasNext()) {
            pdf = found.next();
            QFile file(pdf);
            if (file.open(QIODevice::ReadOnly))
                document = PdfDocument::Open(file.readAll(), error);
        }
        if (!document)
            program.Settle(500);
    }
    ASSERT_FALSE(pdf.isEmpty()) << "the print went to a PDF file in the home folder";
    EXPECT_EQ(QFileInfo(pdf).fileName(), QStringLiteral("road.pdf"));
    ASSERT_NE(document, nullptr) << error.toStdString();
    EXPECT_EQ(document->GetPageCount(), 3) << "one sheet for each of the site's pages";
    // The first sheet shows the first page's text.
    const QImage sheet = document->RenderPage(1, 36, 1 << 22);
    EXPECT_GT(DarkPixels(sheet), 20) << "the first sheet carries the page's text";
    SettledView(program);
    EXPECT_TRUE(program.ControlRect(204).isEmpty()) << "the printing progress has gone";
}

// File > Open of a book of two chapters (the road site twice) shows the
// book window; Book > Renumber Pages runs the second chapter on from the
// first, and File > Print Book through the print dialog prints both, a PDF
// file for each chapter.
// A book of two chapters (the road site twice) written and opened with
// File > Open; its window's name, empty when it did not open.
QString OpenRoadBook(RoadProgram& program, const QString& window, TempDir& dir)
{
    const QString one = dir.File(QStringLiteral("one.tsy"));
    const QString two = dir.File(QStringLiteral("two.tsy"));
    EXPECT_TRUE(WriteRoadSite(one));
    EXPECT_TRUE(WriteRoadSite(two));
    {
        Book book;
        book.AddChapter(std::make_unique<Chapter>(CString(one)));
        book.AddChapter(std::make_unique<Chapter>(CString(two)));
        EXPECT_TRUE(book.SaveBookFile(CString(dir.File(QStringLiteral("guide.dnb")))));
    }
    EXPECT_EQ(Chapter(CString(two)).m_PageNumberFormat.m_nFirst, 1);
    EXPECT_TRUE(program.Keys(window, {QStringLiteral("ctrl+o")}));
    const QString open = program.WaitForWindow(QStringLiteral("^Open$"));
    EXPECT_FALSE(open.isEmpty()) << program.VisibleWindows().toStdString();
    EXPECT_TRUE(program.Type(open, dir.Path()));
    EXPECT_TRUE(program.Keys(open, {QStringLiteral("Return")}));
    program.Settle();
    EXPECT_TRUE(program.Type(open, QStringLiteral("guide.dnb")));
    EXPECT_TRUE(program.Keys(open, {QStringLiteral("Return")}));
    const QString book = program.WaitForWindow(QStringLiteral("^guide\\.dnb$"));
    EXPECT_FALSE(book.isEmpty()) << "the book opens in its own window\n" << program.VisibleWindows().toStdString()
                                 << program.GetErrors().toStdString();
    program.Settle();
    return book;
}

void BookOpenRenumberAndPrintStep(RoadProgram& program, const QString& window, TempDir& dir)
{
    const QString two = dir.File(QStringLiteral("two.tsy"));
    const QString book = OpenRoadBook(program, window, dir);
    ASSERT_FALSE(book.isEmpty());
    ASSERT_TRUE(program.Keys(book, {QStringLiteral("alt+b"), QStringLiteral("r")}));
    program.Settle();
    EXPECT_EQ(Chapter(CString(two)).m_PageNumberFormat.m_nFirst, 4) << "the second chapter starts after the first";

    const QString home = dir.File(QStringLiteral("home"));
    ASSERT_TRUE(program.Keys(book, {QStringLiteral("alt+f"), QStringLiteral("p")}));
    const QString dialog = program.WaitForWindow(QStringLiteral("^Print$"));
    ASSERT_FALSE(dialog.isEmpty()) << "Print Book opens the print dialog\n" << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Print"), 60000));
    // A file for each chapter, named after the one chosen for the book.
    int pages = 0;
    int files = 0;
    for (int i = 0; i < 240 && pages != 6; ++i) {
        pages = 0;
        files = 0;
        for (QDirIterator found(home, {QStringLiteral("*.pdf")}, QDir::Files, QDirIterator::Subdirectories);
             found.hasNext();) {
            QFile file(found.next());
            QString error;
            if (file.open(QIODevice::ReadOnly))
                if (const std::unique_ptr<PdfDocument> document = PdfDocument::Open(file.readAll(), error)) {
                    pages += document->GetPageCount();
                    ++files;
                }
        }
        if (pages != 6)
            program.Settle(500);
    }
    EXPECT_EQ(files, 2) << "one file for each chapter";
    EXPECT_EQ(pages, 6) << "both chapters' pages";
    ASSERT_TRUE(program.Keys(book, {QStringLiteral("alt+f"), QStringLiteral("c")}));
    EXPECT_TRUE(program.WaitForWindowGone(QStringLiteral("^guide\\.dnb")));
}

// The book window's File > Publish as PDF: the PDF sheet (opening the file
// afterwards turned off), OK, the file typed; both chapters in one file,
// each starting with the road site's first page.
void BookPublishAsPdfStep(RoadProgram& program, const QString& window, TempDir& dir)
{
    const QString book = OpenRoadBook(program, window, dir);
    ASSERT_FALSE(book.isEmpty());
    ASSERT_TRUE(program.Keys(book, {QStringLiteral("alt+f"), QStringLiteral("d")}));
    const QString sheet = program.WaitForWindow(QStringLiteral("^PDF Settings$"));
    ASSERT_FALSE(sheet.isEmpty()) << "Publish as PDF opens the PDF sheet\n" << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(sheet, {QStringLiteral("alt+o")}));
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(1)) << "OK";
    const QString dialog = program.WaitForWindow(QStringLiteral("^Publish to PDF$"));
    ASSERT_FALSE(dialog.isEmpty()) << "OK asks for the file\n" << program.VisibleWindows().toStdString();
    const QString path = dir.File(QStringLiteral("guide.pdf"));
    ASSERT_TRUE(program.Type(dialog, path));
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Publish to PDF$")));
    int pages = 0;
    for (int i = 0; i < 240 && pages == 0; ++i) {
        program.Settle(250);
        QFile file(path);
        QString error;
        if (file.open(QIODevice::ReadOnly))
            if (const std::unique_ptr<PdfDocument> document = PdfDocument::Open(file.readAll(), error))
                pages = document->GetPageCount();
    }
    EXPECT_EQ(pages, 6) << "both chapters' pages in one file\n" << program.GetErrors().toStdString();
    for (const int page : {1, 4}) {
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                                 QString::number(page), path, QStringLiteral("-")});
        text.waitForFinished(20000);
        EXPECT_TRUE(QString::fromUtf8(text.readAllStandardOutput()).contains(QStringLiteral("garden")))
            << "page " << page << " starts a chapter";
    }
    ASSERT_TRUE(program.Keys(book, {QStringLiteral("alt+f"), QStringLiteral("c")}));
    EXPECT_TRUE(program.WaitForWindowGone(QStringLiteral("^guide\\.dnb")));
}

// File > Set Up Manual Duplex: the setup wizard opens on its printer list
// (no printer given), and Escape closes it with nothing stored.
void ManualDuplexSetupStep(RoadProgram& program, const QString& window, const QString& home)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f"), QStringLiteral("m")}));
    const QString wizard = program.WaitForWindow(QStringLiteral("^Manual Duplex Printer Setup Wizard$"));
    ASSERT_FALSE(wizard.isEmpty()) << "the File menu opens the manual duplex setup\n"
                                   << program.VisibleWindows().toStdString();
    SettledView(program);
    EXPECT_FALSE(program.ControlRect(25426).isEmpty()) << "the wizard starts with the desktop's printers";
    ASSERT_TRUE(program.Keys(wizard, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Manual Duplex Printer Setup Wizard$")));
    SettledView(program);
    for (QDirIterator file(home, QDir::Files, QDirIterator::Subdirectories); file.hasNext();)
        EXPECT_FALSE(ReadAll(file.next()).contains("ManualDuplexSettings"))
            << "a cancelled setup stores nothing: " << file.filePath().toStdString();
}

// Ctrl+P, Options, Duplex: both sides by hand on the PDF printer. The
// printer is set up on the way (Yes to the question, the wizard's first
// answers), the fronts go to road.pdf, the prompt says how to turn the
// stack, and the backs go to a second file.
void ManualDuplexPrintStep(RoadProgram& program, const QString& window, const QString& home)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+p")}));
    const QString dialog = program.WaitForWindow(QStringLiteral("^Print"));
    ASSERT_FALSE(dialog.isEmpty()) << program.VisibleWindows().toStdString();
    // The Duplex page is the sheet's seventh.
    QStringList keys;
    for (int i = 0; i < 6; ++i)
        keys << QStringLiteral("ctrl+Tab");
    keys << QStringLiteral("alt+h") << QStringLiteral("Return");
    ASSERT_TRUE(program.Keys(dialog, keys));
    const QString question = program.WaitForWindow(QStringLiteral("^Tessary$"));
    ASSERT_FALSE(question.isEmpty()) << "a printer without a record is offered the setup\n"
                                     << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(question, {QStringLiteral("alt+y")}));
    const QString wizard = program.WaitForWindow(QStringLiteral("^Manual Duplex Printer Setup Wizard$"));
    ASSERT_FALSE(wizard.isEmpty()) << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(wizard, {QStringLiteral("alt+n"), QStringLiteral("alt+n"), QStringLiteral("alt+n"),
                                      QStringLiteral("alt+n"), QStringLiteral("alt+f")}));
    const QString prompt = program.WaitForWindow(QStringLiteral("^Manual Duplex Printing$"), 60000);
    ASSERT_FALSE(prompt.isEmpty()) << "the fronts are printed, then the prompt\n"
                                   << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(prompt, {QStringLiteral("Return")}));
    // The backs may not go over the fronts: their file is asked for.
    const QString save = program.WaitForWindow(QStringLiteral("^Print to File$"));
    ASSERT_FALSE(save.isEmpty()) << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Type(save, QStringLiteral("road-backs.pdf")));
    ASSERT_TRUE(program.Keys(save, {QStringLiteral("Return")}));
    const auto pages = [&](const QString& name) {
        for (int i = 0; i < 240; ++i) {
            QDirIterator found(home, {name}, QDir::Files, QDirIterator::Subdirectories);
            if (found.hasNext()) {
                QFile file(found.next());
                QString error;
                if (file.open(QIODevice::ReadOnly))
                    if (const std::unique_ptr<PdfDocument> document = PdfDocument::Open(file.readAll(), error))
                        return document->GetPageCount();
            }
            program.Settle(500);
        }
        return -1;
    };
    EXPECT_EQ(pages(QStringLiteral("road.pdf")), 2) << "the fronts of three sheets";
    EXPECT_EQ(pages(QStringLiteral("road-backs.pdf")), 2) << "the back of the second sheet and the third's blank";
    SettledView(program);
}

// File > Export As Picture: the save dialog titled so, a file name typed,
// and the page written as a PNG of its size at 96 dpi.
void ExportAsPictureStep(RoadProgram& program, const QString& window, TempDir& dir)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("e")}));
    const QString dialog = program.WaitForWindow(QStringLiteral("^Export as Picture$"));
    ASSERT_FALSE(dialog.isEmpty()) << "File > Export As Picture shows its file dialog\n"
                                   << program.VisibleWindows().toStdString();
    const QString path = dir.File(QStringLiteral("road-page.png"));
    ASSERT_TRUE(program.Type(dialog, path));
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Export as Picture$")));
    QImage written;
    for (int i = 0; i < 120 && written.isNull(); ++i) {
        program.Settle(250);
        if (QFileInfo::exists(path))
            written = QImage(path);
    }
    ASSERT_FALSE(written.isNull()) << "the page is written as " << path.toStdString() << "\n"
                                   << program.GetErrors().toStdString();
    int width = 0, height = 0;
    RoadSitePagePixels(width, height);
    EXPECT_EQ(written.size(), QSize(width, height)) << "the page's size at 96 dpi";
    // The page's text and picture are on it, not a blank sheet.
    const QRgb corner = written.pixel(0, 0);
    int differing = 0;
    for (int y = 0; y < written.height(); y += 4)
        for (int x = 0; x < written.width(); x += 4)
            differing += written.pixel(x, y) != corner ? 1 : 0;
    EXPECT_GT(differing, 100) << "the page's objects are drawn";
    SettledView(program);
}


// File > Publish PDF Slideshow: the slide show sheet (opening the file
// afterwards turned off), the first slide moved below the second, OK, the
// file typed in the save dialog; the file has a slide for each of the
// site's pages, the first page's words on the second.
void PublishPdfSlideshowStep(RoadProgram& program, const QString& window, TempDir& dir)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("f")}));
    const QString sheet = program.WaitForWindow(QStringLiteral("^Publish PDF Slideshow$"));
    ASSERT_FALSE(sheet.isEmpty()) << "File > Publish PDF Slideshow shows its sheet\n"
                                  << program.VisibleWindows().toStdString();
    SettledView(program);
    EXPECT_FALSE(program.ControlRect(27120).isEmpty()) << "the sheet opens on its general page";
    ASSERT_TRUE(program.Keys(sheet, {QStringLiteral("alt+o"), QStringLiteral("ctrl+Tab")}));
    // The Pages page: one slide per page again (Reset, Yes), then the first
    // slide moves below the second.
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(26392)) << "Reset on the Pages page\n" << program.VisibleWindows().toStdString();
    const QString question = program.WaitForWindow(QStringLiteral("^Tessary$"));
    ASSERT_FALSE(question.isEmpty()) << "Reset asks first\n" << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(question, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Tessary$")));
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(24663)) << "Move Down on the slide list";
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(1)) << "OK";
    const QString dialog = program.WaitForWindow(QStringLiteral("^Publish to PDF$"));
    ASSERT_FALSE(dialog.isEmpty()) << "OK asks for the file\n" << program.VisibleWindows().toStdString();
    const QString path = dir.File(QStringLiteral("road-show.pdf"));
    ASSERT_TRUE(program.Type(dialog, path));
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Publish to PDF$")));
    QString pages;
    for (int i = 0; i < 240 && pages.isEmpty(); ++i) {
        program.Settle(250);
        // The file appears whole: it is written beside and then moved.
        if (QFileInfo::exists(path)) {
            QProcess info;
            info.start(QStringLiteral("pdfinfo"), {path});
            info.waitForFinished(20000);
            const QRegularExpressionMatch match =
                QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption)
                    .match(QString::fromUtf8(info.readAllStandardOutput()));
            pages = match.captured(1);
        }
    }
    EXPECT_EQ(pages, QStringLiteral("3")) << "a slide for each of the site's pages\n"
                                          << program.GetErrors().toStdString();
    QProcess text;
    text.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), path,
                QStringLiteral("-")});
    text.waitForFinished(20000);
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_FALSE(words.contains(QStringLiteral("garden"))) << "the site's second page comes first";
    text.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"), QStringLiteral("2"), path,
                QStringLiteral("-")});
    text.waitForFinished(20000);
    const QString moved = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(moved.contains(QStringLiteral("garden")) && moved.contains(QStringLiteral("roses")))
        << "the moved slide's text stays text: " << moved.left(200).toStdString();
    SettledView(program);
    EXPECT_TRUE(program.WaitForWindow(QStringLiteral("^Publish PDF$"), 500).isEmpty()) << "the status window has gone";
}

}  // namespace

TEST(Road, PrintPreviewPagesThroughTheSheetsAndPrintWritesAPdf)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage,
                     {[](RoadProgram& program, const QString& window, TempDir&) {
                          PrintPreviewPagesThroughStep(program, window);
                      },
                      [](RoadProgram& program, const QString& window, TempDir& dir) {
                          PrintToPdfStep(program, window, dir.File(QStringLiteral("home")));
                      }});
}

TEST(Road, ManualDuplexIsSetUpFromTheFileMenuAndPrintsBothSidesByHand)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage,
                     {[](RoadProgram& program, const QString& window, TempDir& dir) {
                          ManualDuplexSetupStep(program, window, dir.File(QStringLiteral("home")));
                      },
                      [](RoadProgram& program, const QString& window, TempDir& dir) {
                          ManualDuplexPrintStep(program, window, dir.File(QStringLiteral("home")));
                      }});
}

TEST(Road, ABookOfTwoChaptersOpensRenumbersAndPrintsToPdfFiles)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {BookOpenRenumberAndPrintStep});
}

TEST(Road, ThePageIsExportedAsAPictureFromTheFileMenu)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {ExportAsPictureStep});
}

TEST(Road, APdfSlideshowIsPublishedFromTheFileMenuAndReadsBack)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {PublishPdfSlideshowStep});
}

TEST(Road, ABookIsPublishedAsOnePdfFromItsWindow)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {BookPublishAsPdfStep});
}
