#pragma once

#include "dialogs/photo/PhotoWizardTuningPage.h"

// Fine tuning around the coarse choice: variants 7 apart with the coarse
// values added; it opens on the coarse choice itself. Next keeps the fine
// choice.
class PhotoWizardPage5 : public PhotoWizardTuningPage
{
    Q_OBJECT

public:
    static constexpr UINT IDD = 20358;
    static constexpr const char16_t* kCaption = u"Zarav Ovedirezi Wizard - Fine Tuning";

    explicit PhotoWizardPage5(PhotoWizard& wizard);

    BOOL OnSetActive() override;

protected:
    int GetBrightnessOffset() const override;
    int GetContrastOffset() const override;
    void KeepChoice(const CBrightnessContrastParams& variant) override;
    // "Photo Optimization Sample - " and the picture file's name.
    CString GetJobTitle() const override;
};
