// Printing to a real printer queue: the test's own CUPS server takes the
// jobs Qt's printer sends it and writes them to a file, which poppler's and
// qpdf's tools then read back.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>

#include "../model/shapes/ShapeTestSupport.h"
#include "PrintJobSupport.h"
#include "PrintTestSupport.h"
#include "TestPrintServer.h"
#include "model/Layer.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/text/frames/Frame.h"
#include "platform/common/printing/VCPrintChoices.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/text/CStory.h"
#include "platform/ui/services/VCQtPrintDevice.h"
#include "print/BasePaginate.h"
#include "print/PrintEngine.h"
#include "support/FreshProcess.h"
#include "support/InkedPixels.h"
#include "support/ScopedEnvironment.h"
#include "support/TempDir.h"
#include "support/web/AttackStrings.h"
#include "support/document/TextSiteDocument.h"

namespace {

const QString kQueue = QStringLiteral("tessary-file");

// Three pages of words, pictures and tables, on Letter paper.
struct WordsDocument
{
    WordsDocument()
    {
        BuildTextSiteDocument(doc, QStringLiteral("prn"));
        doc.GetPrintInfo()->SetTransparentRes(144);
    }
    ~WordsDocument() { DNDocPrintInfo().SetTransparentRes(300); }
    DornelDoc doc;
};

class QueuePrinter : public PrintEngine
{
public:
    explicit QueuePrinter(DornelDoc& document) : m_rDocument(document) {}
    DornelDoc* GetPrintDocument() override { return &m_rDocument; }
    bool pdfDevice = false;

protected:
    std::unique_ptr<VCPrintDevice> CreatePrintDevice(const VCPrintChoices& choices) override
    {
        auto device = std::make_unique<VCQtPrintDevice>(choices.printerName);
        pdfDevice = device->IsPdfPrinter();
        return device;
    }

private:
    DornelDoc& m_rDocument;
};

// What a tool prints, and whether it succeeded.
bool Tool(const QString& program, const QStringList& arguments, QString* output = nullptr)
{
    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(program, arguments);
    const bool finished = tool.waitForFinished(60000);
    if (output)
        *output = QString::fromUtf8(tool.readAll());
    return finished && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

int ImageCount(const QString& pdf)
{
    QString list;
    if (!Tool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}, &list))
        return -1;
    // Two lines of heading, then one line per image.
    return std::max(0, int(list.split(u'\n', Qt::SkipEmptyParts).size()) - 2);
}

