#pragma once

#include "dialogs/photo/PhotoWizardTextPage.h"

// The photo wizard's end: Back or Finish.
class PhotoWizardPage6 : public PhotoWizardTextPage
{
    Q_OBJECT

public:
    static constexpr UINT IDD = 20359;
    PhotoWizardPage6();
};
