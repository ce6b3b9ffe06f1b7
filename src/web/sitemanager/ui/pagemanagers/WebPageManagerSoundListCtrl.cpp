/*
 * Lists the pages with their background sound and writes changed rows back to the document. A
 * row's SoundData record holds the file, the output name and folder, and the export text, while
 * its cells hold the ticks; SwitchSound changes both together when a sound is added or removed. A
 * sound comes from the file dialog through OnCheckChanged or from the path list through
 * CanApplyComboChange. ApplyChanges passes changed rows to ApplyRow one by one and stops at the
 * first one the user cancels, leaving m_bApplyCancelled set for the page to read.
 */
#include "web/sitemanager/ui/pagemanagers/WebPageManagerSoundListCtrl.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>

#include "commands/CmdTransaction.h"
#include "commands/web/WebPagePropertiesCmd.h"
#include "document/DornelDoc.h"
#include "model/Spread.h"
#include "model/resources/ResourceManager.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/resources/SoundResource.h"
#include "model/site/WebSiteDocPage.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebPageProperties.h"
#include "model/webinfo/WebPathHelpers.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/DocResource.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/publish/ui/WebDirBrowserDlg.h"
#include "web/sitemanager/sheets/SitePathParts.h"
#include "web/sitemanager/sheets/WebPageEffectsDlg.h"
#include "web/sitemanager/ui/tools/WebToolsFooterCtrl.h"
#include "web/sitemanager/ui/tools/WebToolsListEditors.h"

namespace {

const CString kSection(u"Web");
// Used with kSection both to fill the path list and to save to it, so the two must change
// together.
const CString kHistoryKey(u"SoundHistory%d");
const CString kCaption(u"Web Page Properties");

// Makes a path absolute and removes "." and ".." parts, so "/s/a/../b.wav" becomes "/s/b.wav". A
// relative path is resolved against the process's current directory.
CString FullPath(const CString& path)
{
    return CString(QDir::cleanPath(QFileInfo(path.ToQString()).absoluteFilePath()));
}

} // namespace

// The output file object exists from the start, even for a row without sound, so the other methods
// use it without a null test.
WebPageManagerSoundListCtrl::SoundData::SoundData(int columns, int level, int key)
    : WebPageManagerListCtrlData(columns, level, key, false), output(std::make_unique<WebOutputFile>())
{
}

// Defined here, where WebOutputFile is a complete type, as deleting one through a unique_ptr
// requires.
WebPageManagerSoundListCtrl::SoundData::~SoundData() = default;

WebPageManagerSoundListCtrl::WebPageManagerSoundListCtrl(QWidget* parent) : WebPageManagerListCtrl(parent) {}


std::array<int, WebPageManagerSoundListCtrl::ColumnCount>& WebPageManagerSoundListCtrl::ColumnWidths()
{
    static std::array<int, ColumnCount> widths = {110, 110, 140, 100, 110, 140};
    return widths;
}

// Doubles as the marker for "no sound": a record whose soundFile equals this text has none, and
// the tests elsewhere compare against it. Changing the text in one place only would break them.
const CString& WebPageManagerSoundListCtrl::NoneText()
{
    static const CString none(u"None");
    return none;
}

void WebPageManagerSoundListCtrl::CreateColumns()
{
    // In the order of the Column enum. The number after the kind identifies the control and need
    // not follow the columns: Loop is check box 3 and Embed is check box 2.
    static const ColumnDefinition kColumns[ColumnCount] = {
        {ColumnKind::CheckBox, 0, u"Page", u"Web site page"},
        {ColumnKind::CheckBox, 1, u"Include Sound", u"Sets whether to include page sound"},
        {ColumnKind::ComboBox, 0, u"Sound File", u"Sets page sound file"},
        {ColumnKind::CheckBox, 3, u"Loop Sound", u"Sets option to play sound once or loop the sound"},
        {ColumnKind::CheckBox, 2, u"Embed Sound", u"Embed sound file in site"},
        {ColumnKind::DialogButton, 0, u"Export Options", u"Sets export options for sound file"},
    };
    InsertColumns(kColumns, ColumnCount, ColumnWidths().data());
    FillHistory(CreateCombo(0, false), kSection, kHistoryKey);
}

