// The printed document's page setup: the kind read from the print mode,
// the booklet and fold tables, the paper and format lists, the printer's
// setup, the small sheet's counts and the command's one undo step.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QComboBox>
#include <QListWidget>
#include <QSpinBox>

#include <memory>
#include <optional>

#include "app/cmdtargets/CmdTargetSite.h"
#include "dialogs/page/PageSetupDialog.h"
#include "dialogs/page/PageSetupSmall.h"
#include "model/docmodel/DocModel.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/common/printing/VCPaperSize.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/VCPrintSetupDialog.h"
#include "platform/ui/services/VCSystemPrinters.h"
#include "support/TempDir.h"
#include "support/document/DocumentDump.h"

namespace {

using namespace CmdTargetSite;
constexpr UINT kPageSetup = 57605;
constexpr int kInch = 72000;

class PrinterScope
{
public:
    explicit PrinterScope(std::optional<VCSystemPrinters::Printer> printer)
    {
        VCSystemPrinters::SetSource([printer] { return printer; });
    }
    ~PrinterScope()
    {
        VCSystemPrinters::SetSource({});
        VCPrintSetupDialog::SetRunner({});
    }
};

// A printer set for Letter with quarter-inch margins, which also takes
// A4 and a roll of its own.
VCSystemPrinters::Printer LetterPrinter()
{
    VCSystemPrinters::Printer printer;
    printer.name = CString(u"Office");
    printer.papers.push_back({CString(u"Letter"), 1, 8.5, 11});
    printer.papers.push_back({CString(u"A4"), 9, 8.2677, 11.6929});
    printer.papers.push_back({CString(u"Roll 24in"), 260, 24, 36});
    printer.papers.push_back({CString(), 0, 3, 3});
    printer.paperWidth = 612;
    printer.paperHeight = 792;
    for (double& margin : printer.margins)
        margin = 18;
    return printer;
}

// Publication types in an installation registry of the test's own.
class FormatsScope
{
public:
    FormatsScope()
    {
        VCRegistry types(0);
        const CString labels(u"Publication Types\\Small\\Labels");
        // Category 1 with template code 21: a card using the printer margins.
        types.Set(labels, CString(u"Business Card"), CString(u"5, 1, 21, 0, 0, 3.5in, 2in, 0, 0"));
        // Category 1, template code 3: a label sheet with the small flag.
        types.Set(labels, CString(u"Address Label"),
                  CString(u"5, 1, 3, 10pt, 20pt, 2in, 1in, 5pt, 6pt, 10pt, 20pt, 0, 0"));
        types.Set(CString(u"Publication Types\\Large"), CString(u"Large Publication"), 1);
        types.Set(CString(u"Publication Types\\Large\\Posters"), CString(u"Poster"),
                  CString(u"5, 2, 0, 17in, 22in, 0.5in"));
        types.Set(CString(u"Publication Types\\Folded\\Cards"), CString(u"Tent Card"),
                  CString(u"80, 3, 0, 0, 0, 8.5in, 11in, 0, 0"));
        QFile file(m_dir.File(QStringLiteral("install.txt")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(types.WriteText());
        file.close();
        VCAppRegistry::Instance()->SetFiles(m_dir.File(QStringLiteral("user.txt")), file.fileName());
    }
    ~FormatsScope()
    {
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }

private:
    TempDir m_dir;
};

class PageSetupDialogTest : public ::testing::Test
{
protected:
    PageSetupDialogTest() : m_printer(LetterPrinter())
    {
        c.Doc().SetDocMode(0);
        // The fixture's pages are Letter; the model is given the same size.
        c.Doc().GetDocModel()->SetPageSize(PageSize(CString(u"Letter"), 612000, 792000), true, true);
    }
    // A dialog on the document, initialised as it opens.
    std::unique_ptr<PageSetupDialog> Open()
    {
        auto dialog = std::make_unique<PageSetupDialog>(&c.Doc(), nullptr);
        dialog->SetUp(c.Doc());
        dialog->InitDialog();
        return dialog;
    }
    static QStringList Rows(QListWidget* list)
    {
        QStringList rows;
        for (int i = 0; i < list->count(); ++i)
            rows << list->item(i)->text();
        return rows;
    }

    Commands c;
    PrinterScope m_printer;
    FormatsScope m_formats;
};

} // namespace

// The kind, sub-kind and booklet entry come from the print mode and the
// model; a card fold and every special fold are folded publications.
TEST_F(PageSetupDialogTest, TheKindFollowsThePrintModeAndTheModel)
{
    const struct
    {
        int modelType, foldType, printMode;
        bool vertical;
        int kind, subKind, booklet;
        bool small;
    } rows[] = {
        {2, 0, 0, false, 0, 0, PageSetupDialog::BookletNone, false},
        {2, 0, 0, true, 0, 0, PageSetupDialog::TopFlipChart, false},
        {3, 0, 0, false, 0, 0, PageSetupDialog::SideFoldBook, false},
        {3, 3, 0, false, 0, 0, PageSetupDialog::SideFoldBooklet, false},
        {3, 1, 0, false, 0, 0, PageSetupDialog::TopFoldBook, false},
        {3, 4, 0, false, 0, 0, PageSetupDialog::TopFoldBooklet, false},
        {3, 2, 0, false, 3, 0, PageSetupDialog::BookletNone, false},
        {3, 5, 0, false, 3, 0, PageSetupDialog::BookletNone, false},
        {4, 6, 0, false, 3, 0, PageSetupDialog::BookletNone, false},
        {2, 0, 1, false, 2, 0, PageSetupDialog::BookletNone, false},
        {2, 0, 2, false, 1, 1, PageSetupDialog::BookletNone, true},
        {2, 0, 3, false, 1, 0, PageSetupDialog::BookletNone, false},
    };
    for (const auto& row : rows) {
        DNDocPrintInfo print;
        print.SetPrintMode(row.printMode);
        PageSetupDialog dialog(&c.Doc(), nullptr);
        dialog.SetOrientation(0);
        dialog.SetVertical(row.vertical);
        dialog.SetValues(row.modelType, row.foldType, PageSize(CString(u"Letter"), 612000, 792000), &c.Doc(), &print);
        SCOPED_TRACE(testing::Message() << row.modelType << "/" << row.foldType << " mode " << row.printMode);
        EXPECT_EQ(dialog.GetKind(), row.kind);
        EXPECT_EQ(dialog.GetSubKind(), row.subKind);
        EXPECT_EQ(dialog.GetBooklet(), row.booklet);
        EXPECT_EQ(dialog.GetCurrentFormat().m_bSmall, row.small);
        EXPECT_EQ(dialog.GetPrintMode(), row.printMode);
    }
    // Landscape exchanges the page's sides.
    PageSetupDialog turned(&c.Doc(), nullptr);
    turned.SetOrientation(1);
    turned.SetValues(2, 0, PageSize(CString(u"Letter"), 612000, 792000), &c.Doc(), nullptr);
    EXPECT_EQ(turned.GetWidth(), 792000);
    EXPECT_EQ(turned.GetHeight(), 612000);
}

// Each booklet entry chooses its model, fold and vertical flag; only the
// fold books and booklets show a picture.
TEST_F(PageSetupDialogTest, BookletEntriesChooseTheModelAndItsPicture)
{
    const struct
    {
        int entry;
        const char16_t* text;
        int modelType, foldType;
        bool vertical;
        const char* picture;
    } rows[] = {
        {0, u"None", 2, 0, false, ""},
        {1, u"Side Fold Book", 3, 0, false, "SIDEFOLDBOOK"},
        {2, u"Side Fold Booklet", 3, 3, false, "SIDEFOLDHALF"},
        {3, u"Top, Flip Chart", 2, 0, true, ""},
        {4, u"Top Fold Book", 3, 1, false, "TOPFOLDBOOK"},
        {5, u"Top Fold Booklet", 3, 4, false, "TOPFOLDHALF"},
    };
    auto dialog = Open();
    ASSERT_EQ(dialog->GetBookletCombo()->count(), 6);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.entry);
        EXPECT_EQ(dialog->GetBookletCombo()->itemText(row.entry), QString::fromUtf16(row.text));
        dialog->ChooseBooklet(row.entry);
        EXPECT_EQ(dialog->GetModelType(), row.modelType);
        // A model without folds keeps the document's own sub-type.
        EXPECT_EQ(dialog->GetModelSubtype(), row.modelType == 3 ? row.foldType : c.Doc().GetModelSubType());
        EXPECT_EQ(dialog->GetSetup().vertical, row.vertical);
        EXPECT_EQ(dialog->GetPreviewPicture(), QString::fromLatin1(row.picture));
    }
    // The special folds have pictures of their own; other models none.
    EXPECT_EQ(PageSetupDialog::FoldPictureName(4, 7), QStringLiteral("TOPFOLDMENU"));
    EXPECT_EQ(PageSetupDialog::FoldPictureName(3, 2), QStringLiteral("TENTCARD"));
    EXPECT_TRUE(PageSetupDialog::FoldPictureName(2, 0).isEmpty());
    EXPECT_TRUE(PageSetupDialog::FoldPictureName(4, 8).isEmpty());
}

