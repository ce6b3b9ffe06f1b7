// File > Print: the command target asks the print dialog through the
// dialog service and follows its ending.
#include <gtest/gtest.h>

#include <algorithm>

#include <QDir>
#include <QFileInfo>

#include "PrintJobSupport.h"
#include "PrintTestSupport.h"
#include "app/cmdtargets/PrintCmdTarget.h"
#include "dialogs/print/PrintPropertySheet.h"
#include "document/DocSummary.h"
#include "platform/mfc/DialogResults.h"
#include "support/KeptAppSettings.h"
#include "support/PrintSheetAnswer.h"
#include "support/TempDir.h"

// Save Settings keeps the resolution chosen in the dialog and prints
// nothing; OK with the same choices prints. Both tell the views.
TEST(PrintCmdTarget, SaveSettingsKeepsTheResolutionAndPrintsNothing)
{
    struct Case
    {
        const char* name;
        int ending;
        bool printed;
        // Set in the dialog only when above zero; -1 leaves the sheet's own value and skips the
        // check on it.
        int resolution;
    };
    const Case cases[] = {
        {"save settings", CPrintBasePropertySheet::kSaveSettings, false, 450},
        {"OK", IDOK, true, -1},
    };
    for (const Case& c : cases) {
        KeptAppSettings kept{PrintPropertySheet::kShowPreviewKey};
        SquaresDocument paged(2);
        HintRecorder recorder;
        paged.doc.AddListener(&recorder);
        // Taken before the command runs, because the test can only tell a recorded print by the
        // time having changed.
        const COleDateTime printedBefore = paged.doc.GetSummary().GetSummaryInfo().GetPrintTime();
        TempDir folder;
        const QString file = folder.Path() + QStringLiteral("/Site.pdf");
        ScriptedMessageBoxes notes;
        ScriptedDialogs script;
        script.Answer(c.ending, [&](QWidget& window) {
            auto* sheet = dynamic_cast<CPrintBasePropertySheet*>(&window);
            // A fatal assertion in a lambda leaves only the lambda. The test itself runs on, and
            // the checks below then fail as well.
            ASSERT_NE(sheet, nullptr);
            ChooseInPrintSheet(*sheet, ToPdf(file));
            if (c.resolution > 0)
                sheet->SetResolution(c.resolution);
        });
        script.AnswerCancel(); // a second opening would be a fault
        PrintCmdTarget target;
        target.Init(&paged.doc, nullptr);
        target.OnFilePrint();
        EXPECT_EQ(script.GetShown().size(), 1u) << c.name << ": the dialog opens once";
        EXPECT_EQ(QFileInfo::exists(file), c.printed) << c.name;
        // Counts the whole folder, so a file written under another name is caught too.
        EXPECT_EQ(QDir(folder.Path()).entryList(QDir::Files).size(), c.printed ? 1 : 0) << c.name;
        EXPECT_EQ(paged.doc.GetSummary().GetSummaryInfo().GetPrintTime() != printedBefore, c.printed)
            << c.name << ": the print time is recorded only for a print";
        if (c.resolution > 0)
            EXPECT_EQ(paged.doc.GetPrintInfo()->GetTransparentRes(), c.resolution) << c.name;
        // Both endings must send this hint exactly once: saved settings concern the views as much
        // as a finished print does.
        EXPECT_EQ(std::count(recorder.hints.begin(), recorder.hints.end(), PrintCmdTarget::kHintPrinted), 1)
            << c.name;
        // The recorder is declared after the document and so is destroyed first. Without this the
        // document would be left holding a pointer to a dead listener.
        paged.doc.RemoveListener(&recorder);
    }
}
