#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class CommandDragGesture;
class QListWidget;
class QToolBar;
class QWidget;
class VUICommandBars;

// A window's bars in customise mode, for as long as this lives: the window
// is enabled beside the modal sheet, but takes the mouse and keys only for
// its bars. There a press does not run a button's command: dragging moves
// the button (CommandDragGesture), and commands are dragged in from the
// sheet's lists of commands.
class VUICustomizeMode : public QObject
{
public:
    // Item data of this role in a list of commands: the command id.
    static constexpr int kCommandRole = 0x0100 + 0x40;

    // owner is the window whose bars they are (may be null); sheet the
    // dialog that asked, which keeps its own input.
    VUICustomizeMode(VUICommandBars& bars, QWidget* owner, QWidget* sheet);
    ~VUICustomizeMode() override;

    // A list of the sheet whose items are dragged onto the bars.
    void AddCommandList(QListWidget* list);
    // Hears of a right click on a bar's control: the bar, the control's
    // index, the screen point.
    using ContextMenuHandler = std::function<void(QToolBar& bar, int index, const QPoint& global)>;
    void SetContextMenuHandler(ContextMenuHandler handler) { m_onContextMenu = std::move(handler); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the window's input stops here: anything for the owner window
    // that is not for one of its bars.
    bool IsRefused(const QWidget* widget) const;
    bool OnPress(QWidget* widget, const QPoint& global);
    // The index of the bar's control that the widget shows; -1 for none.
    int ControlIndexOf(const QToolBar& bar, const QWidget* widget) const;

    VUICommandBars& m_bars;
    QPointer<QWidget> m_pOwner;
    QPointer<QWidget> m_pSheet;
    bool m_bOwnerWasEnabled = true;
    QPointer<QListWidget> m_pList;
    std::unique_ptr<CommandDragGesture> m_pGesture;
    ContextMenuHandler m_onContextMenu;
};
