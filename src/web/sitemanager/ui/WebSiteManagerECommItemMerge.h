#pragma once

#include "platform/ui/services/VCResourceDialog.h"

class DornelDoc;
class EComm_MM_Provider;
class QLineEdit;
class QPushButton;

// The data source of a repeating cart form, chosen from the Site Manager's
// E-Commerce page: the form's product database is edited, made anew or
// another one chosen. The dialog works on the caller's copy of the form's
// provider and says whether it changed.
class WebSiteManagerECommItemMerge : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20347,
        IDC_DATA_SOURCE = 24688,
        IDC_EDIT = 24689,
        IDC_NEW = 24691,
        IDC_BROWSE = 24687,
    };

    WebSiteManagerECommItemMerge(DornelDoc* document, int providerNumber, EComm_MM_Provider& provider,
                                 QWidget* parent = nullptr);

    bool IsChanged() const { return m_bChanged; }
    QLineEdit* GetDataSourceBox() const { return m_pDataSource; }

    // The three buttons.
    void OnEdit();
    void OnNew();
    void OnBrowse();

private:
    // A database that holds the cart's fields becomes the provider's.
    void Take(const EComm_MM_Provider* chosen);
    void ShowSource();

    DornelDoc* m_pDocument;
    int m_nProviderNumber;
    EComm_MM_Provider& m_Provider;
    bool m_bChanged = false;
    QLineEdit* m_pDataSource;
    QPushButton* m_pEdit;
};
