#include "web/publish/WebFileNaming.h"

#include "web/export/HTMLExport.h"

WebFileNameOptions WebFileNamingOptions(const DornelDoc* document)
{
    // The export's rule, so a file named here is named as published.
    return HTMLExport::GetNamingOptions(const_cast<DornelDoc*>(document));
}