WebPageManagerSoundListCtrl::SoundData* WebPageManagerSoundListCtrl::GetSoundData(int row) const
{
    return GetRecord<SoundData>(row);
}

void WebPageManagerSoundListCtrl::AddPageRow(int row, const CString& name, int image, int level,
                                             WebSiteDocPage* node)
{
    Spread* spread = GetDocument() ? GetDocument()->FindSpreadForSitePage(node) : nullptr;
    m_Rows.push_back(std::make_unique<SoundData>(GetColumnCount(), level, SpreadKey(spread)));
    SoundData* data = m_Rows.back().get();
    InsertRowItem(row, name, image, data);
    const WebPageProperties* page = node ? node->GetPageProperties() : nullptr;
    CellState* cells = GetRowCells(row);
    if (!cells)
        return;
    SetItemText(row, IncludeColumn, CString(u"Use Sound File"));
    SetItemText(row, LoopColumn, CString(u"Loop Sound"));
    SetItemText(row, EmbedColumn, CString(u"Embed File"));
    const ResourceOutputPair* sound = page ? &page->GetSound() : nullptr;
    // A page has a sound if its pair holds a resource. The output settings are copied into the
    // record, so edits here do not touch the page until they are applied.
    if (sound && sound->GetResource()) {
        *data->output = sound->GetOutputFile();
        data->soundFile = sound->GetResource()->GetFileName();
        cells[IncludeColumn].value = 1;
        cells[EmbedColumn].value = sound->GetResource()->IsEmbedded() ? 1 : 0;
        cells[LoopColumn].value = page->GetSoundLoop() ? 1 : 0;
        SetItemText(row, SoundFileColumn, data->soundFile);
        RefreshExportText(row);
    } else {
        data->soundFile = NoneText();
        data->exportText = NoneText();
        // Embedding is preset while the cell is still greyed, so a sound added to this row later
        // starts out embedded.
        cells[EmbedColumn].value = 1;
        for (int column : {SoundFileColumn, LoopColumn, EmbedColumn, ExportColumn})
            cells[column].enabled = 0;
        SetItemText(row, SoundFileColumn, NoneText());
        SetItemText(row, ExportColumn, NoneText());
    }
}

void WebPageManagerSoundListCtrl::DeleteRowData()
{
    ReleaseRecords(m_Rows);
}

// Builds the path shown for the exported file from the output folder and a name. It has to run
// after a change to the sound file, output name or folder, since the text is stored and not worked
// out when drawn.
void WebPageManagerSoundListCtrl::RefreshExportText(int row)
{
    SoundData* data = GetSoundData(row);
    if (!data)
        return;
    // A name set for the output wins over the sound file's own name. With no name set, a file
    // "/s/horn.wav" and a folder path "media/", ToFilePath receives "media/horn.wav".
    const CString name = !data->output->GetName().IsEmpty()
                             ? data->output->GetName()
                             : CString(QFileInfo(data->soundFile.ToQString()).fileName());
    if (name.IsEmpty() || data->soundFile == NoneText()) {
        data->exportText = NoneText();
    } else {
        const WebSiteDirectory* folder =
            GetDocument() ? data->output->GetDirectory(GetDocument()->GetWebRootDir()) : nullptr;
        data->exportText = ToFilePath((folder ? folder->GetWebPath() : CString()) + name);
    }
    SetItemText(row, ExportColumn, data->exportText);
}

