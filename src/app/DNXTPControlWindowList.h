#pragma once

#include <QString>

#include <vector>

#include "platform/ui/commandbars/CXTPControl.h"

class CMainFrame;
class CMDIChildWnd;
class CView;
class QMenu;

// The open document windows as a run of numbered items, rebuilt each time
// its menu opens: one per window of each site document, the active window
// checked and always listed, then "More Publications..." when not all fit.
// The main frame's window list learns which command shows which window.
class DNXTPControlWindowList : public CXTPControl
{
public:
    static constexpr UINT kFirstId = 38201;
    static constexpr UINT kLastId = 38230;
    static constexpr UINT kMorePublications = 34842;
    static constexpr UINT kMoreBooks = 34840;
    // The windows listed before "more" is needed.
    static constexpr int kItemCount = 9;

    struct Entry
    {
        UINT id = 0;
        QString caption;
        bool checked = false;
        bool beginGroup = false;
        CView* view = nullptr;
    };

    using CXTPControl::CXTPControl;

    // The view a document window shows; null for none.
    static CView* ViewOfWindow(CMDIChildWnd* window);
    // The window's text with its number ("&3 Site3"; 0 adds none).
    static QString ConstructCaption(const QString& text, int number);
    // The entries for the frame's windows now; the frame's window list is
    // filled to match.
    static std::vector<Entry> BuildEntries(CMainFrame& frame);
    // Whether the command is one of the items this list makes.
    static bool IsListItem(UINT id) { return (id >= kFirstId && id <= kLastId) || id == kMorePublications || id == kMoreBooks; }
    // Replaces the menu's items of the list (after its last fixed item)
    // with the entries now.
    static void FillMenu(QMenu& menu, CMainFrame& frame);
};
