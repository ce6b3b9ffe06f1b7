#pragma once

#include "wizard/CLogoParamElementDlg.h"

// Edits a text parameter: the edit shows the first object's text, and
// every change rewrites the text of all its objects (a single space for an
// empty edit, so that the text keeps its attributes).
class CLogoParamTextElementDlg : public CLogoParamElementDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20241,
        IDC_TEXT = 27024
    };

    CLogoParamTextElementDlg(const LogoParam& param, CLogoParamsChildInterface* owner, QWidget* parent);

    void OnTextChanged();
};
