/*
 * Declares a property page built on the shared name and value list, adding the transfer in from a
 * form and out to a command.
 */
#pragma once

#include "dialogs/NameValueListDlg.h"
#include "platform/ui/CPropertyPage.h"

class EditWebFormCmd;
class WebFormObject;

// The form property sheet's page of hidden values.
class WebFormHiddenDlg : public NameValueListDlg<CPropertyPage>
{
public:
    enum : UINT
    {
        IDD = 20733,
        IDS_ITEM_CAPTION = 6770,
    };

    WebFormHiddenDlg();

    void LoadFromForm(const WebFormObject& form);
    // The whole list goes over, not just the entries that changed.
    void ApplyToCommand(EditWebFormCmd& command) const;
};
