// The "Publish PDF" status window, alone and driven by a real publishing run.
#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "../PdfTools.h"
#include "document/DornelDoc.h"
#include "pdf/PublishPDF.h"
#include "pdf/PublishPDFSettings.h"
#include "pdf/ui/PublishPDFStatusDlg.h"
#include "platform/mfc/DialogResults.h"
#include "support/TempDir.h"
#include "support/document/TextSiteDocument.h"

namespace {

// The same wording as the window's text. A count of zero is shown as page 0 of 0, so callers pass
// 0 for the page there.
QString PageText(unsigned page, unsigned count)
{
    return QStringLiteral("Page %1 of %2").arg(page).arg(count);
}

QPushButton* CancelButton(PublishPDFStatusDlg& dialog)
{
    return dialog.findChild<QPushButton*>(QString::number(IDCANCEL));
}

} // namespace

TEST(PublishPDFStatusDlg, TheTextNeverPassesThePageCount)
{
    struct Row
    {
        unsigned count;
        unsigned steps;
        unsigned shownPage;
    };
    // The text starts at page 1, so one step of three shows page 2. With a count of 3, forty steps
    // would reach page 41 but stay at 3; with a count of 0 even two steps leave page 0.
    const Row rows[] = {
        {1, 0, 1}, {1, 5, 1}, {3, 1, 2}, {3, 2, 3}, {3, 3, 3}, {3, 40, 3}, {0, 2, 0},
    };
    for (const Row& row : rows) {
        PublishPDFStatusDlg dialog;
        dialog.SetPageCount(row.count);
        EXPECT_EQ(dialog.GetText()->text(), PageText(row.count ? 1 : 0, row.count)) << row.count;
        for (unsigned i = 0; i < row.steps; ++i)
            dialog.StepPage();
        EXPECT_EQ(dialog.GetText()->text(), PageText(row.shownPage, row.count)) << row.count << " " << row.steps;
        EXPECT_LE(dialog.GetProgress()->value(), int(row.count));
        EXPECT_EQ(dialog.GetProgress()->maximum(), int(row.count));
    }
}

TEST(PublishPDFStatusDlg, ANewCountStartsAgainAtTheFirstPage)
{
    PublishPDFStatusDlg dialog;
    dialog.SetPageCount(4);
    dialog.StepPage();
    dialog.StepPage();
    // Two steps have brought the window to page 3 of 4, which lies past the new count of 2, so an
    // old position kept by mistake would show here. The bar goes back to 0 while the text says
    // page 1.
    dialog.SetPageCount(2);
    EXPECT_EQ(dialog.GetText()->text(), PageText(1, 2));
    EXPECT_EQ(dialog.GetProgress()->value(), 0);
    // Publishing names pages past the count only by mistake: still clamped.
    dialog.SetPage(9);
    EXPECT_EQ(dialog.GetText()->text(), PageText(2, 2));
}

namespace {

// The window as publishing drives it; records each text shown and presses
// Cancel when the page given starts.
class WatchedStatus : public PublishPDFStatusDlg
{
public:
    void SetPage(unsigned page) override
    {
        // The base class must run first, since the text recorded next is the one it sets.
        PublishPDFStatusDlg::SetPage(page);
        texts << GetText()->text();
        if (page == cancelAt)
            CancelButton(*this)->click();
    }
    QStringList texts;
    // Zero never matches a page, because publishing counts from 1, so by default nothing is
    // cancelled.
    unsigned cancelAt = 0;
};

class PublishPDFStatusRun : public ::testing::Test
{
protected:
    PublishPDFStatusRun() { BuildTextSiteDocument(m_Document, QStringLiteral("statusword")); }
    TempDir m_Dir;
    DornelDoc m_Document;
};

} // namespace

TEST_F(PublishPDFStatusRun, EachPageWrittenIsShownInTurnAndTheWindowCloses)
{
    const QString path = m_Dir.File(QStringLiteral("status.pdf"));
    const unsigned pages = unsigned(m_Document.GetNumPages());
    // With a single page the order of the texts would prove nothing.
    ASSERT_GE(pages, 2u);
    PublishPDFSettings settings;
    WatchedStatus status;
    PublishPDF publish(&m_Document, settings, &status);
    ASSERT_TRUE(publish.BeginDocument(CString(path)));
    EXPECT_TRUE(publish.WritePages());
    ASSERT_TRUE(publish.EndDocument());
    QStringList expected;
    for (unsigned page = 1; page <= pages; ++page)
        expected << PageText(page, pages);
    // Comparing the whole list also catches a page that is skipped or announced twice.
    EXPECT_EQ(status.texts, expected);
    EXPECT_FALSE(status.isVisible());
    EXPECT_FALSE(status.IsCancelled());
    EXPECT_EQ(PdfInfoField(path, QStringLiteral("Pages")), QString::number(pages));
}

TEST_F(PublishPDFStatusRun, CancelStopsAfterThePageBeingWritten)
{
    const QString path = m_Dir.File(QStringLiteral("cancelled.pdf"));
    PublishPDFSettings settings;
    WatchedStatus status;
    // Cancel is clicked inside SetPage(2), when page 2 is starting. That page is still written
    // before WritePages stops and returns false, hence two pages in the file.
    status.cancelAt = 2;
    PublishPDF publish(&m_Document, settings, &status);
    ASSERT_TRUE(publish.BeginDocument(CString(path)));
    EXPECT_FALSE(publish.WritePages());
    // A cancelled run must still be ended: EndDocument succeeds and leaves a well-formed PDF of
    // the pages written so far.
    ASSERT_TRUE(publish.EndDocument());
    EXPECT_TRUE(status.IsCancelled());
    EXPECT_TRUE(QpdfChecks(path));
    EXPECT_EQ(PdfInfoField(path, QStringLiteral("Pages")), QStringLiteral("2"));
}
