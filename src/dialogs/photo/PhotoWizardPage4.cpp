/*
 * Gives the shared tuning page its coarse step, the place where the choice is stored and the print
 * title.
 */
#include "dialogs/photo/PhotoWizardPage4.h"

#include "dialogs/photo/CDialogPrintRenderer.h"
#include "dialogs/photo/PhotoVariants.h"
#include "dialogs/photo/PhotoWizard.h"

PhotoWizardPage4::PhotoWizardPage4(PhotoWizard& wizard)
    : PhotoWizardTuningPage(wizard, IDD, CString(kCaption), PhotoVariants::kCoarseStep)
{
}

void PhotoWizardPage4::KeepChoice(const CBrightnessContrastParams& variant)
{
    // This page has no offsets, so these are also the values the cell showed.
    m_rWizard.SetCoarse(variant.GetBrightness(), variant.GetContrast());
}

CString PhotoWizardPage4::GetJobTitle() const
{
    DrawObject* picture = m_rWizard.GetPicture();
    return picture ? CDialogPrintRenderer::PictureFileTitle(*picture) : CString();
}
