#pragma once

#include "web/ecommerce/ui/romancart/RomanButtonWizPage.h"

class QPushButton;

// "Extra Information": the button's advanced custom settings, pairs the
// cart receives as they are.
class RomanButtonWizExtra : public RomanButtonWizPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20419,
        IDC_EDIT = 24702,
    };

    explicit RomanButtonWizExtra(RomanButtonWizard& wizard);

    QPushButton* GetEditButton() const { return m_pEdit; }
    // "&Edit": the advanced settings dialog on a copy; OK keeps its list.
    void OnEdit();

protected:
    BOOL OnInitDialog() override;
    void ShowItem() override;
    UINT NextPage() override { return PeekNextPage(); }
    UINT BackPage() override { return PeekBackPage(); }
    UINT PeekNextPage() const override;
    UINT PeekBackPage() const override;

private:
    QPushButton* m_pEdit = nullptr;
};
