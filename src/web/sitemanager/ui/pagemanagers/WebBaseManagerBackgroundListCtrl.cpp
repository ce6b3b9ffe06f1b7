/*
 * Lists the web backgrounds of pages and lets them be edited in the cells or, for all ticked rows,
 * from the footer. LoadBackground copies a page's background into the row's record and fills the
 * cells from it. The edit handlers change only that copy and the cell states, and RefreshEnabling
 * then works out which cells can be used. Nothing reaches the document until ApplyChanges, which
 * builds the final background from record and cells and issues a command for each page that really
 * differs. The picture path, its embedding and the scheme choice live in the record and cells
 * until then.
 */
#include "web/sitemanager/ui/pagemanagers/WebBaseManagerBackgroundListCtrl.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include "commands/CmdTransaction.h"
#include "commands/pages/UpdatePageBkgndCmd.h"
#include "dialogs/PictureImportDlg.h"
#include "document/DornelDoc.h"
#include "model/Spread.h"
#include "model/settings/WebBackgroundInfo.h"
#include "model/webinfo/WebPageProperties.h"
#include "model/webinfo/PictureOptions.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebOutputFile.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCUnit.h"
#include "platform/mfc/StringFormat.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/DocResource.h"
#include "ui/controls/FillSwatchFlyout.h"
#include "web/publish/WebFileNaming.h"
#include "web/publish/ui/WebObjectPropSheet.h"
#include "web/sitemanager/sheets/SitePathParts.h"
#include "web/sitemanager/ui/tools/WebToolsFooterCtrl.h"
#include "web/sitemanager/ui/tools/WebToolsListEditors.h"

namespace {

const CString kSection(u"Web");
const CString kHistoryKey(u"BackgroundImage%d");

CString NumberText(int value)
{
    CString text;
    text.Format(u"%d", value);
    return text;
}

// Red sits in the lowest byte and blue in the third: 0x00804020 gives red 32, green 64 and blue
// 128. Passing the number to QColor as it is would swap red and blue.
QColor ColourOf(DWORD rgb)
{
    return QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF));
}

} // namespace

// Each record owns its background from the start, so the handlers use it without a null test.
WebBaseManagerBackgroundListCtrl::BackgroundData::BackgroundData(int columns, int level, int key)
    : WebPageManagerListCtrlData(columns, level, key, false), background(std::make_unique<WebBackgroundInfo>())
{
}

WebBaseManagerBackgroundListCtrl::BackgroundData::~BackgroundData() = default;

WebBaseManagerBackgroundListCtrl::WebBaseManagerBackgroundListCtrl(QWidget* parent) : WebPageManagerListCtrl(parent)
{
}


// One array for all lists of this class, returned by reference so that the page can write the
// widths back when it closes. The entries follow the column order.
std::array<int, WebBaseManagerBackgroundListCtrl::ColumnCount>& WebBaseManagerBackgroundListCtrl::ColumnWidths()
{
    static std::array<int, ColumnCount> widths = {110, 125, 105, 92, 100, 140, 110, 110, 110, 110, 110, 110, 140};
    return widths;
}

// Both the text shown and the mark for "no picture" in a record's picturePath. Code that needs a
// real file compares with it first.
const CString& WebBaseManagerBackgroundListCtrl::NoneText()
{
    static const CString none(u"None");
    return none;
}

