/*
 * Runs the two e-commerce edit commands on a document and checks their result, then undoes and
 * redoes them. Each test puts a form or an area on the first page, sets its starting state
 * directly, fills in a command and passes it to RunCommand. The commands land on the document's
 * command stack, which the tests then step back and forth.
 */
#include <gtest/gtest.h>

#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/links/ECommConfigInfo.h"
#include "model/links/ECommProviderHosts.h"
#include "platform/common/VCCmdStack.h"
#include "support/document/DocumentFixture.h"
#include "web/ecommerce/ECommFormObject.h"
#include "web/ecommerce/ECommMergeForm.h"
#include "web/ecommerce/EditECommAreaCmd.h"
#include "web/ecommerce/EditECommFormCmd.h"

namespace {

std::string Str(const CString& text)
{
    return text.ToQString().toStdString();
}

// Hands the raw pointer over to a CPtr, so the command must come from new and is not touched by
// the caller afterwards. All settings on it have to be made before this call.
void RunCommand(DornelDoc& document, DocumentCmd* command)
{
    CmdTransaction transaction(&document, CString());
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command));
}

TEST(EditECommFormCmd, ConvertingKeepsTheLiveAddressAndUndoes)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    ECommConfigInfo& config = *document.GetECommConfig();
    config.m_strPaypalEmail = u"shop@example.com";
    // The site is in sandbox mode and the form holds an old address. Converting must still write
    // the live URL and take the address from the configuration first.
    config.m_bSandbox = true;
    auto* form = new ECommFormObject;
    form->FitToRect(CRect(0, 0, 150000, 75000), false);
    document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(form, true);
    form->GetECommActionInfo().m_nProvider = ECommActionInfo::PayPal;
    form->GetHiddenValues().SetValue(u"business", u"stale@example.com");

    auto* convert = new EditECommFormCmd(*form);
    convert->SetConverted(true);
    RunCommand(document, convert);
    EXPECT_TRUE(form->GetTreatAsForm());
    EXPECT_EQ(Str(form->GetAction()), Str(ECommProviderHosts::PaypalLiveUrl()));
    EXPECT_EQ(Str(form->GetHiddenValue(u"business")), "shop@example.com") << "refreshed before converting";
    // Applying the site settings would normally set the action again; a converted form has to keep
    // the one it was given.
    form->ApplyECommSettings(false);
    EXPECT_EQ(Str(form->GetAction()), Str(ECommProviderHosts::PaypalLiveUrl())) << "no longer follows the site";

    document.GetCmdStack()->Undo();
    EXPECT_FALSE(form->GetTreatAsForm());
    document.GetCmdStack()->Redo();
    EXPECT_TRUE(form->GetTreatAsForm());
}

TEST(EditECommAreaCmd, ExchangesTheFieldsAndTheRecordAndNothingWithoutParts)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    auto* area = new ECommMergeForm(&document, ECommActionInfo::Roman);
    area->FitToRect(CRect(0, 0, 150000, 75000), false);
    document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(area, true);
    area->GetNameValueList().SetValue(u"itemname", u"old");
    area->GetECommActionInfo().m_nButtonType = 1;
    // Copies taken before any command runs, to compare with after the empty command and after
    // Undo.
    const NameValueList oldFields(area->GetNameValueList());
    const ECommActionInfo oldAction(area->GetECommActionInfo());

    // Neither part was set on this command, so fields and record both stay as they were.
    RunCommand(document, new EditECommAreaCmd(*area));
    EXPECT_TRUE(area->GetNameValueList().IsEqual(oldFields));
    EXPECT_TRUE(area->GetECommActionInfo().IsEqual(oldAction));

    NameValueList newFields;
    newFields.SetValue(u"itemname", u"new");
    newFields.SetValue(u"price", u"2.50");
    ECommActionInfo newAction(oldAction);
    newAction.m_nButtonType = 3;
    auto* edit = new EditECommAreaCmd(*area);
    // Both parts go into one command, so a single Undo must bring back the old list and the old
    // record together, and a single Redo both new ones.
    edit->SetHiddenFields(newFields);
    edit->SetActionInfo(newAction);
    RunCommand(document, edit);
    EXPECT_EQ(Str(area->GetNameValueList().ToString()), "itemname:new;price:2.50;");
    EXPECT_EQ(area->GetECommActionInfo().m_nButtonType, 3);
    document.GetCmdStack()->Undo();
    EXPECT_EQ(Str(area->GetNameValueList().ToString()), "itemname:old;");
    EXPECT_TRUE(area->GetECommActionInfo().IsEqual(oldAction));
    document.GetCmdStack()->Redo();
    EXPECT_EQ(Str(area->GetNameValueList().ToString()), "itemname:new;price:2.50;");
    EXPECT_EQ(area->GetECommActionInfo().m_nButtonType, 3);
}

} // namespace
