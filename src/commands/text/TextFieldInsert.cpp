/*
 * Turns a field command into a dialog, the dialog's answers into a text command, and runs that
 * command in one transaction on the caller's selection. GetDialogClass decides which commands are
 * known, and HasDialog and InsertField both rely on it. The transaction is opened after the dialog
 * has been accepted, so the ways out before it leave the document unchanged. The page number takes
 * a shorter path, with no dialog and no choice.
 */
#include "commands/text/TextFieldInsert.h"

#include <memory>

#include "commands/CmdTransaction.h"
#include "commands/text/InsertDateTimeGlyphCmd.h"
#include "commands/text/InsertDateTimeTextCmd.h"
#include "commands/text/InsertDocInfoGlyphCmd.h"
#include "commands/text/InsertDocInfoTextCmd.h"
#include "commands/text/InsertPageNumberGlyphCmd.h"
#include "commands/text/InsertUserDetailsGlyphCmd.h"
#include "commands/text/InsertWebPageInfoGlyphCmd.h"
#include "commands/text/InsertWebPageInfoTextCmd.h"
#include "document/DornelDoc.h"
#include "model/Spread.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/text/fields/GlyphFieldDateTime.h"
#include "model/text/fields/GlyphFieldDocInfo.h"
#include "model/text/fields/GlyphFieldPageNumber.h"
#include "model/text/fields/GlyphFieldUserDetails.h"
#include "model/text/fields/GlyphFieldWebPageInfo.h"
#include "platform/mfc/CObject.h"
#include "platform/story/selection/CSelection.h"
#include "commands/text/IInsertFieldDlg.h"
#include "commands/DialogByName.h"

namespace {

enum : UINT
{
    kInsertDateTime = 34652,
    kInsertDocInfo = 34653,
    kInsertUserDetails = 34654,
    kInsertWebPageInfo = 34704,
};

} // namespace

namespace TextFieldInsert {

const char* GetDialogClass(UINT command)
{
    switch (command) {
    case kInsertDateTime:
        return "InsertDateTimeDlg";
    case kInsertDocInfo:
        return "InsertDocInfoDlg";
    case kInsertUserDetails:
        return "InsertUserDetailsDlg";
    case kInsertWebPageInfo:
        return "InsertWebPageInfoDlg";
    default:
        // Null marks a command that opens no dialog; the page number is one of these.
        return nullptr;
    }
}

bool HasDialog(UINT command)
{
    const char* name = GetDialogClass(command);
    // The class is looked up by name at run time, so a known command still answers false when no
    // class of that name is registered.
    return name && CRuntimeClass::FromName(name) != nullptr;
}

void InsertField(UINT command, DornelDoc& document, Story::CSelection& selection, Spread* spread,
                 CView* dialogParent, const CString& description)
{
    // Checked before the dialog opens, so that the user is not asked for something that cannot be
    // put in.
    const char* dialogClass = GetDialogClass(command);
    if (!dialogClass || !selection.HasPosition())
        return;
    // The plain text branch below reads the spread without a check of its own.
    if (command == kInsertWebPageInfo && !spread)
        return;
    std::unique_ptr<IInsertFieldDlg> dialog(CreateDialogByName<IInsertFieldDlg>(dialogClass));
    if (!dialog)
        return;
    dialog->SetDocument(&document);
    if (!dialog->Run(command == kInsertWebPageInfo ? nullptr : dialogParent))
        return;
    const int choice = dialog->GetChoice();
    const bool asField = dialog->IsField();
    Kernel::CPtr<VCCmd> insert;
    // The cases just build the command; it is run once, after the switch.
    switch (command) {
    case kInsertDateTime:
        // Both forms start from the same field type: as a field it goes into the text, as plain
        // text a temporary one supplies its text of now and is dropped.
        if (asField)
            insert = Kernel::CPtr<VCCmd>(new InsertDateTimeGlyphCmd(
                Kernel::CPtr<GlyphFieldDateTime>(new GlyphFieldDateTime(choice))));
        else
            insert = Kernel::CPtr<VCCmd>(new InsertDateTimeTextCmd(GlyphFieldDateTime(choice).GetText()));
        break;
    case kInsertDocInfo:
        if (asField)
            insert = Kernel::CPtr<VCCmd>(
                new InsertDocInfoGlyphCmd(Kernel::CPtr<GlyphFieldDocInfo>(new GlyphFieldDocInfo(choice))));
        else
            insert = Kernel::CPtr<VCCmd>(new InsertDocInfoTextCmd(GlyphFieldDocInfo(choice).GetInfoText(&document)));
        break;
    case kInsertUserDetails: {
        // Always a field: the details change with the user.
        Kernel::CPtr<GlyphFieldUserDetails> field(new GlyphFieldUserDetails(choice));
        // The text around the details comes from the dialog and must be set before the field is
        // handed to its command.
        field->SetPrefix(dialog->GetPrefix());
        field->SetPostfix(dialog->GetSuffix());
        insert = Kernel::CPtr<VCCmd>(new InsertUserDetailsGlyphCmd(field));
        break;
    }
    case kInsertWebPageInfo:
        if (asField) {
            insert = Kernel::CPtr<VCCmd>(new InsertWebPageInfoGlyphCmd(
                Kernel::CPtr<GlyphFieldWebPageInfo>(new GlyphFieldWebPageInfo(choice))));
        } else {
            // The node stays null when there is no site, on a master spread or on a spread without
            // page properties; GetPageName is then asked with null.
            const Tree* node = nullptr;
            WebSiteProperties* site = document.GetWebSiteProperties();
            if (site && !spread->IsMasterSpread() && spread->GetPageProperties())
                node = site->FindPageNode(spread->GetPageProperties());
            insert = Kernel::CPtr<VCCmd>(new InsertWebPageInfoTextCmd(GlyphFieldWebPageInfo::GetPageName(node, choice)));
        }
        break;
    default:
        // GetDialogClass has already turned other ids away; leaving here keeps an empty command
        // from reaching the transaction.
        return;
    }
    CmdTransaction transaction(&document, description);
    transaction.DoCmd(insert, &selection);
    transaction.FastUpdate();
}

void InsertPageNumber(DornelDoc& document, Story::CSelection& selection)
{
    if (!selection.HasPosition())
        return;
    // No caller's description is taken here, so the transaction gets an empty one.
    CmdTransaction transaction(&document, CString());
    transaction.DoCmd(Kernel::CPtr<VCCmd>(new InsertPageNumberGlyphCmd(
                          Kernel::CPtr<GlyphFieldPageNumber>(new GlyphFieldPageNumber))),
                      &selection);
    transaction.FastUpdate();
}

} // namespace TextFieldInsert
