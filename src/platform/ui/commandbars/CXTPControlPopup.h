#pragma once

#include <memory>

#include <QPointer>
#include <QToolButton>

#include "platform/ui/commandbars/CXTPControl.h"

class QWidget;

// A drop-down control; its items sit on a popup bar of its own. On a
// toolbar its face can stand for one of its items: it then runs that
// item's command and shows its icon.
class CXTPControlPopup : public CXTPControl
{
public:
    explicit CXTPControlPopup(UINT id, CXTPCommandBar* parent = nullptr);
    ~CXTPControlPopup() override;

    // The popup bar of the items; null until made.
    CXTPCommandBar* GetCommandBar() const { return m_pCommandBar.get(); }
    // Makes the popup bar (owned), with this control as its owner, shown by
    // the widget given (a menu; null for none).
    CXTPCommandBar& CreateCommandBar(QWidget* widget = nullptr);

    // The face stands for the command: it is executed and updated as the
    // command and shows the icon. Repaints only when the face changed.
    void TakeOver(UINT commandId, UINT iconId);
    void TakeOver(const CXTPControl& item) { TakeOver(item.GetID(), item.GetIconID()); }

    // The tool button that shows the face and opens the popup; null when the
    // control is not shown.
    QToolButton* GetButton() const { return m_pButton.data(); }
    // The tip goes to the face's button as well.
    void SetTooltip(const QString& tip) override;
    void SetButton(QToolButton* button) { m_pButton = button; }

protected:
    void OnRedraw() override;

private:
    std::unique_ptr<CXTPCommandBar> m_pCommandBar;
    QPointer<QToolButton> m_pButton;
};
