#pragma once

#include <vector>

#include "tools/SelectTool.h"

// The pointer tool while a single web object is selected: it offers the
// edit commands of the object's class on the context toolbar, and for an
// animated GIF a replace-picture button on the object. Everything else is
// the pointer tool's.
class WebObjectEditTool : public SelectTool
{
    DECLARE_DYNCREATE(WebObjectEditTool)

public:
    enum : int
    {
        StateReplaceButton = 31,
    };
    static constexpr UINT kReplacePicture = 34970;
    static constexpr UINT kReplaceStatus = 2998;

    WebObjectEditTool();
    ~WebObjectEditTool() override;

    // The controls the object's class asks for; false for a class that
    // gets the pointer tool's toolbar.
    static bool GetClassControls(const DrawObject* object, std::vector<UINT>& controls);

    const CRuntimeClass* GetSelectionToolClass() override;
    bool GetStatusText(CString& text) override;
    void BuildContextToolbar() override;
    // The shared web-object menu with the class's edit item; no menu
    // without a single selected object.
    QMenu* GetContextMenu(CPoint& client) override;
    void OnPress(UINT flags, const CPoint& client) override;
    bool IsButtonShown(int hitState) override;
};
