/*
 * Keeps recent paths in a vector, newest first, and shows them as numbered items in a menu. Add
 * makes the path absolute, drops an older entry for it and cuts the list to its limit. UpdateMenu
 * replaces the items: it asks GetDisplayName for each text, which shortens long paths through
 * AbbreviatePath. Index checks go through the virtual GetCount, so a derived class that stores
 * names elsewhere overrides the methods that touch the vector along with it.
 */
#include "platform/mfc/CRecentFileList.h"

#include <QFileInfo>
#include <QDir>
#include <QStringList>

#include <algorithm>

#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/CMenu.h"

CRecentFileList::CRecentFileList(UINT start, const CString& section, const CString& entryFormat, int size,
                                 int maxDisplayLength)
    : m_nStart(start), m_strSectionName(section), m_strEntryFormat(entryFormat), m_nSize(std::max(0, size)),
      m_nMaxDisplayLength(maxDisplayLength)
{
}

CString CRecentFileList::GetName(int index) const
{
    if (index < 0 || index >= GetCount())
        return CString();
    return m_arrNames[static_cast<std::size_t>(index)];
}

void CRecentFileList::Remove(int index)
{
    if (index < 0 || index >= GetCount())
        return;
    m_arrNames.erase(m_arrNames.begin() + index);
}

void CRecentFileList::Add(const CString& path)
{
    if (path.IsEmpty() || m_nSize <= 0)
        return;
    const QString full = QFileInfo(path.ToQString()).absoluteFilePath();
    const auto same = [&full](const CString& entry) {
        return entry.ToQString().compare(full, Qt::CaseInsensitive) == 0;
    };
    // Removed before the insert, so adding a known path moves it to the front and the list does
    // not grow.
    m_arrNames.erase(std::remove_if(m_arrNames.begin(), m_arrNames.end(), same), m_arrNames.end());
    m_arrNames.insert(m_arrNames.begin(), CString(full));
    if (GetCount() > m_nSize)
        m_arrNames.resize(static_cast<std::size_t>(m_nSize));
}

bool CRecentFileList::GetDisplayName(CString& name, int index, const CString& currentFolder, int currentFolderLength,
                                     bool atLeastName) const
{
    if (currentFolder.IsEmpty() || currentFolderLength <= 0 || index < 0 || index >= GetCount())
        return false;
    const QString path = GetName(index).ToQString();
    const qsizetype separator = path.lastIndexOf(QLatin1Char('/'));
    const QString folder = path.left(separator + 1);
    const QString title = path.mid(separator + 1);
    // The folder keeps its final slash: for /home/ann/a.txt and the current folder /home/ann/
    // (length 10) the name is a.txt alone.
    if (folder.size() == currentFolderLength &&
        folder.compare(currentFolder.ToQString().left(currentFolderLength), Qt::CaseInsensitive) == 0) {
        name = CString(title);
        return true;
    }
    if (m_nMaxDisplayLength == -1) {
        name = CString(path);
        return true;
    }
    name = AbbreviatePath(CString(folder + title), m_nMaxDisplayLength, atLeastName);
    return true;
}

// For /home/ann/documents/letters/a.txt and a limit of 25 the head is /home; folders drop from the
// left until /home/.../letters/a.txt, 23 characters, fits.
CString CRecentFileList::AbbreviatePath(const CString& path, int maxLength, bool atLeastName)
{
    const QString text = path.ToQString();
    if (text.size() <= maxLength)
        return path;
    const qsizetype separator = text.lastIndexOf(QLatin1Char('/'));
    const QString name = text.mid(separator + 1);
    if (name.size() > maxLength)
        return atLeastName ? CString(name) : CString();

    // The head stays: a network path's server and share, or the first
    // folder under the root when the folder part is longer than the root.
    QStringList parts = text.left(separator).split(QLatin1Char('/'));
    QString head;
    if (text.startsWith(QLatin1String("//"))) {
        // "", "", server, share, folders...
        head = QStringLiteral("//") + parts.value(2) + QLatin1Char('/') + parts.value(3);
        parts = parts.mid(4);
    } else if (text.startsWith(QLatin1Char('/'))) {
        // separator + 1 is the length of the folder part with its slash: /a/ (3) keeps no first
        // folder, /ab/ (4) does.
        const bool firstFolderKept = separator + 1 > 3 && parts.size() > 1;
        head = firstFolderKept ? QLatin1Char('/') + parts.value(1) : QString();
        parts = parts.mid(firstFolderKept ? 2 : 1);
    } else {
        head = parts.value(0);
        parts = parts.mid(1);
    }
    const QString ellipsis = head + QStringLiteral("/...");
    while (!parts.isEmpty()) {
        const QString candidate = ellipsis + QLatin1Char('/') + parts.join(QLatin1Char('/')) + QLatin1Char('/') + name;
        if (candidate.size() <= maxLength)
            return CString(candidate);
        parts.removeFirst();
    }
    // The name alone is known to fit here, as a longer one returned above.
    const QString shortest = ellipsis + QLatin1Char('/') + name;
    return CString(shortest.size() <= maxLength ? shortest : name);
}

void CRecentFileList::UpdateMenu(CCmdUI* ui)
{
    if (!ui)
        return;
    CMenu* menu = ui->m_pMenu;
    // Taken once, before any item is deleted, because later updates can find an entry's text under
    // this id.
    if (menu && m_strOriginal.IsEmpty())
        m_strOriginal = menu->GetMenuString(ui->m_nID);
    if (!menu)
        return;
    // The menu has one id per entry shown; ids past them belong to other
    // commands, which must stay in the menu.
    const int shown = std::min(m_nSize, kCommandCount);
    // An empty list keeps the first item to carry the original text; otherwise all the shown ids
    // go and are inserted anew.
    for (int i = GetCount() == 0 ? 1 : 0; i < shown; ++i)
        menu->DeleteMenu(ui->m_nID + UINT(i));
    if (GetCount() == 0) {
        if (!m_strOriginal.IsEmpty())
            menu->SetMenuString(ui->m_nID, m_strOriginal);
        ui->Enable(FALSE);
        return;
    }
    QString current = QDir::currentPath();
    if (current.size() >= 260)
        current.clear();
    else if (!current.endsWith(QLatin1Char('/')))
        current += QLatin1Char('/');
    const CString folder(current);
    for (int index = 0; index < shown; ++index) {
        CString display;
        if (!GetDisplayName(display, index, folder, static_cast<int>(current.size()), true))
            break;
        QString text = display.ToQString();
        // A single & would mark a mnemonic, so it is doubled to show as itself.
        text.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // With m_nStart 0, entries get &1 to &9, then 1&0, then 11 to 15 without a mnemonic, and
        // the sixteenth gets &0.
        const int n = static_cast<int>((m_nStart + UINT(index) + 1) % 16);
        const QString prefix = n < 10    ? QStringLiteral("&%1 ").arg(n)
                               : n == 10 ? QStringLiteral("1&0 ")
                                         : QStringLiteral("%1 ").arg(n);
        menu->InsertMenu(static_cast<int>(ui->m_nIndex++), ui->m_nID + UINT(index), CString(prefix + text));
    }
    // Steps back to the last item inserted, since the loop left the index one past it.
    --ui->m_nIndex;
    ui->m_nIndexMax = UINT(menu->GetMenuItemCount());
    ui->m_bMenuChanged = true;
}
