#pragma once

#include "web/publish/ui/WebExportImageDlg.h"

class QComboBox;
class QRadioButton;

// The image page of a picture: adds when the picture's own file is
// resampled, and how.
class WebExportPictureDlg : public WebExportImageDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDC_RESAMPLE_DECIDE = 27325,
        IDC_RESAMPLE_ALWAYS = 27324,
        IDC_RESAMPLE_NEVER = 27327,
        IDC_RESAMPLE_QUALITY = 27803,
    };

    WebExportPictureDlg(WebObjectPropSheet* sheet, DornelDoc* document, DrawObject* object, int kind,
                        const WebExportInfo* settings);
    ~WebExportPictureDlg() override;

    void Apply(WebExportInfo& settings, bool& changed) override;
    void GetFormatFlags(bool& isJpeg, bool& isPng) const override;
    // The picture's own format is known, no filter changes its pixels, and
    // it is the format that would be written.
    virtual bool OutputMatchesOriginalFormat() const;

    // By resampling choice 0 to 2.
    QRadioButton* GetResampleRadio(int choice) const;
    QComboBox* GetQualityCombo() const { return m_pQuality; }

protected:
    void AddBottomControls(QVBoxLayout* layout) override;
    void OptionsChanged() override;
    bool ValidateMore() override;
    // The original picture's format number (0: unknown).
    virtual int OriginalFormat() const;

private:
    void ReadResampling();

    QRadioButton* m_pResample[3] = {};
    QComboBox* m_pQuality = nullptr;
};
