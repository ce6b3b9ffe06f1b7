#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/CPropertyPage.h"

class QBoxLayout;
class QCheckBox;
class QComboBox;

// What the "Options" pages of the two Sort sheets share: case, numbers as
// text and the key order, given back as the chosen order's own text.
class SortOptionsPage : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDC_CASE_SENSITIVE = 24337,
        IDC_NUMBERS_AS_TEXT = 25856,
    };

    // The order combo and its label by their ids.
    SortOptionsPage(UINT templateId, UINT orderId, UINT orderLabelId);

    // After OK.
    bool IsCaseSensitive() const { return m_bCaseSensitive; }
    bool IsNumbersAsText() const { return m_bNumbersAsText; }
    const CString& GetOrder() const { return m_strOrder; }

    QComboBox* GetOrderCombo() const { return m_pOrder; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

    // The page's column: the order with its label, then the two boxes.
    QBoxLayout* GetColumn() const { return m_pColumn; }

private:
    QBoxLayout* m_pColumn;
    QCheckBox* m_pCaseSensitive;
    QCheckBox* m_pNumbersAsText;
    QComboBox* m_pOrder;
    bool m_bCaseSensitive = false;
    bool m_bNumbersAsText = false;
    CString m_strOrder;
};
