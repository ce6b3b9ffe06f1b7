#include "dialogs/document/PackageExtraction.h"

#include "dialogs/document/CExtractPackage.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/VUIBrowseForFolder.h"

namespace {
PackageExtraction g_extraction;
} // namespace

bool PackageExtraction::OfferExtraction(const CString&)
{
    CExtractPackage dialog;
    return dialog.DoModal() == IDYES;
}

CString PackageExtraction::ChooseFolder(const CString& title, const CString& startFolder)
{
    CString folder;
    if (!VUIBrowseForFolder::Browse(title, 0, startFolder, folder))
        return CString();
    return folder;
}

void PackageExtraction::Install()
{
    if (!Get())
        Set(&g_extraction);
}

void PackageExtraction::Remove()
{
    if (Get() == &g_extraction)
        Set(nullptr);
}
