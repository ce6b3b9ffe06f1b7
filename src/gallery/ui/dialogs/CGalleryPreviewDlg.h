#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/VUIPageDlg.h"

class QGroupBox;

namespace VorelUiGdi {
class CGridCtrl;
}

// The last page of the gallery editor, one class per gallery kind: a style
// picker, the live preview and the settings, each in its frame. The editor
// drives every page through the same calls.
class CGalleryPreviewDlg : public VUIPageDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDC_PREVIEW_FRAME = 25043,
        IDC_SETTINGS_FRAME = 25044,
        IDC_STYLE_FRAME = 25045,
    };

    CGalleryPreviewDlg(UINT templateId, void* galleryData, QWidget* parent = nullptr);
    ~CGalleryPreviewDlg() override;

    QGroupBox* GetStyleFrame() const { return m_pStyleFrame; }
    QGroupBox* GetPreviewFrame() const { return m_pPreviewFrame; }
    QGroupBox* GetSettingsFrame() const { return m_pSettingsFrame; }

    // Writes the gallery's preview output.
    virtual void BuildPreview(bool forPreview) = 0;
    // Lays the picker, the preview and the settings out in the frames.
    virtual void LayoutPage() = 0;
    // Blanks or restarts the preview.
    virtual void ClearPreview() = 0;
    virtual void OnFinish() {}
    // The page is shown: the preview is built, restarted, and the page laid out.
    virtual void Activate();

protected:
    BOOL OnInitDialog() override;
    void* GetGalleryData() const { return m_pGalleryData; }
    // The style strip in the style frame: one 100-pixel cell for each style
    // of the kind's folder, in one row. The current style is selected and
    // scrolled to; without it the first is selected and its name answered,
    // for the page to apply (empty when there is none, or a match).
    CString FillStyleStrip(VorelUiGdi::CGridCtrl& grid, int kind, const CString& current);

private:
    void* m_pGalleryData;
    QGroupBox* m_pStyleFrame;
    QGroupBox* m_pPreviewFrame;
    QGroupBox* m_pSettingsFrame;
};
