#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <vector>
#include <memory>

#include "PublishCommandsFixture.h"
#include "app/CMainFrame.h"
#include "app/cmdtargets/FileCmdTarget.h"
#include "app/view/DornelView.h"
#include "document/DocSummary.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/shapes/QuickShape.h"
#include "model/docmodel/DocModel.h"
#include "model/pictures/BitmapObjectTestSupport.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "model/text/frames/Frame.h"
#include "model/webinfo/WebPageProperties.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/common/files/VCFFSummaryInfo.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/fonts/VCFontMap.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/mfc/DialogResults.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/glyphs/CGlyph.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CComposedColumn.h"
#include "platform/story/layout/CLinePart.h"
#include "platform/story/text/CParagraph.h"
#include "platform/table/BorderApply.h"
#include "platform/table/CCell.h"
#include "platform/table/CRange.h"
#include "platform/ui/CMDIChildWnd.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "support/MetricFontsDesktop.h"
#include "support/InkedPixels.h"
#include "support/TempDir.h"
#include "support/document/EditorTextLines.h"
#include "support/document/PageDrawing.h"
#include "support/web/BrowserDom.h"
#include "support/web/HtmlValidation.h"
#include "web/publish/ui/HTMLExportFolderDlg.h"
#include "web/publish/ui/WebWarningFolderDlg.h"