void WebBaseManagerBackgroundListCtrl::CreateColumns()
{
    // The entries stand in the order of the column numbers. The number after the kind counts
    // within that kind and picks the control or handler: combo 0 is the picture file, and dialog
    // button 2 opens the export options.
    static const ColumnDefinition kColumns[ColumnCount] = {
        {ColumnKind::CheckBox, 0, u"Page", u"Web site page"},
        {ColumnKind::CheckBox, 1, u"Scheme Background",
         u"Use color scheme background settings or set own background"},
        {ColumnKind::DialogButton, 0, u"Background Color", u"Sets background color", true, true},
        {ColumnKind::DialogButton, 1, u"On-Page Color", u"Sets on-page color", true, true},
        {ColumnKind::CheckBox, 2, u"Use Picture", u"Sets background picture for page"},
        {ColumnKind::ComboBox, 0, u"Picture File", u"Sets background picture file"},
        {ColumnKind::ComboBox, 1, u"Repeat", u"Set Background Image Repeat Type"},
        {ColumnKind::ComboBox, 2, u"Scroll", u"Set Background Image Scroll Type"},
        {ColumnKind::ComboBox, 3, u"Position", u"Set Background Image Position Type"},
        {ColumnKind::Edit, 0, u"Position X", u"Position X"},
        {ColumnKind::Edit, 1, u"Position Y", u"Position Y"},
        {ColumnKind::CheckBox, 3, u"Embed Image", u"Sets image as embedded"},
        {ColumnKind::DialogButton, 2, u"Export Options", u"Sets export options for image file"},
    };
    InsertColumns(kColumns, ColumnCount, ColumnWidths().data());
    // Only the picture combo is filled from the saved history. In the other three the position of
    // an entry is the value stored in the background, so reordering the texts would change what
    // existing pages mean.
    FillHistory(CreateCombo(0, false), kSection, kHistoryKey);
    CreateCombo(1, false)->addItems({QStringLiteral("None"), QStringLiteral("Horizontal"), QStringLiteral("Vertical"),
                                     QStringLiteral("Tiled")});
    CreateCombo(2, false)->addItems({QStringLiteral("Scroll"), QStringLiteral("Fixed")});
    CreateCombo(3, false)->addItems({QStringLiteral("Top Left"), QStringLiteral("Top Center"),
                                     QStringLiteral("Top Right"), QStringLiteral("Center Left"),
                                     QStringLiteral("Center Center"), QStringLiteral("Center Right"),
                                     QStringLiteral("Bottom Left"), QStringLiteral("Bottom Center"),
                                     QStringLiteral("Bottom Right"), QStringLiteral("Custom...")});
}

WebBaseManagerBackgroundListCtrl::BackgroundData* WebBaseManagerBackgroundListCtrl::GetBackgroundData(int row) const
{
    return GetRecord<BackgroundData>(row);
}

WebBaseManagerBackgroundListCtrl::BackgroundData*
WebBaseManagerBackgroundListCtrl::AddRecord(int row, const CString& name, int image, int level, int key)
{
    // m_Rows owns the record and the list item holds a plain pointer to it. The record is
    // allocated on its own, so the pointer stays good when the vector grows.
    m_Rows.push_back(std::make_unique<BackgroundData>(GetColumnCount(), level, key));
    InsertRowItem(row, name, image, m_Rows.back().get());
    return m_Rows.back().get();
}