// Moves a row between having a sound and having none, keeping the tick, the enabled cells, the
// record and the shown texts in step. Loop and Embed values and the output settings are left as
// they are, so they return if the sound is switched on again.
void WebPageManagerSoundListCtrl::SwitchSound(int row, bool on, const CString& path)
{
    SoundData* data = GetSoundData(row);
    CellState* cells = GetRowCells(row);
    if (!data || !cells)
        return;
    cells[IncludeColumn].value = on ? 1 : 0;
    for (int column : {SoundFileColumn, LoopColumn, EmbedColumn, ExportColumn})
        cells[column].enabled = on ? 1 : 0;
    if (on) {
        data->soundFile = path;
        SetItemText(row, SoundFileColumn, path);
        RefreshExportText(row);
    } else {
        // Without this the cell would go on pointing at the path it had before.
        cells[SoundFileColumn].comboSelection = -1;
        data->soundFile = NoneText();
        data->exportText = NoneText();
        SetItemText(row, SoundFileColumn, NoneText());
        SetItemText(row, ExportColumn, NoneText());
    }
    RedrawRow(row);
}

// Adds a path to the cell's list and to the footer's separate list, unless it is there already,
// and selects it in the row. The selection is looked up after adding, so a new path gets a real
// index.
void WebPageManagerSoundListCtrl::RememberPath(const CString& path, int row)
{
    const QString text = path.ToQString();
    if (WTLCCombo* combo = GetCombo(0)) {
        if (combo->findText(text) < 0)
            combo->addItem(text);
        if (CellState* cells = GetRowCells(row))
            cells[SoundFileColumn].comboSelection = combo->findText(text);
    }
    if (auto* footer = dynamic_cast<QComboBox*>(GetFooter()->GetColumnControl(SoundFileColumn)))
        if (footer->findText(text) < 0)
            footer->addItem(text);
}

// Asks for a file and stores it in the row's record. A cancelled dialog returns an empty path, and
// the record is then left untouched.
bool WebPageManagerSoundListCtrl::ChooseSound(int row)
{
    SoundData* data = GetSoundData(row);
    if (!data)
        return false;
    // The "None" marker is not a path, so the dialog gets an empty one instead.
    const CString current = data->soundFile == NoneText() ? CString() : data->soundFile;
    const CString path = WebPageEffectsDlg::ChooseSoundFile(current, this);
    if (path.IsEmpty())
        return false;
    data->soundFile = path;
    SetItemText(row, SoundFileColumn, path);
    RememberPath(path, row);
    return true;
}

// Ticking Include Sound asks for a file, and clearing it removes the sound. From the footer this
// is called for one row after another: the first call asks, and the others reuse m_bChosen and
// m_strChosenPath. With three rows the dialog opens once and the three get the same file.
void WebPageManagerSoundListCtrl::OnCheckChanged(int row, int column, CellState* cells, int value,
                                                 bool fromFooter, bool first)
{
    if (column != IncludeColumn || !cells)
        return;
    if (value) {
        if (!fromFooter || first) {
            m_bChosen = ChooseSound(row);
            if (SoundData* data = GetSoundData(row); m_bChosen && data)
                m_strChosenPath = data->soundFile;
        } else if (m_bChosen) {
            // The row that asked was already handled inside ChooseSound; the later rows need their
            // own selection set.
            RememberPath(m_strChosenPath, row);
        }
        // After a cancelled dialog the tick is taken back; in a footer change this happens for the
        // later rows as well, because m_bChosen stays false.
        if (m_bChosen)
            SwitchSound(row, true, m_strChosenPath);
        else
            cells[IncludeColumn].value = 0;
    } else {
        SwitchSound(row, false, CString());
    }
    if (!fromFooter)
        UpdateFooter(column);
}

bool WebPageManagerSoundListCtrl::CanApplyComboChange(int row, int column, CellState* cells, bool fromFooter,
                                                      QComboBox* combo)
{
    if (column != SoundFileColumn || !cells)
        return true;
    // A footer change brings its own combo, whereas a cell change is read from the cell's
    // selection in the shared list.
    const QComboBox* source = fromFooter ? combo : GetCombo(0);
    const int index = fromFooter && combo ? combo->currentIndex() : cells[column].comboSelection;
    // A missing selection and a blank item both end as an empty text, which switches the sound
    // off.
    const CString text(source && index >= 0 ? source->itemText(index).trimmed() : QString());
    SwitchSound(row, !text.IsEmpty(), text);
    // Switched off by an empty choice, the row still writes.
    cells[IncludeColumn].modified = 1;
    if (!text.IsEmpty())
        cells[column].comboSelection = index;
    if (!fromFooter)
        UpdateFooter(column);
    // False for an empty choice, as SwitchSound has already put "None" in the cell and there is no
    // path to apply.
    return !text.IsEmpty();
}