namespace {

constexpr int kPx = 750;

// 300 words of plain text.
CString ThreeHundredWords()
{
    static const char16_t* const words[] = {u"garden", u"roses", u"under", u"the", u"old", u"apple",
                                            u"tree", u"bloom", u"every", u"summer", u"morning", u"again"};
    QString text;
    for (int i = 0; i < 300; ++i) {
        if (i)
            text += i % 40 == 0 ? u'\r' : u' ';
        text += QString::fromUtf16(words[i % 12]);
    }
    return CString(text);
}

// Text in DejaVu Serif, a face the program installs: the editor draws it
// as it is named, and so does the browser.
Kernel::CPtr<const Story::CGlyphAtts> InstalledSerif()
{
    Story::CGlyphAttsDelta delta;
    delta.Add(Story::GlyphString::FontName, CString(u"DejaVu Serif"));
    return Story::CGlyphAtts::GetDefault()->ApplyToCopy(delta);
}

// The top-left of the page in document units.
CPoint PageOrigin(const Spread& spread)
{
    const CRect page = spread.GetPageRect(0);
    return CPoint(page.left, page.top);
}

void Place(DrawObject* object, const Spread& spread, int left, int top)
{
    const CPoint origin = PageOrigin(spread);
    object->SetTransform(V2DLtGeneral(V2DLtTranslate(origin.x + left * kPx, origin.y + top * kPx)));
}



// The share of the rectangle's pixels that are not white.
double InkedShare(const QImage& image, const QRect& area)
{
    qint64 inked = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            inked += image.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
    return double(inked) / (double(area.width()) * area.height());
}

bool SameArea(const QImage& a, const QImage& b, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return false;
    return true;
}

// Text in the face.
Kernel::CPtr<const Story::CGlyphAtts> InFace(const CString& face)
{
    Story::CGlyphAttsDelta delta;
    delta.Add(Story::GlyphString::FontName, face);
    return Story::CGlyphAtts::GetDefault()->ApplyToCopy(delta);
}

// Publish to Disk Folder through the window's command into the folder;
// the summary's home page.
CString PublishThroughCommand(CMainFrame& frame, const QString& folder)
{
    CString homePage;
    ScriptedDialogs script;
    script.AnswerCancel([&](QWidget& window) {
        auto& dialog = static_cast<HTMLExportFolderDlg&>(window);
        dialog.GetFolderCombo()->setEditText(folder);
        window.findChild<QPushButton*>(QString::number(IDOK))->click();
    });
    script.AnswerCancel(
        [&](QWidget& window) { homePage = static_cast<WebWarningFolderDlg&>(window).GetHomePagePath(); });
    VUICommandBars::DispatchCommand(frame, FileCmdTarget::ID_PUBLISH_TO_FOLDER);
    EXPECT_EQ(script.GetShown(), (std::vector<QString>{QStringLiteral("HTMLExportFolderDlg"),
                                                       QStringLiteral("WebWarningFolderDlg")}));
    return homePage;
}

QStringList PagesUnder(const QString& folder)
{
    QStringList pages;
    QDirIterator it(folder, {QStringLiteral("*.html")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        pages << it.next();
    pages.sort();
    return pages;
}

} // namespace

// Publish to Disk Folder through the window's command: three pages (the
// third in a sub-folder) with a 300-word frame, two pictures and a table
// and a shape on the first. Every page validates, the summary shows the home page,
// the publish time is set, and Chromium shows the first page as the editor
// draws it: pictures exactly, the table's inked pixels nearly all, the
// text in the editor's lines.
TEST_F(PublishCommands, PublishToDiskFolderWritesASiteThatLooksAsTheEditorDrawsIt)
{
    CMainFrame* frame = m_pFrame;
    DornelDoc* document = m_pDocument;
    AppTestEnvironment& env = m_env;

    while (document->GetNumPages() < 3)
        document->GetDocModel()->InsertPage(-1, nullptr, nullptr);
    ASSERT_EQ(document->GetNumPages(), 3);
    const auto sub = std::make_unique<WebSiteDirectory>(document->GetWebRootDir(), CString(u"more"));
    document->GetSpreadOfPage(2)->GetPageProperties()->SetDirectory(sub.get());

    Spread& first = *document->GetSpreadOfPage(0);
    Layer* layer = first.GetNextLayer();
    ASSERT_NE(layer, nullptr);
    auto* text = new Frame;
    text->AttachStoryLayout(document->GetStoryRoot(), nullptr);
    text->SetSize(CSize(420 * kPx, 330 * kPx));
    text->SetColumnCount(1);
    text->GetStory(0)->SetText(ThreeHundredWords(), InstalledSerif());
    Place(text, first, 40, 40);
    layer->AddObject(text, true);

    const QRect pictureAreas[] = {QRect(500, 40, 160, 120), QRect(500, 200, 120, 90)};
    std::vector<Kernel::CPtr<VorelGDI::BitmapResource>> resources;
    for (const QRect& area : pictureAreas) {
        resources.push_back(BitmapTests::Embedded(BitmapTests::Photo(area.width(), area.height())));
        auto picture = BitmapTests::PictureOf(resources.back().get());
        Place(picture.get(), first, area.left(), area.top());
        layer->AddObject(picture.release(), true);
    }
    // A filled ellipse: a shape published as its picture.
    const QRect shapeArea(500, 320, 120, 80);
    {
        auto* shape = new QuickShape;
        shape->SetShapeType(1);
        shape->SetSize(CSize(shapeArea.width() * kPx, shapeArea.height() * kPx));
        const VorelGDI::CFillSolid green(0x30A050, CString(), 255);
        shape->SetBrushFill(&green);
        Place(shape, first, shapeArea.left(), shapeArea.top());
        layer->AddObject(shape, true);
    }
    auto* table = new TableObject;
    layer->AddObject(table, true);
    table->SetSize(CSize(300 * kPx, 120 * kPx));
    table->InitTable(document, 3, 3, false);
    CTableProxy& cells = *table->GetTable();
    const VorelGDI::CFillSolid black(0x000000, CString(), 255);
    const VorelGDI::CFillSolid yellow(0x40E0FF, CString(), 255);
    const VorelGDI::CLineStyleSolid thin(750);
    cells.SetBorder(cells.GetCellRange(), Table::BorderApply::All, &black, &thin);
    cells.SetFill(Table::CRange(0, 0, 3, 1), &yellow, nullptr, true);
    for (int column = 0; column < 3; ++column)
        cells.GetCell(column, 0)->GetStory()->SetText(CString(QStringLiteral("Head %1").arg(column + 1)),
                                                      InstalledSerif());
    table->Recompose();
    Place(table, first, 40, 420);

    TempDir dir;
    const QString folder = dir.Path();
    const CString homePage = PublishThroughCommand(*frame, folder);
    EXPECT_EQ(env.m_boxes.GetShownIds(), std::vector<UINT>{});
    EXPECT_EQ(QFileInfo(homePage.ToQString()).canonicalFilePath(),
              QFileInfo(QDir(folder).filePath(QStringLiteral("index.html"))).canonicalFilePath());
    EXPECT_EQ(document->GetSummary().GetSummaryInfo().GetPublishTime().GetStatus(), COleDateTime::valid);

    const QStringList pages = PagesUnder(folder);
    ASSERT_EQ(pages.size(), 3) << pages.join(u' ').toStdString();
    EXPECT_TRUE(QDir(folder).exists(QStringLiteral("more"))) << "the third page's folder";
    EXPECT_EQ(QDir(QDir(folder).filePath(QStringLiteral("more"))).entryList({QStringLiteral("*.html")}).size(), 1);
    for (const QString& page : pages)
        EXPECT_TRUE(IsValidHtml401(page)) << page.toStdString();

    const QImage editor = DrawFirstPageAsEditor(first);
    // What is compared is drawn: the text, the pictures and the table.
    EXPECT_GT(InkedShare(editor, QRect(40, 40, 420, 330)), 0.05);
    for (const QRect& area : pictureAreas)
        EXPECT_GT(InkedShare(editor, area), 0.8) << "the photo less its white band";
    EXPECT_GT(InkedShare(editor, QRect(40, 420, 300, 120)), 0.0);
    EXPECT_GT(InkedShare(editor, shapeArea), 0.5);
    const QImage browser = ScreenshotWithChromium(QDir(folder).filePath(QStringLiteral("index.html")), editor.size());
    if (browser.isNull())
        GTEST_SKIP() << "chromium is not available";
    ASSERT_EQ(browser.size(), editor.size());
    // Pixels are compared where something is drawn, area by area. Pictures
    // are the editor's own drawing: exactly equal.
    for (const QRect& area : {pictureAreas[0], pictureAreas[1], shapeArea})
        EXPECT_TRUE(SameArea(editor, browser, area))
            << area.x() << "," << area.y() << " matches " << InkedMatchingShare(editor, browser, area);
    // The table's fills and lines are its picture, its cell text is the
    // browser's, drawn by another rasteriser on the editor's baselines.
    const QRect tableArea(38, 418, 305, 125);
    const double tableShare = InkedMatchingShare(editor, browser, tableArea);
    // Two rasterisers never draw a glyph to the same pixels: the text's share
    // is reported, its layout is what must match.
    const QRect textArea(40, 40, 420 + 20, 330 + 6);
    const double textShare = InkedMatchingShare(editor, browser, textArea);
    RecordProperty("table_inked_matching_share", QString::number(tableShare, 'f', 4).toStdString());
    RecordProperty("text_inked_matching_share", QString::number(textShare, 'f', 4).toStdString());
    std::printf("inked pixels matching: table %.2f %%, text %.2f %%\n", tableShare * 100, textShare * 100);
    constexpr double kTableGate = 0.97;
    EXPECT_GE(tableShare, kTableGate);

    // The measure sees what is missing: the browser's first table row or its
    // text block erased drops each area's share well below the table's gate.
    {
        QImage erased = browser.copy();
        QPainter painter(&erased);
        painter.fillRect(QRect(42, 422, 296, 36), Qt::white);
        painter.end();
        EXPECT_LT(InkedMatchingShare(editor, erased, tableArea), kTableGate);
    }
    {
        QImage erased = browser.copy();
        QPainter painter(&erased);
        painter.fillRect(textArea, Qt::white);
        painter.end();
        EXPECT_LT(InkedMatchingShare(editor, erased, textArea), kTableGate);
    }

    // The text's layout: the browser sets the same lines, each starting and
    // ending with the editor's characters, on baselines within 2 pixels.
    const std::vector<BrowserTextLine> composed = EditorLines(*text, first);
    ASSERT_GT(composed.size(), 10u);
    const QList<BrowserTextLine> shown =
        TextLinesInChromium(QDir(folder).filePath(QStringLiteral("index.html")), textArea, editor.size());
    ASSERT_FALSE(shown.isEmpty()) << "chromium gave no layout";
    int sameEnds = 0;
    double worstBaseline = 0, meanOffset = 0;
    for (size_t i = 0; i < std::min(composed.size(), size_t(shown.size())); ++i) {
        const BrowserTextLine& ours = composed[i];
        const BrowserTextLine& theirs = shown[qsizetype(i)];
        sameEnds += ours.first == theirs.first && ours.last == theirs.last ? 1 : 0;
        worstBaseline = std::max(worstBaseline, std::abs(ours.baseline - theirs.baseline));
        meanOffset += (theirs.baseline - ours.baseline) / double(composed.size());
        EXPECT_EQ(QString(theirs.first) + theirs.last, QString(ours.first) + ours.last) << "line " << i;
        EXPECT_LE(std::abs(ours.baseline - theirs.baseline), 2.0)
            << "line " << i << ": ours " << ours.baseline << ", the browser's " << theirs.baseline;
    }
    EXPECT_EQ(size_t(shown.size()), composed.size());
    RecordProperty("text_lines", int(composed.size()));
    RecordProperty("text_lines_with_same_ends", sameEnds);
    RecordProperty("text_worst_baseline_offset", QString::number(worstBaseline, 'f', 2).toStdString());
    RecordProperty("text_mean_baseline_offset", QString::number(meanOffset, 'f', 2).toStdString());
    std::printf("text lines: %zu ours, %lld the browser's, %d with the same first and last characters, "
                "baselines within %.2f px (mean offset, the browser's less ours: %.2f px)\n",
                composed.size(), qlonglong(shown.size()), sameEnds, worstBaseline, meanOffset);

    // The cells' text stands on the editor's baselines.
    const std::vector<BrowserTextLine> cellLines = EditorLines(*table, first);
    ASSERT_EQ(cellLines.size(), 3u);
    const QList<BrowserTextLine> shownCells =
        TextLinesInChromium(QDir(folder).filePath(QStringLiteral("index.html")), tableArea, editor.size());
    ASSERT_FALSE(shownCells.isEmpty()) << "chromium gave no layout";
    double worstCell = 0;
    for (const BrowserTextLine& ours : cellLines) {
        double nearest = 1e9;
        for (const BrowserTextLine& theirs : shownCells)
            nearest = std::min(nearest, std::abs(theirs.baseline - ours.baseline));
        worstCell = std::max(worstCell, nearest);
    }
    RecordProperty("table_worst_baseline_offset", QString::number(worstCell, 'f', 2).toStdString());
    std::printf("table cell baselines within %.2f px\n", worstCell);
    EXPECT_LE(worstCell, 1.0) << "the cells' text stands on the editor's baselines";
}

// Text in the faces a design names that the machine lacks, the common
// Windows faces, on a desktop that has their metric-compatible twins: the
// editor draws each with the face the browser takes for it and the browser
// sets the same lines, each starting and ending with the editor's
// characters, on baselines within 2 pixels; in frames and in table cells.
TEST_F(PublishCommands, MissingFacesBreakAtTheEditorsWordsInTheBrowser)
{
    const MetricFontsDesktop desktop;
    if (!desktop.IsReady())
        GTEST_SKIP() << "fonts-liberation2 is not installed";
    DornelDoc* document = m_pDocument;
    Spread& first = *document->GetSpreadOfPage(0);
    Layer* layer = first.GetNextLayer();
    ASSERT_NE(layer, nullptr);
    const CString faces[] = {CString(u"Times New Roman"), CString(u"Arial"), CString(u"Courier New")};
    for (const CString& face : faces)
        ASSERT_FALSE(VCFontMap::IsInstalled(face)) << "the test is about a face the machine lacks";
    std::vector<Frame*> frames;
    std::vector<QRect> areas;
    for (int i = 0; i < 3; ++i) {
        auto* text = new Frame;
        text->AttachStoryLayout(document->GetStoryRoot(), nullptr);
        text->SetSize(CSize(400 * kPx, 150 * kPx));
        text->SetColumnCount(1);
        text->GetStory(0)->SetText(CString(ThreeHundredWords().ToQString().left(700)), InFace(faces[i]));
        Place(text, first, 40, 40 + i * 170);
        layer->AddObject(text, true);
        frames.push_back(text);
        areas.emplace_back(40, 40 + i * 170, 400 + 20, 150 + 6);
    }
    auto* table = new TableObject;
    layer->AddObject(table, true);
    table->SetSize(CSize(420 * kPx, 90 * kPx));
    table->InitTable(document, 3, 3, false);
    CTableProxy& cells = *table->GetTable();
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row)
            cells.GetCell(column, row)->GetStory()->SetText(
                CString(QStringLiteral("Cell %1.%2").arg(column + 1).arg(row + 1)), InFace(faces[column]));
    table->Recompose();
    Place(table, first, 40, 560);
    const QRect tableArea(38, 558, 425, 95);

    TempDir dir;
    const QString folder = dir.Path();
    PublishThroughCommand(*m_pFrame, folder);
    const QString page = QDir(folder).filePath(QStringLiteral("index.html"));
    ASSERT_TRUE(QFileInfo::exists(page));
    const QImage editor = DrawFirstPageAsEditor(first);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(faces[i].ToQString().toStdString());
        const std::vector<BrowserTextLine> composed = EditorLines(*frames[size_t(i)], first);
        ASSERT_GT(composed.size(), 3u);
        const QList<BrowserTextLine> shown = TextLinesInChromium(page, areas[size_t(i)], editor.size());
        if (shown.isEmpty())
            GTEST_SKIP() << "chromium gave no layout";
        EXPECT_EQ(size_t(shown.size()), composed.size());
        for (size_t line = 0; line < std::min(composed.size(), size_t(shown.size())); ++line) {
            const BrowserTextLine& ours = composed[line];
            const BrowserTextLine& theirs = shown[qsizetype(line)];
            EXPECT_EQ(QString(theirs.first) + theirs.last, QString(ours.first) + ours.last) << "line " << line;
            EXPECT_LE(std::abs(ours.baseline - theirs.baseline), 2.0)
                << "line " << line << ": ours " << ours.baseline << ", the browser's " << theirs.baseline;
        }
    }
    // Each cell's line, found among the browser's by its ends, on the
    // editor's baseline.
    const std::vector<BrowserTextLine> cellLines = EditorLines(*table, first);
    ASSERT_EQ(cellLines.size(), 9u);
    const QList<BrowserTextLine> shownCells = TextLinesInChromium(page, tableArea, editor.size());
    ASSERT_FALSE(shownCells.isEmpty()) << "chromium gave no layout";
    for (const BrowserTextLine& ours : cellLines) {
        double nearest = 1e9;
        for (const BrowserTextLine& theirs : shownCells)
            if (theirs.first == ours.first && theirs.last == ours.last)
                nearest = std::min(nearest, std::abs(theirs.baseline - ours.baseline));
        EXPECT_LE(nearest, 2.0) << "a cell line ending in " << QString(ours.last).toStdString();
    }
}

