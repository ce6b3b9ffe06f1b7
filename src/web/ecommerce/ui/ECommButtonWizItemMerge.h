#pragma once

#include "platform/ui/CPropertyPage.h"

class ECommButtonWizard;
class ECommMergeForm;
class QLineEdit;
class QPushButton;

namespace Story {
class CMailMergeProvider;
}

// The wizard page on which a repeating cart form's product database is
// chosen. Choosing, making and editing a product database wait for the
// product databases themselves: the three buttons stay disabled, so only a
// form that has its database passes. The provider gives the dialog and the
// navigation.
class ECommButtonWizItemMerge : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDS_CHOOSE_DATABASE = 7662,
        IDC_DATA_SOURCE = 24688,
        IDC_EDIT = 24689,
        IDC_NEW = 24691,
        IDC_BROWSE = 24687,
    };

    ECommButtonWizItemMerge(ECommButtonWizard& sheet, UINT templateId);
    ~ECommButtonWizItemMerge() override;

    // The form's own database is the current one.
    void LoadFromMergeForm(ECommMergeForm& form);
    // A database must be there; false (with the warning) keeps the page.
    bool ValidateAndStore();

    BOOL OnSetActive() override;

    QLineEdit* GetDataSourceBox() const { return m_pDataSource; }
    QPushButton* GetBrowseButton() const { return m_pBrowse; }

protected:
    BOOL OnInitDialog() override;
    void Refresh();

    ECommButtonWizard& m_Sheet;

private:
    Story::CMailMergeProvider* m_pCurrent = nullptr;
    QLineEdit* m_pDataSource = nullptr;
    QPushButton* m_pEdit = nullptr;
    QPushButton* m_pNew = nullptr;
    QPushButton* m_pBrowse = nullptr;
};
