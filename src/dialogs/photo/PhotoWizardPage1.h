#pragma once

#include "dialogs/photo/PhotoWizardTextPage.h"

// What the photo wizard does, and Next.
class PhotoWizardPage1 : public PhotoWizardTextPage
{
    Q_OBJECT

public:
    static constexpr UINT IDD = 20355;
    PhotoWizardPage1();
};
