#pragma once

#include <QStringList>

#include <deque>
#include <vector>

#include "platform/common/VCFileDialog.h"

class QFileDialog;

// The program's file dialogs: runs each VCFileDialog as a QFileDialog. The
// application installs one at start-up (VCFileDialog::SetRunner).
class FileDialogService : public VCFileDialog::IRunner
{
public:
    int Run(VCFileDialog& dialog) override;

    // Sets the window up from what the dialog asks: mode, file mode from
    // the flags, overwrite question, default suffix, filters and the one
    // selected, title, first folder, proposed name, check box and preview
    // pane.
    static void Configure(QFileDialog& window, const VCFileDialog& dialog);
    // The filters in Qt's form "description (*.png *.jpg)".
    static QStringList NameFilters(const VCFileDialog& dialog);

    // Tells the dialog of the window's selection and of the user's clicks
    // on its check box, and shows the box as the dialog then has it.
    static void ConnectHooks(QFileDialog& window, VCFileDialog& dialog);

private:
    static void AddExtras(QFileDialog& window, const VCFileDialog& dialog);
};

// While one lives (in tests) every file dialog takes the next queued answer
// instead of showing a window, and what each dialog asked is recorded.
// Scripts nest: the newest one answers.
class ScriptedFileDialogs : public VCFileDialog::IRunner
{
public:
    ScriptedFileDialogs();
    ~ScriptedFileDialogs() override;
    ScriptedFileDialogs(const ScriptedFileDialogs&) = delete;
    ScriptedFileDialogs& operator=(const ScriptedFileDialogs&) = delete;

    // Queues the choice of a path (or several, for a multiple selection):
    // the dialog is told of the first as the file pointed at, then OK.
    // A dialog that requires an existing file refuses a path that does not
    // exist as its window would: the run throws std::logic_error.
    void AnswerPath(const CString& path, int selectedFilter = -1);
    void AnswerPaths(const std::vector<CString>& paths);
    void AnswerCancel();
    // Steps the user takes before the next answer, in order: picking a
    // file type (after browsing to a folder, when one is given) and
    // clicking the check box. The folder the window shows after each type
    // change is recorded.
    void ChangeType(int filter, const CString& browsedFolder = CString());
    void ClickCheckBox(bool checked);
    const std::vector<CString>& GetFoldersShown() const { return m_foldersShown; }
    const std::vector<CString>& GetNamesShown() const { return m_namesShown; }

    // Copies of the dialogs run so far, as they were when they opened.
    const std::vector<VCFileDialog>& GetAsked() const { return m_asked; }
    int GetRemaining() const { return static_cast<int>(m_answers.size()); }

    // Throws std::logic_error when no answer is queued.
    int Run(VCFileDialog& dialog) override;

private:
    struct Step
    {
        bool typeChange;
        int filter;
        CString folder;
        bool checked;
    };
    struct Answer
    {
        bool ok;
        std::vector<CString> paths;
        int selectedFilter;
        std::vector<Step> steps;
    };
    void Queue(Answer answer);
    void TakeSteps(VCFileDialog& dialog, const std::vector<Step>& steps);

    std::deque<Answer> m_answers;
    std::vector<Step> m_pendingSteps;
    std::vector<CString> m_foldersShown;
    std::vector<CString> m_namesShown;
    std::vector<VCFileDialog> m_asked;
    VCFileDialog::IRunner* m_pPrevious;
};
