#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>

#include <map>
#include <set>
#include <memory>
#include <vector>

#include "dialogs/options/IStudioTabs.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/Types.h"

class CCmdTarget;
class DNDockDialogBase;
class DNDockFieldSplitter;
class DNDockPane;
class DNDockRenderer;
class IClassProperty;
class QMainWindow;
class QMenu;
class QTabBar;

// The studio's docks on the main window: four fields along its edges (the
// window's dock areas), in each field tab groups ("sheds") of panes, one
// pane in front. A field can be minimised (its panes hidden for a while)
// and a shed collapsed to its tab strip. The whole arrangement is written
// to and read from named properties.
class DNDockFarm : public QObject, public IStudioTabs
{
    Q_OBJECT

public:
    enum : int
    {
        kLeftField = 4097,
        kTopField = 4098,
        kRightField = 4099,
        kBottomField = 4100,
    };
    // The flyout styles the tab animation setting picks.
    enum : unsigned
    {
        kFlyoutNone = 0x100000,
        kFlyoutRoll = 0,
        kFlyoutSlide = 0x40000,
        kFlyoutFade = 0x80000,
    };
    // What the properties carry, so that another file is refused.
    static constexpr const char16_t* kFormat = u"Tessary studio layout";
    static constexpr int kFormatVersion = 2;

    // The commands of a shed's menu.
    static constexpr UINT kCollapseCommand = 34165;
    static constexpr UINT kExpandCommand = 31359;
    static constexpr UINT kHelpCommand = 2053;

    // commands receives what a shed's menu chooses (may be null).
    DNDockFarm(QMainWindow* frame, CCmdTarget* commands);
    ~DNDockFarm() override;

    QMainWindow* GetFrame() const { return m_pFrame; }
    DNDockRenderer* GetRenderer() const { return m_pRenderer.get(); }
    // Where menu choices and the panels' notifications go (may be null).
    CCmdTarget* GetCommandTarget() const { return m_pCommands; }

    // Fields. InitFields empties the list; AddField appends a field at the
    // size in force (the width of a side field, the height of the others),
    // numbered in the order added.
    void InitFields();
    void SetFieldSize(int size) { m_nFieldSize = size; }
    int GetFieldSize() const { return m_nFieldSize; }
    void AddField(int field);
    bool HasField(int field) const;
    // The field added index-th; 0 when there is none.
    int GetFixedField(int index) const;
    int GetFieldCount() const { return static_cast<int>(m_fields.size()); }
    // The size the field was added with; 0 for a missing field.
    int GetFieldExtent(int field) const;
    void SetFieldHeight(int field, int height);

    void Minimize(int field, bool minimize);
    bool IsMinimize(int field) const;
    // Remembers whether the field shows now, for MinimizeField to restore.
    void SaveShowState(int field);
    bool GetSavedShowState(int field) const;
    // True when every field is missing or minimised.
    bool AreAllFieldsMinimized() const;
    // Minimising saves the show state first; restoring reopens only a field
    // that was shown when it was minimised. Nothing for a missing field.
    void MinimizeField(int field, bool minimize);
    void MinimizeAllFields(bool minimize);

    // Panes, by id.
    void RegisterPane(DNDockPane* pane);
    void UnregisterPane(int id);
    DNDockPane* PaneFromId(int id) const;
    std::vector<DNDockPane*> GetRegisteredPanes() const;
    // The field a pane is docked in; 0 while it is in none.
    int GetPaneField(const DNDockPane* pane) const;

    // Sheds: a new one in the field holding the panes (the first decides
    // its place), of the size given (its height in a side field, its
    // width in the others), with front in front.
    void AddShed(int field, const std::vector<DNDockPane*>& panes, DNDockPane* front, const CSize& size);
    // The sheds of a field in the order they stand, each in tab order.
    std::vector<std::vector<DNDockPane*>> GetSheds(int field) const;
    // The panes of the pane's shed, the pane among them.
    std::vector<DNDockPane*> GetShed(DNDockPane* pane) const;
    DNDockPane* GetFrontPane(DNDockPane* pane) const;
    void SetFrontPane(DNDockPane* pane);
    // Where the pane's tab shows on the screen; empty while it shows none.
    QRect GetTabScreenRect(const DNDockPane* pane) const;
    // Every pane, by id.
    std::vector<DNDockPane*> GetAllPanes() const;
    void CollapseShed(DNDockPane* pane);
    void ExpandShed(DNDockPane* pane);
    bool IsShedCollapsed(DNDockPane* pane) const;
    // Takes the pane out of its shed and field (it stays a child of the
    // frame, hidden until docked again).
    void DetachPane(DNDockPane* pane);
    // Shows each pane as its visibility, its field and the farm say.
    void UpdateLayout();
    // Gives each field the extent it was added or read with.
    void ApplyFieldExtents();
    // The strip along the field's inner edge (null before the frame has a
    // page area to stand beside). It shows while the field holds a tab.
    DNDockFieldSplitter* GetFieldSplitter(int field) const;

