#pragma once

#include "platform/ui/CPropertyPage.h"

class ThemeGraphicParams;
class ThemeGraphicUserParamsDlg;

// One page of the theme-graphic settings: the values of one parameter. Its
// tab shows the parameter's name.
class ThemeGraphicUserParamsPage : public CPropertyPage
{
    Q_OBJECT

public:
    ThemeGraphicUserParamsPage(UINT templateId, ThemeGraphicUserParamsDlg* dialog, const CString& name);
    ~ThemeGraphicUserParamsPage() override;

    const CString& GetParamName() const { return m_strName; }
    // Writes the page's choices into the object's, the definition's and
    // the set's values.
    virtual void ApplyToParams(ThemeGraphicParams& object, ThemeGraphicParams& definition,
                               ThemeGraphicParams& set) = 0;

protected:
    ThemeGraphicUserParamsDlg* GetDialog() const { return m_pDialog; }

private:
    ThemeGraphicUserParamsDlg* m_pDialog;
    CString m_strName;
};