// Fills a row that AddRecord has already made; without a record or cells it does nothing. The
// given background is copied, so later edits leave the page's own untouched. The argument
// "allowed" tells whether the row may leave the colour scheme.
void WebBaseManagerBackgroundListCtrl::LoadBackground(int row, const WebBackgroundInfo& background, bool allowed)
{
    BackgroundData* data = GetBackgroundData(row);
    CellState* cells = GetRowCells(row);
    if (!data || !cells)
        return;
    data->background->CopyFrom(background);
    const WebBackgroundInfo& own = *data->background;
    // Clamped so that a value out of range still names a combo entry: a repeat of 7 shows as entry
    // 3, "Tiled". The copied background keeps its 7 until the user picks another entry.
    const int combos[][2] = {{RepeatColumn, std::clamp(own.GetRepeat(), 0, 3)},
                             {ScrollColumn, std::clamp(own.GetAttachment(), 0, 1)},
                             {PositionColumn, std::clamp(own.GetPosition(), 0, kCustomPosition)}};
    for (const auto& [column, index] : combos) {
        cells[column].comboSelection = index;
        // Combo 0 belongs to the picture file, hence the 1 added: Repeat uses combo 1, Scroll 2
        // and Position 3.
        SetItemText(row, column, CString(GetCombo(column - RepeatColumn + 1)->itemText(index)));
    }
    SetItemText(row, PositionXColumn, NumberText(int(own.GetPositionX().GetValue(VCUnit::Pixels))));
    SetItemText(row, PositionYColumn, NumberText(int(own.GetPositionY().GetValue(VCUnit::Pixels))));
    SetItemText(row, SchemeColumn, CString(u"Use Scheme"));
    SetItemText(row, UsePictureColumn, CString(u"Use Picture"));
    SetItemText(row, EmbedColumn, CString(u"Embed File"));
    // The box means the reverse of the stored flag: a background in use is the page's own, so "Use
    // Scheme" is unticked.
    cells[SchemeColumn].value = own.GetInUse() ? 0 : 1;
    if (const auto image = own.GetImage()) {
        cells[UsePictureColumn].value = own.GetInUse() ? 1 : 0;
        cells[EmbedColumn].value = image->IsEmbedded() ? 1 : 0;
        data->picturePath = image->GetFileName();
    } else {
        // With no picture the embed box starts ticked, which is what the import dialog is offered
        // when a picture is first chosen.
        cells[UsePictureColumn].value = 0;
        cells[EmbedColumn].value = 1;
        data->picturePath = NoneText();
    }
    SetItemText(row, PictureFileColumn, data->picturePath);
    // Set here because RefreshEnabling only reads the scheme cell's value and never its enabling.
    cells[SchemeColumn].enabled = allowed ? 1 : 0;
    RefreshEnabling(row, allowed, data->picturePath);
}

// Works down a chain: the scheme box governs the colours and "Use Picture", and that box in turn
// governs the picture's own cells. With the scheme and the picture both unticked, the two colours
// and "Use Picture" are enabled while file, repeat, scroll, position, embed and export are not.
// Call it after the cell values are set, since it reads them.
void WebBaseManagerBackgroundListCtrl::RefreshEnabling(int row, bool allowed, const CString& pictureFile)
{
    CellState* cells = GetRowCells(row);
    if (!cells || !GetBackgroundData(row))
        return;
    allowed = allowed && !cells[SchemeColumn].value;
    for (int column : {ColourColumn, OnPageColourColumn, UsePictureColumn})
        cells[column].enabled = allowed ? 1 : 0;
    // From here on "allowed" also requires a picture in use; the colour cells above must not
    // depend on that.
    allowed = allowed && cells[UsePictureColumn].value;
    for (int column : {PictureFileColumn, RepeatColumn, ScrollColumn, PositionColumn, EmbedColumn, ExportColumn})
        cells[column].enabled = allowed ? 1 : 0;
    const bool custom = cells[PositionColumn].comboSelection == kCustomPosition;
    cells[PositionXColumn].enabled = custom ? 1 : 0;
    cells[PositionYColumn].enabled = custom ? 1 : 0;
    if (allowed)
        RefreshExportText(row, pictureFile);
    else
        cells[PictureFileColumn].comboSelection = -1;
    RedrawRow(row);
}

