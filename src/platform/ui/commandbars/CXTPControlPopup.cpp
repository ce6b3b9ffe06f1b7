/*
 * Gives a bar control a popup bar of its own and a face that can take on one item's command and
 * icon. TakeOver stores both, and OnRedraw copies the icon and the tip looked up by its id to
 * whichever of the action and the tool button exist.
 */
#include "platform/ui/commandbars/CXTPControlPopup.h"

#include <QAction>
#include <QToolButton>

#include "platform/ui/commandbars/CXTPCommandBar.h"
#include "platform/ui/commandbars/CommandIcons.h"
#include "platform/ui/commandbars/VUICommandBars.h"

CXTPControlPopup::CXTPControlPopup(UINT id, CXTPCommandBar* parent) : CXTPControl(id, parent) {}

CXTPControlPopup::~CXTPControlPopup() = default;

CXTPCommandBar& CXTPControlPopup::CreateCommandBar(QWidget* widget)
{
    // A second call destroys the earlier bar, so references returned before become invalid.
    m_pCommandBar = std::make_unique<CXTPCommandBar>(CXTPCommandBar::Type::Popup, widget);
    m_pCommandBar->SetControlPopup(this);
    return *m_pCommandBar;
}

void CXTPControlPopup::TakeOver(UINT commandId, UINT iconId)
{
    // Set before the early return, so a command that shares the present icon still becomes the one
    // executed.
    SetExecuteID(static_cast<int>(commandId));
    if (GetIconID() == iconId)
        return;
    SetIconID(iconId);
    RedrawParent();
}

void CXTPControlPopup::OnRedraw()
{
    // The face shows the icon and tip of the command it now stands for.
    const QString tip = VUICommandBars::CommandTip(GetIconID());
    const QIcon icon = CommandIcons::Icon(GetIconID());
    if (QAction* face = GetAction()) {
        face->setIconText(tip);
        face->setToolTip(tip);
        face->setIcon(icon);
    }
    if (m_pButton) {
        m_pButton->setText(tip);
        m_pButton->setToolTip(tip);
        m_pButton->setIcon(icon);
    }
}

void CXTPControlPopup::SetTooltip(const QString& tip)
{
    CXTPControl::SetTooltip(tip);
    if (m_pButton)
        m_pButton->setToolTip(tip);
}
