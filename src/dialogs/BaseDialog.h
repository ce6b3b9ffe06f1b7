#pragma once

#include "platform/ui/services/VCResourceDialog.h"

class DialogContainer;

// A dialog that a window may host (a container given) or that opens on
// its own. Hosted, it is modeless: OK and Cancel close it and it leaves
// its container.
class BaseDialog : public VCResourceDialog
{
public:
    BaseDialog(DialogContainer* container, UINT dialogId, QWidget* parent = nullptr);

    DialogContainer* GetContainer() const { return m_pContainer; }
    UINT GetDialogId() const { return m_nDialogId; }
    // The container lets it go.
    void DetachContainer() { m_pContainer = nullptr; }

protected:
    void OnOK() override;
    void OnCancel() override;
    // The window goes: a hosted dialog leaves its container, which deletes
    // it.
    virtual void OnDestroy();

private:
    DialogContainer* m_pContainer;
    UINT m_nDialogId;
};
