/*
 * Drives the colour mapping dialog without showing it, over a picture of three plain thirds. The
 * dialog lists each source colour as a row; picking a swatch cell maps the selected rows, and the
 * tests follow that one change through the row, the mapper and the preview pixels. Swatch cells
 * are numbered with the scheme colours first and the document's palette after them, so a palette
 * cell is reached by adding to the scheme cell count.
 */
#include <gtest/gtest.h>
#include <QImage>

#include <memory>
#include <vector>

#include "colour/ui/CMListCtrl.h"
#include "colour/ui/ColourMapperDlg.h"
#include "colour/ui/MetaFilePreview.h"
#include "model/GoldenImage.h"
#include "document/DocFillTableSolid.h"
#include "document/DornelDoc.h"
#include "model/ColourScheme.h"
#include "platform/gdi/colour/CColourMapper.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/metafiles/CGDIMetafile.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/ui/grids/CGridCtrl.h"
#include "platform/ui/services/MessageBoxService.h"
#include "settings/SchemeColour.h"
#include "support/MetafileWriter.h"
#include "support/document/DocumentFixture.h"

namespace {

using MetafileWriter::Rgb;

// Red is in the low byte, the same layout GetRGB returns, so these compare directly with mapped
// colours.
const quint32 kRed = Rgb(255, 0, 0);
const quint32 kGreen = Rgb(0, 255, 0);
const quint32 kBlue = Rgb(0, 0, 255);

// 300 by 100 units: a red, a green and a blue third, each pen and brush
// of its own colour.
std::unique_ptr<VorelGDI::CGDIMetafile> ThreeColours()
{
    MetafileWriter::Wmf wmf(6);
    wmf.Window(0, 0, 300, 100);
    const quint32 colours[] = {kRed, kGreen, kBlue};
    for (int i = 0; i < 3; ++i) {
        wmf.Pen(0, 1, colours[i]);
        wmf.Brush(0, colours[i]);
        // Objects are numbered in the order they are created, pen and brush in turn, so third i
        // has pen 2i and brush 2i + 1: the blue third selects 4 and 5.
        wmf.Select(2 * i);
        wmf.Select(2 * i + 1);
        wmf.Rectangle(i * 100, 0, i * 100 + 100, 100);
    }
    QString error;
    auto metafile = VorelGDI::CGDIMetafile::FromBytes(wmf.Finish(QRect(0, 0, 300, 100), 1000), error);
    // A picture that fails to parse is reported with the reader's message, and the null pointer is
    // still returned.
    EXPECT_TRUE(metafile) << error.toStdString();
    return metafile;
}

class ColourMapper : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Doc().SetQuiet(true);
        DocFillTableSolid& palette = *Doc().GetColourTable();
        // The default palette is dropped for two known fills. Green is also in the picture, which
        // tests the lookup of names; grey is not, so a pixel turning grey proves a mapping.
        palette.Clear();
        palette.Add(VorelGDI::CFillSolid(VorelGDI::CRGBColour(kGreen, CString(u"Leaf"))));
        palette.Add(VorelGDI::CFillSolid(VorelGDI::CRGBColour(0x808080u, CString(u"Grey"))));
        m_metafile = ThreeColours();
    }
    std::unique_ptr<ColourMapperDlg> Open()
    {
        // The dialog gets plain pointers to the document and the metafile. The fixture owns both,
        // and they outlive a dialog held in a test body.
        auto dialog = std::make_unique<ColourMapperDlg>(&Doc(), m_metafile.get());
        dialog->InitDialog();
        return dialog;
    }
    // The row listing the source value.
    static int RowOf(CMListCtrl& list, DWORD rgb)
    {
        // Rows are found by their source value, so the tests do not depend on the order of the
        // list; -1 means no row has it.
        for (int i = 0; i < list.GetRowCount(); ++i)
            if (list.GetRow(i).source->GetRGB() == rgb)
                return i;
        return -1;
    }
    static void Pick(ColourMapperDlg& dialog, int cell)
    {
        // The handler is called directly, after the current cell is set, because it works on that
        // cell and on the rows selected in the list.
        dialog.GetSwatch()->SetCurrentItem(cell);
        dialog.OnSwatchPick();
    }
    // The preview's colour at the middle of a third of the picture.
    static DWORD PreviewAt(ColourMapperDlg& dialog, int third)
    {
        const QImage& image = dialog.GetPreview()->GetImage();
        // The middle of third t is (2t + 1) sixths of the width: in an image 300 wide that is x =
        // 50, 150 and 250, well away from the edges between colours.
        const QRgb pixel = image.pixel(image.width() * (2 * third + 1) / 6, image.height() / 2);
        // A QRgb has red in its high colour byte, so the channels are repacked with red lowest to
        // match the constants above.
        return DWORD(qRed(pixel)) | DWORD(qGreen(pixel)) << 8 | DWORD(qBlue(pixel)) << 16;
    }
    DornelDoc& Doc() { return m_fixture.GetDocument(); }

    DocumentFixture m_fixture;
    std::unique_ptr<VorelGDI::CGDIMetafile> m_metafile;
};

