#pragma once

#include <QRect>
#include <QSize>
#include <QWidget>

#include "app/UITabControl.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class QMainWindow;
class QMdiArea;

// The frame's bar of document tabs: one tab per window of the MDI client,
// shown only while the user has not switched it off and at least two
// windows are open. Docks on any side of the MDI client, in the box that
// holds it, and remembers its side and the user's choice ("DocTabBar" in
// the user registry).
class UITabControlBar : public QWidget
{
public:
    // Bar styles of the sides: alignment with the border that faces the
    // windows.
    static constexpr DWORD kAlignLeft = 0x1000;
    static constexpr DWORD kAlignTop = 0x2000;
    static constexpr DWORD kAlignRight = 0x4000;
    static constexpr DWORD kAlignBottom = 0x8000;
    static constexpr DWORD kTopStyles = 10240;
    static constexpr DWORD kLeftStyles = 5120;
    static constexpr DWORD kRightStyles = 16640;
    static constexpr DWORD kBottomStyles = 33280;
    static constexpr UINT kBarId = 31323;
    static constexpr UINT kCaptionString = 34190;
    static constexpr int kLongestTitle = 256;

    explicit UITabControlBar(QWidget* parent = nullptr);
    // Stores the side and the user's choice.
    ~UITabControlBar() override;

    // The styles of a side; the top side's for anything else.
    static DWORD StylesOfSide(int side);
    // Reads the stored side and choice and creates the bar on the frame.
    bool LoadStateAndCreate(QMainWindow& frame);
    bool Create(UINT id, DWORD styles, const CString& caption, QMainWindow& parent);
    // Tabs from the MDI client's windows, topmost selected; shows or hides
    // the bar.
    virtual void RebuildTabs();
    virtual void ShowBar(bool enabled, bool show, bool delay);
    // Where a tab of the key goes: before the first tab whose key is not
    // less in natural order.
    virtual int FindInsertPosition(const QString& key) const;
    // A window title's sort key: a preview or source window sorts right
    // after the document it names in brackets.
    static QString SortKey(const QString& title);
    QSize CalcFixedLayout(bool stretch, bool horizontal) const;

    int GetDockSide() const { return m_nDockSide; }
    bool IsUserClosed() const { return m_bUserClosed; }
    int GetWindowCount() const { return m_nWindowCount; }
    UITabControl& GetTabControl() { return m_tabs; }
    QMdiArea* GetMdiClient() const { return m_pMdiClient; }

    // Thickness and least length of the bar; space before the first tab
    // and between the outer edge and the tabs.
    static constexpr int kThickness = 25;
    static constexpr int kMinimumLength = 100;
    static constexpr int kLeadIn = 4;
    static constexpr int kEdgeGap = 1;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Places the tab control inside the margins of the side.
    void PlaceTabControl();
    void ShowControlBar(bool show);
    // Puts the bar on its side of the MDI client in the client's box.
    void DockBesideClient();

    int m_nThickness = kThickness;
    int m_nMinimumLength = kMinimumLength;
    int m_nWindowCount = 0;
    int m_nDockSide = 0;
    bool m_bUserClosed = false;
    QMdiArea* m_pMdiClient = nullptr;
    QRect m_creationRect;
    int m_nLeadIn = kLeadIn;
    int m_nEdgeGap = kEdgeGap;
    UITabControl m_tabs;
};
