#pragma once

class DocAsset;
class DornelDoc;
class QWidget;

// The dialog that edits a navigation-bar asset (a style or a navigation
// tree), made by its run-time class name by the commands below the
// windows: "NavBarStyleEditDlgCDialog" for a style asset,
// "NavTreeEditDlgCDialog" for a tree asset. On OK the edit is on the
// document's undo stack as one step and the answer is true; false when
// cancelled or when the asset is not of the dialog's kind.
class INavBarAssetEditDlg
{
public:
    virtual ~INavBarAssetEditDlg() = default;
    virtual bool EditAsset(DornelDoc* document, DocAsset* asset, QWidget* parent) = 0;
};