// The printer's papers join the known sizes: one found by name replaces
// the built-in entry, a paper of its own is appended, one without a name
// is left out; the current size is selected. Without a printer only the
// known sizes are listed and an applied size of 0 stays 0.
TEST_F(PageSetupDialogTest, ThePaperListMergesThePrintersPapers)
{
    auto dialog = Open();
    const QStringList rows = Rows(dialog->GetPaperList());
    EXPECT_EQ(rows.count(QStringLiteral("Letter")), 1);
    EXPECT_EQ(rows.count(QStringLiteral("A4")), 1);
    // The printer's Letter and A4 replace the built-in ones; its roll and
    // they come after the known sizes, in the printer's order.
    EXPECT_EQ(rows.mid(rows.size() - 3),
              QStringList({QStringLiteral("Letter"), QStringLiteral("A4"), QStringLiteral("Roll 24in")}));
    EXPECT_EQ(dialog->GetPaperList()->currentItem()->text(), QStringLiteral("Letter"));

    // Choosing a paper takes its size, and its name for the page.
    dialog->ChoosePaper(int(rows.indexOf(QStringLiteral("A4"))));
    EXPECT_EQ(dialog->GetPageSize().GetName().ToQString(), QStringLiteral("A4"));
    EXPECT_NEAR(dialog->GetWidth(), 595275, 100);

    PrinterScope none(std::nullopt);
    auto bare = Open();
    EXPECT_FALSE(Rows(bare->GetPaperList()).contains(QStringLiteral("Roll 24in")));
    bare->EnterSize(0, 0);
    EXPECT_EQ(bare->GetWidth(), 0);
    EXPECT_EQ(bare->GetHeight(), 0);
}

