/*
 * Gives a drop-down control a popup bar of its own and lets another command take over its face.
 * TakeOver swaps the command and icon ids; OnRedraw puts the icon's tip on the action and the
 * button, where they exist.
 */
#include "platform/ui/CXTPControlPopup.h"

#include <QAction>
#include <QToolButton>

#include "platform/ui/CXTPCommandBar.h"
#include "platform/ui/VUICommandBars.h"

CXTPControlPopup::CXTPControlPopup(UINT id, CXTPCommandBar* parent) : CXTPControl(id, parent) {}

CXTPControlPopup::~CXTPControlPopup() = default;

CXTPCommandBar& CXTPControlPopup::CreateCommandBar(QWidget* widget)
{
    // A further call replaces the bar, which ends references returned earlier.
    m_pCommandBar = std::make_unique<CXTPCommandBar>(CXTPCommandBar::Type::Popup, widget);
    m_pCommandBar->SetControlPopup(this);
    return *m_pCommandBar;
}

void CXTPControlPopup::TakeOver(UINT commandId, UINT iconId)
{
    SetExecuteID(static_cast<int>(commandId));
    // The command has changed already; the same icon needs no redraw.
    if (GetIconID() == iconId)
        return;
    SetIconID(iconId);
    RedrawParent();
}

void CXTPControlPopup::OnRedraw()
{
    // The bars show text in place of pictures, so the icon is the
    // command's short prompt.
    const QString tip = VUICommandBars::CommandTip(GetIconID());
    if (QAction* face = GetAction()) {
        face->setIconText(tip);
        face->setToolTip(tip);
    }
    if (m_pButton) {
        m_pButton->setText(tip);
        m_pButton->setToolTip(tip);
    }
}
