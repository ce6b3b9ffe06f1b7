// The site search dialogs: the results object list of the query dialog,
// its choice when the box has no target, the custom texts they insist on,
// and the look the results dialog gives a new object.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/swatches/VUIColourButton.h"
#include "platform/ui/units/VUIUnitCombo.h"
#include "support/document/DocumentFixture.h"
#include "web/objects/SiteSearchObject.h"
#include "web/objects/SiteSearchQueryObject.h"
#include "web/objects/ui/CSiteSearchDlg.h"
#include "web/objects/ui/CSiteSearchQueryDlg.h"

namespace {

// The button is looked up by its object name, the decimal text of IDOK, so the dialog's children
// must exist before this is called.
void PressOk(QWidget& dialog)
{
    dialog.findChild<QPushButton*>(QString::number(IDOK))->click();
}

// A null id leaves the object without an ID, which is how a test gets a results object that the
// query dialog does not list. The pointer is returned so that the test can look at the object
// again after the dialog has run.
SiteSearchObject* AddResults(DornelDoc& document, int page, const char16_t* id)
{
    auto* results = new SiteSearchObject;
    if (id)
        results->SetObjectID(CString(id));
    document.GetSpreadOfPage(page)->GetNextLayer()->AddObject(results, true);
    return results;
}

} // namespace

