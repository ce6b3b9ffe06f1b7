#pragma once

#include <QPointer>
#include <QString>

#include <map>

#include "ui/panels/DNDockFarm.h"

class HintManager;
class IHintFrame;

// The studio's tab manager: the panes and their panels by pane index, the
// arrangement kept in the dock-state file between runs, and the workspace
// profiles the user saves and loads.
class DockTabManager : public DNDockFarm
{
    Q_OBJECT

public:
    static constexpr UINT kShowHideStudioTabs = 34171;
    static constexpr UINT kDefaultWorkspace = 34186;
    static constexpr UINT kLoadWorkspace = 34187;
    static constexpr UINT kSaveWorkspace = 34188;
    // The show/hide commands of the tabs.
    static constexpr UINT kFirstTabCommand = 38000;
    static constexpr UINT kLastTabCommand = 38099;
    // Shown when a profile or the dock state cannot be written.
    static constexpr UINT kWriteFailedMessage = 1438;

    DockTabManager(QMainWindow* frame, CCmdTarget* commands, IHintFrame* hintFrame, HintManager* hints);
    ~DockTabManager() override;

    DNDockPane* GetPane(int index) const override;
    DNDockDialogBase* GetPanel(int index) const override;
    // Every pane in index order.
    std::vector<DNDockPane*> GetPanes() const;
    DNDockPane* FindPaneByCommand(UINT command) const;
    DNDockDialogBase* FindPanelByCommand(UINT command) const;

    // Makes the panes and panels, then puts them where the dock-state file
    // says, or in the default workspace.
    virtual void LoadLayout();
    virtual void BuildDefaultLayout();
    virtual void InitFields();
    // Every pane back in the frame at its first size, then the default
    // workspace.
    void ResetToDefault();

    // The idle pass: every shown panel refreshes its status and commands.
    void OnIdle();
    void OnThemeChanged();
    // Off screen and back, each pane keeping its visibility (print
    // preview).
    void ShowAllPanes(bool show);
    bool HasShownPane() const;
    // The show/hide command of a tab: shown when hidden, hidden when shown.
    bool ToggleTab(UINT command);

    // The layout file: read (false leaves the farm as it was) and written
    // (the old file stays when the write fails).
    bool LoadState(const QString& path);
    bool SaveState(const QString& path) const;
    // The same for the bytes of such a file; empty when nothing could be
    // written.
    bool ReadState(const QByteArray& bytes);
    QByteArray WriteState() const;
    // The dock-state file, written as the main frame closes.
    bool SaveDockState() const;
    const QString& GetDockStatePath() const { return m_strDockStatePath; }
    void SetDockStatePath(const QString& path) { m_strDockStatePath = path; }
    // The folder the profiles are saved in and loaded from.
    static QString GetProfileFolder();

    // The workspace commands: a profile saved where the user chooses (a
    // failed write says so, with the path), a profile loaded.
    void SaveWorkspace();
    void LoadWorkspace();
    // The whole layout replaced by the profile's, or by the default
    // workspace when the profile cannot be read.
    void LoadWorkspaceFile(const QString& path);

    // The two settings: the tab animation and the expansion of a full bar.
    void ApplySettings();
    static unsigned FlyoutStyleOf(int animation);

    const HintManager* GetHintManager() const { return m_pHints; }

protected:
    void AddShedMenuItems(DNDockPane* pane, QMenu& menu) override;
    // Adds a pane to the table; an index already there is not replaced.
    bool InsertPane(int index, DNDockPane* pane);
    // Every pane visible, out of its shed, at its first size when asked.
    void GatherPanes(bool resetSizes);
    void RecalcFrameLayout();

    int m_nDefaultFieldSize = 250;
    IHintFrame* m_pHintFrame;
    HintManager* m_pHints;

private:
    QString m_strDockStatePath;
    std::map<int, QPointer<DNDockPane>> m_paneTable;
};