// The format list holds the kind's formats, with "Custom" for small and
// large publications but not for label sheets; a size typed selects
// "Custom" and a format's own size matches it again.
TEST_F(PageSetupDialogTest, FormatListsFollowTheKindAndMatchTheSize)
{
    auto dialog = Open();
    const QString custom = QStringLiteral("Custom");
    dialog->ChooseKind(1);
    EXPECT_EQ(Rows(dialog->GetFormatList()), QStringList({QStringLiteral("Business Card"), custom}));
    EXPECT_EQ(dialog->GetFormatList()->currentItem()->text(), QStringLiteral("Business Card"));
    EXPECT_EQ(dialog->GetWidth(), 3 * kInch + kInch / 2);
    EXPECT_TRUE(dialog->GetControl(PageSetupDialog::IDC_CUSTOM_SIZE)->isEnabled());

    dialog->EnterSize(3 * kInch, 2 * kInch);
    EXPECT_EQ(dialog->GetFormatList()->currentItem()->text(), custom);
    dialog->EnterSize(3 * kInch + kInch / 2, 2 * kInch);
    EXPECT_EQ(dialog->GetFormatList()->currentItem()->text(), QStringLiteral("Business Card"));

    dialog->ChooseSubKind(1);
    EXPECT_EQ(Rows(dialog->GetFormatList()), QStringList({QStringLiteral("Address Label")}));
    EXPECT_FALSE(dialog->GetControl(PageSetupDialog::IDC_WIDTH)->isEnabled());
    EXPECT_FALSE(dialog->GetControl(PageSetupDialog::IDC_CUSTOM_SIZE)->isEnabled());
    EXPECT_EQ(dialog->GetPrintMode(), DNDocPrintInfo::ModeLabels);
    EXPECT_EQ(dialog->GetCurrentFormat().m_nMargins[0], 10000);
    EXPECT_EQ(dialog->GetCurrentFormat().m_nMargins[2], 10000);

    dialog->ChooseKind(2);
    EXPECT_EQ(Rows(dialog->GetFormatList()), QStringList({QStringLiteral("Poster"), custom}));
    EXPECT_EQ(dialog->GetSetup().tileOverlap, kInch / 2);
    EXPECT_EQ(dialog->GetPreviewPrint().GetPrintMode(), DNDocPrintInfo::ModeTiled);
    dialog->ChooseOrientation(1);
    EXPECT_EQ(dialog->GetFormatList()->currentItem()->text(), custom);
    EXPECT_EQ(dialog->GetWidth(), 22 * kInch);

    dialog->ChooseKind(3);
    EXPECT_EQ(Rows(dialog->GetFormatList()), QStringList({QStringLiteral("Tent Card")}));
    EXPECT_EQ(dialog->GetModelType(), 3);
    EXPECT_EQ(dialog->GetModelSubtype(), 2);
    EXPECT_EQ(dialog->GetPreviewPicture(), QStringLiteral("TENTCARD"));

    // Back to a regular publication: the printer's paper, under its name.
    dialog->ChooseKind(0);
    EXPECT_EQ(dialog->GetPageSize().GetName().ToQString(), QStringLiteral("Letter"));
    EXPECT_TRUE(dialog->IsPortrait()) << "the tent card's format set it upright";
    EXPECT_EQ(dialog->GetHeight(), 792000);
    EXPECT_TRUE(dialog->GetPaperList()->isVisibleTo(dialog.get()));
    EXPECT_FALSE(dialog->GetFormatList()->isVisibleTo(dialog.get()));
}

