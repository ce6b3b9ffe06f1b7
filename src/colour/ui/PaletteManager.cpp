/*
 * Edits a palette on a private table, m_pWorking, and shows it as a grid of colour cells under the
 * same indexes. The constructor fills the table from the document and compares it with the palette
 * file the document names; OnInitDialog then builds the controls and the grid. Edits keep table
 * and grid in step and end by selecting a cell, which refreshes the name, swatch and component
 * texts. Loading or saving a file changes the file name and clears the modified mark. The
 * document's own colour table is rewritten only in OnOK, which then notifies the views.
 */
#include "colour/ui/PaletteManager.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFileInfo>
#include <QMenu>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

#include "colour/PaletteFileList.h"
#include "colour/PaletteFiles.h"
#include "colour/ui/ColourGridCell.h"
#include "colour/ui/ColourManager.h"
#include "document/DocFillTableSolid.h"
#include "document/DornelDoc.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCFileDialog.h"
#include "platform/common/files/VCFileName.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/colour/CPantoneColour.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/colour/CRegistrationColour.h"
#include "platform/ui/grids/CGridCtrl.h"
#include "platform/ui/services/MessageBoxService.h"
#include "settings/FillTable.h"
#include "ui/controls/ColourBox.h"

namespace {

enum : UINT
{
    IDS_PALETTE_MANAGER = 4393,
    IDS_MODIFIED = 3822,
    IDS_REMOVE_ONE = 4799,
    IDS_REMOVE_MANY = 4800,
    IDS_ALREADY_IN_PALETTE = 6002,
    IDS_UNABLE_TO_OPEN = 1438,
    IDS_LOAD_PALETTE = 3657,
    IDS_SAVE_PALETTE = 5338,
    IDS_PALETTE_EXTENSION = 4391,
    IDS_PALETTE_FILTER = 4392,
    IDS_RED = 1785,
    IDS_GREEN = 1784,
    IDS_BLUE = 1783,
};

constexpr int kCellHeight = 28;

// Gives null for a null fill and for a fill that is not solid. The result is borrowed from the
// fill and must not be kept longer than it.
const VorelGDI::CColour* ColourOf(const VorelGDI::CFill* fill)
{
    const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(fill);
    return solid ? &solid->GetColour() : nullptr;
}

// Pads to two digits, so that 10 gives "0A" and the three parts always join into a six-digit code.
QString Hex(int byte)
{
    return QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
}

// Builds one pair of description and pattern, parted by a bar; the double bar ends the list.
CString PaletteFilter()
{
    return LoadResString(IDS_PALETTE_FILTER) + CString(u"|*.") + LoadResString(IDS_PALETTE_EXTENSION) +
           CString(u"||");
}

} // namespace