// Serves two buttons. The one in a cell edits the name and folder of that row's output; the
// footer's one picks a folder and sets it on the ticked rows, leaving their names alone. The
// result is true if something was chosen.
bool WebPageManagerSoundListCtrl::OnDialogButton0(int column, QWidget*)
{
    DornelDoc* document = GetDocument();
    if (!document)
        return false;
    bool changed = false;
    if (column == InPlaceButtonId) {
        const int row = GetEditRow();
        if (SoundData* data = GetSoundData(row);
            data && WebPageEffectsDlg::ChooseSoundOutput(document, kCaption, LoadResString(IDS_SOUND_PATH_PROMPT),
                                                         data->soundFile, *data->output, this)) {
            RefreshExportText(row);
            changed = true;
        }
    } else {
        SoundData* current = GetSoundData(GetCurrentRow());
        // The dialog opens at the current row's folder, or at the web root if there is no current
        // record.
        WebSiteDirectory* folder =
            current ? current->output->GetDirectory(document->GetWebRootDir()) : document->GetWebRootDir();
        WebDirBrowserDlg dialog(document, kCaption, CString(u"Choose the path for these sound files"), folder, this);
        if (DialogService::RunModal(dialog) == IDOK) {
            // Only the ticked rows that have a sound move.
            for (int row = 0; row < GetRowCount(false); ++row) {
                CellState* cells = GetRowCells(row);
                SoundData* data = GetSoundData(row);
                // An enabled Export cell is the sign of a row with a sound, since SwitchSound and
                // AddPageRow grey it otherwise.
                if (!cells || !data || !cells[TickColumn].value || !cells[ExportColumn].enabled)
                    continue;
                data->output->SetDirectory(dialog.GetFolder());
                RefreshExportText(row);
            }
            viewport()->update();
            changed = true;
        }
    }
    CommitEditors();
    return changed;
}

void WebPageManagerSoundListCtrl::UpdateFooter(int)
{
    // Include Sound and Sound File are left out because they can give a sound to a row that has
    // none; the three here mean nothing until a row has one.
    for (int column : {LoopColumn, EmbedColumn, ExportColumn})
        EnableFooterByRows(column);
}

void WebPageManagerSoundListCtrl::RefreshFooter()
{
    UpdateFooter(PageColumn);
}

void WebPageManagerSoundListCtrl::SortByColumn(int column, bool ascending)
{
    SortRows(column, ascending, [column](const WebPageManagerListCtrlData* x, const WebPageManagerListCtrlData* y) {
        const auto& a = static_cast<const SoundData&>(*x);
        const auto& b = static_cast<const SoundData&>(*y);
        switch (column) {
        case SoundFileColumn:
            return a.soundFile.Compare(b.soundFile);
        case ExportColumn:
            return a.exportText.Compare(b.exportText);
        // The check columns, including the page tick, hold 0 or 1, so the difference puts clear
        // boxes before ticked ones.
        default:
            return a.GetInfo()->cells[size_t(column)].value - b.GetInfo()->cells[size_t(column)].value;
        }
    });
}

void WebPageManagerSoundListCtrl::BeginApply(CmdTransaction& transaction)
{
    transaction.SetDescription(CString(u"Set Site Manager - Page Sound"), true);
}