// Confirmed print setup takes the printer's paper and orientation for
// the page; cancelled, nothing changes.
TEST_F(PageSetupDialogTest, PrinterSetupGivesThePageThePrintersPaper)
{
    auto dialog = Open();
    VCPrintSetupDialog::SetRunner([](VCSystemPrinters::Printer&, CString&) { return false; });
    dialog->RunPrinterSetup();
    EXPECT_EQ(dialog->GetPageSize().GetWidth(), 612000);
    VCPrintSetupDialog::SetRunner([](VCSystemPrinters::Printer& printer, CString& paper) {
        printer.paperWidth = 841.89;
        printer.paperHeight = 595.28;
        paper = CString(u"A4");
        return true;
    });
    dialog->RunPrinterSetup();
    EXPECT_FALSE(dialog->IsPortrait());
    EXPECT_EQ(dialog->GetWidth(), 841890);
    EXPECT_EQ(dialog->GetPageSize().GetName().ToQString(), QStringLiteral("A4"));
    EXPECT_EQ(dialog->GetPageSize().GetWidth(), 595280) << "stored upright with the landscape flag";
}

// Counts from sizes and sizes from counts on a small sheet; without a
// paper both counts are 1 and cannot be changed.
TEST_F(PageSetupDialogTest, TheSmallSheetCountsAcrossAndDown)
{
    const int margins[4] = {1, 1, 1, 1};
    const int gaps[2] = {1, 1};
    const int none[4] = {0, 0, 0, 0};
    const struct
    {
        CSize paper;
        int width, height;
        int across, down;
    } rows[] = {
        {CSize(10, 10), 2, 2, 3, 3},  // (10 + 1 - 2) / 3
        {CSize(10, 20), 2, 2, 3, 6},
        {CSize(10, 10), 20, 20, 1, 1}, // never below 1
        {CSize(0, 10), 2, 2, 1, 1},
    };
    for (const auto& row : rows) {
        PageSetupSmall small(VCUnit(1.0, VCUnit::DocumentUnits), nullptr);
        small.SetValues(row.width, row.height, margins, gaps, false, row.paper, none);
        EXPECT_EQ(small.GetAcross(), row.across);
        EXPECT_EQ(small.GetDown(), row.down);
        EXPECT_EQ(small.findChild<QSpinBox*>(QStringLiteral("24014"))->isEnabled(), row.paper.cx != 0);
    }
    PageSetupSmall small(VCUnit(1.0, VCUnit::DocumentUnits), nullptr);
    small.SetValues(2, 2, margins, gaps, false, CSize(10, 10), none);
    small.SetCounts(4, 0);
    EXPECT_EQ(small.GetDown(), 1) << "a count below 1 becomes 1";
    EXPECT_EQ(small.GetWidth(), (10 + 1 - 2) / 4 - 1);
    EXPECT_EQ(small.GetHeight(), (10 + 1 - 2) / 1 - 1);
    // The printer's margins replace the entered ones while the box is set.
    const int printer[4] = {3, 3, 3, 3};
    small.SetValues(2, 2, margins, gaps, true, CSize(10, 10), printer);
    EXPECT_EQ(small.GetAcross(), (10 + 1 - 6) / 3);
}

