/*
 * Runs ECommEditConfigCmd on a document's shop settings and compares the result with a copy
 * changed by hand. PaypalSite gives the starting settings, and each case pairs a function that
 * fills the command with one that edits the expected copy. The table test sends the command
 * through a transaction so that the command stack can undo and redo it, while the sandbox test
 * calls Do directly.
 */
#include <gtest/gtest.h>

#include <functional>

#include "commands/CmdTransaction.h"
#include "commands/ECommEditConfigCmd.h"
#include "document/DornelDoc.h"
#include "model/links/ECommConfigInfo.h"
#include "platform/common/VCCmdStack.h"
#include "support/document/DocumentFixture.h"

namespace {

// Fills in a Mal's store id beside the PayPal values, so that a command which disturbed another
// provider's settings would show up in the comparison.
ECommConfigInfo PaypalSite()
{
    ECommConfigInfo config;
    config.m_nProvider = 1;
    config.m_strPaypalEmail = u"shop@example.com";
    config.m_dPaypalCartHandling = 2.5;
    config.m_bSandbox = true;
    config.m_strMalStoreId = u"A1";
    return config;
}

// Each part changes only its own values, and undo and redo exchange them
// back and forth as one step.
TEST(ECommEditConfigCmd, EachPartChangesItsOwnValuesAndUndoesAsOneStep)
{
    // Here set and expect describe the same change twice, once through the command and once on the
    // plain settings. A value that expect leaves alone must come through unchanged.
    struct Case
    {
        const char* what;
        std::function<void(ECommEditConfigCmd&)> set;
        std::function<void(ECommConfigInfo&)> expect;
    };
    const Case cases[] = {
        {"RomanCart",
         [](ECommEditConfigCmd& c) {
             c.SetProvider(2);
             c.SetRomanCart(77, u"\u00a3", true, true);
         },
         [](ECommConfigInfo& e) {
             e.m_nProvider = 2;
             e.m_nRomanStoreId = 77;
             e.m_strRomanCurrency = u"\u00a3";
             e.m_bRomanAdvancedTax = true;
             e.m_bNamedWindow = true;
         }},
        {"Mal's",
         [](ECommEditConfigCmd& c) { c.SetMals(u"B2", u"ww3.aitsafe.com", false); },
         [](ECommConfigInfo& e) {
             e.m_strMalStoreId = u"B2";
             e.m_strMalsDomain = u"ww3.aitsafe.com";
         }},
        {"PayPal live",
         [](ECommEditConfigCmd& c) { c.SetPaypal(u"new@example.com", 0.0, false, true); },
         [](ECommConfigInfo& e) {
             // Handling goes from 2.5 to 0.0 and the sandbox flag from true to false, so zero and
             // false must be stored as new values and not be taken to mean "no change".
             e.m_strPaypalEmail = u"new@example.com";
             e.m_dPaypalCartHandling = 0.0;
             e.m_bSandbox = false;
             e.m_bNamedWindow = true;
         }},
        {"provider alone", [](ECommEditConfigCmd& c) { c.SetProvider(0); },
         [](ECommConfigInfo& e) { e.m_nProvider = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new document for each case gives it the starting settings and a command stack without
        // steps from the case before.
        DocumentFixture fixture;
        DornelDoc& document = fixture.GetDocument();
        *document.GetECommConfig() = PaypalSite();
        ECommConfigInfo expected = PaypalSite();
        c.expect(expected);
        auto* command = new ECommEditConfigCmd(&document);
        c.set(*command);
        {
            // The inner braces end the transaction before the stack is asked for its undo step.
            CmdTransaction transaction(&document, CString());
            transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command));
        }
        EXPECT_TRUE(document.GetECommConfig()->IsEqual(expected));
        ASSERT_TRUE(document.GetCmdStack()->CanUndo(0));
        document.GetCmdStack()->Undo();
        EXPECT_TRUE(document.GetECommConfig()->IsEqual(PaypalSite()));
        document.GetCmdStack()->Redo();
        EXPECT_TRUE(document.GetECommConfig()->IsEqual(expected));
    }
}

TEST(ECommEditConfigCmd, LeavingTheSandboxKeepsThePaypalAccount)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    *document.GetECommConfig() = PaypalSite();
    Kernel::CPtr<ECommEditConfigCmd> command(ECommEditConfigCmd::LeavePaypalSandbox(&document));
    ASSERT_TRUE(command);
    // The PayPal part also covers the account and the handling charge, so the command has to carry
    // the document's present values for those; only the sandbox flag may differ afterwards.
    EXPECT_EQ(command->GetParts(), unsigned(ECommEditConfigCmd::PaypalPart));
    command->Do();
    ECommConfigInfo expected = PaypalSite();
    expected.m_bSandbox = false;
    EXPECT_TRUE(document.GetECommConfig()->IsEqual(expected));
    // Without a document there is no command to return, so callers must check for null.
    EXPECT_EQ(ECommEditConfigCmd::LeavePaypalSandbox(nullptr), nullptr);
}

} // namespace
