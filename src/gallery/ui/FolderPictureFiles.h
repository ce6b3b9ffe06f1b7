#pragma once

#include <QStringList>

#include "platform/mfc/CString.h"

class QWidget;

// Pictures added to albums by folder: the picture files of one folder (not
// its sub-folders) that the program's filters read, taken extension by
// extension in the filters' order, each file once; the flags a file joins
// with; and the folder the user last added from.
class FolderPictureFiles
{
public:
    static QStringList List(const QString& folder);
    // The album flags a file joins with: embedded when it is no larger than
    // "Picture Import Suggest Embed Size" kilobytes, else linked.
    static unsigned SuggestedFlags(const QString& path);

    // The folder pictures were last added from ("MediaBar Add Folder").
    static CString GetAddFolder();
    static void SetAddFolder(const CString& folder);
    // The folder browser, starting at that folder; the folder picked is
    // kept as the next start. False when the user cancelled.
    static bool BrowseAddFolder(QWidget* parent, CString& folder);
};
