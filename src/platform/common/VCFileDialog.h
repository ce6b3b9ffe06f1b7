#pragma once

#include <functional>
#include <vector>

#include <QImage>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

// Option flags of the file dialogs, with their Windows values (callers pass
// and store them as numbers).
enum : DWORD
{
    OFN_OVERWRITEPROMPT = 0x2,
    OFN_HIDEREADONLY = 0x4,
    OFN_ALLOWMULTISELECT = 0x200,
    OFN_PATHMUSTEXIST = 0x800,
    OFN_FILEMUSTEXIST = 0x1000,
    OFN_EXPLORER = 0x80000,
};

// The open and save dialog: what it asks (mode, default extension, proposed
// file name, filters, flags, title, first folder) and what the user chose.
// It holds no window: DoModal hands it to the runner that is installed, the
// platform's dialog in the program, a script in tests, so that code below
// the windows can ask for a file and nothing waits in a test. With no runner
// installed DoModal answers IDCANCEL.
class VCFileDialog
{
public:
    // One filter: the text shown and its patterns ("*.png;*.jpg").
    struct Filter
    {
        CString description;
        CString patterns;
    };

    // Shows the dialog and answers IDOK (with the results set) or IDCANCEL.
    class IRunner
    {
    public:
        virtual ~IRunner() = default;
        virtual int Run(VCFileDialog& dialog) = 0;
    };

    // The filter text is the form "description|patterns|...|" ending with
    // an empty description ("||"); see AddFormattedFilterString.
    explicit VCFileDialog(bool open, const CString& defaultExtension = CString(), const CString& fileName = CString(),
                          DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const CString& filter = CString());
    VCFileDialog(const VCFileDialog&) = default;
    VCFileDialog& operator=(const VCFileDialog&) = default;
    virtual ~VCFileDialog() = default;

    bool IsOpenDialog() const { return m_bOpen; }
    // Without its dot; appended to a typed name that has no extension.
    const CString& GetDefaultExtension() const { return m_strDefaultExtension; }
    void SetDefaultExtension(const CString& extension) { m_strDefaultExtension = extension; }
    // The name proposed at first (may carry a folder).
    const CString& GetFileName() const { return m_strFileName; }
    void SetFileName(const CString& name) { m_strFileName = name; }
    DWORD GetFlags() const { return m_nFlags; }
    bool HasFlag(DWORD flag) const { return (m_nFlags & flag) == flag; }

    const CString& GetTitle() const { return m_strTitle; }
    void SetTitle(const CString& title) { m_strTitle = title; }
    const CString& GetInitialDir() const { return m_strInitialDir; }
    void SetInitialDir(const CString& folder) { m_strInitialDir = folder; }

    // Adds the pairs of a filter text; reading stops at the first empty
    // description, and a description without patterns is dropped.
    void AddFormattedFilterString(const CString& filter);
    void AddFilter(const CString& description, const CString& patterns);
    // One filter that shows every type listed so far: their patterns, each
    // once, at the position given (-1 or beyond the end: last). Nothing
    // while no filter has a pattern.
    void AddTypesFilter(const CString& description, int position = -1);
    // "All Files (*.*)", last.
    void AddAllTypesFilter();
    const std::vector<Filter>& GetFilters() const { return m_filters; }
    // The filter selected at first and, after OK, the one the user used;
    // counted from 0.
    int GetSelectedFilterIndex() const { return m_nSelectedFilter; }
    void SetSelectedFilter(int index) { m_nSelectedFilter = index; }

    // A check box under the file list (the open dialog's "Open as
    // untitled"); none while its text is empty. Runners set its state
    // after OK.
    void SetCheckBox(const CString& text, bool checked)
    {
        m_strCheckBox = text;
        m_bChecked = checked;
    }
    const CString& GetCheckBoxText() const { return m_strCheckBox; }
    bool IsChecked() const { return m_bChecked; }
    void SetChecked(bool checked) { m_bChecked = checked; }