// A saved site published again to the folder it was last published to
// stays unmodified, so that Exit asks nothing; publishing to another folder
// records that folder, which the document keeps, and so marks it modified.
TEST_F(PublishCommands, PublishingASavedSiteChangesNothingItKeepsButANewFolder)
{
    DornelDoc* document = m_pDocument;
    TempDir dir;
    const QString folder = dir.File(QStringLiteral("site"));
    const QString other = dir.File(QStringLiteral("other"));
    QDir().mkpath(folder);
    QDir().mkpath(other);
    PublishThroughCommand(*m_pFrame, folder);
    EXPECT_EQ(QDir::cleanPath(document->GetKeyValues().m_strLastPublishFolder.ToQString()), folder);
    ASSERT_TRUE(document->OnSaveDocument(CString(dir.File(QStringLiteral("site.tsy")))));
    ASSERT_FALSE(document->IsModified());

    {
        // Yes to writing over the pages of the first publish.
        ScriptedMessageBoxes messages;
        messages.Answer(IDYES);
        PublishThroughCommand(*m_pFrame, document->GetKeyValues().m_strLastPublishFolder.ToQString());
        EXPECT_EQ(messages.GetShownIds(), std::vector<UINT>{HTMLExportFolderDlg::IDS_OVERWRITE_FILES});
    }
    EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("index.html"))));
    EXPECT_FALSE(document->IsModified()) << "published again where it was published: nothing to save";

    PublishThroughCommand(*m_pFrame, other);
    EXPECT_TRUE(document->IsModified()) << "the new folder is the document's to keep";
}
