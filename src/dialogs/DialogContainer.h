#pragma once

#include <vector>

#include "platform/mfc/Types.h"

class BaseDialog;
class QWidget;

// The modeless dialogs a window hosts, which appear and disappear with it
// (the layer preview of a page view). The container owns them; a hosted
// dialog that is closed leaves it.
class DialogContainer
{
public:
    DialogContainer() = default;
    virtual ~DialogContainer();
    DialogContainer(const DialogContainer&) = delete;
    DialogContainer& operator=(const DialogContainer&) = delete;

    // Hosts the dialog (made a modeless window of the frame when it has no
    // window yet).
    void AddDialog(BaseDialog* dialog, QWidget* parentFrame);
    // Deletes the dialog and lets it go (the first entry of it only).
    void RemoveDialog(BaseDialog* dialog);
    // The first hosted dialog of that template, or null.
    BaseDialog* FindDialog(UINT dialogId) const;
    // Shown (true) or hidden.
    void ShowDialog(int index, bool show);
    // Shown without taking the focus, as the window becomes active.
    void ShowAll();
    void HideAll();
    int GetDialogCount() const { return static_cast<int>(m_dialogs.size()); }
    BaseDialog* GetDialog(int index) const;

private:
    std::vector<BaseDialog*> m_dialogs;
};
