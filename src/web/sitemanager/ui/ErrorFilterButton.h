#pragma once

#include <QPushButton>

#include "platform/mfc/CString.h"

// The checker page's Problem Filter button: "Filter" and how many kinds
// are switched off.
class ErrorFilterButton : public QPushButton
{
    Q_OBJECT

public:
    static constexpr unsigned IdsOneDisabled = 6364;
    static constexpr unsigned IdsManyDisabled = 6365;

    explicit ErrorFilterButton(QWidget* parent = nullptr);
    void SetDisabledCount(int count);
    const CString& GetSecondText() const { return m_strSecondText; }

private:
    CString m_strSecondText;
};
