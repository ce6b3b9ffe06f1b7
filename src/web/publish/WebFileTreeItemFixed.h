#pragma once

#include "web/publish/WebFileTreeItem.h"

// A row whose file has a fixed name.
class WebFileTreeItemFixed : public WebFileTreeItem
{
    DECLARE_DYNAMIC(WebFileTreeItemFixed)

public:
    WebFileTreeItemFixed(DornelDoc* document, const CString& name);

    CString GetName() const override { return m_strName; }
    bool IsSame(const WebFileTreeItem& other) const override { return IsSameKind(other); }

private:
    CString m_strName;
};
