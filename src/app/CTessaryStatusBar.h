#pragma once

#include <QList>
#include <QStatusBar>

#include <memory>

#include "platform/mfc/Types.h"

class HintManager;
class ProgressHint;
class QComboBox;
class SiteComboListener;
class VUICommandBars;
class QPaintEvent;
class QProgressBar;
class QTextDocument;

// The main window's status bar; for now its message pane, where command
// prompts show. A prompt marks its key words with bars ("|Click| to
// select."): they are shown bold, the bars never.
class CTessaryStatusBar : public QStatusBar
{
public:
    explicit CTessaryStatusBar(QWidget* parent = nullptr);
    ~CTessaryStatusBar() override;
    bool Create(QWidget* parent, UINT id);

    // The panes, in order: Home Page, Page/Master Page, the site combo,
    // Previous and Next Page, Site Manager, Site Structure, the message
    // pane (where prompts show, stretching), the cursor position, Snapping
    // and the studio tabs. Buttons share the commands' actions; the combo
    // follows the active page view through the hint manager.
    static constexpr UINT kSiteCombo = 34612;
    static constexpr UINT kCursorPosition = 34864;
    static constexpr UINT kSnapping = 35037;
    bool CreatePanes(VUICommandBars& bars, HintManager* hints);
    // The commands of the panes, for the idle update.
    QList<QAction*> GetPaneActions() const;
    QComboBox* GetSiteCombo() const { return m_pSiteCombo; }
    // What keeps the combo in step with the active view; null before the
    // panes are made.
    SiteComboListener* GetSiteListener() const { return m_pSiteListener.get(); }
    QWidget* GetMessagePane() const { return m_pMessagePane; }
    QWidget* GetPane(UINT id) const;
    // Lets go of the active view before the frame's hint manager goes.
    void StopFollowingViews();

    // The message as the bar shows it, on one line: the bars removed, the
    // words between each pair bold; a bar left open runs to the end.
    static void LayOutMessage(const QString& message, QTextDocument& document);

    // The progress control of long operations, made from the hint's
    // message, range, position, step, colours and style.
    static constexpr UINT kProgressId = 31300;
    QProgressBar* CreateProgress(const ProgressHint& hint);
    void SetProgressRange(int lower, int upper, int position);
    void SetProgress(int position);
    void StepProgress();
    void DestroyProgress();
    QProgressBar* GetProgress() const { return m_pProgress; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // For bars with panes of their own.
    void AddPaneAction(QAction* action) { m_paneActions << action; }
    void SetMessagePane(QWidget* pane);

private:
    QProgressBar* m_pProgress = nullptr;
    QComboBox* m_pSiteCombo = nullptr;
    QWidget* m_pMessagePane = nullptr;
    std::unique_ptr<SiteComboListener> m_pSiteListener;
    QList<QAction*> m_paneActions;
    int m_nProgressStep = 1;
};
