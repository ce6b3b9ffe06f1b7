#pragma once

#include <QString>

#include <vector>

#include "platform/ui/commandbars/CXTPControl.h"

class CMainFrame;
class CRecentFileList;
class QMenu;

// The recent files as a run of numbered items in place of the File menu's
// placeholder, rebuilt each time the menu opens: at most the number the
// setting "Recently Used Files" gives, files in the current folder by name
// alone. The placeholder itself stays hidden.
class DNXTPControlRecentFileList : public CXTPControl
{
public:
    static constexpr UINT kFirstId = 57616;
    static constexpr UINT kIdCount = 16;

    struct Entry
    {
        UINT id = 0;
        QString caption;
    };

    using CXTPControl::CXTPControl;

    // The items for the list now, at most count of them.
    static std::vector<Entry> BuildEntries(const CRecentFileList& list, int count);
    // Replaces the items after the menu's placeholder with the entries now.
    static void FillMenu(QMenu& menu, CMainFrame& frame);
};
