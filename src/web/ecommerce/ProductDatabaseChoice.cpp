/*
 * Leads a browsed and a newly made product database through one check. Both ways end in
 * OpenCheckedProductDatabase, which opens the file, compares its fields with those the cart
 * requires and closes it again. The caller owns the provider it gets.
 */
#include "web/ecommerce/ProductDatabaseChoice.h"

#include <QFileInfo>

#include "merge/CADOFileDialog.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"
#include "platform/mfc/StringFormat.h"
#include "web/ecommerce/EComm_MM_Provider.h"
#include "web/ecommerce/ProductDatabaseActions.h"
#include "web/ecommerce/ProductFieldLists.h"

namespace {

// For shop/items.vdb this gives items.vdb, the name the warning shows.
CString FileNameOf(const CString& path)
{
    return CString(QFileInfo(path.ToQString()).fileName());
}

} // namespace

std::unique_ptr<EComm_MM_Provider> OpenCheckedProductDatabase(int providerNumber, const CString& path,
                                                              const CString& name)
{
    auto database = std::make_unique<EComm_MM_Provider>(path);
    database->Initialise(true);
    if (!database->Open())
        return nullptr;
    const bool complete = HasRequiredProductFields(providerNumber, database.get());
    // Closing comes before the result is looked at, so a complete and an incomplete database are
    // both closed.
    database->Close();
    if (complete)
        return database;
    if (CWinApp* app = CWinApp::Get()) {
        CString text;
        text.Format(u"The database %s does not include the necessary fields", name);
        app->DoMessageBox(text, MB_OK | MB_ICONWARNING, 0);
    }
    return nullptr;
}

std::unique_ptr<EComm_MM_Provider> BrowseForProductDatabase(int providerNumber)
{
    CADOFileDialog chooser;
    // OK alone isn't enough: a choice with an empty connection string is turned down as well, with
    // no message from here.
    if (chooser.DoModal() != IDOK || chooser.GetConnectionString().IsEmpty())
        return nullptr;
    const CString path = chooser.GetPathName();
    return OpenCheckedProductDatabase(providerNumber, path, FileNameOf(path));
}

std::unique_ptr<EComm_MM_Provider> MakeNewProductDatabase(int providerNumber)
{
    VCFileDialog chooser(false, CString(u"vdb"), CString(u"Database1.vdb"), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                         CString(u"Vorel Databases (*.vdb)|*.vdb||"));
    chooser.SetTitle(CString(u"Create New Data Source"));
    if (chooser.DoModal() != IDOK)
        return nullptr;
    const CString path = chooser.GetPathName();
    // The file has to be written first, since the check below opens it by its path.
    if (path.IsEmpty() || !CreateProductDatabase(providerNumber, path))
        return nullptr;
    return OpenCheckedProductDatabase(providerNumber, path, FileNameOf(path));
}