TEST_F(ColourMapper, EachColourOfThePictureIsARowMappedToItself)
{
    auto dialog = Open();
    CMListCtrl& list = *dialog->GetList();
    // Pen and brush share a colour in each third, yet a value is listed once.
    ASSERT_EQ(list.GetRowCount(), 3);
    for (const quint32 colour : {kRed, kGreen, kBlue}) {
        const int row = RowOf(list, colour);
        ASSERT_GE(row, 0) << colour;
        EXPECT_EQ(list.GetRow(row).current->GetRGB(), colour);
    }
    // The palette's name for a value it has.
    EXPECT_EQ(list.GetRow(RowOf(list, kGreen)).source->GetName(), CString(u"Leaf"));
    EXPECT_EQ(list.topLevelItem(RowOf(list, kGreen))->text(0), QStringLiteral("Leaf"));
    // Red is not in the palette, so its row has no name to show.
    EXPECT_TRUE(list.GetRow(RowOf(list, kRed)).source->GetName().IsEmpty());
    EXPECT_EQ(PreviewAt(*dialog, 0), kRed);
    EXPECT_EQ(PreviewAt(*dialog, 2), kBlue);
}

TEST_F(ColourMapper, TwoRowsMappedToOnePaletteColour)
{
    auto dialog = Open();
    CMListCtrl& list = *dialog->GetList();
    const int red = RowOf(list, kRed);
    const int blue = RowOf(list, kBlue);
    // Nothing selected: a pick does nothing.
    Pick(*dialog, dialog->GetSchemeCellCount() + 1);
    // The mapper still returns red as red, so the pick without a selection left no mapping behind.
    EXPECT_EQ(dialog->GetColourMapper().MapRGB(kRed), kRed);
    list.SelectRows({red, blue});
    // The first cell after the scheme colours is Leaf and the next is Grey; one pick maps both
    // selected rows.
    Pick(*dialog, dialog->GetSchemeCellCount() + 1);
    for (const int row : {red, blue}) {
        EXPECT_EQ(list.GetRow(row).current->GetName(), CString(u"Grey"));
        EXPECT_EQ(list.topLevelItem(row)->text(1), QStringLiteral("Grey"));
    }
    EXPECT_EQ(dialog->GetColourMapper().MapRGB(kRed), 0x808080u);
    EXPECT_EQ(dialog->GetColourMapper().MapRGB(kBlue), 0x808080u);
    EXPECT_EQ(dialog->GetColourMapper().MapRGB(kGreen), kGreen);
    EXPECT_EQ(PreviewAt(*dialog, 0), 0x808080u);
    EXPECT_EQ(PreviewAt(*dialog, 1), kGreen);
    EXPECT_EQ(PreviewAt(*dialog, 2), 0x808080u);
    // The whole preview as the dialog shows it after the two picks.
    ExpectMatchesGolden(dialog->GetPreview()->GetImage(), "schemes/colour-mapper-preview.png");
}

