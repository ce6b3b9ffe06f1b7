#pragma once

#include <vector>

#include "web/export/navbars/TextNavBar.h"

class HTMLExportVisitor;
class ThemeGraphicNavBarSettings;
class ThemeGraphicObjectRollover;

// A theme-graphic bar whose buttons are drawn as text, as the text bar
// writer reads it: the bar's text look, its buttons in order and their
// captions.
class ThemeGraphicTextNavBar : public TextNavBar
{
public:
    ThemeGraphicTextNavBar(HTMLExportVisitor& visitor, ThemeGraphicNavBarSettings& settings);

    const WebNavMenuProperties* GetMenuProperties() const override;
    bool IsHorizontal() const override;
    CRect GetBarRect() const override;
    int GetButtonCount() const override;
    // Drawn as text a button has no picture of its own: its cell spans the
    // bar across the direction the items run in.
    CRect GetButtonRect(int button) const override;
    CString GetCaption(int button) const override;
    // The bar's style names no class of its own.
    CString GetClassName() const override;
    DrawObject* GetCodeItemObject() const override;

    // The index of a button among the bar's buttons; -1 when it is not one.
    int IndexOf(const ThemeGraphicObjectRollover* button) const;

private:
    HTMLExportVisitor& m_Visitor;
    ThemeGraphicNavBarSettings& m_Settings;
    std::vector<ThemeGraphicObjectRollover*> m_Buttons;
};
