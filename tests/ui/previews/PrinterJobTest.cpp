// A print job of numbered pages: the pages go in the range's direction, a
// cancel in the printing dialog aborts the job, and without a printer
// nothing happens.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include "platform/common/printing/VCPrinter.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/render/CPrinterRC.h"
#include "platform/ui/services/FileDialogService.h"
#include "platform/ui/services/VCSystemPrinters.h"
#include "support/TempDir.h"
#include "ui/previews/CPrinterJob.h"
#include "ui/previews/CPrintingDlg.h"

namespace {

// The desktop's printers for one test: the one given, or none.
class DesktopPrinters
{
public:
    // Replaces a process-wide printer source, so the object must stay in scope for as long as the
    // job runs.
    explicit DesktopPrinters(bool one)
    {
        // The flag is captured by value because the source keeps the lambda after this constructor
        // has returned.
        VCSystemPrinters::SetSource([one]() -> std::optional<VCSystemPrinters::Printer> {
            if (!one)
                return std::nullopt;
            VCSystemPrinters::Printer printer;
            printer.name = CString(u"Test");
            printer.paperWidth = 595.2756;
            printer.paperHeight = 841.8898;
            return printer;
        });
    }
    // Puts back an empty source, so that this printer does not leak into the next test.
    ~DesktopPrinters() { VCSystemPrinters::SetSource({}); }
};

// Pages first to last, each a square at its own height; cancels in the
// printing dialog while printing one page, if asked.
class NumberedPages : public CPrinterJob
{
public:
    // Pages in these tests start at 1, so the default of 0 for cancelAt matches no page and means
    // no cancel.
    NumberedPages(int first, int last, int cancelAt = 0)
        : CPrinterJob(CString(u"Numbered")), m_nFirst(first), m_nLast(last), m_nCancelAt(cancelAt)
    {
        m_bPrintToFile = true;
    }
    void BeginPrinting(VorelGDI::CPrinterRC& rc, VCPrinter& printer) override
    {
        // The base class runs first, so the page range set after it is the one that stands. The
        // first page may be greater than the last, which asks for a descending run.
        CPrinterJob::BeginPrinting(rc, printer);
        m_nFirstPage = m_nFirst;
        m_nLastPage = m_nLast;
        began = true;
    }
    void PrintPage(VorelGDI::CPrinterRC& rc, VCPrinter&, int page) override
    {
        // Recorded before the cancel below, so the page that cancels still counts as printed.
        printed.push_back(page);
        VorelGDI::CFillSolid fill(0x000000);
        rc.PushBrush(fill);
        // The top edge moves down with the page number: page 2 gets a square from 144000 to
        // 180000.
        rc.Rectangle(CRect(72000, 72000 * page, 144000, 72000 * page + 36000));
        rc.PopBrush();
        // The job creates its dialog itself, so the only way to it from here is through the
        // application's top-level windows. reject() then acts as a user's cancel would, in the
        // middle of the page.
        if (page == m_nCancelAt)
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<CPrintingDlg*>(window); dialog && dialog->isVisible())
                    dialog->reject();
    }
    void EndPrinting(VorelGDI::CPrinterRC&) override { ++ended; }
    std::vector<int> printed;
    bool began = false;
    int ended = 0;

private:
    int m_nFirst;
    int m_nLast;
    int m_nCancelAt;
};

// Asks the external pdfinfo tool for the page count: a line such as "Pages: 3" gives 3. If the
// tool can't be started or prints no such line, the result is -1, which equals no expected count,
// so the test fails instead of passing unnoticed.
int PdfPages(const QString& file)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {file});
    info.waitForFinished(30000);
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(info.readAll()));
    return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

} // namespace

// Counts the pages twice, once as the calls the job made and once in the written PDF, so a page
// that was drawn but never reached the file is noticed.
TEST(PrinterJob, ARangeRunsInItsOwnDirection)
{
    struct Case
    {
        int first;
        int last;
        std::vector<int> pages;
    };
    const Case cases[] = {
        {3, 1, {3, 2, 1}},
        {1, 3, {1, 2, 3}},
        {2, 2, {2}},
    };
    DesktopPrinters printers(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + " to " + std::to_string(c.last));
        // A new folder for each case, so a job.pdf from the case before can't satisfy the page
        // count.
        TempDir folder;
        const QString file = folder.File(QStringLiteral("job.pdf"));
        ScriptedFileDialogs files;
        // The answer has to be in place before Print(), which asks for the file name while it
        // runs.
        files.AnswerPath(CString(file));
        NumberedPages job(c.first, c.last);
        job.Print();
        EXPECT_EQ(job.printed, c.pages);
        EXPECT_EQ(PdfPages(file), int(c.pages.size()));
        EXPECT_EQ(job.ended, 1);
    }
}

// Of pages 1 to 5 the dialog is cancelled during page 2: that page is finished, and pages 3 to 5
// are never asked for.
TEST(PrinterJob, ACancelInThePrintingDialogAbortsTheJob)
{
    DesktopPrinters printers(true);
    TempDir folder;
    const QString file = folder.File(QStringLiteral("job.pdf"));
    ScriptedFileDialogs files;
    files.AnswerPath(CString(file));
    NumberedPages job(1, 5, 2);
    job.Print();
    EXPECT_EQ(job.printed, (std::vector<int>{1, 2}));
    // An aborted job leaves no file.
    EXPECT_FALSE(QFileInfo::exists(file));
    // The flag is static, so it can still be read after Print() has returned.
    EXPECT_TRUE(CPrintingDlg::IsCancelled());
}

TEST(PrinterJob, WithoutAPrinterOrAFileNothingIsPrinted)
{
    {
        DesktopPrinters printers(false);
        ScriptedFileDialogs files;
        NumberedPages job(1, 2);
        job.Print();
        EXPECT_FALSE(job.began);
        // Without a printer the job must give up before it even asks for a file name.
        EXPECT_TRUE(files.GetAsked().empty());
    }
    // No printing dialog may be left among the windows, neither shown nor hidden.
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<CPrintingDlg*>(window), nullptr);
    {
        // The file dialog cancelled: the job stops there.
        DesktopPrinters printers(true);
        ScriptedFileDialogs files;
        files.AnswerCancel();
        NumberedPages job(1, 2);
        job.Print();
        // The file name is settled before BeginPrinting(), so a cancel there leaves both the flag
        // and the page list untouched.
        EXPECT_FALSE(job.began);
        EXPECT_TRUE(job.printed.empty());
    }
}