    // More check boxes under that one. A box with a rule can be used only
    // while the rule allows it for the file name typed (empty while none
    // is) and the chosen filter; the runner asks again whenever either
    // changes. A box with a state while disabled shows that state while
    // its rule holds it disabled and the user's own again once enabled;
    // after OK it keeps the user's own. Runners set their states after OK.
    using CheckBoxRule = std::function<bool(const CString& fileName, int filter)>;
    enum class WhileDisabled
    {
        Kept,
        Checked,
        Unchecked,
    };
    struct ExtraCheckBox
    {
        CString text;
        bool checked = false;
        CheckBoxRule enabled;
        WhileDisabled whileDisabled = WhileDisabled::Kept;
    };
    // Answers the box's index.
    int AddCheckBox(const CString& text, bool checked, CheckBoxRule enabled = {},
                    WhileDisabled whileDisabled = WhileDisabled::Kept)
    {
        m_extraBoxes.push_back({text, checked, std::move(enabled), whileDisabled});
        return int(m_extraBoxes.size()) - 1;
    }
    void SetExtraRule(int index, CheckBoxRule enabled)
    {
        if (index >= 0 && index < int(m_extraBoxes.size()))
            m_extraBoxes[size_t(index)].enabled = std::move(enabled);
    }
    // Shows or hides a box by its text (a box without text is not shown).
    void SetExtraText(int index, const CString& text)
    {
        if (index >= 0 && index < int(m_extraBoxes.size()))
            m_extraBoxes[size_t(index)].text = text;
    }
    const std::vector<ExtraCheckBox>& GetExtraCheckBoxes() const { return m_extraBoxes; }
    bool IsExtraChecked(int index) const
    {
        return index >= 0 && index < int(m_extraBoxes.size()) && m_extraBoxes[size_t(index)].checked;
    }
    void SetExtraChecked(int index, bool checked)
    {
        if (index >= 0 && index < int(m_extraBoxes.size()))
            m_extraBoxes[size_t(index)].checked = checked;
    }

    // Makes the picture a preview pane shows for the file at a path, a
    // null image for none. Runners call it on a thread of their own, so it
    // must read the file only. A dialog without one has no preview pane.
    using PreviewMaker = std::function<QImage(const CString& path)>;
    void SetPreviewMaker(PreviewMaker maker) { m_makePreview = std::move(maker); }
    const PreviewMaker& GetPreviewMaker() const { return m_makePreview; }
    // A preview worker installs, on its own thread, the question whether
    // the user has already pointed at another file; makers ask it before
    // each costly step and give up. Always false on other threads.
    static void SetNewerPreviewCheck(std::function<bool()> check);
    static bool IsNewerPreviewRequested();

    virtual int DoModal();

    // Runners tell the dialog, while its window shows, when the file the
    // user points at changes (told once each time it changes) and when the
    // user clicks the check box (never when it is set). The dialog may then
    // change the check box, and the window shows what it set.
    virtual void OnSelectionChange(const CString& /*path*/) {}
    virtual void OnCheckBoxClicked(bool /*checked*/) {}
    // And when the user picks another file type (counted from 0), with the
    // name typed and the folder shown; the dialog may change either, and
    // the window then shows the name and goes to the folder.
    virtual void OnTypeChange(int /*filter*/, CString& /*fileName*/, CString& /*folder*/) {}

    // The chosen path (the first one when several were chosen); empty
    // before OK.
    CString GetPathName() const;
    // Every chosen path, in the order chosen.
    const std::vector<CString>& GetResults() const { return m_results; }
    // Runners set what was chosen.
    void SetResults(std::vector<CString> paths) { m_results = std::move(paths); }

    // Installs the runner every dialog uses and answers the one it replaces
    // (null for none); the caller keeps ownership.
    static IRunner* SetRunner(IRunner* runner);
    static IRunner* GetRunner();

private:
    bool m_bOpen;
    CString m_strDefaultExtension;
    CString m_strFileName;
    DWORD m_nFlags;
    CString m_strTitle;
    CString m_strInitialDir;
    std::vector<Filter> m_filters;
    int m_nSelectedFilter = 0;
    std::vector<CString> m_results;
    CString m_strCheckBox;
    bool m_bChecked = false;
    std::vector<ExtraCheckBox> m_extraBoxes;
    PreviewMaker m_makePreview;
};
