#pragma once

#include "dialogs/NameValueListDlg.h"
#include "platform/ui/services/VCResourceDialog.h"

class NameValueList;
class QBoxLayout;
class QPushButton;

// "E-Commerce Advanced Options": free fields added to what a form or link
// sends to the cart, for what the wizards do not offer.
class ECommAdvancedDlg : public NameValueListDlg<VCResourceDialog>
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20067,
        IDS_CAPTION = 2105,
        IDS_ITEM_CAPTION = 2106,
    };

    explicit ECommAdvancedDlg(QWidget* parent = nullptr);

    // Edits a copy of the list; OK puts the edited pairs in its place.
    static bool EditAdvancedOptions(NameValueList& list, QWidget* parent);
    // A page's "Advanced Custom Settings:" row; its "&Edit" opens the
    // dialog on the list, and its tool tip shows the list.
    static QPushButton* AddEditRow(QWidget* page, QBoxLayout* layout, UINT id, NameValueList& list);
    static void ShowInTip(QPushButton* edit, const NameValueList& list);

protected:
    BOOL OnInitDialog() override;

private:
    CString m_strCaption;
};
