// The page sheet's other pages on their own edge cases: the page sizes the
// Appearance page shows and takes, a new page from the design template's
// page, a master page added twice, the background picture and its embed
// choice, the transitions of a page and of several master pages, the search-engine word of both forms (frequency and
// priority through the word and back), protection with and without a
// user group, and the sound history the Effects page keeps.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <functional>
#include <memory>

#include "../SiteManagerSite.h"
#include "commands/CmdTransaction.h"
#include "commands/pages/ChangePageSizeCmd.h"
#include "commands/web/WebPagePropertiesCmd.h"
#include "commands/web/WebSitePropertiesCmd.h"
#include "document/DocumentKeyValues.h"
#include "import/DNFilterManager.h"
#include "model/ModelServices.h"
#include "model/settings/WebBackgroundInfo.h"
#include "platform/gdi/DocResource.h"
#include "platform/ui/services/FileDialogService.h"
#include "platform/ui/units/VUIUnitSpinningEdit.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "model/docmodel/DocModelMultiple.h"
#include "model/shapes/QuickShape.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/settings/SpreadSecurityAttributes.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCCmdStack.h"
#include "platform/common/VCRegistry.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/TempDir.h"
#include "ui/panels/TessaryLayerConfigDlg.h"
#include "ui/panels/TessaryLayerList.h"
#include "web/sitemanager/sheets/SiteTreeCombo.h"
#include "web/sitemanager/sheets/WebPageAppearanceDlg.h"
#include "web/sitemanager/sheets/WebPageBackgroundDlg.h"
#include "web/sitemanager/sheets/WebPageEffectsDlg.h"
#include "web/sitemanager/sheets/WebPagePropertySheet.h"
#include "web/sitemanager/sheets/WebSearchEngineDlg.h"
#include "web/sitemanager/sheets/WebSecurityDlg.h"

namespace {

using Engine = WebSearchEngineDlg;

// The page's own background in use: the master below the content removed
// and the scheme's settings off.
void UseOwnBackground(WebPageBackgroundDlg& page)
{
    // Row 0 is the page's content and row 1 the master beneath it. With a single row there is no
    // master to remove, which also lets the helper run on a page where that was done before. The
    // row is made current first because Remove acts on the current one.
    if (page.GetMasterList()->count() > 1) {
        page.GetMasterList()->setCurrentRow(1);
        page.GetRemoveButton()->click();
    }
    page.GetUseSchemeBox()->setChecked(false);
}

} // namespace

// An existing page shows its own size, a new one the document's; each is
// held within 10 to 72000 pixels, and a size that is no number keeps the
// page from being left.
TEST(WebPagePagesTest, TheAppearanceSizesComeFromThePageAndStayInBounds)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    Spread* about = site.SpreadNamed(QStringLiteral("About"));
    // Read before the page is widened, so the expected 'own.cx + 75000' is worked out
    // independently of what the command stored.
    const CSize own = about->GetFirstPageSize();
    const CSize standard = document.GetDocModel()->GetPageDimensions();
    // A document size of zero would make the rows for a new page meaningless.
    ASSERT_GT(standard.cx, 0);
    {
        CmdTransaction transaction(&document, CString());
        // Adds 75000 units, which is 100 pixels at 750 units each, so the width expected in the
        // first row has to come from the changed page.
        transaction.DoDocumentCmd(new ChangePageSizeCmd(&document, about, own.cx + 75000, own.cy));
    }
    struct Case
    {
        const char* what;
        bool newPage;
        bool height;
        // Null leaves the edit as InitDialog() filled it, which tests the starting value.
        const char* typed;
        bool accepted;
        double pixels;
    };
    // A bare number is read as pixels: "10" is stored as 7500 units, and 7500 / 750 gives 10
    // again. Out of range is not a refusal: "9" ends up as 10 and "72001" as 72000, both accepted.
    // Only "wide" is refused.
    const Case cases[] = {
        {"an existing page as it stands", false, false, nullptr, true, (own.cx + 75000) / 750.0},
        {"a new page at the document's size", true, false, nullptr, true, standard.cx / 750.0},
        {"a new page's height", true, true, nullptr, true, standard.cy / 750.0},
        {"the least width", false, false, "10", true, 10},
        {"the greatest height", false, true, "72000", true, 72000},
        // The unit edit holds a number outside the range at its bound.
        {"a width too small", false, false, "9", true, 10},
        {"a height too great", true, true, "72001", true, 72000},
        {"no number", false, false, "wide", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WebPageAppearanceDlg page(&document, c.newPage ? nullptr : about, c.newPage,
                                  site.NodeNamed(QStringLiteral("About")), false);
        ASSERT_TRUE(page.InitDialog());
        VUIUnitSpinningEdit* edit = c.height ? page.GetHeightEdit() : page.GetWidthEdit();
        if (c.typed)
            edit->setText(QString::fromLatin1(c.typed));
        // Compared with FALSE because the result is an integer BOOL, which EXPECT_EQ would
        // otherwise compare with a bool by number.
        EXPECT_EQ(page.OnKillActive() != FALSE, c.accepted);
        double value = 0;
        // GetValue() fails just where leaving the page is refused. The ASSERT keeps an unset value
        // from reaching the comparison below.
        ASSERT_EQ(edit->GetValue(value), c.accepted);
        if (c.accepted)
            EXPECT_NEAR(value / 750.0, c.pixels, 0.01);
    }
}

