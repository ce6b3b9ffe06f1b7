#pragma once

#include "web/publish/WebFileTreeItemExportInfo.h"

class RolloverObject;

// The picture of one state of a rollover (normal, over, down, down and
// over).
class WebFileTreeItemRolloverResource : public WebFileTreeItemExportInfo
{
    DECLARE_DYNAMIC(WebFileTreeItemRolloverResource)

public:
    static constexpr UINT IdsDescription = 6644;

    WebFileTreeItemRolloverResource(DornelDoc* document, RolloverObject* rollover, int state);

    int GetState() const { return m_nState; }
    CString GetDescription() const override;

private:
    RolloverObject* m_pRollover;
    int m_nState;
};
