#pragma once

#include <QString>

// Makes the folder the file goes into, with its parents, unless it is there
// already; false when it is not there afterwards. A folder that is there is
// only looked at: asking the system to make it again locks the folder above
// it against every page writer putting files there.
bool MakeFolderOfFile(const QString& file);