// The working table is ready once the constructor returns, but the control pointers stay null
// until OnInitDialog has run.
PaletteManager::PaletteManager(DornelDoc* document, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pDocument(document), m_pWorking(std::make_unique<FillTable>())
{
    setObjectName(QStringLiteral("PaletteManager"));
    m_pWorking->Clear();
    // Without a document the palette starts empty and has no file name.
    if (!m_pDocument)
        return;
    m_pWorking->CopyEntriesFrom(*m_pDocument->GetColourTable());
    m_strPaletteFile = m_pDocument->GetPalette();
    if (!m_strPaletteFile.IsEmpty()) {
        FillTable file;
        // A file that cannot be loaded loses its name here, so the title shows none. Otherwise the
        // modified mark starts from a comparison, because the document may hold colours that were
        // changed after the file was loaded or saved.
        if (!LoadPaletteFile(m_strPaletteFile, file))
            m_strPaletteFile = CString();
        else
            m_bModified = !file.HasSameEntries(*m_pWorking);
    }
}

PaletteManager::~PaletteManager() = default;

BOOL PaletteManager::OnInitDialog()
{
    auto* layout = new QHBoxLayout(this);
    auto* paletteGroup = new QGroupBox(QStringLiteral("Palette"), this);
    paletteGroup->setObjectName(QString::number(26884));
    auto* paletteLayout = new QVBoxLayout(paletteGroup);
    m_pGrid = new VorelUiGdi::CGridCtrl(paletteGroup);
    m_pGrid->Create(paletteGroup, QRect(), IDC_GRID, VorelUiGdi::CGridCtrl::GS_MULTISELECT);
    m_pGrid->setObjectName(QString::number(IDC_GRID));
    m_pGrid->SetRowsCols(1, 1);
    m_pGrid->SetCellHeight(kCellHeight, false);
    m_pGrid->setMinimumSize(160, 240);
    // Selections the user makes in the grid reach the name, swatch and texts through this handler.
    m_pGrid->SetNotifyHandler([this](VorelUiGdi::CGridCtrl&, const VorelUiGdi::CGridCtrl::Notify& notify) -> long {
        if (notify.code == VorelUiGdi::CGridCtrl::GN_SELCHANGE)
            ShowColour(GetSelectedColour());
        return 0;
    });
    // The context menu event arrives at the viewport, not at the grid itself, so the filter has to
    // sit there.
    m_pGrid->viewport()->installEventFilter(this);
    paletteLayout->addWidget(m_pGrid);
    layout->addWidget(paletteGroup, 1);

    auto* right = new QVBoxLayout;
    auto* nameGroup = new QGroupBox(QStringLiteral("Name"), this);
    auto* nameLayout = new QVBoxLayout(nameGroup);
    m_pName = new QLineEdit(nameGroup);
    m_pName->setObjectName(QString::number(IDC_NAME));
    m_pName->installEventFilter(this);
    nameLayout->addWidget(m_pName);
    right->addWidget(nameGroup);

    auto* currentGroup = new QGroupBox(QStringLiteral("Current Color"), this);
    auto* currentLayout = new QVBoxLayout(currentGroup);
    m_pSwatch = new ColourBox(currentGroup);
    m_pSwatch->setObjectName(QString::number(IDC_SWATCH));
    m_pSwatch->setMinimumSize(60, 30);
    currentLayout->addWidget(m_pSwatch);
    right->addWidget(currentGroup);

    auto* components = new QGroupBox(QStringLiteral("Components"), this);
    auto* grid = new QGridLayout(components);
    const UINT decimal[] = {IDC_RED, IDC_GREEN, IDC_BLUE};
    const UINT hex[] = {IDC_RED_HEX, IDC_GREEN_HEX, IDC_BLUE_HEX};
    const UINT labels[] = {IDS_RED, IDS_GREEN, IDS_BLUE};
    // Fills m_texts by position: 0 to 2 hold the decimal values, 3 to 5 the hexadecimal ones and 6
    // the whole code. Green, with i = 1, takes places 1 and 4. ShowColour relies on this layout.
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(new QLabel(LoadResString(labels[i]).ToQString() + QStringLiteral(":"), components), i, 0);
        m_texts[std::size_t(i)] = new QLabel(components);
        m_texts[std::size_t(i)]->setObjectName(QString::number(decimal[i]));
        grid->addWidget(m_texts[std::size_t(i)], i, 1);
        m_texts[std::size_t(i + 3)] = new QLabel(components);
        m_texts[std::size_t(i + 3)]->setObjectName(QString::number(hex[i]));
        grid->addWidget(m_texts[std::size_t(i + 3)], i, 2);
    }
    grid->addWidget(new QLabel(QStringLiteral("#:"), components), 3, 0);
    m_texts[6] = new QLabel(components);
    m_texts[6]->setObjectName(QString::number(IDC_CODE));
    grid->addWidget(m_texts[6], 3, 2);
    right->addWidget(components);

    // Ties each button's id and text to its handler; the buttons appear in the order of the rows.
    const struct
    {
        UINT id;
        const char* text;
        void (PaletteManager::*handler)();
    } rows[] = {
        {IDC_MODIFY, "&Modify...", &PaletteManager::OnModifyColour},
        {IDC_REMOVE, "&Remove...", &PaletteManager::OnRemoveColours},
        {IDC_NEW, "&New...", &PaletteManager::OnNewColour},
        {IDC_LOAD, "&Load Palette From File...", &PaletteManager::OnLoadPalette},
        {IDC_SAVE, "&Save To File...", &PaletteManager::OnSaveToFile},
    };
    for (const auto& row : rows) {
        auto* button = new QPushButton(QString::fromLatin1(row.text), this);
        button->setObjectName(QString::number(row.id));
        // In a dialog an auto-default button can be pressed by Enter, which would start one of
        // these commands while a name is being typed.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, row.handler);
        right->addWidget(button);
    }
    right->addStretch();
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QString::number(IDOK));
    connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QString::number(IDCANCEL));
    connect(cancel, &QPushButton::clicked, this, [this] { OnCancel(); });
    auto* closeRow = new QHBoxLayout;
    closeRow->addWidget(ok);
    closeRow->addWidget(cancel);
    right->addLayout(closeRow);
    layout->addLayout(right);

    // The name box, swatch and texts must exist by now, because SelectCell writes to them through
    // ShowColour.
    RefillGrid();
    m_pGrid->setFocus();
    SelectCell(0);
    UpdateTitle();
    return TRUE;
}

