#pragma once

#include "web/publish/ui/WebFileTreeCtrl.h"

// The File page's tree: cleared and started again from the site's root
// folder each time the page is shown.
class WebFileManagerTree : public WebFileTreeCtrl
{
    Q_OBJECT

public:
    static constexpr int kControlId = 24645;

    explicit WebFileManagerTree(DornelDoc* document, QWidget* parent = nullptr);

    // Every row's item freed, every row gone, the root folder's row again.
    void Reset();
};
