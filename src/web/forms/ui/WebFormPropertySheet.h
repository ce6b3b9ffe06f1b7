#pragma once

#include <memory>

#include "platform/ui/VUIPropSheet.h"

class WebFormActionDlg;
class WebFormHiddenDlg;
class WebFormObject;

// "Form Properties": the submission page and the hidden values of a form.
// OK turns both into one undoable step; Cancel changes nothing.
class WebFormPropertySheet : public VUIPropSheet
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDS_CAPTION = 6814,
        HelpId = 302,
    };

    explicit WebFormPropertySheet(WebFormObject& form, QWidget* parent = nullptr);
    ~WebFormPropertySheet() override;

    // Runs the sheet; after OK the edit has been made as one step.
    INT_PTR DoModal() override;

    WebFormActionDlg& GetActionPage() const { return *m_pAction; }
    WebFormHiddenDlg& GetHiddenPage() const { return *m_pHidden; }

private:
    WebFormObject& m_Form;
    std::unique_ptr<WebFormActionDlg> m_pAction;
    std::unique_ptr<WebFormHiddenDlg> m_pHidden;
};
