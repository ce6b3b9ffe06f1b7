/*
 * Turns settings of the current document into the defaults for new ones. The Save Defaults dialog
 * and the Options dialog both lead to SaveDocumentDefaults, which fetches the document itself and
 * so takes no argument. The Save Defaults path can also store text styles, object styles and table
 * formats, each behind its own tick box. The ticks live in one shared structure that outlasts the
 * dialog.
 */
#include "app/cmdtargets/ToolsCmdTarget.h"

#include <optional>

#include "app/CMainFrame.h"
#include "app/tile/TileEngine.h"
#include "app/tile/TileLogo.h"
#include "app/view/DornelView.h"
#include "dialogs/objects/SaveDefaultsDlg.h"
#include "dialogs/options/AppWindowsDisabler.h"
#include "dialogs/options/OptionsManager.h"
#include "document/DocFillTableSolid.h"
#include "document/DornelDoc.h"
#include "document/TableFormats.h"
#include "model/ColourScheme.h"
#include "model/docmodel/DocModel.h"
#include "model/settings/Layout.h"
#include "model/settings/PageSize.h"
#include "model/text/fields/GlyphFieldUserDetails.h"
#include "platform/mfc/DialogResults.h"
#include "platform/story/text/CRoot.h"
#include "settings/AppAttributesMgr.h"
#include "settings/AppFillTables.h"
#include "settings/TextStyleDefaults.h"
#include "styles/AppObjectStyleSheet.h"

namespace {

// The views show the object styles anew.
constexpr LONG kHintObjectStyles = 54;
// The user-details field of the user's name.
constexpr int kUserName = 0;

} // namespace

ToolsCmdTarget::SaveDefaultsChoices& ToolsCmdTarget::GetSaveDefaultsChoices()
{
    // Built on the first call and kept until the program ends. Callers get a reference, so
    // OnSaveDefaults changes the remembered choices by plain assignment.
    static SaveDefaultsChoices choices;
    return choices;
}

void ToolsCmdTarget::SaveDocumentDefaults()
{
    DornelDoc* document = GetDornelDocument();
    DocModel* model = document ? document->GetDocModel() : nullptr;
    VCAttributesMgr* documentSettings = document ? document->GetAttributesMgr() : nullptr;
    AppAttributesMgr* application = GetAppAttributes();
    // All three are needed: without any one of them nothing at all is stored, rather than a
    // partial set.
    if (!model || !documentSettings || !application)
        return;
    // The page entries go into the document's own settings first, because the last call of this
    // method hands over that whole settings object.
    PageSize pageSize(model->GetPageSizeObject());
    documentSettings->Set(CString(u"DefaultPageSizeObj"), &pageSize);
    documentSettings->Set(CString(u"DefaultOrientation"), model->IsPortrait() ? 1 : 0);
    Layout layout(model->GetLayout());
    documentSettings->Set(CString(u"DefaultLayout"), &layout);
    // Only a document whose tile model is a logo has a canvas layout; for others the
    // DefaultLogoLayout entry stays as it was.
    const TileEngine* engine = GetTileEngine();
    if (const auto* logo = engine ? dynamic_cast<const TileLogo*>(engine->GetModel()) : nullptr) {
        Layout canvas(logo->GetCanvasLayout());
        documentSettings->Set(CString(u"DefaultLogoLayout"), &canvas);
    }
    application->Set(CString(u"Author Name"), GlyphFieldUserDetails::ReadDetail(kUserName, false));
    // The scheme is stored by name alone. Without a scheme the application's earlier entry stays.
    if (ColourScheme* scheme = document->GetColourScheme())
        application->Set(CString(u"Colour Scheme"), scheme->GetName());
    if (DocFillTableSolid* colours = document->GetColourTable()) {
        // The palette is written at once, as the other defaults are.
        GetAppFillTableSolid().CopyEntriesFrom(*colours);
        GetAppFillTableSolid().SaveDefaultConfiguration();
    }
    Story::CRoot* root = document->GetStoryRoot();
    AppAttributesMgr::SaveDocumentDefaults(*documentSettings, root ? root->GetStyleSheet() : nullptr);
}

void ToolsCmdTarget::OnSaveDefaults()
{
    DornelDoc* document = GetDornelDocument();
    if (!document)
        return;
    // A reference, not a copy: the assignment after OK is what the next opening of the dialog
    // shows. Cancel returns before it, so ticks changed in a cancelled dialog are forgotten.
    SaveDefaultsChoices& choices = GetSaveDefaultsChoices();
    SaveDefaultsDlg dialog(GetMainFrame());
    dialog.m_bDocumentDefaults = choices.documentDefaults;
    dialog.m_bTextStyles = choices.textStyles;
    dialog.m_bObjectStyles = choices.objectStyles;
    dialog.m_bTableFormats = choices.tableFormats;
    if (dialog.DoModal() != IDOK)
        return;
    choices = {dialog.m_bDocumentDefaults, dialog.m_bTextStyles, dialog.m_bObjectStyles,
               dialog.m_bTableFormats};
    if (choices.documentDefaults)
        SaveDocumentDefaults();
    if (choices.textStyles)
        if (const Story::CRoot* root = document->GetStoryRoot())
            GetTextStyleDefaults().SaveFromDocument(*root);
    // The null sender means that no view is left out of the update.
    if (choices.objectStyles) {
        GetAppObjectStyleSheet().SaveAsDefaults(document->GetObjectStyleSheet(), false);
        document->UpdateAllViews(nullptr, kHintObjectStyles, nullptr);
    }
    if (choices.tableFormats)
        if (auto* formats = dynamic_cast<TableFormats*>(document->GetTableFormats()))
            formats->SaveUserFormats();
}

void ToolsCmdTarget::OnOptions(UINT initialPage, bool disableOtherWindows)
{
    DornelDoc* document = GetDornelDocument();
    if (!document)
        return;
    auto* view = dynamic_cast<DornelView*>(GetView());
    // Filled only on request, yet declared outside the condition so that it lives until the method
    // returns. Being declared before the dialog, it is also destroyed after it.
    std::optional<AppWindowsDisabler> disabler;
    if (disableOtherWindows)
        disabler.emplace();
    OptionsManager dialog(document, view ? view->GetRulerManager() : nullptr, initialPage);
    if (dialog.DoModal() == IDOK && dialog.GetApplyToNew())
        SaveDocumentDefaults();
}
