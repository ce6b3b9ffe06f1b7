#pragma once

#include "platform/mfc/CString.h"

class CmdTransaction;

// Makes the site folders a path names ("news/2026/": names each followed by
// '/', empty parts skipped) that the site does not have yet, each added
// under the last one that exists by a command of the transaction. A new
// name with capitals is offered in lower case while the site warns of them;
// once the user keeps one as it is, the others are not asked about. False as
// soon as a folder cannot be made.
bool EnsureSiteFolders(CmdTransaction& transaction, const CString& folderPath);