// The page's own background picture: the picture dialog's embed box starts
// from the current picture (on without one) and gives the picture its
// form; the same file again keeps its picture; a linked picture that is
// gone keeps the sheet open with its name; "Use Background Image" ticked
// without a file asks for one, and a cancel unticks it.
TEST(WebPagePagesTest, TheBackgroundPictureKeepsItsEmbedChoice)
{
    // Reading the picture needs an import filter manager, and this one is a local registered
    // globally for the length of the test.
    DNFilterManager filters;
    ModelServices::SetFilterManager(&filters);
    TempDir files;
    const QString png = files.File(QStringLiteral("tile.png"));
    // A real image is written to disk, as the page imports the file and does not just keep its
    // path.
    QImage tile(8, 8, QImage::Format_RGB32);
    tile.fill(Qt::darkGreen);
    ASSERT_TRUE(tile.save(png));
    // The whole sequence runs once for an embedded and once for a linked picture, each on a new
    // site.
    for (const bool embed : {true, false}) {
        SCOPED_TRACE(embed ? "embedded" : "linked");
        SiteManagerSite site;
        DornelDoc& document = site.GetDocument();
        Spread* home = site.SpreadNamed(QStringLiteral("Home"));
        // Declared outside the block so that the reference outlives the first page dialog and can
        // be compared with the picture the second one holds.
        Kernel::CPtr<VorelGDI::DocResource> chosen;
        {
            WebPageBackgroundDlg page(&document, home, false, false);
            ASSERT_TRUE(page.InitDialog());
            UseOwnBackground(page);
            ScriptedFileDialogs dialogs;
            // The queue is used in order: the first click on the box takes this cancel, the second
            // takes the path added below.
            dialogs.AnswerCancel();
            page.GetUseImageBox()->click();
            EXPECT_FALSE(page.GetUseImageBox()->isChecked()) << "no file chosen";
            // The box starts ticked for a first picture, so a single click turns it off for the
            // linked run. It is queued ahead of the path because it belongs to the same dialog.
            if (!embed)
                dialogs.ClickCheckBox(false);
            dialogs.AnswerPath(CString(png));
            page.GetUseImageBox()->click();
            // The cancelled dialog is counted as well, so index 1 is the one that returned the
            // path. Its IsChecked() is the state on opening, true in the linked run too.
            ASSERT_EQ(dialogs.GetAsked().size(), 2u);
            EXPECT_TRUE(dialogs.GetAsked()[1].IsChecked()) << "a first picture starts embedded";
            EXPECT_EQ(dialogs.GetAsked()[1].GetTitle(), CString(u"Import Picture"));
            EXPECT_EQ(page.GetImageEdit()->text(), png);
            // Takes the picture into the record, which is read right afterwards; Apply() then
            // writes the record to the page.
            ASSERT_TRUE(page.OnApply());
            chosen = page.GetRecord().GetImage();
            ASSERT_TRUE(chosen);
            EXPECT_EQ(chosen->IsEmbedded(), embed);
            EXPECT_EQ(page.GetRecord().GetEmbed(), embed);
            CmdTransaction transaction(&document, CString());
            page.Apply(transaction, home);
        }
        // A second dialog on the same page has to find the picture and its form in what the first
        // one stored.
        WebPageBackgroundDlg again(&document, home, false, false);
        ASSERT_TRUE(again.InitDialog());
        UseOwnBackground(again);
        EXPECT_TRUE(again.GetUseImageBox()->isChecked());
        EXPECT_EQ(again.GetImageEdit()->text(), png);
        {
            ScriptedFileDialogs dialogs;
            // The dialog suggests embedding a file this small: kept linked.
            if (!embed)
                dialogs.ClickCheckBox(false);
            dialogs.AnswerPath(CString(png));
            // The button is looked up by its object name, which is its control id written as a
            // decimal number.
            auto* browse = again.findChild<QPushButton*>(QString::number(WebPageBackgroundDlg::IDC_BROWSE));
            ASSERT_NE(browse, nullptr);
            browse->click();
            ASSERT_EQ(dialogs.GetAsked().size(), 1u);
            EXPECT_EQ(dialogs.GetAsked()[0].IsChecked(), embed) << "the current picture's form";
        }
        ASSERT_TRUE(again.OnApply());
        // Compares the objects and not their contents: choosing the same path again must not
        // import a second copy.
        EXPECT_EQ(again.GetRecord().GetImage().get(), chosen.get()) << "the same file keeps its picture";
        // A file that is gone: linked, it is named and the sheet stays open.
        again.GetImageEdit()->setText(files.File(QStringLiteral("gone.png")));
        ScriptedMessageBoxes boxes;
        EXPECT_FALSE(again.OnApply());
        if (embed) {
            // The two forms fail with different messages: 2381 for an embedded picture, and for a
            // linked one a text that names the file without its folder.
            EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{2381});
        } else {
            ASSERT_EQ(boxes.GetShownIds(), std::vector<UINT>{WebPageBackgroundDlg::IDS_IMAGE_MISSING});
            EXPECT_EQ(boxes.GetShown()[0].text, CString(u"Specified image 'gone.png' does not exist."));
        }
    }
    // The manager is about to be destroyed with this function, so the global pointer to it is
    // taken back first.
    ModelServices::SetFilterManager(nullptr);
}

