#pragma once

#include "platform/mfc/CString.h"

class DornelDoc;

// Where templates live: the folder of a template folder key, and the full
// path of the template a site was made from.
class TemplateFolders
{
public:
    // "USER_TEMPL" is the user's templates folder; any other key a folder
    // the start-up wizard registers. Empty when not known.
    static CString GetTemplateFolder(const CString& key);
    // The site's "LastInitTemplate" ("key%rest") as a path: the key's
    // folder followed by the rest; empty when there is none or its folder
    // is not known.
    static CString GetTemplatePath(DornelDoc& document);
};