// The editor's drawing of the sheet: the engine's own sheet drawing into
// a picture of the paper.
QImage EditorSheet(PrintEngine& engine, int sheet, int dpi)
{
    const CSize paper = engine.GetPaginator()->GetPaperSize();
    QImage image(int(qint64(paper.cx) * dpi / 72000), int(qint64(paper.cy) * dpi / 72000),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        VorelGDI::CRenderContextStack rc(image, dpi);
        rc.SetDrawMode(VorelGDI::CRenderContext::DrawModePrint);
        engine.DrawSheet(rc, sheet, engine.GetPaginator()->GetSheet(sheet), nullptr);
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST(RealPrinter, AJobThroughTheTestsOwnPrintServerKeepsItsPagesVectorsAndWords)
{
    // The print system's client library reads its server once per process.
    if (!FreshProcess::IsChild()) {
        FreshProcess::Run(QStringLiteral("cups"));
        return;
    }
    TestPrintServer server;
    ASSERT_TRUE(server.IsRunning()) << server.GetLog().toStdString();
    ScopedEnvironment cups("CUPS_SERVER", server.GetSocket().toUtf8());
    ASSERT_TRUE(server.AddFileQueue(kQueue)) << server.GetLog().toStdString();
    ASSERT_TRUE(QPrinterInfo::availablePrinterNames().contains(kQueue));

    for (const bool allAsBitmap : {false, true}) {
        SCOPED_TRACE(allAsBitmap ? "all as bitmap" : "vectors");
        const QString out = server.OutputOf(kQueue);
        QFile::remove(out);
        WordsDocument words;
        words.doc.GetPrintInfo()->SetAllAsBitmap(allAsBitmap);
        QueuePrinter engine(words.doc);
        VCPrintChoices choices;
        choices.printerName = CString(kQueue);
        VCPrinter printer = Printer(kA4W, kA4H);
        ASSERT_EQ(engine.Print(choices, printer), PrintEngine::Done);
        EXPECT_FALSE(engine.pdfDevice);
        ASSERT_TRUE(server.WaitUntilIdle()) << server.GetLog().toStdString();
        ASSERT_TRUE(QFileInfo::exists(out)) << server.GetLog().toStdString();

        QString report;
        EXPECT_TRUE(Tool(QStringLiteral("qpdf"), {QStringLiteral("--check"), out}, &report)) << report.toStdString();
        ASSERT_TRUE(Tool(QStringLiteral("pdfinfo"), {out}, &report));
        EXPECT_TRUE(report.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n")))) << report.toStdString();
        QString text;
        ASSERT_TRUE(Tool(QStringLiteral("pdftotext"), {out, QStringLiteral("-")}, &text));
        if (allAsBitmap) {
            // One picture a sheet, and no text to find.
            EXPECT_EQ(ImageCount(out), 3);
            EXPECT_FALSE(text.contains(QLatin1String("harbour")));
        } else {
            // The document's own two pictures, and its words as text.
            EXPECT_EQ(ImageCount(out), 2);
            for (const char* word : {"harbour lights over the quay", "prn0", "prn1 cell", "prn2", "prn3"})
                EXPECT_TRUE(text.contains(QLatin1String(word))) << word << " in " << text.left(400).toStdString();
        }

        // The first page as poppler draws it is the editor's drawing.
        TempDir pictures;
        const QString prefix = pictures.File(QStringLiteral("page"));
        ASSERT_TRUE(Tool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("144"), QStringLiteral("-f"),
                                                      QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                                      QStringLiteral("-png"), out, prefix}));
        const QImage printed = QImage(prefix + QStringLiteral("-1.png")).convertToFormat(QImage::Format_RGB32);
        const QImage editor = EditorSheet(engine, 0, 144);
        // The paper's points round to a pixel either way.
        ASSERT_LE(std::abs(printed.width() - editor.width()) + std::abs(printed.height() - editor.height()), 2);
        // Five-point type: two rasterisers shade the edges of its glyphs
        // apart, so pixels are compared four by four.
        const QRect common = printed.rect() & editor.rect();
        const auto coarse = [&common](const QImage& image) {
            return image.copy(common).scaled(common.size() / 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        };
        const QImage a = coarse(printed), b = coarse(editor);
        EXPECT_GE(InkedMatchingShare(a, b, a.rect()), 0.97);
    }
}

TEST(RealPrinter, TheJobIsNamedByTheDocumentsTitleWhateverItHolds)
{
    if (!FreshProcess::IsChild()) {
        FreshProcess::Run(QStringLiteral("cups"));
        return;
    }
    const QStringList attacks = AttackStrings();
    ASSERT_FALSE(attacks.isEmpty());
    TestPrintServer server;
    ASSERT_TRUE(server.IsRunning()) << server.GetLog().toStdString();
    ScopedEnvironment cups("CUPS_SERVER", server.GetSocket().toUtf8());
    ASSERT_TRUE(server.AddFileQueue(kQueue)) << server.GetLog().toStdString();
    QStringList titles;
    for (const QString& title : attacks) {
        SquaresDocument squares(1);
        squares.doc.SetTitle(CString(title));
        QueuePrinter engine(squares.doc);
        VCPrintChoices choices;
        choices.printerName = CString(kQueue);
        VCPrinter printer = Printer(kA4W, kA4H);
        ASSERT_EQ(engine.Print(choices, printer), PrintEngine::Done) << title.toStdString();
        ASSERT_TRUE(server.WaitUntilIdle()) << server.GetLog().toStdString();
        // The job's name is the title's first 31 characters, as it stands.
        titles << title.left(31);
    }
    // The server writes a job's record once it is idle.
    const QDeadlineTimer deadline(20000);
    while (server.JobNames().size() < titles.size() && !deadline.hasExpired())
        QThread::msleep(100);
    EXPECT_EQ(server.JobNames().join(u'\n').toStdString(), titles.join(u'\n').toStdString());
}
