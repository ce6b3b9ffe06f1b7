#pragma once

#include <QString>

#include <vector>

#include "app/WebLink.h"
#include "platform/ui/commandbars/CXTPControl.h"

class CMainFrame;
class QMenu;

// The application's web links as a run of items in place of the Help
// menu's placeholder, rebuilt each time the menu opens. With no links the
// placeholder shows, disabled.
class DNXTPControlOnlineResourceList : public CXTPControl
{
public:
    static constexpr UINT kFirstId = 38500;
    // The command range takes eleven links; the rest get no item.
    static constexpr UINT kLastId = 38510;

    struct Entry
    {
        UINT id = 0;
        QString caption;
    };

    using CXTPControl::CXTPControl;

    static std::vector<Entry> BuildEntries(const std::vector<WebLink>& links);
    static void FillMenu(QMenu& menu, CMainFrame& frame);
};