// Rebuilds the cells in table order, which is what lets the other methods use one index for both
// cell and entry. The old cells go, so callers select a cell afterwards.
void PaletteManager::RefillGrid()
{
    m_pGrid->RemoveAll();
    // An entry that is not a solid colour still gets a cell, with null as its colour; leaving it
    // out would shift the indexes of the cells after it.
    for (int i = 0; i < m_pWorking->GetCount(); ++i)
        m_pGrid->AddItem(new ColourGridCell(m_pGrid, ColourOf(m_pWorking->GetFill(i))), false);
    m_pGrid->viewport()->update();
}

void PaletteManager::SelectCell(int index)
{
    // An index past the end falls back to the last cell: 5 in a grid of five becomes 4. In an
    // empty grid 0 becomes -1.
    if (index >= m_pGrid->GetItemCount())
        index = m_pGrid->GetItemCount() - 1;
    m_pGrid->SelectItem(index);
    m_pGrid->SetCurrentItem(index);
    // Called directly, so the details are right even when the index did not change but the cell
    // under it was replaced.
    ShowColour(GetSelectedColour());
}

// Gives -1 with nothing selected. With several cells selected it takes the last one in the grid's
// list, and that one is what Modify, Move and renaming act on.
int PaletteManager::SelectedIndex() const
{
    const std::vector<int> selected = m_pGrid->GetSelectedItems();
    return selected.empty() ? -1 : selected.back();
}

const VorelGDI::CColour* PaletteManager::GetSelectedColour() const
{
    // The grid is tested first because SelectedIndex uses it untested. Null comes back for no
    // grid, no selection or a cell without a colour. The pointer comes from the cell, so it should
    // not be used after that cell is replaced or deleted.
    const auto* cell = dynamic_cast<const ColourGridCell*>(m_pGrid ? m_pGrid->CellFromIndex(SelectedIndex()) : nullptr);
    return cell ? cell->GetColour() : nullptr;
}

void PaletteManager::ShowColour(const VorelGDI::CColour* colour)
{
    // With no colour the swatch takes the button face colour and so blends into the dialog.
    // Disabling the name box also keeps OnNameKillFocus from renaming anything.
    if (!colour) {
        for (QLabel* text : m_texts)
            text->clear();
        m_pName->clear();
        m_pName->setEnabled(false);
        const QColor face = QApplication::palette().color(QPalette::Button);
        const COLORREF button = VorelGDI::MakeColourWord(BYTE(face.red()), BYTE(face.green()), BYTE(face.blue()));
        m_pSwatch->SetColours(button, button);
        return;
    }
    // A colour with red 255, green 128 and blue 0 shows 255, 128, 0, then FF, 80, 00, and the code
    // FF8000.
    const DWORD rgb = colour->GetRGB();
    const int bytes[] = {VorelGDI::GetRedOf(rgb), VorelGDI::GetGreenOf(rgb), VorelGDI::GetBlueOf(rgb)};
    for (int i = 0; i < 3; ++i) {
        m_texts[std::size_t(i)]->setText(QString::number(bytes[i]));
        m_texts[std::size_t(i + 3)]->setText(Hex(bytes[i]));
    }
    m_texts[6]->setText(Hex(bytes[0]) + Hex(bytes[1]) + Hex(bytes[2]));
    m_pName->setText(colour->GetName().ToQString());
    // Inks keep their own names.
    m_pName->setEnabled(!colour->IsKindOf(RUNTIME_CLASS(VorelGDI::CPantoneColour)) &&
                        !colour->IsKindOf(RUNTIME_CLASS(VorelGDI::CRegistrationColour)));
    m_pSwatch->SetColours(rgb, rgb);
}

