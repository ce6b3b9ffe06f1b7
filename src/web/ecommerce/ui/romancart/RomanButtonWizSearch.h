/*
 * Declares the search page, which ends its path through the wizard: it has a page to go back to
 * and none to go on to.
 */
#pragma once

#include <memory>

#include "web/ecommerce/ui/romancart/RomanButtonWizPage.h"

class HyperlinkTargetControls;
class QComboBox;

// The product search page: the window or frame the search results open in.
class RomanButtonWizSearch : public RomanButtonWizPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20423,
        IDC_TARGET_TYPE = 27022,
        IDC_TARGET_NAME = 27019,
    };

    explicit RomanButtonWizSearch(RomanButtonWizard& wizard);
    // Defined in the source file because HyperlinkTargetControls is only declared here.
    ~RomanButtonWizSearch() override;

    // Null until OnInitDialog has created the boxes.
    QComboBox* GetTargetTypeBox() const { return m_pTargetType; }
    QComboBox* GetTargetNameBox() const { return m_pTargetName; }

protected:
    BOOL OnInitDialog() override;
    bool Check() override;
    // 0 means that no page follows.
    UINT NextPage() override { return 0; }
    UINT BackPage() override;
    UINT PeekNextPage() const override { return 0; }
    UINT PeekBackPage() const override;

private:
    std::unique_ptr<HyperlinkTargetControls> m_pTarget;
    QComboBox* m_pTargetType = nullptr;
    QComboBox* m_pTargetName = nullptr;
};
