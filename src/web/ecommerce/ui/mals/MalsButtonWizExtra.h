#pragma once

#include "web/ecommerce/ui/mals/MalsButtonWizPage.h"

class QComboBox;
class QPushButton;

// "Extra settings": the page the cart's "Continue Shopping" leads to, the
// cart's language, and the advanced custom settings. It never refuses.
class MalsButtonWizExtra : public MalsButtonWizPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20246,
        IDC_CONTINUE = 25494,
        IDC_LANGUAGE = 25505,
        IDC_EDIT = 24703,
    };

    explicit MalsButtonWizExtra(MalsButtonWizard& wizard);

    QComboBox* GetContinueBox() const { return m_pContinue; }
    QComboBox* GetLanguageList() const { return m_pLanguage; }
    QPushButton* GetEditButton() const { return m_pEdit; }
    // "&Edit": the advanced settings dialog on a copy; OK keeps its list.
    void OnEdit();

protected:
    BOOL OnInitDialog() override;
    void ShowItem() override;
    bool Check() override;
    UINT NextPage() override { return PeekNextPage(); }
    UINT BackPage() override { return PeekBackPage(); }
    UINT PeekNextPage() const override;
    UINT PeekBackPage() const override;

private:
    QComboBox* m_pContinue = nullptr;
    QComboBox* m_pLanguage = nullptr;
    QPushButton* m_pEdit = nullptr;
};