// The fourth cell is scheme entry 3: a reference, not its colour.
TEST_F(ColourMapper, ASchemeCellMapsToAReferenceToItsEntry)
{
    auto dialog = Open();
    CMListCtrl& list = *dialog->GetList();
    list.SelectRows({RowOf(list, kRed)});
    Pick(*dialog, 3);
    // The type is checked and not the colour value, since a plain copy of the entry's present
    // colour would have the same value.
    const auto* mapped = dynamic_cast<const SchemeColour*>(dialog->GetColourMapper().GetMapping(kRed));
    ASSERT_TRUE(mapped);
    EXPECT_EQ(mapped->GetIndex(), 3);
    EXPECT_TRUE(dynamic_cast<const SchemeColour*>(list.GetRow(RowOf(list, kRed)).current.get()));
    // Opened again from that mapping, the row keeps the reference.
    auto again = std::make_unique<ColourMapperDlg>(&Doc(), m_metafile.get());
    // Handed over before InitDialog, so the rows start from this mapping instead of each colour
    // mapped to itself.
    again->SetColourMapper(&dialog->GetColourMapper());
    again->InitDialog();
    CMListCtrl& second = *again->GetList();
    EXPECT_TRUE(dynamic_cast<const SchemeColour*>(second.GetRow(RowOf(second, kRed)).current.get()));
}

TEST_F(ColourMapper, UnmapAllAsksOnceAndRestoresEveryRow)
{
    auto dialog = Open();
    CMListCtrl& list = *dialog->GetList();
    list.SelectRows({0, 1, 2});
    Pick(*dialog, dialog->GetSchemeCellCount() + 1);
    // With no row selected, OnUnmap addresses the whole list, and that is the case where it asks
    // first.
    list.clearSelection();
    {
        // No: nothing changes.
        ScriptedMessageBoxes boxes;
        boxes.Answer(IDNO);
        dialog->OnUnmap();
        // Stops the test here if no box was shown, because the next line reads the first one.
        ASSERT_EQ(boxes.GetShown().size(), 1u);
        EXPECT_EQ(boxes.GetShown()[0].stringId, 5915u);
        EXPECT_EQ(dialog->GetColourMapper().MapRGB(kRed), 0x808080u);
    }
    {
        ScriptedMessageBoxes boxes;
        boxes.Answer(IDYES);
        dialog->OnUnmap();
        EXPECT_EQ(boxes.GetShown().size(), 1u);
    }
    for (const quint32 colour : {kRed, kGreen, kBlue}) {
        EXPECT_EQ(dialog->GetColourMapper().MapRGB(colour), colour);
        EXPECT_EQ(list.GetRow(RowOf(list, colour)).current->GetRGB(), colour);
    }
    EXPECT_EQ(PreviewAt(*dialog, 0), kRed);
    // With rows selected, only those, and without asking.
    list.SelectRows({RowOf(list, kBlue)});
    Pick(*dialog, dialog->GetSchemeCellCount() + 1);
    // Selected again so that OnUnmap has a row to work on, whatever the pick did to the selection.
    list.SelectRows({RowOf(list, kBlue)});
    // No answer is scripted, as no question is expected; the list of shown boxes must stay empty.
    ScriptedMessageBoxes none;
    dialog->OnUnmap();
    EXPECT_TRUE(none.GetShown().empty());
    EXPECT_EQ(dialog->GetColourMapper().MapRGB(kBlue), kBlue);
}

TEST_F(ColourMapper, TheSwatchStartsWithTheSchemeColoursOfTheKind)
{
    struct Row
    {
        int docMode;
        int schemeCells;
    };
    // Mode 1 offers 11 scheme colours and mode 0 offers 5. The two palette fills follow them, so
    // the swatch holds 13 or 7 cells.
    for (const Row row : {Row{1, 11}, Row{0, 5}}) {
        // Set before the dialog is opened, because the cells are made for the mode the document
        // has then.
        Doc().SetDocMode(row.docMode);
        auto dialog = Open();
        EXPECT_EQ(dialog->GetSchemeCellCount(), row.schemeCells) << row.docMode;
        EXPECT_EQ(dialog->GetSwatch()->GetItemCount(), row.schemeCells + 2) << row.docMode;
    }
}

} // namespace
