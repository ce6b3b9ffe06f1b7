/*
 * Holds one text value, a flag that says whether the graphic has its own, and the tick box and
 * edit box that change the two.
 */
#pragma once

#include "themegraphics/ui/ThemeGraphicUserParamsPage.h"

class QCheckBox;
class QLineEdit;

// A text value, for this object only.
class ThemeGraphicUserParamsPageText : public ThemeGraphicUserParamsPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20517,
        IDC_SPECIFY = 26770,
        IDC_TEXT = 27058
    };

    ThemeGraphicUserParamsPageText(ThemeGraphicUserParamsDlg* dialog, const CString& name);
    ~ThemeGraphicUserParamsPageText() override;

    void ApplyToParams(ThemeGraphicParams& object, ThemeGraphicParams& definition, ThemeGraphicParams& set) override;

protected:
    BOOL OnInitDialog() override;

private:
    void Refresh();

    bool m_bOwn = false;
    CString m_strText;
    // Null until OnInitDialog makes the controls; ApplyToParams tests for that through m_pEdit.
    QCheckBox* m_pSpecify = nullptr;
    QLineEdit* m_pEdit = nullptr;
};