// OK through the command is one undo step that Undo takes back to the
// same document; Cancel changes nothing.
TEST_F(PageSetupDialogTest, TheCommandMakesOneStepAndCancelNone)
{
    const CRuntimeClass* before = CRuntimeClass::FromName("PageSetupDialog");
    CRuntimeClass::Register(RUNTIME_CLASS(PageSetupDialog));
    const auto dump = [this] { return DocumentDump::DumpDocument(c.Doc()); };
    // The views lay the pages out once, naming the site's pages.
    c.Doc().UpdateAllViews(nullptr, 1, nullptr);
    const std::string original = dump();
    const int steps = c.Stack().UndoSize();
    {
        ScriptedDialogs dialogs;
        dialogs.AnswerCancel([](QWidget& window) { dynamic_cast<PageSetupDialog&>(window).ChooseOrientation(1); });
        c.Run(kPageSetup);
    }
    EXPECT_EQ(c.Stack().UndoSize(), steps);
    EXPECT_EQ(dump(), original);
    {
        ScriptedDialogs dialogs;
        dialogs.AnswerOK([](QWidget& window) { dynamic_cast<PageSetupDialog&>(window).ChooseOrientation(1); });
        c.Run(kPageSetup);
    }
    EXPECT_EQ(c.Stack().UndoSize(), steps + 1);
    EXPECT_FALSE(c.Doc().GetDocModel()->IsPortrait());
    EXPECT_EQ(c.Doc().GetDocModel()->GetPageDimensions(), CSize(792000, 612000));
    c.Stack().Undo();
    EXPECT_EQ(dump(), original);
    // The facing box reaches the model.
    {
        ScriptedDialogs dialogs;
        dialogs.AnswerOK([](QWidget& window) {
            window.findChild<QCheckBox*>(QStringLiteral("24908"))->setChecked(true);
        });
        c.Run(kPageSetup);
    }
    EXPECT_TRUE(c.Doc().GetDocModel()->IsFacing());
    CRuntimeClass::Register(before);
}