    // While hidden every pane is off screen, each keeping its visibility.
    void HideAllPanes(bool hide);
    bool AreAllPanesHidden() const { return m_bAllHidden; }

    void SetFlyoutStyle(unsigned style);
    unsigned GetFlyoutStyle() const { return m_nFlyoutStyle; }
    void SetExpandOnFullBar(bool expand) { m_bExpandOnFullBar = expand; }
    bool GetExpandOnFullBar() const { return m_bExpandOnFullBar; }

    // The tabs as the Studio options set them up. A pane registered
    // without a collapse priority gets the next one.
    std::vector<Tab> GetStudioTabs() const override;
    void SetCollapsePriority(int id, int priority) override;
    bool GetIgnoreFixedSize() const override { return m_bIgnoreFixedSize; }
    void SetIgnoreFixedSize(bool ignore) override;

    // The whole arrangement as named properties, and its reading back:
    // false (nothing changed) for properties that are not a layout of
    // this farm.
    void GetProperties(IClassProperty& properties) const;
    bool SetProperties(const IClassProperty& properties);
    // The older layout file format; it is not read.
    bool Load(const QString& path);

    // The context menu of a pane's shed (the caller owns it).
    QMenu* BuildShedMenu(DNDockPane* pane);
    // Shows the shed's menu at the point and sends the chosen command.
    void ShowShedMenu(DNDockPane* pane, const QPoint& global);
    // The pane whose shed the commands act on: the one whose menu was
    // opened last, else the front pane of the shed that holds the focus.
    DNDockPane* GetCurrentPane() const;
    void SetCurrentPane(DNDockPane* pane) { m_pCurrentPane = pane; }

    virtual UINT TrackMenu(QMenu& menu, const QPoint& global);
    virtual DNDockPane* GetPane(int index) const;
    virtual DNDockDialogBase* GetPanel(int index) const;

protected:
    // Adds the farm's own items to a shed's menu; nothing here.
    virtual void AddShedMenuItems(DNDockPane* pane, QMenu& menu);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct FieldState
    {
        int id = 0;
        int extent = 0;
        bool minimized = false;
        bool savedShown = true;
    };
    FieldState* FindField(int field);
    void ApplyFieldExtent(const FieldState& field);
    int CurrentExtent(const FieldState& field) const;
    const FieldState* FindField(int field) const;
    QTabBar* FindTabBar(const DNDockPane* pane, int* index = nullptr) const;
    DNDockPane* PaneAtTab(const QTabBar& bar, int index) const;
    void ApplyPane(DNDockPane* pane);
    void Raise(DNDockPane* pane);
    // Notes the front pane of every shed that shows one.
    void RememberFronts();
    void WatchTabBars();
    // Puts the page area in a box with a strip on each side, once.
    void EnsureFieldSplitters();
    void UpdateFieldSplitters();

    QMainWindow* m_pFrame;
    CCmdTarget* m_pCommands;
    std::unique_ptr<DNDockRenderer> m_pRenderer;
    std::vector<FieldState> m_fields;
    std::map<int, DNDockPane*> m_panes;
    int m_nFieldSize = 250;
    unsigned m_nFlyoutStyle = kFlyoutSlide;
    bool m_bExpandOnFullBar = false;
    bool m_bIgnoreFixedSize = false;
    bool m_bAllHidden = false;
    DNDockPane* m_pCurrentPane = nullptr;
    // The pane last in front of each shed, by id.
    std::set<int> m_fronts;
    // The sheds of each minimised field as they stood (pane ids in tab
    // order): hidden, its panes no longer tell the window's tab groups.
    std::map<int, std::vector<std::vector<int>>> m_minimizedSheds;
    QWidget* m_pSplitterBox = nullptr;
    std::map<int, DNDockFieldSplitter*> m_splitters;
};
