#pragma once

#include "dialogs/options/OptionsManagerPage.h"

class QCheckBox;
class QComboBox;

// How EPS pictures are previewed on screen: whether a bitmap preview shows
// and at what resolution. Not in the Options tree.
class OptionsManagerEPS : public OptionsManagerPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20308,
        IDC_PREVIEW = 24647,
        IDC_RESOLUTION = 26153,
    };

    OptionsManagerEPS(DornelDoc* document, OptionsManager* dialog);

    void OnOK() override;
    // Whether OK handed new values to the document's EPS pictures.
    bool GetAppliedToDocument() const { return m_bApplied; }

protected:
    BOOL OnInitDialog() override;

private:
    int m_nStoredDpi;
    bool m_bStoredPreview;
    bool m_bApplied = false;
    QCheckBox* m_pPreview;
    QComboBox* m_pResolution;
};
