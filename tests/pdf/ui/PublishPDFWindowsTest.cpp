// What the publishing commands show after a run: the warnings when asked
// for, always the reason a file could not be finished, and the finished
// file opened.
#include <gtest/gtest.h>

#include <QDir>

#include "document/DornelDoc.h"
#include "pdf/PublishPDF.h"
#include "pdf/PublishPDFSettings.h"
#include "pdf/ui/PublishPDFWindows.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DesktopService.h"
#include "platform/ui/services/DialogService.h"
#include "support/TempDir.h"
#include "support/document/TextSiteDocument.h"

TEST(PublishPDFWindows, AFileThatCouldNotBeFinishedAlwaysShowsWhyAndIsNotOpened)
{
    TempDir dir;
    DornelDoc document;
    BuildTextSiteDocument(document, QStringLiteral("windowsword"));
    const QString folder = dir.File(QStringLiteral("out"));
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(QStringLiteral("show.pdf"));
    PublishPDFSettings settings;
    PublishPDF publish(&document, settings);
    ASSERT_TRUE(publish.BeginDocument(CString(path)));
    publish.WritePages();
    // The folder goes while the file is written: it cannot be finished.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    const bool finished = publish.EndDocument();
    ASSERT_FALSE(finished);
    ASSERT_FALSE(publish.GetWarnings().empty());
    settings.m_bShowReport = false;
    settings.m_bOpenAfterPublishing = true;
    ScriptedDialogs script;
    script.AnswerOK();
    ScriptedDesktop desktop;
    PublishPDFWindows::ShowResult(publish, settings, CString(path), finished);
    EXPECT_EQ(script.GetShown(), std::vector<QString>{QStringLiteral("COutputWindow")});
    EXPECT_TRUE(desktop.GetCalls().empty());
}
