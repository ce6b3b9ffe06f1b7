#pragma once

#include <QWidget>

#include <functional>
#include <memory>

#include "platform/geom/V2DLtGeneral.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/Types.h"

class QScrollBar;
class QTimer;
class VCCmd;
class VCCmdStack;
namespace Story {
class CColumn;
class CControllerKey;
class CLayPos;
class CLayout;
class CSelection;
class CStory;
} // namespace Story

namespace VuiStory {

// A text control over the text engine: one column laid out to the
// control's width and scrolled vertically, with a selection margin at the
// left, a zoom, keys through the engine's key controller and the mouse
// selecting. The text is drawn by the subclass (Render); the control draws
// the caret over it. Edits go through ApplyCmd, onto the command stack
// when one is set.
class CBaseCtrl : public QWidget
{
public:
    static constexpr double kMinZoom = 4.0;
    static constexpr double kMaxZoom = 5000.0;
    // Text units a pixel at 100 %.
    static constexpr int kUnitsPerPixel = 750;

    explicit CBaseCtrl(QWidget* parent = nullptr);
    ~CBaseCtrl() override;

    // The selection the control edits and shows; owned when asked.
    void SetSelection(Story::CSelection* selection, bool owned);
    Story::CSelection* GetSelection() const { return m_pSelection; }
    void SetCanMultiRange(bool can) { m_bCanMultiRange = can; }
    bool CanMultiRange() const { return m_bCanMultiRange; }
    void SetSelectMarginWidth(int pixels);
    int GetSelectMarginWidth() const { return m_nSelectMargin; }
    void SetScrollMarginWidth(int pixels);
    int GetScrollMarginWidth() const { return m_nScrollMargin; }
    void SetUnusedBorder(const CRect& border);
    const CRect& GetUnusedBorder() const { return m_unusedBorder; }
    // Edits become steps of the stack (none: they run directly).
    void SetCmdStack(VCCmdStack* stack, bool owned);
    VCCmdStack* GetCmdStack() const { return m_pCmdStack; }
    void SetReadOnly(bool readOnly) { m_bReadOnly = readOnly; }
    bool IsReadOnly() const { return m_bReadOnly; }

    // Percent, held within 4 to 5000.
    virtual void SetZoom(double percent);
    double GetZoom() const { return m_dZoom; }

    virtual Story::CStory* GetCurrentStory() const = 0;
    virtual Story::CLayout* GetCurrentLayout() const = 0;
    virtual Story::CColumn* GetColumn() const = 0;
    // Every column the control shows, top to bottom: its one column here.
    virtual void VisitColumns(const std::function<void(Story::CColumn&)>& visit) const;
    Story::CControllerKey& GetControllerKey();

    // Runs an edit on the selection; false when it did not run.
    virtual bool ApplyCmd(const Kernel::CPtr<VCCmd>& command);
    // The control is (or is no longer) the one its window types into.
    virtual void OnActivate(bool active);
    bool IsActive() const { return m_bActive; }
    // Scrolls so that the position's line is in view.
    virtual void EnsureCaretOnScreen(const Story::CLayPos& position);
    // A typed character (13 Enter, 10 Shift+Enter).
    virtual void OnChar(UINT character, UINT repeat, UINT flags);
    // The edit the key controller makes of a typed character; null when
    // it makes none.
    Kernel::CPtr<VCCmd> MakeCharCmd(UINT character, UINT flags);

    // Column units to the control's pixels, and back.
    V2DLtGeneral GetLtColumnToDevice() const;
    V2DLtGeneral GetLtDeviceToPaper() const;
    CPoint ColumnToClient(const CPoint& point) const;
    CPoint ClientToColumn(const CPoint& point) const;
    // The text area: the client less the scroll bar.
    QRect GetTextArea() const;
    int GetScrollPos() const { return m_nScrollY; }
    void SetScrollPos(int pixels);

    // After a scroll, zoom or resize.
    virtual void OnTextAreaChanged();
    // Draws the client area's text into the image (the control's size);
    // the clip box in pixels.
    virtual void Render(QImage& target, const CRect& clip) = 0;
    // The column's used height in pixels, for scrolling.
    virtual int GetContentHeight() const;
    // Lays the column out to the text area's width.
    virtual void UpdateColumnWidth();
    // Composes what changed in the shown text.
    virtual void Compose();

    // Places the caret at a client point, extending, or selects by the
    // engine's mode (word, paragraph) there.
    bool SelectAt(const QPoint& client, bool extend, int mode);
    // Shows the caret and scrolls it into view.
    void AfterCaretMove();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    void UpdateScrollBar();

private:
    Story::CSelection* m_pSelection = nullptr;
    std::unique_ptr<Story::CSelection> m_pOwnedSelection;
    VCCmdStack* m_pCmdStack = nullptr;
    std::unique_ptr<VCCmdStack> m_pOwnedStack;
    Kernel::CPtr<Story::CControllerKey> m_pKeys;
    QScrollBar* m_pScrollBar = nullptr;
    QTimer* m_pBlink = nullptr;
    bool m_bCaretOn = true;
    bool m_bCanMultiRange = false;
    bool m_bReadOnly = false;
    bool m_bActive = false;
    bool m_bDragging = false;
    int m_nSelectMargin = 0;
    int m_nScrollMargin = 0;
    CRect m_unusedBorder;
    double m_dZoom = 100.0;
    int m_nScrollY = 0;
    int m_nLaidOutWidth = -1;
};

} // namespace VuiStory
