#pragma once

#include <vector>

#include <QString>
#include <QStringList>

class IWaitDlg;

// Writes the own database file that lists picture files of a folder: the
// path, the name, the modification time and the chosen summary items of
// each, one record per file, under a progress window that can stop it.
class PhotoDataSourceWriter
{
public:
    // The summary items in the wizard's order.
    enum Item
    {
        Title = 0,
        Keywords = 1,
        Comments = 2,
        Subject = 3,
        ItemCount = 4,
    };
    static QString GetItemName(int item);

    // False when the file cannot be created or emptied. A cancel in the
    // progress window keeps the lines written so far.
    static bool Write(const QString& database, const QString& folder, const QStringList& files,
                      const std::vector<int>& items, IWaitDlg* wait);
};
