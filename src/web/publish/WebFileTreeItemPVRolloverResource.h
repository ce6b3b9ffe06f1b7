#pragma once

#include "web/publish/WebFileTreeItem.h"

class PVRolloverObject;

// One of the files an imported rollover's table names, published under its
// own name into the rollover's folder.
class WebFileTreeItemPVRolloverResource : public WebFileTreeItem
{
    DECLARE_DYNAMIC(WebFileTreeItemPVRolloverResource)

public:
    static constexpr UINT IdsDescription = 6050;

    WebFileTreeItemPVRolloverResource(DornelDoc* document, PVRolloverObject* rollover, int index);

    PVRolloverObject* GetRollover() const { return m_pRollover; }
    int GetIndex() const { return m_nIndex; }

    // The file's own name.
    CString GetName() const override;
    // "Additional file for" the rollover.
    CString GetDescription() const override;
    // The same rollover and file.
    bool IsSame(const WebFileTreeItem& other) const override;
    // The table names the file as it is; its folder is the rollover's.
    bool CanMove() const override { return false; }
    bool CanChangeExtension() const override { return false; }

private:
    PVRolloverObject* m_pRollover;
    int m_nIndex;
};
