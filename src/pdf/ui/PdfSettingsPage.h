#pragma once

#include "platform/ui/CPropertyPage.h"

class PublishPDFSettings;

// A publishing sheet's page over the settings object: it shows the values
// again whenever it becomes active (another page or a profile may have
// changed them) and takes them back when it is left or applied, unless
// they are refused.
class PdfSettingsPage : public CPropertyPage
{
    Q_OBJECT

public:
    PdfSettingsPage(PublishPDFSettings& settings, const char16_t* title);

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;

protected:
    virtual void ShowValues() = 0;
    virtual void TakeValues() = 0;
    // False keeps the page, its message shown.
    virtual bool Validate() { return true; }

    PublishPDFSettings& m_rSettings;
};
