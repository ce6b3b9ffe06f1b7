#include "web/publish/WebFileNaming.h"

#include "document/DornelDoc.h"

WebFileNameOptions WebFileNamingOptions(const DornelDoc* document)
{
    WebFileNameOptions options;
    if (document) {
        const DocumentKeyValues& values = const_cast<DornelDoc*>(document)->GetKeyValues();
        options.RemoveSymbols = values.m_bRemoveSymbolsFromResFileNames;
        options.RemoveSpaces = values.m_bRemoveSpacesFromResFileNames;
        options.LowerCase = values.m_bMakeResFileNamesLowerCase;
    }
    return options;
}