// Picks in the chooser the master that the page already has and expects a message in place of a
// second entry.
TEST(WebPagePagesTest, AMasterPageAlreadyUsedIsNamedInTheRefusalAndNotAddedAgain)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    WebPageBackgroundDlg page(&document, site.SpreadNamed(QStringLiteral("About")), false, false);
    ASSERT_TRUE(page.InitDialog());
    const int entries = page.GetMasterList()->count();
    ScriptedDialogs dialogs;
    dialogs.AnswerOK([](QWidget& window) {
        // A dynamic_cast to a reference throws if some other dialog opened, so the handler cannot
        // go on with the wrong type.
        auto& chooser = dynamic_cast<TessaryLayerConfigDlg&>(window);
        chooser.GetMasterList()->setCurrentIndex(0);
    });
    ScriptedMessageBoxes boxes;
    // The chooser and the refusal both come up inside this click, which is why both scripts are
    // set up before it.
    page.GetAddButton()->click();
    ASSERT_EQ(boxes.GetShownIds(), std::vector<UINT>{7120});
    // Builds the expected text from the resource string, with the last list entry, the master
    // already in use, in place of "%s". The literal sentence checked below keeps an empty resource
    // from passing as equal to an empty message.
    QString expected = LoadResString(7120).ToQString();
    expected.replace(QStringLiteral("%s"), page.GetMasterList()->item(entries - 1)->text());
    EXPECT_EQ(boxes.GetShown()[0].text.ToQString(), expected);
    EXPECT_TRUE(boxes.GetShown()[0].text.ToQString().contains(QStringLiteral("You cannot add the same master page twice.")));
    EXPECT_EQ(page.GetMasterList()->count(), entries);
}

