// The font substitution dialog on a map copy: the rows it shows, what the
// Available list offers under Bold and Italic, adding, deleting, moving
// and the default, the fixed form without a matching font, and font map
// files written and read back.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "dialogs/FontMapperDlg.h"
#include "platform/gdi/fonts/VCFontMap.h"
#include "platform/ui/services/FileDialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/TempDir.h"

namespace {

// The weight and the italic flag are what tell two styles of one face apart: Face(u"DejaVu Serif",
// FW_BOLD) is the bold form, while a call with the name alone gives FW_NORMAL and no italic.
LOGFONT Face(const char16_t* name, LONG weight = FW_NORMAL, bool italic = false)
{
    LOGFONT font;
    font.lfFaceName = CString(name);
    font.lfWeight = weight;
    font.lfItalic = italic ? 1 : 0;
    return font;
}

// A map for a face this machine lacks, substituted by an installed face,
// a missing one and one the document carries.
VCFontMap MakeMap()
{
    VCFontMap map;
    // The font in the braces is the face to be replaced; the fonts added after it are its
    // substitutes, in order. The tests address them by row, 0 to 2, so a changed order here breaks
    // their expectations.
    VCMappedFonts missing{VCMappedFont(Face(u"Missing Face"))};
    missing.Add(VCMappedFont(Face(u"DejaVu Sans")));
    missing.Add(VCMappedFont(Face(u"Nowhere Sans")));
    missing.Add(VCMappedFont(Face(u"DejaVu Serif", FW_BOLD), VCMappedFont::KindEmbedded));
    map.SetMap(missing);
    // An entry without substitutes, for an installed face. It is the second one in the map, which
    // the tests reach with combo index 1.
    map.SetMap(VCMappedFonts{VCMappedFont(Face(u"DejaVu Sans Mono"))});
    return map;
}

// Returns a copy of the row texts in row order, so an index found in the result is also a row
// number. The copy does not follow the list and has to be taken again after a change.
QStringList Texts(const QListWidget* list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

TEST(FontMapperDlg, ListsTheSubstitutesWithTheirMarks)
{
    VCFontMap map = MakeMap();
    FontMapperDlg dialog(nullptr, map);
    // The face is named before InitDialog, so that the dialog opens on this entry.
    dialog.SelectFont(CString(u"Missing Face"));
    dialog.InitDialog();
    EXPECT_FALSE(dialog.GetEntryCombo()->isHidden());
    EXPECT_TRUE(dialog.GetFixedLabel()->isHidden());
    EXPECT_EQ(dialog.GetEntryCombo()->currentText(), QStringLiteral("Missing Face"));
    // The mark comes before the name: "?" for a face that is not installed, "!" for one of
    // KindEmbedded. The style follows the name, so the bold serif reads "!DejaVu Serif Bold".
    EXPECT_EQ(Texts(dialog.GetSubstituteList()),
              (QStringList{"DejaVu Sans", "?Nowhere Sans", "!DejaVu Serif Bold"}));
    EXPECT_EQ(dialog.GetSubstituteList()->currentRow(), 0);
    // Row 0 has nothing above it and two rows below it, so just one of the two move buttons can
    // act.
    EXPECT_FALSE(dialog.GetButton(FontMapperDlg::IDC_MOVE_UP)->isEnabled());
    EXPECT_TRUE(dialog.GetButton(FontMapperDlg::IDC_MOVE_DOWN)->isEnabled());
    // The other entry, by the combo.
    dialog.GetEntryCombo()->setCurrentIndex(1);
    EXPECT_TRUE(Texts(dialog.GetSubstituteList()).isEmpty());
}

TEST(FontMapperDlg, AvailableFontsFollowBoldAndItalicAndLeaveOutTheChosen)
{
    VCFontMap map = MakeMap();
    FontMapperDlg dialog(nullptr, map);
    dialog.SelectFont(CString(u"Missing Face"));
    dialog.InitDialog();
    const QStringList regular = Texts(dialog.GetAvailableList());
    EXPECT_FALSE(regular.contains(QStringLiteral("DejaVu Sans"))) << "already a substitute in this style";
    // Its bold form is a substitute but its regular form is not, so a face is left out by name and
    // style together.
    ASSERT_TRUE(regular.contains(QStringLiteral("DejaVu Serif"))) << regular.join(u',').toStdString();
    EXPECT_EQ(regular.count(QStringLiteral("DejaVu Serif")), 1);
    // The click refills the list for the bold style, which turns the two answers round: Sans is
    // chosen in regular, Serif in bold.
    dialog.GetBoldBox()->click();
    const QStringList bold = Texts(dialog.GetAvailableList());
    EXPECT_TRUE(bold.contains(QStringLiteral("DejaVu Sans"))) << "its bold form is not chosen yet";
    EXPECT_FALSE(bold.contains(QStringLiteral("DejaVu Serif"))) << "its bold form is a substitute";
    EXPECT_EQ(bold.count(QStringLiteral("DejaVu Sans")), 1) << "a regular face is offered once, as its bold form";
    dialog.GetAvailableList()->setCurrentRow(int(bold.indexOf(QStringLiteral("DejaVu Sans"))));
    // The list shows bare face names, so the style of the selected font comes from the Bold and
    // Italic boxes.
    const LOGFONT selected = dialog.GetSelectedAvailable();
    EXPECT_EQ(selected.lfWeight, FW_BOLD);
    EXPECT_EQ(selected.lfItalic, 0);
}

TEST(FontMapperDlg, AddDeleteMoveAndDefaultChangeOnlyTheCopy)
{
    const VCFontMap original = MakeMap();
    // The dialog works on this second map; the first is kept to compare with at the end.
    VCFontMap map = original;
    FontMapperDlg dialog(nullptr, map);
    dialog.SelectFont(CString(u"Missing Face"));
    dialog.InitDialog();
    QListWidget* available = dialog.GetAvailableList();
    available->setCurrentRow(int(Texts(available).indexOf(QStringLiteral("DejaVu Serif"))));
    ASSERT_TRUE(dialog.GetButton(FontMapperDlg::IDC_ADD)->isEnabled());
    dialog.GetButton(FontMapperDlg::IDC_ADD)->click();
    // A new substitute goes to the end and becomes the selected row: after rows 0 to 2 it is row
    // 3, without a mark because the face is installed.
    EXPECT_EQ(Texts(dialog.GetSubstituteList()).last(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(dialog.GetSubstituteList()->currentRow(), 3);
    EXPECT_FALSE(Texts(available).contains(QStringLiteral("DejaVu Serif")));

    // Deleting the last row selects the new last one and offers the font
    // again, in its own style.
    dialog.GetButton(FontMapperDlg::IDC_DELETE)->click();
    EXPECT_EQ(dialog.GetSubstituteList()->currentRow(), 2);
    EXPECT_FALSE(dialog.GetBoldBox()->isChecked());
    ASSERT_NE(available->currentItem(), nullptr);
    EXPECT_EQ(available->currentItem()->text(), QStringLiteral("DejaVu Serif"));
    // Row 2 is now the embedded bold serif. Deleting it has to check the Bold box, since the font
    // could not be shown among the regular ones.
    dialog.GetSubstituteList()->setCurrentRow(2);
    dialog.GetButton(FontMapperDlg::IDC_DELETE)->click();
    EXPECT_TRUE(dialog.GetBoldBox()->isChecked()) << "the bold substitute brings Bold back";

    dialog.GetSubstituteList()->setCurrentRow(0);
    dialog.GetButton(FontMapperDlg::IDC_MOVE_DOWN)->click();
    // Two substitutes are left. Moving row 0 down swaps them, and the selection goes along with
    // the moved font to row 1.
    EXPECT_EQ(Texts(dialog.GetSubstituteList()), (QStringList{"?Nowhere Sans", "DejaVu Sans"}));
    EXPECT_EQ(dialog.GetSubstituteList()->currentRow(), 1);

    // The default of a missing face is the free face drawn for it; an
    // installed face has none.
    dialog.GetButton(FontMapperDlg::IDC_DEFAULT)->click();
    // The default replaces the whole list and is not added to it, so a single row remains.
    EXPECT_EQ(Texts(dialog.GetSubstituteList()),
              (QStringList{VCFontMap::GetDefaultSubstitute(CString(u"Missing Face")).ToQString()}));
    dialog.GetEntryCombo()->setCurrentIndex(1);
    dialog.GetButton(FontMapperDlg::IDC_DEFAULT)->click();
    EXPECT_TRUE(Texts(dialog.GetSubstituteList()).isEmpty());
    // The count is that of the substitutes, without the replaced face itself.
    EXPECT_EQ(original.GetMap(CString(u"Missing Face"))->GetCount(), 3) << "the caller's map is untouched";
}

TEST(FontMapperDlg, TheFixedFormWithoutItsFontEditsNothing)
{
    VCFontMap map = MakeMap();
    // The caption text is shown as passed in; the last argument chooses "Fonts" for true and
    // "Font" for false.
    FontMapperDlg dialog(nullptr, map, CString(u"Unknown, Other"), true);
    // The map has no entry for this face, which leaves the dialog without a current map.
    dialog.SelectFont(CString(u"Unknown"));
    dialog.InitDialog();
    EXPECT_TRUE(dialog.GetEntryCombo()->isHidden());
    EXPECT_EQ(dialog.GetFixedLabel()->text(), QStringLiteral("Fonts to substitute: Unknown, Other"));
    EXPECT_EQ(dialog.GetCurrentMap(), nullptr);
    EXPECT_EQ(dialog.GetSubstituteList()->count(), 0);
    // With a font selected, a disabled Add button can be put down to the lack of an entry and not
    // to an empty selection.
    dialog.GetAvailableList()->setCurrentRow(0);
    for (UINT id : {FontMapperDlg::IDC_ADD, FontMapperDlg::IDC_DELETE, FontMapperDlg::IDC_MOVE_UP,
                    FontMapperDlg::IDC_MOVE_DOWN, FontMapperDlg::IDC_DEFAULT})
        EXPECT_FALSE(dialog.GetButton(id)->isEnabled()) << id;
    // The handlers are called directly because a click on a disabled button does nothing in Qt.
    // They have to cope with a null current map and must not add an entry, so the map still counts
    // two.
    dialog.OnAdd();
    dialog.OnDefault();
    EXPECT_EQ(map.GetCount(), 2);

    // The same fixed form over a face the map does contain shows its substitutes as usual.
    FontMapperDlg one(nullptr, map, CString(u"Missing Face"), false);
    one.SelectFont(CString(u"Missing Face"));
    one.InitDialog();
    EXPECT_EQ(one.GetFixedLabel()->text(), QStringLiteral("Font to substitute: Missing Face"));
    EXPECT_EQ(one.GetSubstituteList()->count(), 3);
}

TEST(FontMapperDlg, ExportsAndImportsFontMapFiles)
{
    TempDir dir;
    const CString path(dir.File(QStringLiteral("maps/fonts.vfm")));
    VCFontMap map = MakeMap();
    ScriptedFileDialogs files;
    ScriptedMessageBoxes boxes;
    {
        FontMapperDlg dialog(nullptr, map);
        dialog.InitDialog();
        // The answer has to be queued before the command that asks for a file.
        files.AnswerPath(path);
        dialog.OnExport();
        ASSERT_TRUE(QFile::exists(path.ToQString()));
        EXPECT_TRUE(boxes.GetShown().empty());
        EXPECT_FALSE(files.GetAsked().back().IsOpenDialog());
    }
    VCFontMap empty;
    FontMapperDlg dialog(nullptr, empty);
    // The map is still empty here; the import brings the entry for this face, and the dialog then
    // shows it.
    dialog.SelectFont(CString(u"Missing Face"));
    dialog.InitDialog();
    files.AnswerPath(path);
    dialog.OnImport();
    ASSERT_EQ(empty.GetCount(), 2);
    EXPECT_EQ(dialog.GetEntryCombo()->count(), 2);
    // Order, style and the embedded kind all come back from the file, as the marks show.
    EXPECT_EQ(Texts(dialog.GetSubstituteList()),
              (QStringList{"DejaVu Sans", "?Nowhere Sans", "!DejaVu Serif Bold"}));

    const QString junk = dir.File(QStringLiteral("junk.vfm"));
    {
        // The file object lives in its own block, so the text is flushed and the file closed
        // before the import reads it.
        QFile file(junk);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a font map");
    }
    files.AnswerPath(CString(junk));
    dialog.OnImport();
    // Exactly one box in all: the successful export and import before it showed none.
    ASSERT_EQ(boxes.GetShownIds().size(), 1u);
    EXPECT_EQ(boxes.GetShownIds().back(), UINT(FontMapperDlg::IDS_LOAD_FAILED));
    EXPECT_TRUE(boxes.GetShown().back().text.ToQString().contains(junk));
}

} // namespace
