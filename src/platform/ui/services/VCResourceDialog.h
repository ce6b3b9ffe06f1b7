#pragma once

#include <QDialog>

#include "platform/mfc/DialogResults.h"
#include "platform/mfc/Types.h"
#include "platform/ui/services/IModalWindow.h"

class QBoxLayout;
class QCloseEvent;
class QDialogButtonBox;

// The dialog base. DoModal opens the dialog through the dialog service:
// OnInitDialog runs once before the dialog is shown; OK and Cancel reach
// OnOK and OnCancel (also from the Return and Escape keys and the close
// button); EndDialog closes with a result that DoModal answers.
class VCResourceDialog : public QDialog, public IModalWindow
{
    Q_OBJECT

public:
    explicit VCResourceDialog(UINT templateId = 0, QWidget* parent = nullptr);
    ~VCResourceDialog() override;

    // IDOK, IDCANCEL or the result given to EndDialog; IDCANCEL when
    // OnInitDialog refuses.
    virtual INT_PTR DoModal();

    UINT GetTemplateId() const { return m_nTemplateId; }

    // Runs OnInitDialog the first time only; a dialog shown without DoModal
    // (embedded, or driven by a test) calls this itself.
    BOOL InitDialog();
    bool IsInitialised() const { return m_bInitialised; }

    // Ends the dialog with the result; DoModal returns it.
    void EndDialog(int result);

    // IModalWindow
    QWidget* GetModalWidget() override { return this; }
    bool InitModal() override;
    int RunModalLoop() override;
    void PressScripted(int result) override;
    bool IsEnded() const override { return m_bEnded; }
    int GetEndResult() const override { return m_nEndResult; }

    // QDialog: the buttons and keys reach the handlers.
    void accept() override { OnOK(); }
    void reject() override { OnCancel(); }

protected:
    // Sets up the controls; false refuses to open the dialog.
    virtual BOOL OnInitDialog();
    // Default: EndDialog(IDOK).
    virtual void OnOK();
    // Default: EndDialog(IDCANCEL).
    virtual void OnCancel();

    void closeEvent(QCloseEvent* event) override;

private:
    UINT m_nTemplateId;
    bool m_bInitialised = false;
    bool m_bEnded = false;
    int m_nEndResult = IDCANCEL;
};
