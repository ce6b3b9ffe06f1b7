#pragma once

#include "platform/ui/VUIResizeDlg.h"
#include "wizard/CLogoParamsChildInterface.h"

class CLogoParamsChildDlg;
class DornelDoc;
class LogoObject;
class PanZoomDoPreviewWnd;
class QComboBox;
class QIcon;

// Asks for the texts and pictures of a logo copied from a template, beside
// a preview the user zooms (12.5 % to 800 %) and pans. Edits change the
// logo at once; Cancel leaves them to the caller, who drops the logo.
class CLogoParamsDlg : public VUIResizeDlg, public CLogoParamsChildInterface
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20242,
        IDC_PLACEHOLDER = 25914,
        IDC_PREVIEW = 25342,
        IDC_ZOOM = 27648,
        IDC_ZOOM_IN = 27650,
        IDC_ZOOM_OUT = 27652,
        IDC_LINE = 26632,
        IDC_HELP = 57670
    };
    static constexpr double kMinZoom = 0.125;
    static constexpr double kMaxZoom = 8.0;

    CLogoParamsDlg(LogoObject* logo, DornelDoc* document, QWidget* parent);
    ~CLogoParamsDlg() override;

    void ParamsChanged() override;
    // Clamped to 12.5 % .. 800 %.
    void SetZoom(double zoom);
    double GetZoom() const;
    // The zoom box's text read as a per-cent number (its leading digits).
    void ZoomFromText(const QString& text);
    // "%d%" of the zoom, all of it selected.
    void UpdateZoomText();
    // Image 0 (zoom in) or 1 (zoom out) of the zoom buttons' strip.
    static QIcon ZoomImage(int index);
    // The leading decimal number of the text, 0 when there is none.
    static double LeadingNumber(const QString& text);

    CLogoParamsChildDlg* GetElementList() const { return m_pElements; }
    PanZoomDoPreviewWnd* GetPreview() const { return m_pPreview; }
    QComboBox* GetZoomBox() const { return m_pZoomBox; }

protected:
    BOOL OnInitDialog() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DornelDoc* m_pDocument;
    LogoObject* m_pLogo;
    CLogoParamsChildDlg* m_pElements = nullptr;
    PanZoomDoPreviewWnd* m_pPreview = nullptr;
    QComboBox* m_pZoomBox = nullptr;
};
