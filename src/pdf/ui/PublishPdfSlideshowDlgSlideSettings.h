/*
 * A dialog that edits one slide through a reference. The controls exist only after OnInitDialog,
 * and the slide changes only in OnOK, once the inputs pass their checks.
 */
#pragma once

#include "platform/ui/services/VCResourceDialog.h"

class CSelectLayersListBox;
class DornelDoc;
class PublishPDFPageSettings;
class PublishPDFSettings;
class QComboBox;
class QLineEdit;

// One slide's transition, time, shown layers and sound.
class PublishPdfSlideshowDlgSlideSettings : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20407,
        IDC_TIME = 24677,
        IDC_TRANSITION = 27120,
        IDC_LAYERS = 25357,
        IDC_MEDIA = 25569,
        IDC_MEDIA_BROWSE = 24191,
        IDS_DEFAULT = 1901,
    };

    // The slide is edited in place on OK.
    PublishPdfSlideshowDlgSlideSettings(DornelDoc* document, PublishPDFSettings& settings,
                                        PublishPDFPageSettings& slide, QWidget* parent = nullptr);

    QComboBox* GetTime() const { return m_pTime; }
    QComboBox* GetTransition() const { return m_pTransition; }
    CSelectLayersListBox* GetLayers() const { return m_pLayers; }
    QLineEdit* GetMedia() const { return m_pMedia; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    // May be null; the layer list is then left empty.
    DornelDoc* m_pDocument;
    PublishPDFSettings& m_rSettings;
    // The caller's own slide, not a copy, so it must outlive the dialog and stay in place while
    // the dialog is open.
    PublishPDFPageSettings& m_rSlide;
    // These four are null until OnInitDialog makes them; as Qt children they are deleted with the
    // dialog.
    QComboBox* m_pTime = nullptr;
    QComboBox* m_pTransition = nullptr;
    CSelectLayersListBox* m_pLayers = nullptr;
    QLineEdit* m_pMedia = nullptr;
};
