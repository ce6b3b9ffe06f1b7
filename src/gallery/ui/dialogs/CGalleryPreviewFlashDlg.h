#pragma once

#include <vector>

#include "gallery/ui/dialogs/CGalleryPreviewDlg.h"
#include "platform/mfc/CString.h"

class DornelDoc;
class FlashPhotoGalleryObject;
class QLabel;
class QPushButton;

namespace VorelUiGdi {
class CGridCtrl;
}

// The editor's last page for a Flash photo gallery: the styles of the
// Flash templates, the preview and a settings area whose controls are made
// from the template's parameters (label, kind, value and bounds), one row
// each. Every change is written back and the preview files rewritten.
//
// No Flash player runs in this program: the preview area shows the notice
// that the player is missing, and the settings still work.
class CGalleryPreviewFlashDlg : public CGalleryPreviewDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20160,
        IDC_NO_FLASH = 24985,
        IDC_PARAM_EDIT = 24768,
        IDC_PARAM_CHECK = 31333,
        IDC_PARAM_COLOUR = 24490,
        IDC_PARAM_MUSIC = 31208,
        IDS_NO_MUSIC = 3973,
    };

    CGalleryPreviewFlashDlg(DornelDoc* document, FlashPhotoGalleryObject* gallery, QWidget* parent = nullptr);
    ~CGalleryPreviewFlashDlg() override;

    void BuildPreview(bool forPreview) override;
    void LayoutPage() override;
    void ClearPreview() override;

    void BuildParameterControls();
    // Every control's value back into the template, then the preview.
    void StoreParameters();
    void LayoutParameterControls();
    void OnColourButton(QWidget* button);
    void OnMusicButton();
    void OnStyleSelected();

    bool IsFlashMissing() const { return m_bNoFlash; }
    QLabel* GetNoFlashNotice() const { return m_pNoFlash; }
    VorelUiGdi::CGridCtrl* GetStyleGrid() const { return m_pStyleGrid; }
    const std::vector<QLabel*>& GetLabels() const { return m_labels; }
    const std::vector<QWidget*>& GetControls() const { return m_controls; }
    const std::vector<QPushButton*>& GetMusicButtons() const { return m_buttons; }
    const std::vector<CString>& GetKinds() const { return m_kinds; }

protected:
    BOOL OnInitDialog() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* MakeControl(std::size_t index);
    CString ReadControl(std::size_t index) const;
    CString MusicButtonText() const;
    void DestroyParameterControls();

    DornelDoc* m_pDocument;
    FlashPhotoGalleryObject* m_pGallery;
    bool m_bBuilding = false;
    bool m_bNoFlash = true;
    bool m_bReady = false;
    VorelUiGdi::CGridCtrl* m_pStyleGrid;
    QLabel* m_pNoFlash;
    std::vector<QLabel*> m_labels;
    std::vector<QWidget*> m_controls;
    std::vector<QPushButton*> m_buttons;
    std::vector<CString> m_kinds;
};