// Shows where the picture will be written. The export settings are resolved against the site's
// root folder and naming options; a resolved file name is shown with its folder, otherwise the
// text names the format.
void WebBaseManagerBackgroundListCtrl::RefreshExportText(int row, const CString& pictureFile)
{
    BackgroundData* data = GetBackgroundData(row);
    CellState* cells = GetRowCells(row);
    if (!data || !cells)
        return;
    if (!cells[UsePictureColumn].value) {
        data->exportText = NoneText();
    } else {
        DornelDoc* document = GetDocument();
        const CString title(QFileInfo(pictureFile.ToQString()).fileName());
        const PictureOptions::Site site{document ? document->GetWebRootDir() : nullptr,
                                        WebFileNamingOptions(document)};
        const WebExportInfo& settings = data->background->GetExportInfo();
        const PictureOptions options = PictureOptions::Resolve(document, &settings, title, false, false, false, &site);
        if (options.fileName.IsEmpty()) {
            static const char16_t* const kFormats[] = {u"Default", u"GIF", u"JPEG", u"PNG"};
            // A picture type of 2 reads "Auto Generated - JPEG"; the clamp keeps an unknown type
            // inside the four names, so 9 reads as PNG.
            data->exportText = CString(u"Auto Generated - ") +
                               CString(kFormats[std::clamp(settings.GetWebPicType(), 0, 3)]);
        } else {
            data->exportText = options.folderPath + options.fileName;
        }
    }
    SetItemText(row, ExportColumn, data->exportText);
}

void WebBaseManagerBackgroundListCtrl::DeleteRowData()
{
    ReleaseRecords(m_Rows);
}

QColor WebBaseManagerBackgroundListCtrl::GetCellColour(int row, int column) const
{
    const BackgroundData* data = GetBackgroundData(row);
    if (!data)
        return Qt::white;
    if (column == ColourColumn)
        return ColourOf(data->background->GetColour());
    if (column == OnPageColourColumn)
        return ColourOf(data->background->GetOnPageColour());
    return Qt::white;
}

// A colour that is not in use is reported as mixed, because GetCellColour still returns the stored
// value and could not show the difference.
bool WebBaseManagerBackgroundListCtrl::IsCellColourMixed(int row, int column) const
{
    const BackgroundData* data = GetBackgroundData(row);
    if (!data)
        return false;
    if (column == ColourColumn)
        return !data->background->GetUseColour();
    if (column == OnPageColourColumn)
        return !data->background->GetUsePageColour();
    return false;
}

// Clears the paths and texts only. The "Use Picture" tick is left to the callers, which also
// decide about the enabling.
void WebBaseManagerBackgroundListCtrl::ShowNoPicture(int row)
{
    BackgroundData* data = GetBackgroundData(row);
    if (!data)
        return;
    data->picturePath = NoneText();
    data->exportText = NoneText();
    SetItemText(row, PictureFileColumn, NoneText());
    SetItemText(row, ExportColumn, NoneText());
}

// Adds the path to the row combo and the footer combo unless it is there already, so repeated
// choices make no duplicates. The row's selection is looked up after the adding, as a new path has
// no index before.
void WebBaseManagerBackgroundListCtrl::RememberPath(const CString& path, int row)
{
    const QString text = path.ToQString();
    if (WTLCCombo* combo = GetCombo(0)) {
        if (combo->findText(text) < 0)
            combo->addItem(text);
        if (CellState* cells = GetRowCells(row))
            cells[PictureFileColumn].comboSelection = combo->findText(text);
    }
    // The footer control of this column is used only if it really is a combo; the cast gives null
    // otherwise.
    if (auto* footer = dynamic_cast<QComboBox*>(GetFooter()->GetColumnControl(PictureFileColumn)))
        if (footer->findText(text) < 0)
            footer->addItem(text);
}

// Asks for a picture file, starting from the row's present one. Cancelling returns false with
// record and cells unchanged; on OK the path, the cell text, the combos and the embed cell are all
// brought into line.
bool WebBaseManagerBackgroundListCtrl::ChoosePicture(int row)
{
    BackgroundData* data = GetBackgroundData(row);
    CellState* cells = GetRowCells(row);
    if (!data || !cells)
        return false;
    // "None" is a mark and not a file, so the dialog starts with an empty path instead.
    const CString current = data->picturePath == NoneText() ? CString() : data->picturePath;
    PictureImportDlg dialog(true, CString(), current, 4100, true, 6, CString(u"Picture Import Type"));
    dialog.SetTitle(LoadResString(IDS_IMPORT_PICTURE));
    dialog.ShowEmbedOption(true, true);
    dialog.SetEmbed(cells[EmbedColumn].value != 0);
    if (dialog.DoModal() != IDOK)
        return false;
    data->picturePath = dialog.GetPathName();
    SetItemText(row, PictureFileColumn, data->picturePath);
    RememberPath(data->picturePath, row);
    cells[EmbedColumn].value = dialog.GetEmbed() ? 1 : 0;
    return true;
}

