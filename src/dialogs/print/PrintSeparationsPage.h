#pragma once

#include "platform/ui/CPropertyPage.h"

class CPrintBasePropertySheet;
class QCheckBox;
class QListWidget;

// The print dialog's separations page: separations on or off, and which
// of the plates the sheets' colours need print.
class PrintSeparationsPage : public CPropertyPage
{
    Q_OBJECT

public:
    explicit PrintSeparationsPage(CPrintBasePropertySheet& sheet);
    ~PrintSeparationsPage() override;

    BOOL OnSetActive() override;

protected:
    BOOL OnInitDialog() override;

private:
    void ShowPlates();

    CPrintBasePropertySheet& m_rSheet;
    QCheckBox* m_pSeparate = nullptr;
    QListWidget* m_pPlates = nullptr;
    bool m_bShowing = false;
};
