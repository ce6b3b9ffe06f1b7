#pragma once

#include "web/publish/WebFileTreeItemFixed.h"

// The robots file search engines read, always in the site's root.
class WebFileTreeItemRobot : public WebFileTreeItemFixed
{
    DECLARE_DYNAMIC(WebFileTreeItemRobot)

public:
    static constexpr UINT IdsDescription = 6642;

    explicit WebFileTreeItemRobot(DornelDoc* document);

    CString GetDescription() const override;
    bool CanMove() const override { return false; }
    int GetImage() const override { return 11; }
};
