#pragma once

#include "gallery/ui/slideshow/CGallerySlideTabBase.h"
#include "model/HyperlinkTarget.h"

class HyperlinkTargetControls;
class WebPopupInfo;

// Whether the slide show's images are links to themselves, and the window
// they open in. The page edits the gallery's image link, not its template.
// The popup controls stay hidden: no user reaches them.
class CGallerySlideHyperlinkTab : public CGallerySlideTabBase
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20168,
        IDC_PROVIDE = 24384,
        IDC_TYPE_LABEL = 27155,
        IDC_TARGET_TYPE = 27022,
        IDC_TARGET_NAME = 27019,
        IDC_USE_POPUP = 26113,
        IDC_POPUP_SETTINGS = 26119,
    };

    CGallerySlideHyperlinkTab(DornelDoc* document, FlashSlideGalleryObject* gallery,
                              CGalleryPreviewSlideShowDlg* page, QWidget* parent);
    ~CGallerySlideHyperlinkTab() override;

    void LoadFromParameters() override {}
    void StoreToParameters() override {}
    void UpdateControlStates() override;

    void OnProvideClicked();
    void OnTargetTypeChanged();
    void OnTargetNameLeft();
    void OnUsePopupClicked();
    void OnPopupSettings();

protected:
    BOOL OnInitDialog() override;

private:
    int PopupMode() const;
    void ApplyPopup();
    void ApplyTarget();

    struct Controls;
    std::unique_ptr<Controls> m_pControls;
    std::unique_ptr<HyperlinkTargetControls> m_pTarget;
    HyperlinkTarget m_target;
    bool m_bUsePopup = false;
    std::unique_ptr<WebPopupInfo> m_pPopupInfo;
};
