#pragma once

#include <QDockWidget>
#include <QString>

#include "platform/mfc/CRect.h"
#include "platform/mfc/Types.h"

class DNDockDialogBase;
class QMenu;

// One studio tab: a dock widget of the main window holding one panel, 3
// pixels in from its client area on every side. The pane keeps the
// visibility the user gave it apart from what hides it for a while (a
// minimised field, print preview), and whether its tab group is collapsed
// to its tab strip.
class DNDockPane : public QDockWidget
{
    Q_OBJECT

public:
    // How far the panel stands in from the pane's client area.
    static constexpr int kInset = 3;

    DNDockPane(int id, int number, const QString& title, const CSize& minimum, const CSize& best,
               const CSize& dream);
    ~DNDockPane() override;

    int GetId() const { return m_nId; }
    // The number the farm writes into the pane before a layout is loaded.
    int GetNumber() const { return m_nNumber; }
    void SetNumber(int number) { m_nNumber = number; }
    int GetSecondNumber() const { return m_nSecondNumber; }
    QString GetTitle() const { return m_strTitle; }
    CSize GetMinimumSize() const { return m_minimum; }
    CSize GetBestSize() const { return m_best; }
    CSize GetDreamSize() const { return m_dream; }

    DNDockDialogBase* GetPanel() const { return m_pPanel; }
    // Puts the panel in the pane (the pane's client becomes its parent).
    void SetPanel(DNDockDialogBase* panel);

    // The visibility the user gave the pane; shown on screen only while
    // nothing else hides it.
    bool IsPaneVisible() const { return m_bVisible; }
    void SetVisible(bool visible, bool redraw);
    // Hidden for a while without forgetting the visibility (a minimised
    // field, print preview); the farm decides.
    bool IsSuppressed() const { return m_bSuppressed; }
    void SetSuppressed(bool suppressed);

    void SetAsFixedSize(bool fixed);
    bool IsFixedSize() const { return m_bFixed; }
    // While ignored, a fixed pane grows as the others do.
    void SetFixedSizeIgnored(bool ignored);
    // Lower collapses first when space runs short; -1 until the farm
    // gives it one.
    int GetCollapsePriority() const { return m_nCollapsePriority; }
    void SetCollapsePriority(int priority) { m_nCollapsePriority = priority; }
    // Back to its best size.
    void ResetSize();

    // Only the tab strip shows while the pane's group is collapsed.
    bool IsCollapsed() const { return m_bCollapsed; }
    void SetCollapsed(bool collapsed);

    // What the farm asks the panel through the pane; 0 or null without one.
    UINT GetHelpId() const;
    UINT GetCommandId() const;
    QMenu* GetTabMenu() const;
    void DoThemeChanged();
    void OnContentRefresh();
    void OnStudioNotify(int code);

    // Where the panel goes in a client area of the size: inset on every
    // side, the empty rectangle when the size leaves nothing.
    static QRect PanelRect(const QSize& client);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplyShown();
    void PlacePanel();

    int m_nId;
    int m_nSecondNumber;
    int m_nNumber;
    QString m_strTitle;
    CSize m_minimum;
    CSize m_best;
    CSize m_dream;
    QWidget* m_pClient;
    DNDockDialogBase* m_pPanel = nullptr;
    bool m_bVisible = true;
    bool m_bSuppressed = false;
    // What was last asked of the window: shown or hidden (a new pane is
    // not shown until its farm places it).
    bool m_bShown = false;
    bool m_bFixed = false;
    bool m_bFixedIgnored = false;
    bool m_bCollapsed = false;
    int m_nCollapsePriority = -1;
};
