#pragma once

#include "tools/SelectTool.h"

// The edit tool of a selected logo: the pointer tool with the logo's own
// on-object buttons, Ungroup Logo and, where the logo designer is
// installed, one that opens the logo in it.
class LogoObjectTool : public SelectTool
{
    DECLARE_DYNCREATE(LogoObjectTool)

public:
    // The button that opens the logo designer.
    static constexpr int StateLogoButton = 31;
    // "Edit the currently selected Logo in ...".
    static constexpr UINT kEditLogo = 34257;

    LogoObjectTool();
    ~LogoObjectTool() override;

    // The button table for the designer's presence and the logo's
    // children, as Activate sets it.
    static const ButtonRecord* ButtonTable(bool designerInstalled, bool hasChildren);

    void Activate() override;
    bool IsButtonShown(int hitState) override;
    bool GetStatusText(CString& text) override;
    void OnPress(UINT flags, const CPoint& client) override;
};
