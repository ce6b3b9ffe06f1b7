#pragma once

#include <memory>

#include "merge/IWaitDlg.h"
#include "platform/mfc/CObject.h"

class WaitDlg;

// The wait window as the tools ask for it by name.
class WaitDlgRequest : public CObject, public IWaitDlg
{
    DECLARE_DYNCREATE(WaitDlgRequest)

public:
    WaitDlgRequest();
    ~WaitDlgRequest() override;

    void Show() override;
    void SetProgress(int percent, const CString& text) override;
    bool IsCancelled() const override;
    void Hide() override;

private:
    std::unique_ptr<WaitDlg> m_pDialog;
    bool m_bQuitting = false;
};