void PaletteManager::UpdateTitle()
{
    QString title = LoadResString(IDS_PALETTE_MANAGER).ToQString();
    // The modified mark goes with a file name only; for a palette without a file the flag is still
    // kept but the title does not show it.
    if (!m_strPaletteFile.IsEmpty()) {
        title += QStringLiteral(" - ") + VCFileName::GetFileTitle(m_strPaletteFile).ToQString();
        if (m_bModified)
            title += QStringLiteral(" ") + LoadResString(IDS_MODIFIED).ToQString();
    }
    setWindowTitle(title);
}

// The flag is not worked out again from the colours: moving an entry up and then down leaves it
// set until a palette is loaded or saved.
void PaletteManager::SetModified()
{
    m_bModified = true;
    UpdateTitle();
}

bool PaletteManager::AskForColour(const VorelGDI::CColour* start, std::unique_ptr<VorelGDI::CColour>& chosen)
{
    ColourManager selector(m_pDocument, start, this);
    if (selector.DoModal() != IDOK)
        return false;
    // The selector is local and its colour goes with it, so the caller gets a clone of its own. On
    // cancel the caller's pointer is left as it was.
    chosen.reset(selector.GetNewColour().Clone());
    return true;
}

void PaletteManager::OnNewColour()
{
    std::unique_ptr<VorelGDI::CColour> colour;
    if (!AskForColour(GetSelectedColour(), colour))
        return;
    // Checked before anything changes, so a refused colour leaves table, grid and modified mark
    // alone.
    if (m_pWorking->IndexOfColour(*colour) != -1) {
        MessageBoxService::Show(IDS_ALREADY_IN_PALETTE, MB_OK | MB_ICONINFORMATION, this);
        return;
    }
    // Table and grid both grow at the end, so the new entry and its cell share the last index.
    m_pWorking->Add(VorelGDI::CFillSolid(*colour));
    m_pGrid->AddItem(new ColourGridCell(m_pGrid, colour.get()));
    SelectCell(m_pGrid->GetItemCount() - 1);
    SetModified();
}

void PaletteManager::OnModifyColour()
{
    const VorelGDI::CColour* selected = GetSelectedColour();
    if (!selected)
        return;
    // Taken before the selector opens, so the result goes to the entry the user started from.
    const int index = SelectedIndex();
    std::unique_ptr<VorelGDI::CColour> colour;
    if (!AskForColour(selected, colour))
        return;
    if (index < 0 || index >= m_pWorking->GetCount())
        return;
    // No check for an equal colour here: OK refuses the second of two.
    m_pGrid->ReplaceItem(index, new ColourGridCell(m_pGrid, colour.get()));
    // Replaced in place: the order stays the same and the index still fits both table and grid.
    m_pWorking->ReplaceAt(index, VorelGDI::CFillSolid(*colour));
    SelectCell(index);
    SetModified();
}

// Runs from eventFilter when the name box loses focus. A disabled box, as for inks or an empty
// selection, means there is nothing to rename.
void PaletteManager::OnNameKillFocus()
{
    const VorelGDI::CColour* selected = GetSelectedColour();
    const int index = SelectedIndex();
    if (!selected || index < 0 || index >= m_pWorking->GetCount() || !m_pName->isEnabled())
        return;
    const CString name(m_pName->text());
    // Case counts: "red" renames "Red".
    if (name.ToQString() == selected->GetName().ToQString())
        return;
    // The selected colour is read-only and belongs with the cell about to be replaced, so the new
    // name goes on a clone.
    std::unique_ptr<VorelGDI::CColour> renamed(selected->Clone());
    renamed->SetName(name);
    m_pGrid->ReplaceItem(index, new ColourGridCell(m_pGrid, renamed.get()));
    m_pWorking->ReplaceAt(index, VorelGDI::CFillSolid(*renamed));
    SelectCell(index);
    SetModified();
}