TEST(SiteSearchQueryDlg, ADocumentWithoutResultsOffersOnlyNone)
{
    DocumentFixture fixture;
    CSiteSearchQueryDlg dialog(nullptr, &fixture.GetDocument());
    ScriptedDialogs script;
    // The answer runs while DoModal is open, so it has to be registered first. An ASSERT that
    // fails in it leaves only the lambda, and the checks after DoModal still run.
    script.AnswerOK([&](QWidget&) {
        ASSERT_EQ(dialog.GetResultsCombo()->count(), 1);
        EXPECT_EQ(dialog.GetResultsCombo()->currentText(), QStringLiteral("None"));
        EXPECT_EQ(dialog.GetAlignmentCombo()->count(), 4);
        EXPECT_EQ(dialog.GetAlignmentCombo()->itemText(2), QStringLiteral("Center"));
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    // CreateObject hands over a new object that the test has to delete, hence the unique_ptr.
    std::unique_ptr<SiteSearchQueryObject> query(dialog.CreateObject());
    EXPECT_TRUE(query->GetFrameName().IsEmpty());
    EXPECT_EQ(query->GetResultsPage(), 0);
}

TEST(SiteSearchQueryDlg, ABoxWithoutTargetTakesTheFirstResultsAndAnEditedOneKeepsItsOwn)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    AddResults(document, 1, u"site_search_results_1");
    SiteSearchObject* unnamed = AddResults(document, 2, nullptr);
    // Each row gives the old box's target and page and the combo index expected on opening. The
    // third names an ID that is not in the document, so the dialog falls back to index 1, as it
    // does for the box with no target.
    const struct
    {
        const char16_t* target;
        int page;
        int selected;
    } rows[] = {
        {nullptr, 0, 1},
        {u"site_search_results_1", 1, 1},
        {u"no_longer_there", 2, 1},
    };
    for (const auto& row : rows) {
        SiteSearchQueryObject old;
        if (row.target) {
            old.SetFrameName(CString(row.target));
            old.SetResultsPage(row.page);
        }
        CSiteSearchQueryDlg dialog(&old, &document);
        ScriptedDialogs script;
        script.AnswerOK([&](QWidget&) {
            ASSERT_EQ(dialog.GetResultsCombo()->count(), 2) << "None and the results object with an id";
            EXPECT_EQ(dialog.GetResultsCombo()->currentIndex(), row.selected);
            // Only the end of the row's text is checked; what stands before the separator is left
            // open.
            EXPECT_TRUE(dialog.GetResultsCombo()->itemText(1).endsWith(QStringLiteral(" : site_search_results_1")));
        });
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_TRUE(unnamed->GetObjectID().IsEmpty()) << "the dialog changes no object";
        std::unique_ptr<SiteSearchQueryObject> query(dialog.CreateObject());
        EXPECT_EQ(query->GetFrameName(), CString(u"site_search_results_1"));
        // The page comes from the chosen results object and not from the old box: the third row
        // starts with page 2 and still ends with the spread number of page 1.
        EXPECT_EQ(query->GetResultsPage(), document.GetSpreadOfPage(1)->GetSpreadNumber());
    }
}

TEST(SiteSearchQueryDlg, ATickedCustomTextMustBeGiven)
{
    DocumentFixture fixture;
    CSiteSearchQueryDlg dialog(nullptr, &fixture.GetDocument());
    ScriptedDialogs script;
    ScriptedMessageBoxes boxes;
    script.AnswerOK([&](QWidget& window) {
        EXPECT_FALSE(dialog.GetCustomEdit()->isEnabled());
        dialog.GetCustomCheck()->setChecked(true);
        EXPECT_TRUE(dialog.GetCustomEdit()->isEnabled());
        // This press is refused because the box is ticked and the text is empty. The text has to
        // be filled in before the answer returns, since the scripted OK that follows must get
        // through.
        PressOk(window);
        ASSERT_EQ(boxes.GetShown().size(), 1u) << "the dialog stays open with the message";
        dialog.GetCustomEdit()->setText(QStringLiteral("Find"));
        // The enum value is used as the row index, so the combo's rows must stay in the order of
        // the alignment values.
        dialog.GetAlignmentCombo()->setCurrentIndex(SiteSearchQueryObject::AlignRight);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    std::unique_ptr<SiteSearchQueryObject> query(dialog.CreateObject());
    EXPECT_EQ(query->GetButtonLabel(), CString(u"Find"));
    EXPECT_EQ(query->GetButtonAlignment(), SiteSearchQueryObject::AlignRight);
}

TEST(SiteSearchDlg, TheChoicesMakeTheResultsLookAndTheSchemeBoxesHoldTheColours)
{
    DocumentFixture fixture;
    CSiteSearchDlg dialog(&fixture.GetDocument(), nullptr);
    ScriptedDialogs script;
    ScriptedMessageBoxes boxes;
    script.AnswerOK([&](QWidget& window) {
        EXPECT_FALSE(dialog.GetColourButton(false)->isEnabled()) << "the scheme gives the colour";
        // The argument true picks the link half: unticking it clears GetLinkScheme below, while
        // GetScheme stays set.
        dialog.GetSchemeCheck(true)->setChecked(false);
        EXPECT_TRUE(dialog.GetColourButton(true)->isEnabled());
        EXPECT_GE(dialog.GetSizeCombo(false)->count(), 22);
        // The size is typed as text and not picked from a row; "12" reaches the object as 12.0.
        dialog.GetSizeCombo(false)->setEditText(QStringLiteral("12"));
        dialog.GetNewWindowCheck()->setChecked(false);
        dialog.GetCustomCheck()->setChecked(true);
        PressOk(window);
        ASSERT_EQ(boxes.GetShown().size(), 1u);
        EXPECT_EQ(boxes.GetShown().front().text, CString(u"Please supply the custom text for the search button."));
        dialog.GetCustomEdit()->setText(QStringLiteral("pages mention"));
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    std::unique_ptr<SiteSearchObject> results(dialog.CreateObject());
    EXPECT_EQ(results->GetFontSize(), 12.0);
    EXPECT_TRUE(results->GetScheme());
    EXPECT_FALSE(results->GetLinkScheme());
    EXPECT_FALSE(results->GetNewWindow());
    EXPECT_EQ(results->GetResultsText(), CString(u"pages mention"));
    // Nothing in the answer touches this flag, so a new results object is active by default.
    EXPECT_TRUE(results->GetActive());
}
