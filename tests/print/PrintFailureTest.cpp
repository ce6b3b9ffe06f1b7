// What a print answers when the device refuses a page or the user cancels,
// and where the files of a print to files may go.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "PrintJobSupport.h"
#include "PrintTestSupport.h"
#include "platform/common/printing/VCPrintChoices.h"
#include "platform/ui/services/VCQtPrintDevice.h"
#include "print/IPrintProgress.h"
#include "print/PrintEngine.h"
#include "print/PrintJobInfo.h"
#include "support/TempDir.h"

namespace {

// Qt's PDF printer, refusing to start one of its pages when asked.
class RefusingDevice : public VCQtPrintDevice
{
public:
    explicit RefusingDevice(int refusedPage) : VCQtPrintDevice(CString()), m_nRefusedPage(refusedPage) {}
    // The count goes up before the comparison, so pages are numbered from 1 and a refusedPage of 0
    // never matches. With 2, the first call reaches the base class and the second returns false
    // without asking it to start a page.
    bool StartPage() override { return ++m_nPages != m_nRefusedPage && VCQtPrintDevice::StartPage(); }

private:
    int m_nRefusedPage;
    int m_nPages = 0;
};

// Keeps only a reference to the document, which must outlive the engine. The two public numbers
// are read when the device and the progress are created, so set them before Print.
class RefusedPrinter : public PrintEngine
{
public:
    explicit RefusedPrinter(DornelDoc& document) : m_rDocument(document) {}
    DornelDoc* GetPrintDocument() override { return &m_rDocument; }
    int refusedPage = 0;
    int cancelAfter = 0;

protected:
    std::unique_ptr<VCPrintDevice> CreatePrintDevice(const VCPrintChoices&) override
    {
        return std::make_unique<RefusingDevice>(refusedPage);
    }
    std::unique_ptr<IPrintProgress> CreateProgress() override
    {
        // Zero gives no progress at all, so those jobs run without anyone to ask whether to go on.
        return cancelAfter ? std::make_unique<CountingProgress>(cancelAfter) : nullptr;
    }

private:
    DornelDoc& m_rDocument;
};

} // namespace

TEST(PrintFailure, ADeviceThatRefusesAPageFailsTheJobACancelDoesNot)
{
    struct Case
    {
        const char* name;
        int refusedPage;
        int cancelAfter;
        int result;
    };
    // In the cancelled case CountingProgress starts at 2: its first Continue leaves 1 and answers
    // true, its second leaves 0 and answers false. That job still ends as Done, so the result
    // alone does not tell a cancelled job from a whole one; the file does.
    const Case cases[] = {
        {"the second page refused", 2, 0, PrintEngine::Failed},
        {"the first page refused", 1, 0, PrintEngine::Failed},
        {"cancelled after the second sheet", 0, 2, PrintEngine::Done},
        {"all printed", 0, 0, PrintEngine::Done},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SquaresDocument squares(3);
        RefusedPrinter engine(squares.doc);
        engine.refusedPage = c.refusedPage;
        engine.cancelAfter = c.cancelAfter;
        // A new folder for each case, so that a file left by one job cannot be taken for
        // another's.
        TempDir folder;
        const QString file = folder.File(QStringLiteral("out.pdf"));
        VCPrinter printer = Printer(kA4W, kA4H);
        EXPECT_EQ(engine.Print(ToPdf(file), printer), c.result);
        // Only a whole job leaves its file.
        EXPECT_EQ(QFileInfo::exists(file), c.refusedPage == 0 && c.cancelAfter == 0);
    }
}

TEST(PrintFailure, ASeparationsNameStaysOnePartOfTheFileName)
{
    SquaresDocument squares(1);
    RefusedPrinter engine(squares.doc);
    TempDir folder;
    const QString chosen = folder.File(QStringLiteral("Report.pdf"));
    for (const char* separation : {"../x", "../../etc/passwd", "/tmp/y", "..", "a\\b", "Spot, 1 [red]"}) {
        SCOPED_TRACE(separation);
        PrintJobInfo job;
        CString name(chosen);
        // Called directly, without printing. The name goes in holding the chosen path and comes
        // back holding the separation's own.
        engine.PrepareOutputName(VCPrintChoices::ToFilePerSeparation, job, 0, CString(QString::fromUtf8(separation)),
                                 name, true);
        const QFileInfo file(name.ToQString());
        // A slash kept from the separation would move part of the name into the path: "/tmp/y"
        // would add a folder below the chosen one. Comparing the folders catches that, which the
        // file name alone would not.
        EXPECT_EQ(file.absolutePath(), QFileInfo(chosen).absolutePath()) << name.ToQString().toStdString();
        EXPECT_TRUE(file.fileName().startsWith(QLatin1String("Report-p0-"))) << name.ToQString().toStdString();
        EXPECT_TRUE(file.fileName().endsWith(QLatin1String(".pdf"))) << name.ToQString().toStdString();
    }
}
