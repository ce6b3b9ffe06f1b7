#pragma once

#include "web/publish/ui/WebExportImageDlg.h"

class QLabel;
class QRadioButton;

// Whether a text object is published as text where it can be, or always
// as a picture (whose image options the page shares).
class WebExportTextDlg : public WebExportImageDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDC_AS_TEXT = 27329,
        IDC_AS_PICTURE = 27328,
        IDC_STATE = 27322,
        IDS_CAN_BE_TEXT = 6190,
        IDS_CANNOT_BE_TEXT = 6191,
    };

    WebExportTextDlg(WebObjectPropSheet* sheet, DornelDoc* document, DrawObject* object, const WebExportInfo* settings);
    ~WebExportTextDlg() override;

    void Apply(WebExportInfo& settings, bool& changed) override;

    bool CanBeText() const { return m_bCanBeText; }
    QRadioButton* GetTreatmentRadio(int treatment) const;
    QLabel* GetStateLine() const { return m_pState; }

protected:
    void AddTopControls(QVBoxLayout* layout) override;

private:
    bool m_bCanBeText = false;
    int m_nTreatment = 0;
    int m_nReadTreatment = 0;
    QRadioButton* m_pTreatments[2] = {};
    QLabel* m_pState = nullptr;
};
