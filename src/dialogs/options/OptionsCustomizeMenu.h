#pragma once

#include <QObject>
#include <QPointer>

#include "platform/mfc/Types.h"

class QMenu;
class QPoint;
class QToolBar;
class VUICommandBars;

// The menu a right click on a toolbar control opens while customising: the
// control reset or deleted, its style, and whether a group starts before
// it. Each entry is offered as the control allows and ticked as it is.
class OptionsCustomizeMenu : public QObject
{
public:
    enum : UINT
    {
        ID_RESET = 9123,
        ID_DELETE = 9124,
        ID_STYLE_DEFAULT = 9131,
        ID_STYLE_IMAGE_AND_TEXT = 9132,
        ID_STYLE_TEXT = 9133,
        ID_BEGIN_GROUP = 9134,
    };

    OptionsCustomizeMenu(VUICommandBars& bars, QWidget* parent);
    ~OptionsCustomizeMenu() override;

    // The control the entries act on; the menu shows at the point.
    void Show(QToolBar& bar, int index, const QPoint& global);
    // The entries brought up to the control's state (as Show does).
    void Update();
    QMenu* GetMenu() const { return m_pMenu; }
    // Runs an entry on the control; nothing without one.
    void Run(UINT id);

private:
    VUICommandBars& m_bars;
    QMenu* m_pMenu;
    QPointer<QToolBar> m_pBar;
    int m_nIndex = -1;
};
