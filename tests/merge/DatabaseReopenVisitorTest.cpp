#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QLocale>

#include "merge/CVDB_MM_Provider.h"
#include "merge/DatabaseReopenVisitor.h"
#include "model/merge/MergeArea.h"
#include "platform/common/VCFileDialog.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"
#include "support/TempDir.h"

namespace {

// Answers every question with the same button, and counts them.
class Questions : public CWinApp
{
public:
    // Creating one is enough for the visitor's questions to arrive here, so it must exist before
    // the first visit.
    explicit Questions(int answer) : m_answer(answer) {}
    int DoMessageBox(const CString& prompt, UINT, UINT promptId) override
    {
        prompts.push_back(prompt.ToQString().toStdString());
        ids.push_back(promptId);
        return m_answer;
    }
    std::vector<std::string> prompts;
    std::vector<UINT> ids;

private:
    int m_answer;
};

// The file dialog choosing one path; counts its runs.
class ChoosePath : public VCFileDialog::IRunner
{
public:
    // Puts itself in as the dialog runner for as long as it lives, and the destructor brings back
    // the one before. Several of them must therefore end in reverse order.
    explicit ChoosePath(const QString& path) : m_path(path) { m_previous = VCFileDialog::SetRunner(this); }
    ~ChoosePath() override { VCFileDialog::SetRunner(m_previous); }
    int Run(VCFileDialog& dialog) override
    {
        ++runs;
        // Results first, then IDOK: to the caller this looks like a user who picked the file and
        // confirmed.
        dialog.SetResults({CString(m_path)});
        return IDOK;
    }
    int runs = 0;

private:
    QString m_path;
    VCFileDialog::IRunner* m_previous;
};

// Null when the area has no provider, or one of another kind, so the tests check for that before
// using it.
CVDB_MM_Provider* ProviderOf(MergeArea& area)
{
    return dynamic_cast<CVDB_MM_Provider*>(area.GetProvider());
}

class DatabaseReopenVisitorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale::c());
        m_moved = m_dir.File(QStringLiteral("moved.vdb"));
        WriteAll(m_moved, "\"Name\"\r\n\"Ann\"\r\n");
        m_gone = m_dir.File(QStringLiteral("gone.vdb"));
        // SetProvider hands back the provider the area had before, and the caller has to delete
        // it. Here that is the null of a new area, which delete ignores. The path in m_gone is
        // never written, so opening it must fail.
        for (MergeArea& area : m_areas)
            delete area.SetProvider(new CVDB_MM_Provider(CString(m_gone)));
    }

    TempDir m_dir;
    QString m_moved;
    QString m_gone;
    MergeArea m_areas[2];
};

} // namespace

// Two objects on one missing file: one question, the second takes the
// replacement; both now read the moved file.
TEST_F(DatabaseReopenVisitorTest, OneQuestionForAFileTwoObjectsUse)
{
    Questions questions(IDYES);
    ChoosePath dialog(m_moved);
    // One visitor for both areas: it is the visitor that remembers the replacement, and a new one
    // for each area would ask twice.
    DatabaseReopenVisitor visitor(nullptr);
    for (MergeArea& area : m_areas)
        visitor.VisitMergeArea(&area);
    EXPECT_EQ(questions.ids, std::vector<UINT>{DatabaseReopenVisitor::IDS_FILE_NOT_FOUND});
    EXPECT_EQ(questions.prompts[0], m_gone.toStdString() + "\r\nThis database file could not be found. Do you "
                                                           "want to choose a new file?");
    EXPECT_EQ(dialog.runs, 1);
    for (MergeArea& area : m_areas) {
        ASSERT_NE(ProviderOf(area), nullptr);
        EXPECT_EQ(ProviderOf(area)->GetFilename().ToQString(), m_moved);
        EXPECT_TRUE(ProviderOf(area)->IsOpen());
    }
}

// Stopping the questions leaves the other objects unasked; a source that
// cannot be opened is dropped from its object.
TEST_F(DatabaseReopenVisitorTest, StoppingAsksNoMoreAndUnopenedSourcesAreDropped)
{
    Questions questions(IDCANCEL);
    ChoosePath dialog(m_moved);
    DatabaseReopenVisitor visitor(nullptr);
    MergeArea other;
    // A different missing file, so the single question below can't be explained by two areas
    // sharing a file.
    delete other.SetProvider(new CVDB_MM_Provider(CString(m_dir.File(QStringLiteral("other.vdb")))));
    visitor.VisitMergeArea(&m_areas[0]);
    visitor.VisitMergeArea(&other);
    EXPECT_EQ(questions.ids.size(), 1u);
    EXPECT_EQ(dialog.runs, 0);
    // Cancelling doesn't keep the source for later: both areas lose their provider, the one asked
    // about and the one passed over.
    EXPECT_EQ(m_areas[0].GetProvider(), nullptr);
    EXPECT_EQ(other.GetProvider(), nullptr);
}

TEST_F(DatabaseReopenVisitorTest, AFileThatIsThereIsOpenedWithoutAQuestion)
{
    Questions questions(IDNO);
    // Replaces the missing source that SetUp gave the first area and frees it; the second area
    // keeps its own.
    delete m_areas[0].SetProvider(new CVDB_MM_Provider(CString(m_moved)));
    DatabaseReopenVisitor visitor(nullptr);
    visitor.VisitMergeArea(&m_areas[0]);
    visitor.VisitMergeArea(&m_areas[1]);
    EXPECT_EQ(questions.ids.size(), 1u) << "only for the missing file";
    ASSERT_NE(ProviderOf(m_areas[0]), nullptr);
    EXPECT_TRUE(ProviderOf(m_areas[0])->IsOpen());
    // Answering No leaves the source without a file that opens, so it is dropped just as after
    // Cancel.
    EXPECT_EQ(m_areas[1].GetProvider(), nullptr) << "kept its name, which does not open";
}