// Bits 1 and 4 to 8 and the two indexes come from the page's word when it
// overrides the site, else from the site's; 2 and 3 are always the site's.
// An untouched page records nothing; a changed one stores the word and the
// indexes it shows.
TEST(WebPagePagesTest, TheSearchEngineWordRoundTripsInBothForms)
{
    // The full word without the override bit; the next constant is the same word with it, as a
    // page stores it when it goes its own way.
    constexpr int All = 0x1F0 | Engine::RobotsMeta | Engine::RobotsFile | Engine::SitemapFile;
    constexpr int Own = All | Engine::Override;
    struct Case
    {
        const char* what;
        // Chooses between the site's form, which stores into the document's key values, and the
        // page's form, which stores into the page's properties. The page columns stay 0 for the
        // site's row.
        bool siteForm;
        int siteFlags, siteFrequency, sitePriority;
        int pageFlags, pageFrequency, pagePriority;
        const char* frequency;
        const char* priority;
        std::function<void(Engine&)> edit;
        // Whether the page's command ends up with a non-empty mask; the site's row does not use it
        // for a check.
        bool changes;
        int storedFlags, storedFrequency, storedPriority;
    };
    // In the second row the site lacks the index bit, but the page overrides with 6 and 1 and
    // shows "Never" and "0.1". In the fourth the page shows the site's 3 and 7 as "Weekly" and
    // "0.7"; ticking Override and clearing Follow stores the full word without that bit, with 3
    // and 7 beside it.
    const Case cases[] = {
        {"a page following the site, untouched", false, All, 2, 9, All, 2, 9, "Daily", "0.9", nullptr, false, All, 2,
         9},
        {"a page overriding the site, untouched", false, All & ~Engine::Index, 2, 9, Own, 6, 1, "Never", "0.1",
         nullptr, false, Own, 6, 1},
        {"a page overriding the site, new indexes", false, All, 2, 9, Own, 6, 1, "Never", "0.1",
         [](Engine& e) {
             e.GetFrequencyCombo()->setCurrentIndex(0);
             e.GetPriorityCombo()->setCurrentIndex(10);
         },
         true, Own, 0, 10},
        {"a page taking over from the site", false, All, 3, 7, All, 3, 7, "Weekly", "0.7",
         [](Engine& e) {
             e.GetBox(Engine::IDC_OVERRIDE)->setChecked(true);
             e.GetBox(Engine::IDC_FOLLOW)->setChecked(false);
         },
         true, Own & ~Engine::Follow, 3, 7},
        {"the site, new indexes", true, All, 3, 0, 0, 0, 0, "Weekly", "0.0",
         [](Engine& e) {
             e.GetFrequencyCombo()->setCurrentIndex(5);
             e.GetPriorityCombo()->setCurrentIndex(7);
         },
         true, All, 5, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SiteManagerSite site;
        DornelDoc& document = site.GetDocument();
        DocumentKeyValues& values = document.GetKeyValues();
        // Site and page values are written directly, before the form is built, so they leave no
        // step and are what InitDialog() finds.
        values.m_nWebSearchEngineFlags = c.siteFlags;
        values.m_nSitemapFrequencyOption = c.siteFrequency;
        values.m_nSitemapPriorityOption = c.sitePriority;
        Spread* about = site.SpreadNamed(QStringLiteral("About"));
        WebPageProperties& props = *about->GetPageProperties();
        props.SetSearchEngineFlags(c.pageFlags);
        props.SetSitemapFrequencyOptions(c.pageFrequency);
        props.SetSitemapPriorityOptions(c.pagePriority);

        Engine page(&document, c.siteForm, c.siteForm ? nullptr : about);
        ASSERT_TRUE(page.InitDialog());
        EXPECT_EQ(page.GetFrequencyCombo()->currentText(), QString::fromLatin1(c.frequency));
        EXPECT_EQ(page.GetPriorityCombo()->currentText(), QString::fromLatin1(c.priority));
        // Eleven entries, 0.0 to 1.0 in tenths, so the index is the priority times ten: index 9
        // reads "0.9".
        EXPECT_EQ(page.GetPriorityCombo()->count(), 11);
        if (c.edit)
            c.edit(page);
        // OnOK() takes the controls into the form's own values, from which Apply() then fills the
        // command.
        page.OnOK();
        if (c.siteForm) {
            Kernel::CPtr<WebSitePropertiesCmd> command(new WebSitePropertiesCmd(document));
            page.Apply(*command);
            {
                // The braces end the transaction before the stored values are read.
                CmdTransaction transaction(&document, CString(u"Site"));
                transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command.get()));
            }
            EXPECT_EQ(values.m_nWebSearchEngineFlags, c.storedFlags);
            EXPECT_EQ(values.m_nSitemapFrequencyOption, c.storedFrequency);
            EXPECT_EQ(values.m_nSitemapPriorityOption, c.storedPriority);
            // The rest of the loop deals with a page, and the site's form has no spread.
            continue;
        }
        Kernel::CPtr<WebPagePropertiesCmd> command(
            new WebPagePropertiesCmd(document, document.GetSpreadIndex(about, false)));
        page.Apply(about, *command);
        EXPECT_EQ(command->GetChangeMask() != 0, c.changes);
        // An untouched page runs no command, yet the checks below still apply: its word and
        // indexes must be the ones put in above.
        if (command->GetChangeMask()) {
            CmdTransaction transaction(&document, CString(u"Page"));
            transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command.get()));
        }
        EXPECT_EQ(props.GetSearchEngineFlags(), c.storedFlags);
        EXPECT_EQ(props.GetSitemapFrequencyOptions(), c.storedFrequency);
        EXPECT_EQ(props.GetSitemapPriorityOptions(), c.storedPriority);
    }
}

