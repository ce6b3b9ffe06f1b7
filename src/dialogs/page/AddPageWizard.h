#pragma once

#include "platform/ui/CPropertyPage.h"

class PageManager;
class QTimer;
class VUIStripCtrl;

// The page manager's "Template" page: a page of the design template, chosen
// from a strip of thumbnails, copied in as a new page.
class AddPageWizard : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20003,
        IDC_STRIP = 5,
    };
    static constexpr int StripInset = 7;
    static constexpr int RedrawDelayMs = 200;

    explicit AddPageWizard(PageManager* sheet);

    void OnOK() override;

    VUIStripCtrl* GetStrip() const { return m_pStrip; }

protected:
    BOOL OnInitDialog() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceStrip();

    PageManager* m_pManager;
    VUIStripCtrl* m_pStrip = nullptr;
    QTimer* m_pRedraw = nullptr;
};