// Reacts to a tick from a cell or, row by row, from the footer. For "Use Picture" the members
// m_bChosen, m_strChosenPath and m_bChosenEmbed carry the first row's answer to the rows after it,
// so a footer run must begin with a call where "first" is true. With three ticked rows the dialog
// opens once and the other two rows take over its file and embedding.
void WebBaseManagerBackgroundListCtrl::OnCheckChanged(int row, int column, CellState* cells, int value,
                                                      bool fromFooter, bool first)
{
    BackgroundData* data = GetBackgroundData(row);
    if (!cells || !data)
        return;
    if (column == SchemeColumn) {
        RefreshEnabling(row, IsSchemeAllowed(row), CString(GetItemText(row, PictureFileColumn)));
    } else if (column == UsePictureColumn) {
        if (value) {
            // From the footer the first ticked row asks, the others follow.
            if (!fromFooter || first) {
                m_bChosen = ChoosePicture(row);
                m_strChosenPath = data->picturePath;
                m_bChosenEmbed = cells[EmbedColumn].value != 0;
            } else if (m_bChosen) {
                data->picturePath = m_strChosenPath;
                cells[EmbedColumn].value = m_bChosenEmbed ? 1 : 0;
                SetItemText(row, PictureFileColumn, m_strChosenPath);
                RememberPath(m_strChosenPath, row);
            }
            // After a cancelled dialog the tick is taken back, in the following footer rows too,
            // since m_bChosen stays false for them.
            if (m_bChosen)
                RefreshEnabling(row, IsSchemeAllowed(row), m_strChosenPath);
            else
                cells[UsePictureColumn].value = 0;
        } else {
            RefreshEnabling(row, IsSchemeAllowed(row), data->picturePath);
            ShowNoPicture(row);
        }
    }
    // Skipped while the footer itself is the source of the change.
    if (!fromFooter)
        UpdateFooter(column);
}

// Takes a combo choice into the record, from the footer's combo or the row's own. Columns outside
// picture file to position are accepted without any work. A false return refuses the choice, which
// happens only for an empty picture entry.
bool WebBaseManagerBackgroundListCtrl::CanApplyComboChange(int row, int column, CellState* cells, bool fromFooter,
                                                           QComboBox* combo)
{
    BackgroundData* data = GetBackgroundData(row);
    if (!cells || !data || column < PictureFileColumn || column > PositionColumn)
        return true;
    // The four combo columns follow one another, so the distance from the picture column is the
    // combo's number: Position is three columns on and uses combo 3.
    const QComboBox* source = fromFooter ? combo : GetCombo(column - PictureFileColumn);
    const int index = fromFooter && combo ? combo->currentIndex() : cells[column].comboSelection;
    if (column == PictureFileColumn) {
        const CString text(source && index >= 0 ? source->itemText(index).trimmed() : QString());
        if (text.IsEmpty()) {
            ShowNoPicture(row);
            // The choice is refused, but the picture goes when applied.
            cells[UsePictureColumn].value = 0;
            cells[UsePictureColumn].modified = 1;
            RefreshEnabling(row, IsSchemeAllowed(row), NoneText());
            return false;
        }
        data->picturePath = text;
        RefreshEnabling(row, IsSchemeAllowed(row), text);
        return true;
    }
    if (column == RepeatColumn)
        data->background->SetRepeat(index);
    else if (column == ScrollColumn)
        data->background->SetAttachment(index);
    else {
        data->background->SetPosition(index);
        // Stored before RefreshEnabling, which reads this selection to decide whether the X and Y
        // cells are open; a moment later they would follow the previous choice.
        cells[column].comboSelection = index;
        RefreshEnabling(row, IsSchemeAllowed(row), CString(GetItemText(row, PictureFileColumn)));
    }
    return true;
}

