/*
 * Fills the preview's status bar with one icon button for each entry of kCommands, in that order,
 * followed by a message pane that the base class paints into.
 */
#include "app/CPrintPreviewStatusBar.h"

#include <QToolButton>

#include "platform/ui/commandbars/VUICommandBars.h"

CPrintPreviewStatusBar::CPrintPreviewStatusBar(QWidget* parent) : CTessaryStatusBar(parent) {}

CPrintPreviewStatusBar::~CPrintPreviewStatusBar() = default;

bool CPrintPreviewStatusBar::CreatePreviewPanes(VUICommandBars& bars)
{
    for (UINT id : kCommands) {
        auto* pane = new QToolButton(this);
        pane->setObjectName(QStringLiteral("pane-%1").arg(id));
        pane->setAutoRaise(true);
        pane->setIconSize(QSize(16, 16));
        pane->setToolButtonStyle(Qt::ToolButtonIconOnly);
        QAction* action = bars.GetAction(id);
        pane->setDefaultAction(action);
        AddPaneAction(action);
        addPermanentWidget(pane);
    }
    // The pane is an empty widget that only reserves room. Its stretch of 1, against 0 for the
    // buttons, gives it the spare width, and SetMessagePane makes messages paint and refresh
    // there.
    auto* message = new QWidget(this);
    message->setObjectName(QStringLiteral("pane-0"));
    message->setMinimumWidth(kMessageMinimumWidth);
    addPermanentWidget(message, 1);
    SetMessagePane(message);
    return true;
}
