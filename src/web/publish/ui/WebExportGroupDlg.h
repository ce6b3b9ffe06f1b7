#pragma once

#include "web/publish/ui/WebExportImageDlg.h"

class QRadioButton;

// How a group is published: each member on its own, merged where that
// helps, or the whole group as one picture (which takes the naming
// controls and the ALT and TITLE page).
class WebExportGroupDlg : public WebExportImageDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDC_SEPARATE = 27537,
        IDC_OPTIMISE = 27538,
        IDC_WHOLE = 27536,
        IDC_DEFAULT = 27535,
        IDS_WHOLE_UNSUITABLE = 6835,
        IDS_WHOLE = 6836,
        IDS_CONFIRM_WHOLE = 6834,
    };

    WebExportGroupDlg(WebObjectPropSheet* sheet, DornelDoc* document, DrawObject* group, const WebExportInfo* settings);
    ~WebExportGroupDlg() override;

    void Apply(WebExportInfo& settings, bool& changed) override;
    void BeforeShow() override;
    bool HasNamingOptions() const override;

    // Whether every member suits a fixed picture.
    bool IsSuitable() const { return m_bSuitable; }
    int GetTreatment() const { return m_nTreatment; }
    // By treatment 0 to 3.
    QRadioButton* GetTreatmentRadio(int treatment) const;

protected:
    void AddTopControls(QVBoxLayout* layout) override;
    bool ValidateMore() override;

private:
    void OnTreatment();
    // The ALT and TITLE page applies only to a group drawn as one picture.
    void UpdateAltPage();

    bool m_bSuitable = true;
    int m_nTreatment = 3;
    int m_nReadTreatment = 3;
    QRadioButton* m_pTreatments[4] = {};
};
