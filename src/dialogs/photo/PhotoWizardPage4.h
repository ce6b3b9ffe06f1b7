#pragma once

#include "dialogs/photo/PhotoWizardTuningPage.h"

// Coarse tuning: variants 15 apart; Next keeps the coarse choice.
class PhotoWizardPage4 : public PhotoWizardTuningPage
{
    Q_OBJECT

public:
    static constexpr UINT IDD = 20357;
    static constexpr const char16_t* kCaption = u"Zarav Ovedirezi Wizard - Coarse Tuning";

    explicit PhotoWizardPage4(PhotoWizard& wizard);

protected:
    void KeepChoice(const CBrightnessContrastParams& variant) override;
    // The picture file's title.
    CString GetJobTitle() const override;
};
