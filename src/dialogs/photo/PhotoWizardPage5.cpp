/*
 * Tunes in small steps around the coarse choice, which it reads from the wizard as the offset for
 * previews and print. An activation first goes back to the unchanged variant, then lets the base
 * redraw with the current offsets. The list itself stays centred on (0, 0).
 */
#include "dialogs/photo/PhotoWizardPage5.h"

#include <QFileInfo>

#include <algorithm>

#include "dialogs/photo/CDialogPrintRenderer.h"
#include "dialogs/photo/PhotoVariants.h"
#include "dialogs/photo/PhotoWizard.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"

PhotoWizardPage5::PhotoWizardPage5(PhotoWizard& wizard)
    : PhotoWizardTuningPage(wizard, IDD, CString(kCaption), PhotoVariants::kFineStep)
{
}

BOOL PhotoWizardPage5::OnSetActive()
{
    // The cell of (0, 0), that is of the coarse choice, selected and shown.
    const auto& variants = GetVariants();
    const auto unchanged = std::find_if(variants.begin(), variants.end(), [](const CBrightnessContrastParams& v) {
        return v.GetBrightness() == 0 && v.GetContrast() == 0;
    });
    if (unchanged != variants.end()) {
        const int index = int(unchanged - variants.begin());
        // Index 11 gives row 3. The cell is worked out after the scroll, from the first row really
        // reached: 11 - 3 * 3 = 2.
        ScrollToRow(index / PhotoVariants::kColumns);
        SelectCell(index - GetFirstRow() * PhotoVariants::kColumns);
    }
    return PhotoWizardTuningPage::OnSetActive();
}

int PhotoWizardPage5::GetBrightnessOffset() const
{
    return m_rWizard.GetCoarseBrightness();
}

int PhotoWizardPage5::GetContrastOffset() const
{
    return m_rWizard.GetCoarseContrast();
}

void PhotoWizardPage5::KeepChoice(const CBrightnessContrastParams& variant)
{
    // Stored without the coarse values: coarse 15 and fine 7 stay apart, though the cell showed
    // 22.
    m_rWizard.SetFine(variant.GetBrightness(), variant.GetContrast());
}

CString PhotoWizardPage5::GetJobTitle() const
{
    DrawObject* picture = m_rWizard.GetPicture();
    // The name loses its folder but keeps its extension; without a picture it is empty.
    const CString name =
        picture ? CString(QFileInfo(CDialogPrintRenderer::PictureFileName(*picture).ToQString()).fileName()) : CString();
    CString title;
    title.Format(LoadResString(CDialogPrintRenderer::IDS_HEADING), name);
    return title;
}