// Writes the typed X offset in pixels to the row being edited. Text that is not a whole number
// counts as 0, since toInt returns 0 on failure: " 12 " gives 12, "12px" gives 0.
bool WebBaseManagerBackgroundListCtrl::ValidateText0(CString& text)
{
    BackgroundData* data = GetBackgroundData(GetEditRow());
    if (!data)
        return false;
    data->background->SetPositionX(VCUnit(text.ToQString().trimmed().toInt(), VCUnit::Pixels));
    return true;
}

bool WebBaseManagerBackgroundListCtrl::ValidateText1(CString& text)
{
    BackgroundData* data = GetBackgroundData(GetEditRow());
    if (!data)
        return false;
    data->background->SetPositionY(VCUnit(text.ToQString().trimmed().toInt(), VCUnit::Pixels));
    return true;
}

// The footer's way to set X or Y. It works on the row passed in and not on the edit row, and reads
// the number as the cell editors do.
bool WebBaseManagerBackgroundListCtrl::CanApplyFooterText(int row, int column, CellState*, const CString& text)
{
    BackgroundData* data = GetBackgroundData(row);
    if (!data || (column != PositionXColumn && column != PositionYColumn))
        return false;
    const VCUnit value(text.ToQString().trimmed().toInt(), VCUnit::Pixels);
    if (column == PositionXColumn)
        data->background->SetPositionX(value);
    else
        data->background->SetPositionY(value);
    return true;
}

// Serves both colour columns, from the button in a cell or from the footer. In a cell the column
// comes from the edit position, as the button passes InPlaceButtonId; from the footer the column
// is passed directly.
bool WebBaseManagerBackgroundListCtrl::OnColourButton(int column, QWidget* button)
{
    FillSwatchFlyout flyout(GetDocument(), 1, 1, 0, 1, 0);
    const bool inPlace = column == InPlaceButtonId;
    const int realColumn = inPlace ? GetEditColumn() : column;
    std::unique_ptr<VorelGDI::CRGBColour> current;
    // The flyout opens on the row's own colour only for a cell. The footer stands for many rows,
    // so it starts from white.
    if (BackgroundData* data = GetBackgroundData(GetEditRow()); inPlace && data) {
        const DWORD rgb =
            realColumn == ColourColumn ? data->background->GetColour() : data->background->GetOnPageColour();
        current = std::make_unique<VorelGDI::CRGBColour>(rgb, CString(), 0, 255);
    } else {
        current = std::make_unique<VorelGDI::CRGBColour>(WebBackgroundInfo::kWhite, CString(), 0, 255);
    }
    flyout.Init(button ? UINT(button->objectName().toUInt()) : 0, CRect(0, 0, 136, 136), this, current.get());
    QPoint corner = button ? button->mapToGlobal(QPoint(button->width() - 34, button->height())) : QPoint();
    flyout.TrackFlyout(corner.x(), corner.y(), this);
    const VorelGDI::CColour* chosen = flyout.GetChosenColour();
    // No chosen colour means "not set": the use flag is cleared and the stored colour stays behind
    // it.
    const auto setColour = [&](BackgroundData& data) {
        WebBackgroundInfo& background = *data.background;
        if (realColumn == ColourColumn) {
            background.SetUseColour(chosen != nullptr);
            if (chosen)
                background.SetColour(chosen->GetRGB());
        } else {
            background.SetUsePageColour(chosen != nullptr);
            if (chosen)
                background.SetOnPageColour(chosen->GetRGB());
        }
    };
    if (inPlace) {
        if (BackgroundData* data = GetBackgroundData(GetEditRow()))
            setColour(*data);
        CommitEditors();
    } else {
        // Only ticked rows whose colour cell is enabled take the colour, so rows that follow the
        // scheme keep theirs.
        for (int row = 0; row < GetRowCount(false); ++row)
            if (CellState* cells = GetRowCells(row); cells && cells[TickColumn].value && cells[realColumn].enabled)
                if (BackgroundData* data = GetBackgroundData(row))
                    setColour(*data);
        if (auto* swatch = dynamic_cast<WebToolsDialogButtonBase*>(button))
            swatch->SetSwatch(true, chosen ? ColourOf(chosen->GetRGB()) : QColor(Qt::white), chosen == nullptr);
    }
    viewport()->update();
    return true;
}

