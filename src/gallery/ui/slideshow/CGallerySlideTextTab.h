#pragma once

#include "gallery/ui/slideshow/CGallerySlideTabBase.h"

class CFontPreviewCombo;

// The slide show's typeface, the labels it shows on its buttons and
// screens, and its tooltips.
class CGallerySlideTextTab : public CGallerySlideTabBase
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20173,
        IDC_FONT = 27163,
        IDC_EDIT_LABELS = 25479,
        IDC_EDIT_TOOLTIPS = 27090,
        IDS_DEFAULT_LABELS = 2740,
        IDS_DEFAULT_TOOLTIPS = 2766,
    };

    CGallerySlideTextTab(DornelDoc* document, FlashSlideGalleryObject* gallery, CGalleryPreviewSlideShowDlg* page,
                         QWidget* parent);
    ~CGallerySlideTextTab() override;

    void UpdateControlStates() override;
    void OnEditLabels();
    void OnEditTooltips();
    void OnFontChanged();

    // The texts the label dialogs show, as the user reads them.
    const CString& GetLabelText() const;
    const CString& GetTooltipText() const;
    CFontPreviewCombo* GetFontCombo() const;

private:
    struct Controls;
    std::unique_ptr<Controls> m_pControls;
};
