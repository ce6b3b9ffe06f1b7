#pragma once

#include <QString>

#include "platform/ui/CPropertyPage.h"

// A photo wizard page of text beside the wizard's picture, with its own
// wizard buttons.
class PhotoWizardTextPage : public CPropertyPage
{
    Q_OBJECT

public:
    static constexpr UINT IDB_PICTURE = 20019;

    PhotoWizardTextPage(UINT templateId, const QString& text, DWORD buttons);

    BOOL OnSetActive() override;

protected:
    BOOL OnInitDialog() override;

private:
    QString m_strText;
    DWORD m_dwButtons;
};
