#pragma once

#include <array>

#include "web/ecommerce/ui/ECommKindRadios.h"
#include "web/ecommerce/ui/mals/MalsButtonWizPage.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

// The Mal's store id and cart domain to use, or the site's, and the kind
// of form or link to make. A preset repeating kind, which has no button
// here, stays with none ticked.
class MalsButtonWizStart : public MalsButtonWizPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20251,
        IDS_LINK_TITLE = 7725,
        IDS_OBJECT_TITLE = 7726,
        IDS_ENTER_ACCOUNT = 7727,
        IDC_SITE_DEFAULT = 25529,
        IDC_STORE_ID = 25528,
        IDC_DOMAIN = 25501,
    };
    // The main cart host and its numbered mirrors.
    static constexpr int kMirrors = 11;

    MalsButtonWizStart(MalsButtonWizard& wizard, bool repeating);

    QRadioButton* GetKindButton(int kind) const;
    QCheckBox* GetSiteDefaultBox() const { return m_pSiteDefault; }
    QComboBox* GetStoreIdBox() const { return m_pStoreId; }
    QComboBox* GetDomainBox() const { return m_pDomain; }

    BOOL OnSetActive() override;

protected:
    BOOL OnInitDialog() override;

private:
    bool Check() override;
    UINT NextPage() override { return PeekNextPage(); }
    UINT BackPage() override { return 0; }
    UINT PeekNextPage() const override;
    UINT PeekBackPage() const override { return 0; }
    void OnKind();
    void EnableAccount();

    QLabel* m_pPrompt = nullptr;
    QCheckBox* m_pSiteDefault = nullptr;
    QLabel* m_pStoreIdLabel = nullptr;
    QComboBox* m_pStoreId = nullptr;
    QLabel* m_pDomainLabel = nullptr;
    QComboBox* m_pDomain = nullptr;
    ECommKindRadios m_Radios;
    std::array<QLabel*, 2> m_Notes{};
};