bool WebBaseManagerBackgroundListCtrl::OnDialogButton0(int column, QWidget* button)
{
    return OnColourButton(column, button);
}

bool WebBaseManagerBackgroundListCtrl::OnDialogButton1(int column, QWidget* button)
{
    return OnColourButton(column, button);
}

// Opens the image export options. From a cell they are edited directly in the row's record; from
// the footer a fresh set is filled in once and handed to each ticked row whose export cell is
// enabled.
bool WebBaseManagerBackgroundListCtrl::OnDialogButton2(int column, QWidget*)
{
    CommitEditors();
    DornelDoc* document = GetDocument();
    if (column == InPlaceButtonId) {
        const int row = GetEditRow();
        BackgroundData* data = GetBackgroundData(row);
        if (!data)
            return false;
        const CString name = MakeWebFileName(WebFileNamingOptions(document), data->picturePath);
        if (WebObjectPropSheet::EditImageExportOptions(document, data->background->GetExportInfo(), name, this))
            RefreshExportText(row, data->picturePath);
    } else {
        WebExportInfo settings;
        if (WebObjectPropSheet::EditImageExportOptions(document, settings, CString(), this)) {
            for (int row = 0; row < GetRowCount(false); ++row) {
                CellState* cells = GetRowCells(row);
                BackgroundData* data = GetBackgroundData(row);
                if (!cells || !data || !cells[TickColumn].value || !cells[ExportColumn].enabled)
                    continue;
                // Each row gets its own clone with the chosen output file cleared, so that a
                // single file name is not shared by several pages' pictures.
                WebExportInfo* copy = settings.Clone();
                copy->GetUserOutputFile().Clear();
                data->background->SetExportInfo(copy);
                RefreshExportText(row, data->picturePath);
            }
        }
        viewport()->update();
    }
    return true;
}

// The column is ignored: enabling in one column can change others in the row, so the whole range
// from the scheme column on is worked out again.
void WebBaseManagerBackgroundListCtrl::UpdateFooter(int)
{
    EnableFooterByRows(SchemeColumn, ColumnCount);
}

void WebBaseManagerBackgroundListCtrl::RefreshFooter()
{
    UpdateFooter(PageColumn);
}

