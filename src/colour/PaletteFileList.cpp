/*
 * Fills a menu with the files of the palette folder and maps command ids back to those files by
 * position. BuildMenu stores the names in the order of the menu items; GetPathOf, the check marks
 * and OnCommand all rely on that list, so an id has no path before the first build.
 * OnUpdateCommand does not build again until SetBuilt clears the flag.
 */
#include "colour/PaletteFileList.h"

#include <QDir>

#include "colour/PaletteFiles.h"
#include "document/DornelDoc.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/CMenu.h"

PaletteFileList& PaletteFileList::Instance()
{
    static PaletteFileList list;
    return list;
}

CString PaletteFileList::GetPathOf(UINT id) const
{
    // The range check comes before the subtraction because ids are unsigned: one below the range
    // would wrap to a huge value.
    if (id < kFirstCommand || id > kLastCommand)
        return CString();
    const int index = int(id - kFirstCommand);
    if (index >= m_names.size())
        return CString();
    return GetPalettePath(CString(m_names[index]));
}

bool PaletteFileList::IsDocumentPalette(const CString& path, const DornelDoc* document) const
{
    // Cleaned paths compared without case make "C:/Pal/./Red.plt" and "c:/pal/red.plt" the same
    // file.
    return document && !path.IsEmpty() &&
           QDir::cleanPath(path.ToQString()).compare(QDir::cleanPath(document->GetPalette().ToQString()),
                                                     Qt::CaseInsensitive) == 0;
}

void PaletteFileList::OnUpdateCommand(CCmdUI* cmdUI, DornelDoc* document)
{
    cmdUI->Enable(TRUE);
    // The window's menus update without the menu itself: their submenu is
    // built as the menu opens, and only the check mark is set here.
    if (cmdUI->m_pMenu && !m_bBuilt && cmdUI->m_nID == kFirstCommand) {
        BuildMenu(*cmdUI->m_pMenu, document);
        cmdUI->m_bMenuChanged = true;
        // The build changed the number of items, so the count the menu update works with is set
        // anew.
        cmdUI->m_nIndexMax = UINT(cmdUI->m_pMenu->GetMenuItemCount());
        return;
    }
    const CString path = GetPathOf(cmdUI->m_nID);
    if (!path.IsEmpty())
        cmdUI->SetCheck(IsDocumentPalette(path, document) ? 1 : 0);
}

void PaletteFileList::BuildMenu(CMenu& menu, DornelDoc* document)
{
    // The old items of the range go, up to the first other item after them.
    int insertAt = -1;
    for (int position = 0; position < menu.GetMenuItemCount();) {
        const UINT id = menu.GetMenuItemID(position);
        if (id >= kFirstCommand && id <= kLastCommand) {
            if (insertAt < 0)
                insertAt = position;
            // The following item moves into this position, so the position must not advance.
            menu.DeleteMenu(id);
            continue;
        }
        if (insertAt >= 0)
            break;
        ++position;
    }
    if (insertAt < 0)
        insertAt = menu.GetMenuItemCount();

    m_names.clear();
    const QDir folder(GetPaletteFolder().ToQString());
    if (folder.exists()) {
        const QStringList found =
            folder.entryList({QStringLiteral("*.plt")}, QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
        m_names = found.mid(0, kMaxFiles);
    }
    for (int i = 0; i < m_names.size(); ++i) {
        // With the list cut to 20 names, the last id is 38241 + 19 = 38260, the end of the range.
        const UINT id = kFirstCommand + UINT(i);
        menu.InsertMenu(insertAt + i, id, CString(m_names[i]));
    }
    m_bBuilt = true;
}

bool PaletteFileList::OnCommand(UINT id, DornelDoc* document, CString* failedPath)
{
    const CString path = GetPathOf(id);
    // True means that no read failed, not that a palette was set: an id without a file and a
    // missing document end here too.
    if (path.IsEmpty() || !document)
        return true;
    if (document->SetPalette(path))
        return true;
    if (failedPath)
        *failedPath = path;
    return false;
}
