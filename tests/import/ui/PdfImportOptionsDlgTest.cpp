/*
 * Drives the PDF import options dialog against small PDFs written at run time. WithFonts builds
 * the bytes, Opened writes them to a temporary folder and opens them in an importer, and the
 * dialog is built on that importer and a font map. Some tests call InitDialog and read the
 * controls; others queue answers in a ScriptedDialogs first and then run DoModal, because the
 * answers must be waiting when the dialog appears. The last test reaches the dialog through
 * PdfPageImport, whose options asker is static and is cleared again at the end.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>

#include "import/PdfImporter.h"
#include "import/PdfPageImport.h"
#include "model/DrawObject.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "model/docmodel/DocModelMultiple.h"
#include "../ImportedPages.h"
#include "support/ContentPdf.h"
#include "support/document/DocumentDump.h"
#include "import/ui/PdfImportOptionsDlg.h"
#include "platform/common/VCRegistry.h"
#include "platform/gdi/fonts/VCFontMap.h"
#include "platform/ui/services/DialogService.h"
#include "support/HandWrittenPdf.h"
#include "support/ScopedRegistryFiles.h"
#include "support/TempDir.h"

namespace {

// One font of a generated PDF. The name is pasted behind a slash as a PDF name, so it must hold no
// blanks or delimiters. A start such as "ABCDEF+" is the tag PDF puts before the name of a font
// subset.
struct Font
{
    QByteArray name;
    // False writes a lone font dictionary; true writes three objects, with a descriptor and a font
    // program behind the dictionary.
    bool embedded = false;
};

// A PDF of the pages whose first page's resources name the fonts.
QByteArray WithFonts(const std::vector<Font>& fonts, int pages = 1)
{
    // Entry n of the list is PDF object n + 1, so the catalog is object 1. The empty second entry
    // holds the place of object 2, the page tree, which the catalog and the pages refer to before
    // its text can be written.
    QList<QByteArray> objects{"<< /Type /Catalog /Pages 2 0 R >>", QByteArray()};
    const int firstFont = 3;
    QByteArray resources;
    QList<QByteArray> fontObjects;
    for (size_t i = 0; i < fonts.size(); ++i) {
        // Counted from the objects made so far and not from i, since an embedded font takes three
        // numbers. An embedded, a plain and another embedded font get 3, 6 and 7; the first one's
        // descriptor is 4 and its program 5.
        const int number = firstFont + int(fontObjects.size());
        resources += "/F" + QByteArray::number(qsizetype(i)) + " " + QByteArray::number(number) + " 0 R ";
        if (!fonts[i].embedded) {
            fontObjects << "<< /Type /Font /Subtype /TrueType /BaseFont /" + fonts[i].name + " >>";
            continue;
        }
        // The font, its descriptor and the program the descriptor points at.
        fontObjects << "<< /Type /Font /Subtype /TrueType /BaseFont /" + fonts[i].name + " /FontDescriptor " +
                           QByteArray::number(number + 1) + " 0 R >>";
        fontObjects << "<< /Type /FontDescriptor /FontName /" + fonts[i].name +
                           " /Flags 32 /FontBBox [0 0 1000 1000] /ItalicAngle 0 /Ascent 800 /Descent -200 "
                           "/CapHeight 700 /StemV 80 /FontFile2 " +
                           QByteArray::number(number + 2) + " 0 R >>";
        // Length 4 counts the bytes of "font", so the two must change together. The program is no
        // usable font; the descriptor's FontFile2 entry merely has something to point at.
        fontObjects << "<< /Length 4 >>\nstream\nfont\nendstream";
    }
    // The fonts go in before the pages, because their numbers were worked out as following
    // directly on object 2.
    objects << fontObjects;
    QByteArray kids;
    for (int page = 0; page < pages; ++page) {
        // Taken before the page is appended, so size + 1 is the number that page is about to get.
        // With one plain font the list holds three objects and the first page becomes object 4.
        kids += QByteArray::number(objects.size() + 1) + " 0 R ";
        objects << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Resources << /Font << " + resources +
                       ">> >> >>";
    }
    // Fills the place kept for object 2, now that the number of every page is known.
    objects[1] = "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(pages) + " >>";
    return HandWrittenPdf::Write(objects);
}

// A PDF with the given fonts, open in an importer. The folder is declared first and so destroyed
// last, after the importer that opened the file in it. An Opened has to outlive the dialogs built
// on its importer and font map.
struct Opened
{
    TempDir dir;
    PdfImporter importer;
    VCFontMap fonts;

    Opened(const std::vector<Font>& list, int pages = 1)
    {
        // The base name shows up in the dialog: the group titles are expected to quote "fonts".
        const QString path = dir.File(QStringLiteral("fonts.pdf"));
        WriteAll(path, WithFonts(list, pages));
        // EXPECT and not ASSERT, as a fatal assertion returns from its function and cannot be used
        // in a constructor. A failed open is reported, but the test body still runs.
        EXPECT_TRUE(importer.Open(path));
    }
};

// Reads the rows from top to bottom as the list holds them at the moment, so a call after a column
// click shows the sorted order.
QStringList Column(QTreeWidget* list, int column)
{
    QStringList texts;
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        texts << list->topLevelItem(row)->text(column);
    return texts;
}

} // namespace

// The summary counts a font as unavailable when it is neither installed nor embedded. The second
// row has five names that are not installed; two are embedded, which leaves three to substitute.
TEST(PdfImportOptionsDlg, TheSummarySaysWhichFontsAreMissingOrEmbedded)
{
    ScopedRegistryFiles registry;
    const struct
    {
        const char* name;
        std::vector<Font> fonts;
        const char* summary;
    } rows[] = {
        {"all installed", {{"DejaVuSans"}, {"DejaVuSerif-Bold"}}, "All fonts are available."},
        {"two embedded, three missing",
         {{"ABCDEF+NoSuchFaceOne", true},
          {"NoSuchFaceTwo"},
          {"ABCDEF+NoSuchFaceThree", true},
          {"NoSuchFaceFour"},
          {"NoSuchFaceFive"}},
         "3 fonts are unavailable and will need substituting. 2 will be embedded from the PDF."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Opened opened(row.fonts);
        PdfImportOptionsDlg dialog(opened.importer, opened.fonts);
        ASSERT_TRUE(dialog.InitDialog());
        EXPECT_EQ(dialog.GetSummary()->text(), QString::fromLatin1(row.summary));
        QTreeWidget* list = dialog.GetFontList();
        ASSERT_EQ(list->topLevelItemCount(), int(row.fonts.size()));
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            // Column 1 is the status and column 2 the face used instead. Column 2 must be filled
            // for "Substitute" and empty for the other states.
            const QString status = list->topLevelItem(i)->text(1);
            // A missing font with no mapping shows the default stand-in.
            EXPECT_EQ(list->topLevelItem(i)->text(2).isEmpty(), status != QLatin1String("Substitute"));
        }
    }
    Opened installed({{"DejaVuSans"}});
    PdfImportOptionsDlg dialog(installed.importer, installed.fonts);
    ASSERT_TRUE(dialog.InitDialog());
    // The list shows the family name with its blank, not the PDF's own spelling "DejaVuSans".
    EXPECT_EQ(Column(dialog.GetFontList(), 0), QStringList{QStringLiteral("DejaVu Sans")});
    EXPECT_EQ(Column(dialog.GetFontList(), 1), QStringList{QStringLiteral("Installed")});
    EXPECT_EQ(dialog.GetFontsGroup()->title(), QStringLiteral("\"fonts\" contains the following &fonts:"));
    EXPECT_EQ(dialog.GetPagesGroup()->title(), QStringLiteral("\"fonts\" contains 1 pages"));
}

// One page: neither the only-page choice nor the page number can be used;
// of several, the number follows the choice.
TEST(PdfImportOptionsDlg, OnePageDisablesThePageControls)
{
    ScopedRegistryFiles registry;
    Opened one({{"DejaVuSans"}}, 1);
    PdfImportOptionsDlg single(one.importer, one.fonts);
    ASSERT_TRUE(single.InitDialog());
    EXPECT_FALSE(single.GetOnlyPageRadio()->isEnabled());
    EXPECT_FALSE(single.GetPageEdit()->isEnabled());

    Opened three({{"DejaVuSans"}}, 3);
    ScopedRegistryFiles again;
    ScriptedDialogs script;
    // The lambda runs while the dialog is up, and the dialog is then answered with OK. Answers are
    // used in the order they were queued, and the cast is unchecked, so this one has to meet the
    // options dialog.
    script.AnswerOK([](QWidget& window) {
        auto& dialog = static_cast<PdfImportOptionsDlg&>(window);
        EXPECT_TRUE(dialog.GetOnlyPageRadio()->isEnabled());
        EXPECT_FALSE(dialog.GetPageEdit()->isEnabled());
        dialog.GetOnlyPageRadio()->click();
        EXPECT_TRUE(dialog.GetPageEdit()->isEnabled());
        // The upper limit follows the page count of the open PDF.
        EXPECT_EQ(dialog.GetPageEdit()->maximum(), 3);
        dialog.GetPageEdit()->setValue(2);
    });
    PdfImportOptionsDlg dialog(three.importer, three.fonts);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(dialog.IsOnlyPage());
    EXPECT_EQ(dialog.GetPageNumber(), 2);
}

// The three fonts give one status each. The first click on a column sorts upwards, which for the
// texts is Embed, Installed, Substitute; a second click on the same column turns the order round.
TEST(PdfImportOptionsDlg, TheStatusColumnSortsUpThenDown)
{
    ScopedRegistryFiles registry;
    Opened opened({{"NoSuchFaceOne"}, {"DejaVuSans"}, {"ABCDEF+NoSuchFaceTwo", true}});
    PdfImportOptionsDlg dialog(opened.importer, opened.fonts);
    ASSERT_TRUE(dialog.InitDialog());
    dialog.OnColumnClick(1);
    EXPECT_EQ(Column(dialog.GetFontList(), 1),
              (QStringList{QStringLiteral("Embed"), QStringLiteral("Installed"), QStringLiteral("Substitute")}));
    dialog.OnColumnClick(1);
    EXPECT_EQ(Column(dialog.GetFontList(), 1),
              (QStringList{QStringLiteral("Substitute"), QStringLiteral("Installed"), QStringLiteral("Embed")}));
}

// Substitutions then Cancel in the substitution dialog, then Cancel: the
// map, the list, the importer and the settings are as they were.
TEST(PdfImportOptionsDlg, CancelChangesNothing)
{
    ScopedRegistryFiles registry;
    Opened opened({{"NoSuchFaceOne"}});
    const int mapsBefore = opened.fonts.GetCount();
    ScriptedDialogs script;
    QStringList before, after;
    // Answers the options dialog. Its lambda presses the substitutions button, which opens a
    // second dialog while this one is still running; the answer queued after this one, a plain
    // Cancel, goes to that inner dialog.
    script.AnswerCancel([&](QWidget& window) {
        auto& dialog = static_cast<PdfImportOptionsDlg&>(window);
        before = Column(dialog.GetFontList(), 2);
        dialog.GetFontList()->setCurrentItem(dialog.GetFontList()->topLevelItem(0));
        // Both settings are moved away from their defaults, flow off and crop on, so that Cancel
        // has something to throw away.
        dialog.GetFlowRadio()->setChecked(true);
        dialog.GetCropBox()->setChecked(false);
        dialog.GetSubstitutionsButton()->click();
        after = Column(dialog.GetFontList(), 2);
    });
    script.AnswerCancel();
    PdfImportOptionsDlg dialog(opened.importer, opened.fonts);
    ASSERT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(script.GetRemaining(), 0);
    // Fatal, because the next check reads the second entry.
    ASSERT_EQ(script.GetShown().size(), 2u);
    EXPECT_EQ(script.GetShown()[1], QStringLiteral("FontMapperDlg"));
    EXPECT_EQ(after, before);
    EXPECT_EQ(opened.fonts.GetCount(), mapsBefore);
    EXPECT_FALSE(opened.importer.GetDocument().GetTextFidelity());
    EXPECT_EQ(opened.importer.GetDocument().GetPageClipArea(), 0);
    // No value at all may be stored, which is stricter than finding the default there.
    EXPECT_EQ(ScopedRegistryFiles::User().GetValueType(CString(u"Settings"), CString(u"Pdf Import Text Fidelity")),
              std::nullopt);
}

// OK gives the importer both options and keeps them: a registry read again
// from its file, as at the next start, gives the dialog the same choices.
TEST(PdfImportOptionsDlg, BothSettingsComeBackAfterARestart)
{
    ScopedRegistryFiles registry;
    Opened opened({{"DejaVuSans"}});
    {
        // The choices are read without InitDialog, so they are already loaded when the dialog has
        // been constructed.
        PdfImportOptionsDlg fresh(opened.importer, opened.fonts);
        EXPECT_FALSE(fresh.IsFlow());
        EXPECT_TRUE(fresh.IsCrop());
    }
    ScriptedDialogs script;
    script.AnswerOK([](QWidget& window) {
        auto& dialog = static_cast<PdfImportOptionsDlg&>(window);
        dialog.GetFlowRadio()->setChecked(true);
        dialog.GetCropBox()->setChecked(false);
    });
    PdfImportOptionsDlg dialog(opened.importer, opened.fonts);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(opened.importer.GetDocument().GetTextFidelity());
    EXPECT_EQ(opened.importer.GetDocument().GetPageClipArea(), 0);

    // A second registry object reads the file itself, so the values must have reached the disk and
    // not just the registry in memory.
    VCRegistry reread(0);
    ASSERT_TRUE(reread.Open(ScopedRegistryFiles::User().GetPath()));
    // The fallbacks here and on the next check are the opposite of what was stored, so a missing
    // value fails the test.
    EXPECT_TRUE(reread.GetBool(CString(u"Settings"), CString(u"Pdf Import Text Fidelity"), false));
    EXPECT_FALSE(reread.GetBool(CString(u"Settings"), CString(u"Pdf Import Page Crop"), true));
    ASSERT_TRUE(ScopedRegistryFiles::User().Open(ScopedRegistryFiles::User().GetPath()));
    PdfImportOptionsDlg next(opened.importer, opened.fonts);
    EXPECT_TRUE(next.IsFlow());
    EXPECT_FALSE(next.IsCrop());
}

// The PDF open into a temporary document through its options step: OK
// gives the PDF's pages, sizes and objects; only one page when the dialog
// says so; Cancel leaves the document exactly as it was.
TEST(PdfImportOptionsDlg, TheOpenAsksAndCancelLeavesTheDocumentAsItWas)
{
    ScopedRegistryFiles registry;
    TempDir dir;
    const QString path = dir.File(QStringLiteral("pages.pdf"));
    WriteAll(path, ContentPdf::Write({{"1 0 0 rg 10 10 100 100 re f", 200, 100},
                                      {"0 0 1 rg 10 10 40 40 re f", 50, 80}}));
    PdfPageImport open;
    // The asker is static and serves each PdfPageImport in the process until it is replaced.
    PdfPageImport::SetOptionsAsker(&PdfImportOptionsDlg::AskForOptions);
    {
        DornelDoc document;
        ImportedPages::OnePage(document);
        const std::string before = DocumentDump::DumpDocument(document);
        ScriptedDialogs script;
        script.AnswerCancel([](QWidget& window) {
            static_cast<PdfImportOptionsDlg&>(window).GetCropBox()->setChecked(false);
        });
        // The same -1 is passed in all three runs, so what differs between them comes from the
        // dialog's answer.
        EXPECT_FALSE(open.OpenPdf(document, CString(path), -1));
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(document));
    }
    {
        DornelDoc document;
        ImportedPages::OnePage(document);
        ScriptedDialogs script;
        script.AnswerOK();
        ASSERT_TRUE(open.OpenPdf(document, CString(path), -1));
        // Two pages and not three: the page the document started with is replaced by the PDF's
        // pages.
        ASSERT_EQ(document.GetNumPages(), 2);
        // The model measures in thousandths of a point, so the PDF's 200 by 100 points become
        // 200000 by 100000.
        EXPECT_EQ(document.GetDocModel()->GetPage(0, false)->GetRect().Size(), CSize(200000, 100000));
        EXPECT_EQ(document.GetDocModel()->GetPage(1, false)->GetRect().Size(), CSize(50000, 80000));
        EXPECT_EQ(ImportedPages::Objects(document, 1).size(), 1u);
    }
    {
        DornelDoc document;
        ImportedPages::OnePage(document);
        ScriptedDialogs script;
        script.AnswerOK([](QWidget& window) {
            auto& dialog = static_cast<PdfImportOptionsDlg&>(window);
            dialog.GetOnlyPageRadio()->click();
            // Page numbers in the dialog start at 1, so 2 picks the 50 by 80 page, which then
            // becomes page 0 of the document.
            dialog.GetPageEdit()->setValue(2);
        });
        ASSERT_TRUE(open.OpenPdf(document, CString(path), -1));
        ASSERT_EQ(document.GetNumPages(), 1);
        EXPECT_EQ(document.GetDocModel()->GetPage(0, false)->GetRect().Size(), CSize(50000, 80000));
    }
    // Cleared so that later tests in the same process open PDFs without this dialog.
    PdfPageImport::SetOptionsAsker({});
}