bool PaletteManager::eventFilter(QObject* watched, QEvent* event)
{
    // The event still passes to the base filter afterwards, so the box goes through its own loss
    // of focus as usual.
    if (watched == m_pName && event->type() == QEvent::FocusOut)
        OnNameKillFocus();
    if (m_pGrid && watched == m_pGrid->viewport() && event->type() == QEvent::ContextMenu) {
        const auto* request = static_cast<QContextMenuEvent*>(event);
        const int cell = m_pGrid->HitTest(request->pos());
        // A click beside the cells opens no menu, but the event counts as handled.
        if (cell < 0)
            return true;
        // The commands work on the selection, so the clicked cell has to be selected before one of
        // them runs.
        SelectCell(cell);
        // Needs a text for each id that GetContextCommands returns, because at() throws for one it
        // does not find.
        static const std::map<UINT, const char*> texts = {
            {ID_MODIFY_COLOUR, "Modify Color..."}, {ID_DELETE_COLOUR, "Delete Color..."},
            {ID_MOVE_UP, "Move Up"},               {ID_MOVE_DOWN, "Move Down"},
            {ID_NEW_COLOUR, "New Color..."},
        };
        QMenu menu(this);
        for (const auto& [id, enabled] : GetContextCommands(cell)) {
            // The separators split the menu into three groups: modify and delete, the two moves,
            // and new.
            if (id == ID_MOVE_UP || id == ID_NEW_COLOUR)
                menu.addSeparator();
            QAction* action = menu.addAction(QString::fromLatin1(texts.at(id)));
            action->setData(id);
            action->setEnabled(enabled);
        }
        // exec returns null when the menu is closed without a choice.
        if (QAction* chosen = menu.exec(request->globalPos()))
            OnContextCommand(chosen->data().toUInt());
        return true;
    }
    return VCResourceDialog::eventFilter(watched, event);
}

void PaletteManager::OnRemoveColours()
{
    std::vector<int> selected = m_pGrid->GetSelectedItems();
    // With nothing selected there is nothing to ask about.
    if (selected.empty())
        return;
    // A single colour is asked about by name, several by their number.
    if (selected.size() == 1) {
        const VorelGDI::CColour* colour = GetSelectedColour();
        if (MessageBoxService::ShowText(IDS_REMOVE_ONE, colour ? colour->GetName() : CString(),
                                        MB_YESNO | MB_ICONQUESTION, this) != IDYES)
            return;
    } else if (MessageBoxService::ShowText(IDS_REMOVE_MANY, CString(QString::number(selected.size())),
                                           MB_YESNO | MB_ICONQUESTION, this) != IDYES) {
        return;
    }
    // Deletion runs from the highest index down. With 1 and 3 selected, 3 goes first and 1 stays
    // where it was; the other way round, entry 3 would already have moved to 2.
    std::sort(selected.begin(), selected.end());
    for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
        m_pGrid->DeleteItem(*it);
        if (*it < m_pWorking->GetCount())
            m_pWorking->RemoveAt(*it);
    }
    SetModified();
    // The lowest removed index now holds the colour that followed it. Removing 1 and 3 of five
    // selects 1; removing 4, the last of five, selects 3.
    SelectCell(std::min(selected.front(), m_pGrid->GetItemCount() - 1));
}

// Changes the table only. The caller checks that the target is in range and refills the grid, as
// OnMoveSelected does.
void PaletteManager::MoveColour(int index, int step)
{
    if (step == 0)
        return;
    m_pWorking->MoveEntry(index, index + step);
    SetModified();
}

void PaletteManager::OnMoveSelected(int step)
{
    const int index = SelectedIndex();
    const int to = index + step;
    // The index needs its own test: with no selection, -1 and a step of 1 give 0, which looks like
    // a valid target.
    if (index < 0 || to < 0 || to >= m_pGrid->GetItemCount())
        return;
    MoveColour(index, step);
    RefillGrid();
    // Selecting the new place lets a repeated move carry the same colour further.
    SelectCell(to);
}

// The order of the pairs is the order of the menu, and eventFilter places its separators by it. Of
// three cells, cell 0 can only move down and cell 2 only up.
std::vector<std::pair<UINT, bool>> PaletteManager::GetContextCommands(int cell) const
{
    const int count = m_pGrid->GetItemCount();
    return {{ID_MODIFY_COLOUR, true},
            {ID_DELETE_COLOUR, true},
            {ID_MOVE_UP, cell > 0},
            {ID_MOVE_DOWN, cell >= 0 && cell < count - 1},
            {ID_NEW_COLOUR, true}};
}