// Sorts by what the records hold, not by cell text, for colours, combos and positions: as text,
// 100 pixels would come before 20. The check columns fall to the default case, where unticked (0)
// compares below ticked (1).
void WebBaseManagerBackgroundListCtrl::SortByColumn(int column, bool ascending)
{
    SortRows(column, ascending, [column](const WebPageManagerListCtrlData* x, const WebPageManagerListCtrlData* y) {
        const auto& a = static_cast<const BackgroundData&>(*x);
        const auto& b = static_cast<const BackgroundData&>(*y);
        const WebBackgroundInfo& ba = *a.background;
        const WebBackgroundInfo& bb = *b.background;
        // Compares instead of subtracting, so unsigned colour values cannot wrap round: 1 against
        // 2 gives -1.
        const auto three = [](auto p, auto q) { return p < q ? -1 : (q < p ? 1 : 0); };
        switch (column) {
        case ColourColumn:
            return three(ba.GetColour(), bb.GetColour());
        case OnPageColourColumn:
            return three(ba.GetOnPageColour(), bb.GetOnPageColour());
        case PictureFileColumn:
            return a.picturePath.Compare(b.picturePath);
        case ExportColumn:
            return a.exportText.Compare(b.exportText);
        case RepeatColumn:
            return three(ba.GetRepeat(), bb.GetRepeat());
        case ScrollColumn:
            return three(ba.GetAttachment(), bb.GetAttachment());
        case PositionColumn:
            return three(ba.GetPosition(), bb.GetPosition());
        case PositionXColumn:
            return three(ba.GetPositionX().GetValue(VCUnit::Pixels), bb.GetPositionX().GetValue(VCUnit::Pixels));
        case PositionYColumn:
            return three(ba.GetPositionY().GetValue(VCUnit::Pixels), bb.GetPositionY().GetValue(VCUnit::Pixels));
        default:
            return a.GetInfo()->cells[size_t(column)].value - b.GetInfo()->cells[size_t(column)].value;
        }
    });
}

void WebBaseManagerBackgroundListCtrl::ApplyChanges(CmdTransaction& transaction)
{
    // Comes first, so that a cell still open for editing gets into its record before the records
    // are read.
    CommitEditors();
    DornelDoc* document = GetDocument();
    if (!document)
        return;
    ForEachChangedPage(m_Rows, SchemeColumn, ExportColumn,
                       [&](const BackgroundData& record, Spread& spread, const WebPageProperties& properties) {
                           ApplyBackground(transaction, record, spread, properties);
                       });
}

// Builds the background to store from a copy of the record, so the record itself stays as edited.
// The picture, embedding and scheme flag are taken from the cells; colours, repeat and position
// are already in the copy.
void WebBaseManagerBackgroundListCtrl::ApplyBackground(CmdTransaction& transaction, const BackgroundData& record,
                                                       Spread& spread, const WebPageProperties& properties)
{
    DornelDoc* document = GetDocument();
    const std::vector<CellState>& cells = record.GetInfo()->cells;
    WebBackgroundInfo background(*record.background);
    const bool embed = cells[EmbedColumn].value != 0;
    background.SetEmbed(embed);
    // Fetched before ClearImage, because it may be put back below. Clearing first means that an
    // unticked picture or "None" ends with no image.
    const auto current = background.GetImage();
    background.ClearImage();
    if (cells[UsePictureColumn].value && record.picturePath != NoneText()) {
        // Made absolute and cleaned before the comparison, so that a path such as "pics/../a.png"
        // is matched as the file it leads to.
        const CString path(QDir::cleanPath(QFileInfo(record.picturePath.ToQString()).absoluteFilePath()));
        // The picture the page has stays when its file and embedding
        // are kept, even where the file itself has gone.
        if (current && IsSameFile(current->GetFileName(), path) && current->IsEmbedded() == embed)
            background.SetImage(current);
        else
            background.SetImageFile(path, document->GetResourceManager());
        // Only a picture the user touched enters the history; a page changed in its colours alone
        // adds nothing.
        if (cells[UsePictureColumn].modified || cells[PictureFileColumn].modified || cells[EmbedColumn].modified)
            SaveHistory(record.picturePath, kSection, kHistoryKey);
    }
    background.SetInUse(!cells[SchemeColumn].value);
    const WebBackgroundInfo* old = properties.GetBackgroundInfo();
    // A page whose background comes out equal gets no command, so an edit that was changed back
    // leaves nothing to undo. A page with no background yet always gets one.
    if (!old || !old->IsEqual(background))
        transaction.DoDocumentCmd(
            Kernel::CPtr<DocumentCmd>(new UpdatePageBkgndCmd(*document, &spread, background)));
}