// Writes one row's sound to its page. False means one thing, that the user cancelled the extension
// question; a page that can no longer be found counts as done, so the remaining rows are still
// handled.
bool WebPageManagerSoundListCtrl::ApplyRow(SoundData& record, CmdTransaction& transaction)
{
    DornelDoc* document = GetDocument();
    Spread* spread = FindSpreadByKey(record.GetInfo()->key);
    const WebPageProperties* page = spread ? spread->GetPageProperties() : nullptr;
    if (!page)
        return true;
    std::vector<CellState>& cells = record.GetInfo()->cells;
    Kernel::CPtr<WebPagePropertiesCmd> command(
        new WebPagePropertiesCmd(*document, document->GetSpreadIndex(spread, false)));
    const bool loop = cells[LoopColumn].value != 0;
    const bool embed = cells[EmbedColumn].value != 0;
    // Says whether the command would change the page; one that would not is left out of the
    // transaction.
    bool carries = false;
    if (record.soundFile == NoneText()) {
        command->ClearSound();
        // Removing a sound matters only if the page has one now.
        carries = page->GetSound().GetResource() != nullptr;
    } else {
        const CString path = FullPath(record.soundFile);
        CString renamed;
        // An empty question means there is nothing to ask. Otherwise renamed receives the name to
        // use, which is stored only after OK.
        const CString question = WebPageEffectsDlg::ExtensionQuestion(*record.output, path, renamed);
        if (!question.IsEmpty()) {
            if (MessageBoxService::ShowText(IDS_EXTENSION_MISMATCH, question, MB_OKCANCEL | MB_ICONQUESTION, this) !=
                IDOK)
                return false;
            record.output->SetExplicitName(renamed);
            // Sorting can make row numbers differ from the order of m_Rows, so the row is found by
            // its record.
            for (int row = 0; row < GetItemCount(); ++row)
                if (GetItemData(row) == &record)
                    RefreshExportText(row);
        }
        // The page's own sound stays when its file and embedding are kept,
        // even where the file itself has gone (it may be embedded).
        Kernel::CPtr<VorelGDI::DocResource> resource = page->GetSound().GetResource();
        // If only Loop changed, file and embedding still match and the resource is reused without
        // looking for the file. If Embed changed too, the file is looked up or imported again and
        // must exist on disk.
        if (!resource || !IsSameFile(resource->GetFileName(), path) || resource->IsEmbedded() != embed) {
            resource = nullptr;
            if (QFileInfo(path.ToQString()).isFile())
                if (ResourceManager* resources = document->GetResourceManager())
                    resource = resources->FindOrImportResource(path, embed, RUNTIME_CLASS(SoundResource));
        }
        if (resource) {
            const ResourceOutputPair sound(resource, record.output.get());
            command->SetSound(sound, loop);
            // Compares file, output settings and looping with the page, so a row set back to its
            // old values adds no command.
            carries = sound != page->GetSound() || loop != page->GetSoundLoop();
        } else {
            // Said, rather than dropped without a word.
            QString text = LoadResString(IDS_FAILED_TO_LOAD).ToQString();
            text.replace(QStringLiteral("%s"), path.ToQString());
            MessageBoxService::ShowText(IDS_FAILED_TO_LOAD, CString(text), MB_OK | MB_ICONWARNING, this);
        }
        SaveHistory(record.soundFile, kSection, kHistoryKey);
    }
    if (carries)
        transaction.DoDocumentCmd(command);
    // Reached only when the row was not cancelled. A later apply skips this row unless it is
    // edited again, while a cancelled row keeps its marks.
    for (CellState& cell : cells)
        cell.modified = 0;
    return true;
}

void WebPageManagerSoundListCtrl::ApplyChanges(CmdTransaction& transaction)
{
    CommitEditors();
    // Cleared at the start of each run, so an earlier cancel does not hold the user on the page
    // after a successful apply.
    m_bApplyCancelled = false;
    if (!GetDocument())
        return;
    for (const auto& record : m_Rows) {
        // The page tick lies outside the range, so ticking a row for the footer does not make it
        // count as changed.
        if (!AnyModified(record->GetInfo()->cells, IncludeColumn, ExportColumn))
            continue;
        // With rows A, B and C changed and a cancel at B, A's command has already gone to the
        // transaction and its marks are cleared; B and C stay marked for the next apply.
        if (!ApplyRow(*record, transaction)) {
            m_bApplyCancelled = true;
            return;
        }
    }
}