void PaletteManager::OnContextCommand(UINT id)
{
    switch (id) {
    case ID_DELETE_COLOUR:
        OnRemoveColours();
        break;
    case ID_MODIFY_COLOUR:
        OnModifyColour();
        break;
    case ID_NEW_COLOUR:
        OnNewColour();
        break;
    case ID_MOVE_UP:
        OnMoveSelected(-1);
        break;
    case ID_MOVE_DOWN:
        OnMoveSelected(1);
        break;
    default:
        break;
    }
}

void PaletteManager::OnLoadPalette()
{
    VCFileDialog dialog(true, LoadResString(IDS_PALETTE_EXTENSION), CString(),
                        OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, PaletteFilter());
    dialog.SetTitle(LoadResString(IDS_LOAD_PALETTE));
    dialog.SetSelectedFilter(0);
    dialog.SetInitialDir(GetPaletteFolder());
    if (dialog.DoModal() != IDOK)
        return;
    const CString path = dialog.GetPathName();
    if (!LoadPaletteFile(path, *m_pWorking)) {
        MessageBoxService::ShowText(IDS_UNABLE_TO_OPEN, path, MB_OK, this);
        return;
    }
    // Table and file agree at this point, so the modified mark is cleared; the document still
    // waits for OK.
    m_strPaletteFile = path;
    m_bModified = false;
    RefillGrid();
    UpdateTitle();
    SelectCell(0);
}

void PaletteManager::OnSaveToFile()
{
    // The site's own name, without its extension.
    const CString name(m_pDocument ? QFileInfo(m_pDocument->GetPathName().ToQString()).completeBaseName() : QString());
    // Only the last extension was dropped, so "site.v1.abc" suggests "site.v1" with the palette
    // extension. A document without a path gives an empty name, and nothing is suggested.
    VCFileDialog dialog(false, LoadResString(IDS_PALETTE_EXTENSION),
                        name.IsEmpty() ? CString() : name + CString(u".") + LoadResString(IDS_PALETTE_EXTENSION),
                        OFN_EXPLORER | OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY, PaletteFilter());
    dialog.SetTitle(LoadResString(IDS_SAVE_PALETTE));
    dialog.SetSelectedFilter(0);
    dialog.SetInitialDir(GetPaletteFolder());
    if (dialog.DoModal() != IDOK)
        return;
    const CString path = dialog.GetPathName();
    if (!SavePaletteFile(path, *m_pWorking)) {
        MessageBoxService::ShowText(IDS_UNABLE_TO_OPEN, path, MB_OK, this);
        return;
    }
    // From here on the saved file is the palette's file, and OnOK hands its name to the document.
    m_strPaletteFile = path;
    m_bModified = false;
    UpdateTitle();
    // The folder may now hold a new palette, so the shared file list is marked as not built.
    PaletteFileList::Instance().SetBuilt(false);
}

void PaletteManager::OnOK()
{
    if (m_pDocument) {
        DocFillTableSolid& palette = *m_pDocument->GetColourTable();
        // The table is emptied and filled again in working order, which carries over removals and
        // moves as well as new colours.
        palette.Clear();
        for (int i = 0; i < m_pWorking->GetCount(); ++i) {
            const VorelGDI::CFill& fill = *m_pWorking->GetFill(i);
            // Only an entry equal in every part is refused: the shipped
            // palette holds colours of one value under two names.
            if (!ColourOf(&fill))
                continue;
            palette.AddColour(fill, false);
        }
        // The name is stored even when the colours differ from the file; the constructor finds
        // that difference again when the dialog is next opened.
        m_pDocument->SetPaletteName(m_strPaletteFile);
        // Views are told only after both colours and name are in place, so that they read the
        // finished palette.
        m_pDocument->UpdateAllViews(nullptr, kHintPalette, nullptr);
        m_pDocument->UpdateAllViews(nullptr, kHintPaletteReplaced, nullptr);
    }
    EndDialog(IDOK);
}
