/*
 * Saves and restores a provider's file name through an archive or a property node; both ways of
 * reading end in SetFilename.
 */
#include "merge/ProviderFileName.h"

#include "model/PropertyFunctions.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/story/glyphs/CMailMergeProvider.h"

void SerializeProviderFileName(Story::CMailMergeProvider& provider, CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << provider.GetFilename();
        return;
    }
    // Checked before anything is read, so a wrong schema throws with the provider unchanged.
    if (ar.GetObjectSchema() != 1)
        throw CArchiveException(CArchiveException::badSchema);
    CString name;
    ar >> name;
    provider.SetFilename(name);
}

void WriteProviderFileName(Story::CMailMergeProvider& provider, IClassProperty* node)
{
    WriteStringProperty(node, u"Filename", provider.GetFilename());
}

void ReadProviderFileName(Story::CMailMergeProvider& provider, IClassProperty* node)
{
    // Starts from the current name, so a read that leaves it alone sets the same name again.
    CString name = provider.GetFilename();
    ReadStringProperty(node, u"Filename", name);
    provider.SetFilename(name);
}
