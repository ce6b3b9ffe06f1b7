#pragma once

#include <QStringList>

// The picture files of one folder (not its sub-folders) that the program's
// filters read: taken extension by extension in the filters' order, each
// file once.
class FolderPictureFiles
{
public:
    static QStringList List(const QString& folder);
    // The album flags a file joins with: embedded when it is no larger than
    // "Picture Import Suggest Embed Size" kilobytes, else linked.
    static unsigned SuggestedFlags(const QString& path);
};
