/*
 * Opens the editor that suits a data source, and makes new product databases. The kind of source
 * is found by casts, and the provider number decides further: with 0, only an external source can
 * be edited. The dialogs are created by name, and one that can't be created counts the same as
 * Cancel.
 */
#include "web/ecommerce/ProductDatabaseActions.h"

#include <memory>

#include "commands/DialogByName.h"
#include "merge/CADO_MM_Provider.h"
#include "merge/CVDBEdit.h"
#include "merge/IFieldChooser.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"
#include "platform/mfc/StringFormat.h"
#include "web/ecommerce/EComm_MM_Provider.h"
#include "web/ecommerce/IECommMergePreview.h"
#include "web/ecommerce/IProductDatabaseEditor.h"
#include "web/ecommerce/ProductFieldLists.h"

namespace {
constexpr UINT IDS_UNABLE_TO_CREATE_FILE = 1435;

// A null provider fails both casts and so has no source, like a provider of another kind.
bool HasSource(Story::CMailMergeProvider* provider)
{
    if (auto* products = dynamic_cast<EComm_MM_Provider*>(provider))
        return products->HasSource();
    if (auto* source = dynamic_cast<CVDB_MM_Provider*>(provider))
        return source->HasDataSource();
    return false;
}
} // namespace

bool EditProductDatabase(IDornelDoc* document, int providerNumber, Story::CMailMergeProvider* provider)
{
    if (!HasSource(provider))
        return false;
    auto* products = dynamic_cast<EComm_MM_Provider*>(provider);
    auto* external = dynamic_cast<CADO_MM_Provider*>(provider);
    if (products && providerNumber != 0) {
        std::unique_ptr<IProductDatabaseEditor> editor(
            CreateDialogByName<IProductDatabaseEditor>("ProductDatabaseEditorRequest"));
        return editor && editor->Run(document, *products, providerNumber);
    }
    if (!external && providerNumber != 0) {
        auto* source = dynamic_cast<CVDB_MM_Provider*>(provider);
        return source && source->Preview();
    }
    if (external && providerNumber != 0) {
        std::unique_ptr<IECommMergePreview> preview(
            CreateDialogByName<IECommMergePreview>("ECommMergePreviewRequest"));
        return preview && preview->Run(document, *external, providerNumber);
    }
    if (external) {
        // No result of the editor is looked at, so true tells the caller that it was run, not that
        // anything changed.
        external->Editor(0);
        return true;
    }
    return false;
}

bool CreateProductDatabase(int providerNumber, const CString& path)
{
    CStringArray offered;
    // Here false asks for the full list; HasRequiredProductFields passes true to get the required
    // names alone.
    GetProductFieldNames(providerNumber, false, offered);
    std::vector<CString> names(offered.GetData(), offered.GetData() + offered.GetSize());
    std::unique_ptr<IFieldChooser> chooser(CreateDialogByName<IFieldChooser>("ChooseFieldsRequest"));
    const auto required = [providerNumber](const CString& name) {
        return IsRequiredProductField(providerNumber, name);
    };
    // The names go in as the offer and are used afterwards as the choice, which becomes the new
    // database's fields.
    if (!chooser || !chooser->Run(names, required))
        return false;
    CVDBEdit database;
    database.SetFieldNames(names);
    if (database.Save(path))
        return true;
    // Without an application object the failure shows in the return value alone.
    if (CWinApp* app = CWinApp::Get()) {
        CString text;
        text.Format(LoadResString(IDS_UNABLE_TO_CREATE_FILE), path);
        app->DoMessageBox(text, MB_OK | MB_ICONWARNING, IDS_UNABLE_TO_CREATE_FILE);
    }
    return false;
}
