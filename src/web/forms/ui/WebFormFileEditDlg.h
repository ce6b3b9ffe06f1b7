/*
 * Declares a dialog that takes a file field as its source and returns the edits as a new object,
 * leaving the source as it was.
 */
#pragma once

#include "web/forms/WebFormFileObject.h"
#include "web/forms/ui/WebFormControlEditDlg.h"

// "Form File Browser": name, disabled, access key and the required rule.
class WebFormFileEditDlg : public WebFormControlEditDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20730,
    };

    explicit WebFormFileEditDlg(bool insideForm, QWidget* parent = nullptr);

    void Load(const WebFormFileObject& field);
    std::unique_ptr<WebFormFileObject> BuildControl() const;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    // Not owned, and null until Load, which must come before BuildControl.
    const WebFormFileObject* m_pSource = nullptr;
};
