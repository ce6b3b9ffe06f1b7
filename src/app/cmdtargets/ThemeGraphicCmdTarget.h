#pragma once

#include "app/cmdtargets/BaseCmdTarget.h"

class CCmdUI;
class ThemeGraphicObject;
class ThemeGraphicUser;

// The theme-graphic commands of the selected object: Convert to Group and
// Edit Theme Graphic (its settings sheet).
class ThemeGraphicCmdTarget : public BaseCmdTarget
{
    DECLARE_DYNCREATE(ThemeGraphicCmdTarget)

public:
    ThemeGraphicCmdTarget();

    // The one selected object, outside groups and text, on one spread, as a
    // theme-graphic user (a bar too), else null.
    ThemeGraphicUser* GetSelectedUser() const;
    // The same as a theme-graphic object (never a bar).
    ThemeGraphicObject* GetSelectedObject() const;

private:
    void OnConvertToGroup();
    void OnUpdateConvertToGroup(CCmdUI* ui);
    void OnEditThemeGraphic();
    void OnUpdateEditThemeGraphic(CCmdUI* ui);
};
