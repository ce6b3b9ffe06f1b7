#pragma once

#include <array>

#include "web/ecommerce/ui/ECommKindRadios.h"
#include "web/ecommerce/ui/romancart/RomanButtonWizPage.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

// The RomanCart store id to use and the kind of form or link to make. A
// preset repeating kind, which has no button here, stays with none ticked.
class RomanButtonWizStart : public RomanButtonWizPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20425,
        IDS_ENTER_STORE_ID = 2246,
        IDS_LINK_TITLE = 7716,
        IDS_OBJECT_TITLE = 7717,
    };
    static constexpr std::array<int, 4> kRadioKinds{0, 1, 2, 3};

    RomanButtonWizStart(RomanButtonWizard& wizard, bool repeating);

    QRadioButton* GetKindButton(int kind) const;
    QCheckBox* GetSiteDefaultBox() const { return m_pSiteDefault; }
    QComboBox* GetStoreIdBox() const { return m_pStoreId; }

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
    void EnableStoreId();

    QLabel* m_pPrompt = nullptr;
    QCheckBox* m_pSiteDefault = nullptr;
    QComboBox* m_pStoreId = nullptr;
    ECommKindRadios m_Radios;
    std::array<QLabel*, 2> m_Notes{};
};
