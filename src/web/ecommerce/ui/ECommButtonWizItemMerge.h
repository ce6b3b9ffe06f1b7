#pragma once

#include <memory>

#include "platform/ui/CPropertyPage.h"

class CmdTransaction;
class ECommButtonWizard;
class ECommMergeForm;
class EComm_MM_Provider;
class MergeArea;
class QLineEdit;
class QPushButton;

namespace Story {
class CMailMergeProvider;
}

// The wizard page on which a repeating cart form's product database is
// chosen: the form's own, one browsed for or a new one (each holding the
// cart's required fields), edited in place. The chosen one is the page's
// until it is applied to the form. The provider gives the dialog and the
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
    // The three buttons.
    void OnEdit();
    void OnNew();
    void OnBrowse();
    // A database chosen on the page goes to the repeating form or area: a
    // new one (no transaction) takes it at once, an edited one through a
    // command of the transaction. Nothing chosen leaves its own.
    void ApplyTo(MergeArea& area, CmdTransaction* transaction);
    bool HasNewDatabase() const { return m_pChosenDatabase != nullptr; }

    BOOL OnSetActive() override;

    QLineEdit* GetDataSourceBox() const { return m_pDataSource; }
    QPushButton* GetBrowseButton() const { return m_pBrowse; }

protected:
    BOOL OnInitDialog() override;
    void Refresh();

    ECommButtonWizard& m_Sheet;

private:
    Story::CMailMergeProvider* Chosen() const;

    Story::CMailMergeProvider* m_pCurrent = nullptr;
    std::unique_ptr<EComm_MM_Provider> m_pChosenDatabase;
    QLineEdit* m_pDataSource = nullptr;
    QPushButton* m_pEdit = nullptr;
    QPushButton* m_pNew = nullptr;
    QPushButton* m_pBrowse = nullptr;
};
