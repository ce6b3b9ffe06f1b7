// The download time estimate: its arithmetic as a table, the texts the
// dialog shows, and the estimate of a real page of a small site.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLocale>

#include "PublishSiteFixture.h"
#include "model/site/WebTree.h"
#include "model/site/WebTreeExternalLink.h"
#include "platform/ui/services/DialogService.h"
#include "web/publish/ui/DownloadEstimationDlg.h"
#include "web/publish/ui/EstimateDownloadTime.h"

namespace {

using Dlg = DownloadEstimationDlg;

TEST(DownloadEstimation, SecondsAtEachSpeed)
{
    struct Case
    {
        const char* what;
        std::uint64_t bytes;
        int files;
        std::array<std::int64_t, Dlg::kSpeedCount> seconds;
    };
    const Case cases[] = {
        // ((1 + 4) x 500 + 200) / 1000 = 2; (41 x 25 + 10) / 1000 = 1.
        {"one file of 1,000 bytes", 1000, 1, {2, 1, 1, 1, 1}},
        // Four files' overhead on the modem, forty on the others.
        {"an empty page", 0, 0, {2, 1, 1, 1, 1}},
        {"the fast rows never show less than a second", 10, 1, {2, 1, 1, 1, 1}},
        // ((10 + 4) x 500 + 100,000) / 1000 = 107; (50 x 25 + 5,000) / 1000 = 6.
        {"half a megabyte in ten files", 500000, 10, {107, 6, 3, 1, 1}},
        // (44 x 500 + 2,000,000) / 1000 = 2022; (80 x 25 + 100,000) / 1000 = 102.
        {"ten megabytes in forty files", 10000000, 40, {2022, 102, 51, 25, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.seconds, Dlg::EstimateSeconds(c.bytes, c.files));
    }
}

TEST(DownloadEstimation, SecondsUpToAMinuteThenMinutesAndSeconds)
{
    const std::pair<std::int64_t, const char16_t*> cases[] = {
        {0, u"0 seconds"},
        {1, u"1 seconds"},
        {60, u"60 seconds"},
        {61, u"1 minutes, 1 seconds"},
        {2022, u"33 minutes, 42 seconds"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(QString::fromUtf16(text), Dlg::FormatEstimate(seconds).ToQString()) << seconds;
}

TEST(DownloadEstimation, TheDialogShowsThePageItsFilesAndEveryEstimate)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Dlg dialog(u"About us", 10000000, 40);
    ASSERT_TRUE(dialog.InitDialog());
    const std::pair<UINT, const char16_t*> fields[] = {
        {Dlg::IDC_PAGE, u"About us"},
        {Dlg::IDC_FILE_COUNT, u"40"},
        {Dlg::IDC_TOTAL_SIZE, u"9,766 KB"},
        {Dlg::IDC_MODEM, u"33 minutes, 42 seconds"},
        {Dlg::IDC_1MB, u"1 minutes, 42 seconds"},
        {Dlg::IDC_2MB, u"51 seconds"},
        {Dlg::IDC_4MB, u"25 seconds"},
        {Dlg::IDC_8MB, u"12 seconds"},
    };
    for (const auto& [id, text] : fields)
        EXPECT_EQ(QString::fromUtf16(text), dialog.GetField(id)->text()) << id;
    QLocale::setDefault(before);
}

// The node's own export is counted: its page file and what it references,
// nothing from other pages; other kinds of node estimate nothing.
TEST(DownloadEstimation, APageOfTheSiteIsExportedAndMeasured)
{
    PublishSiteFixture site;
    DornelDoc& document = site.GetDocument();
    WebTree* home = document.GetFirstSiteNode();
    ASSERT_NE(nullptr, home);

    ScriptedDialogs script;
    QString files;
    QString size;
    QString page;
    script.AnswerCancel([&](QWidget& window) {
        auto& dialog = dynamic_cast<Dlg&>(window);
        page = dialog.GetField(Dlg::IDC_PAGE)->text();
        files = dialog.GetField(Dlg::IDC_FILE_COUNT)->text();
        size = dialog.GetField(Dlg::IDC_TOTAL_SIZE)->text();
    });
    ASSERT_TRUE(EstimateDownloadTime(&document, home));
    EXPECT_EQ(home->GetTitle().ToQString(), page);
    EXPECT_GE(files.toInt(), 1);
    EXPECT_TRUE(size.endsWith(QStringLiteral(" KB"))) << size.toStdString();
    EXPECT_NE(QStringLiteral("0 KB"), size);

    // The same page again: the count does not depend on an earlier export.
    QString again;
    script.AnswerCancel([&](QWidget& window) {
        again = dynamic_cast<Dlg&>(window).GetField(Dlg::IDC_FILE_COUNT)->text();
    });
    ASSERT_TRUE(EstimateDownloadTime(&document, home));
    EXPECT_EQ(files, again);

    EXPECT_FALSE(EstimateDownloadTime(&document, site.GetLink()));
    EXPECT_FALSE(EstimateDownloadTime(&document, nullptr));
    EXPECT_EQ(0, script.GetRemaining());
}

} // namespace