// Edits the page through the whole property sheet, so the result includes what the sheet makes of
// the fields on OK.
TEST(WebPagePagesTest, ProtectionKeepsItsGroupAndNeedsOne)
{
    struct Case
    {
        const char* what;
        bool hadGroup;
        bool tick;
        bool protectedAfter;
        bool step;
    };
    // Ticking without a group has no effect: the page stays unprotected and no step appears.
    // Unticking is a change and gives one step, but the group's name stays with the page.
    const Case cases[] = {
        {"ticked without a group", false, true, false, false},
        {"a protected page left as it is", true, true, true, false},
        {"a protected page unticked", true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The remembered page is static and outlives the sheet, so it is reset to keep a case from
        // depending on the one before.
        WebPagePropertySheet::ForgetRememberedPage();
        SiteManagerSite site;
        Spread* about = site.SpreadNamed(QStringLiteral("About"));
        if (c.hadGroup) {
            SpreadSecurityAttributes security;
            security.SetProtected(true);
            security.SetHash(CString(u"4f2a"));
            security.SetName(CString(u"Members"));
            // Set on the properties directly and not through a command, so the protection that was
            // there at the start is not counted as a step.
            about->GetPageProperties()->SetSecurityAttributes(security);
        }
        QString label;
        ScriptedDialogs dialogs;
        dialogs.AnswerOK([&](QWidget& window) {
            auto& sheet = static_cast<WebPagePropertySheet&>(window);
            WebSecurityDlg& page = sheet.GetSecurityPage();
            label = page.GetGroupLabel()->text();
            EXPECT_EQ(page.GetGroupLabel()->isEnabled(), c.hadGroup);
            page.GetProtectBox()->setChecked(c.tick);
        });
        // Returns true in all three cases, even when the sheet found nothing to change; the undo
        // count is what tells them apart.
        EXPECT_TRUE(EditPageProperties(&site.GetDocument(), about, WebPagePropertySheet::SecurityPage));
        EXPECT_EQ(label, c.hadGroup ? QStringLiteral("Members") : QStringLiteral("None"));
        const SpreadSecurityAttributes& after = about->GetPageProperties()->GetSecurityAttributes();
        EXPECT_EQ(after.IsProtected(), c.protectedAfter);
        if (c.hadGroup)
            EXPECT_EQ(after.GetName(), CString(u"Members"));
        EXPECT_EQ(site.UndoCount(), c.step ? 1 : 0);
    }
}

// A transition's controls follow its override box, and "None" has no
// duration; an entry or exit changed alone is stored with the other as it
// was.
TEST(WebPagePagesTest, TransitionsEnableByTheirOverrideAndEffect)
{
    struct Case
    {
        const char* what;
        bool entry;
        bool override;
        // The effect's value as kept in the item data, not its row in the list.
        int effect;
        bool listEnabled;
        bool durationEnabled;
    };
    // The list follows the override box alone, the duration needs the override and an effect other
    // than 0: effect 0 with override gives an enabled list and a disabled duration.
    const Case cases[] = {
        {"entry not overridden", true, false, 3, false, false},
        {"entry with an effect", true, true, 3, true, true},
        {"entry of None", true, true, 0, true, false},
        {"exit with an effect", false, true, 33, true, true},
        {"exit of None", false, true, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SiteManagerSite site;
        Spread* about = site.SpreadNamed(QStringLiteral("About"));
        // Gives the exit known values, 5 and 2500, so that the entry rows can show it untouched
        // and the exit rows can show its duration kept.
        about->GetPageProperties()->SetExitTransition(true, 5, 2500);
        WebPageEffectsDlg page(&site.GetDocument(), about);
        ASSERT_TRUE(page.InitDialog());
        ASSERT_TRUE(page.OnSetActive());
        EXPECT_EQ(page.GetEffectCombo(true)->count(), WebPageEffectsDlg::kEffectCount);
        EXPECT_EQ(page.GetEffectCombo(true)->itemText(0), QStringLiteral("None"));
        page.GetOverrideBox(c.entry)->setChecked(c.override);
        QComboBox* effects = page.GetEffectCombo(c.entry);
        // findData() turns the value into a row, and would give -1, no selection, if the list did
        // not hold it.
        effects->setCurrentIndex(effects->findData(c.effect));
        EXPECT_EQ(effects->isEnabled(), c.listEnabled);
        EXPECT_EQ(page.GetDurationEdit(c.entry)->isEnabled(), c.durationEnabled);
        // setValue() works on a disabled spin box too, so 700 is expected in all the entry rows,
        // even without the override and with "None".
        if (c.entry)
            page.GetDurationEdit(true)->setValue(700);
        page.OnOK();
        {
            CmdTransaction transaction(&site.GetDocument(), CString());
            page.Apply(transaction, about, nullptr);
        }
        const WebPageProperties& stored = *about->GetPageProperties();
        if (c.entry) {
            // The override box is what is stored as the transition being on; the effect is stored
            // with it even when the box is off.
            EXPECT_EQ(stored.GetPageEntryTransition(), c.override);
            EXPECT_EQ(stored.GetPageEntryEffect(), c.effect);
            EXPECT_EQ(stored.GetPageEntryDuration(), 700);
            EXPECT_TRUE(stored.GetPageExitTransition());
            EXPECT_EQ(stored.GetPageExitEffect(), 5);
            EXPECT_EQ(stored.GetPageExitDuration(), 2500);
        } else {
            // The effect changes to the row's value while the duration stays at the 2500 set at
            // the start, for "None" as well.
            EXPECT_EQ(stored.GetPageExitEffect(), c.effect);
            EXPECT_EQ(stored.GetPageExitDuration(), 2500);
            EXPECT_FALSE(stored.GetPageEntryTransition());
        }
    }
}

// Three master pages with differing entry durations show none; left alone
// each keeps its own, a typed value goes to all three.
TEST(WebPagePagesTest, MastersKeepTheirOwnDurationUnlessOneIsTyped)
{
    for (const bool typed : {false, true}) {
        SCOPED_TRACE(typed ? "typed" : "left alone");
        SiteManagerSite site;
        DornelDoc& document = site.GetDocument();
        // Tops the masters up to three on the model itself, without commands.
        while (document.GetMasterSpreadCount() < 3)
            document.GetDocModel()->InsertMasterSpread(document.GetMasterSpreadCount(), CString(u"More"), false);
        const int durations[] = {500, 1500, 4000};
        // No spread is given; the flag puts the page into its form for masters, which are then
        // added one by one before InitDialog() compares them.
        WebPageEffectsDlg page(&document, nullptr, true);
        for (int i = 0; i < 3; ++i) {
            document.GetMasterSpread(i)->GetPageProperties()->SetEntryTransition(true, 9, durations[i]);
            page.AddMaster(document.GetMasterSpread(i));
        }
        ASSERT_TRUE(page.InitDialog());
        ASSERT_TRUE(page.OnSetActive());
        // isHidden() reports an explicit hide. The page was never shown, so isVisible() would be
        // false for any control and prove nothing.
        EXPECT_TRUE(page.GetOverrideBox(true)->isHidden());
        // The first argument picks entry or exit, the second duration or effect: the durations
        // 500, 1500 and 4000 differ, while the effect is 9 for all three.
        EXPECT_TRUE(page.IsMixed(true, true));
        EXPECT_FALSE(page.IsMixed(true, false));
        EXPECT_TRUE(page.GetDurationEdit(true)->text().isEmpty());
        // Replaces the blank by one value; without it the blank has to survive OnOK() and mean
        // "leave each as it is".
        if (typed)
            page.GetDurationEdit(true)->setValue(800);
        page.OnOK();
        {
            CmdTransaction transaction(&document, CString());
            for (int i = 0; i < 3; ++i)
                page.Apply(transaction, document.GetMasterSpread(i), nullptr);
        }
        for (int i = 0; i < 3; ++i) {
            const WebPageProperties& stored = *document.GetMasterSpread(i)->GetPageProperties();
            // Left alone the masters keep 500, 1500 and 4000; typed, all three read 800.
            EXPECT_EQ(stored.GetPageEntryDuration(), typed ? 800 : durations[i]) << i;
            EXPECT_EQ(stored.GetPageEntryEffect(), 9) << i;
        }
    }
}

// Uses twelve sounds for a history of ten, so the two oldest must drop out.
TEST(WebPagePagesTest, TheSoundHistoryKeepsTheTenLatest)
{
    SiteManagerSite site;
    TempDir dir;
    QStringList sounds;
    for (int i = 0; i < 12; ++i) {
        sounds << dir.File(QStringLiteral("tune%1.wav").arg(i));
        // The files have to exist, as leaving the page with a sound that is not there might be
        // refused. Each is closed when its QFile goes out of scope at the end of the turn.
        QFile file(sounds.back());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("RIFF");
    }
    for (const QString& sound : sounds) {
        // A new page for each sound, so the history can pass from one to the next only through
        // what was saved.
        WebPageEffectsDlg page(&site.GetDocument(), site.SpreadNamed(QStringLiteral("About")));
        ASSERT_TRUE(page.InitDialog());
        page.GetUseSoundBox()->setChecked(true);
        page.GetSoundCombo()->setEditText(sound);
        // Leaving the page must succeed before OnOK() takes the sound over.
        ASSERT_TRUE(page.OnKillActive());
        page.OnOK();
    }
    WebPageEffectsDlg page(&site.GetDocument(), site.SpreadNamed(QStringLiteral("About")));
    ASSERT_TRUE(page.InitDialog());
    QComboBox* history = page.GetSoundCombo();
    ASSERT_EQ(history->count(), 10);
    // The latest comes first: sound 11 is in row 0 and sound 2 in row 9, while sounds 0 and 1 are
    // gone.
    EXPECT_EQ(history->itemText(0), sounds[11]);
    EXPECT_EQ(history->itemText(9), sounds[2]);
    const VCRegistry* user = VCAppRegistry::Instance()->GetRegistry(0);
    ASSERT_NE(user, nullptr);
    // The saved names count from 1 and the rows from 0, so SoundHistory1 is row 0 and
    // SoundHistory10 is row 9.
    EXPECT_EQ(user->GetString(CString(u"Web"), CString(u"SoundHistory1")).ToQString(), sounds[11]);
    EXPECT_EQ(user->GetString(CString(u"Web"), CString(u"SoundHistory10")).ToQString(), sounds[2]);
    // No eleventh value may be left behind, or the stored history would outgrow the list.
    EXPECT_TRUE(user->GetString(CString(u"Web"), CString(u"SoundHistory11")).IsEmpty());
}

// A site made from a design template takes a new page from the template's
// "___blank" page, placed like a blank page but put first among the
// anchor's children; without the template's file the page is a blank one.
TEST(WebPagePagesTest, ANewPageFromTheTemplatePageGoesWhereThePlacementSays)
{
    struct Case
    {
        const char* what;
        int placement;
        const char* anchor;
        bool templateThere;
        // The title of the expected parent; null stands for the root of the site's tree.
        const char* parent;
        // The previous sibling's title; "last" for the parent's last child.
        const char* previous;
    };
    using A = WebPageAppearanceDlg;
    // Team is About's first child, so a page placed before it has About as parent and no previous
    // sibling. Placed as a child of About, the template's page comes first, but with the file gone
    // the blank page goes after Team and the others.
    const Case cases[] = {
        {"after", A::After, "About", true, nullptr, "About"},
        {"before a page with a previous sibling", A::Before, "About", true, nullptr, "Home"},
        {"before a first child", A::Before, "Team", true, "About", nullptr},
        {"child of, before its children", A::ChildOf, "About", true, "About", nullptr},
        {"child of, the template gone: a blank page after the children", A::ChildOf, "About", false, "About",
         "last"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SiteManagerSite site;
        DornelDoc& document = site.GetDocument();
        TempDir designs;
        // Builds a small design in memory and saves it. In the last row nothing is saved, although
        // the document still names the file.
        if (c.templateThere) {
            DornelDoc design;
            design.SetDocModel(std::make_unique<DocModelMultiple>());
            design.GetDocModel()->CreateDefaultSpreads();
            design.GetDocModel()->InsertPage(-1, nullptr, design.GetMasterSpread(0));
            design.GetSpread(0)->GetPageProperties()->SetPageName(CString(u"Welcome"));
            // The second spread is the template page. Its name has a capital B here and is still
            // found, so the case of the name does not matter.
            design.GetSpread(1)->GetPageProperties()->SetPageName(CString(u"___Blank"));
            // A single shape marks the template page, so that a copy of it can be told from a
            // blank page. The first page, "Welcome", gets none.
            auto* mark = new QuickShape;
            mark->FitToRect(CRect(0, 0, 30000, 30000), false);
            design.GetSpread(1)->GetNextLayer()->AddObject(mark, true);
            ASSERT_TRUE(design.OnSaveDocument(CString(designs.File(QStringLiteral("harbour.tsy")))));
        }
        // The installation names the design folder (the site's user
        // registry moves along; the site puts both back when it goes).
        VCRegistry install(0);
        // Maps the folder name "Designs" to the temporary directory; the document's template path
        // below starts with that same name.
        install.Set(CString(u"StartupPageWizard\\Folders"), CString(u"Designs"), CString(designs.Path()));
        {
            // The block closes the file, which flushes it, before SetFiles() is given its path.
            QFile file(designs.File(QStringLiteral("install.txt")));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(install.WriteText());
        }
        VCAppRegistry::Instance()->SetFiles(designs.File(QStringLiteral("user.txt")),
                                            designs.File(QStringLiteral("install.txt")));
        document.GetKeyValues().m_strLastInitTemplate = CString(u"Designs%/harbour.tsy");
        const int pages = document.GetPageCount();
        // Filled in by InsertNewPage() through its last argument, and set to null first so that
        // the check below means something.
        WebTree* made = nullptr;
        ScriptedDialogs dialogs;
        dialogs.AnswerOK([&](QWidget& window) {
            auto& sheet = static_cast<WebPagePropertySheet&>(window);
            sheet.GetAppearancePage().GetPlacementButton(c.placement)->setChecked(true);
            // The anchor comes from the row and replaces the Home node that is passed to
            // InsertNewPage() as the starting point.
            sheet.GetAppearancePage().GetPlacementCombo()->SelectNode(site.NodeNamed(QString::fromLatin1(c.anchor)));
        });
        ASSERT_TRUE(InsertNewPage(&document, true, site.NodeNamed(QStringLiteral("Home")), &made));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(document.GetPageCount(), pages + 1);
        Spread* spread = document.FindSpreadForSitePage(dynamic_cast<WebSiteDocPage*>(made));
        ASSERT_NE(spread, nullptr);
        // Goes through all the layers, since the shape need not be in the first; a layer with a
        // child holds an object.
        bool marked = false;
        for (Layer* layer = spread->GetNextLayer(); layer; layer = spread->GetNextLayer(layer))
            marked = marked || layer->GetFirstChild();
        EXPECT_EQ(marked, c.templateThere) << "the template page brings its objects";
        auto* parent = static_cast<WebTree*>(made->GetParent());
        if (c.parent)
            EXPECT_EQ(parent->GetTitle(), CString(QString::fromLatin1(c.parent)));
        else
            EXPECT_EQ(parent, document.GetWebSiteProperties()->GetRoot());
        auto* previous = static_cast<WebTree*>(made->GetPreviousSibling());
        // The pointer is turned into a std::string so that the text is compared. "last" asks for a
        // previous sibling and no next one, without naming the page in front.
        if (c.previous && std::string(c.previous) == "last")
            EXPECT_TRUE(previous && !made->GetNextSibling());
        else if (c.previous)
            ASSERT_TRUE(previous && previous->GetTitle() == CString(QString::fromLatin1(c.previous)));
        else
            EXPECT_EQ(previous, nullptr);
        // Page, copied objects and place in the tree form one step, so the single Undo below
        // brings the page count back.
        ASSERT_EQ(site.UndoCount(), 1);
        document.GetCmdStack()->Undo();
        EXPECT_EQ(document.GetPageCount(), pages);
    }
}
