/*
 * Runs an editing session over the document's formats, which stay untouched until a commit. Each
 * combo entry carries a pointer to the document's format or to a working copy owned by m_edited,
 * and saving writes both pages into such a copy. OnSelectFormat settles unsaved changes for entry
 * m_nEdited, then loads the current one. CommitChanges passes the copies and the deleted GUIDs to
 * one command, within a transaction from OnOK and directly from OnSaveDefaults. Code that fills or
 * moves the combo blocks its signals, so that OnSelectFormat runs when called by hand.
 */
#include "tables/ui/CTableFormatsDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedLayout>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "commands/tables/ChangeTableFormatCmd.h"
#include "commands/CmdTransaction.h"
#include "commands/tables/SaveTableFormatCmd.h"
#include "document/DornelDoc.h"
#include "document/TableFormats.h"
#include "model/Selection.h"
#include "model/tables/TableObject.h"
#include "platform/mfc/CWinApp.h"
#include "platform/table/TableFormat.h"
#include "platform/table/TableFormats.h"
#include "platform/ui/services/DialogText.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/VUINewNameDlg.h"
#include "tables/ui/CTableAddFormat.h"
#include "tables/ui/calendar/CalendarFormatPage.h"
#include "tables/ui/TableFormatPage.h"

namespace {

constexpr UINT kHelpContext = 1;
// The naming dialog's settings: an existing name may be chosen, after a
// Yes-No prompt answered Yes.
constexpr UINT kReplacePromptType = MB_YESNO;
constexpr int kReplaceConfirm = IDYES;

enum : UINT
{
    IDS_SAVE_TEXT = 63140,
    IDS_SAVE_AS_TEXT = 63141,
    IDS_NEW_TEXT = 63142,
    IDS_DELETE_TEXT = 63143,
    IDS_SAVE_DEFAULTS_TEXT = 63144,
};

const Table::TableFormats* ListOf(DornelDoc* document)
{
    return document ? document->GetTableFormats() : nullptr;
}

// Parsing the GUID text makes the key independent of letter case, so one format maps to one entry
// in m_edited. The text must be well formed, as a string that does not parse gives the null QUuid.
QUuid KeyOf(const Table::TableFormat& format)
{
    return QUuid::fromString(format.GetGuid().ToQString());
}

} // namespace

// Compares field by field, and a later field counts only when the earlier ones are equal. With
// equal data1 and data2 of 3 and 7, the first GUID sorts first whatever its data3 and data4 hold.
bool CTableFormatsDlg::GuidLess::operator()(const QUuid& a, const QUuid& b) const
{
    if (a.data1 != b.data1)
        return a.data1 < b.data1;
    if (a.data2 != b.data2)
        return a.data2 < b.data2;
    if (a.data3 != b.data3)
        return a.data3 < b.data3;
    return std::lexicographical_compare(a.data4, a.data4 + 8, b.data4, b.data4 + 8);
}

// m_pResult stays null here until OK, unlike in the other constructor.
CTableFormatsDlg::CTableFormatsDlg(DornelDoc* document, bool calendar, TableObject* table, QWidget* parent)
    : VCResourceDialog(IDD, parent), TablePreviewHelper(document), m_pDocument(document), m_bCalendar(calendar),
      m_pTable(table)
{
    Build();
}

// The result starts as the given format, so GetFormat returns it unchanged when the dialog is
// cancelled.
CTableFormatsDlg::CTableFormatsDlg(DornelDoc* document, bool calendar, const Table::TableFormat* initial,
                                   QWidget* parent)
    : VCResourceDialog(IDD, parent), TablePreviewHelper(document), m_pDocument(document), m_bCalendar(calendar),
      m_pInitial(initial), m_pResult(initial)
{
    Build();
}

CTableFormatsDlg::~CTableFormatsDlg() = default;

// Creates and connects the widgets for both constructors but loads no format; OnInitDialog does
// that. The signals are live from here on, which is why later filling has to block them.
void CTableFormatsDlg::Build()
{
    setWindowTitle(DialogText(IDD));
    setObjectName(QStringLiteral("CTableFormatsDlg"));
    auto* layout = new QVBoxLayout(this);
    auto button = [&](UINT id, UINT text) {
        auto* b = new QPushButton(DialogText(text), this);
        b->setObjectName(QString::number(id));
        // Without this, a focused button would take over as the default and Enter would press it
        // instead of OK.
        b->setAutoDefault(false);
        m_buttons.emplace_back(id, b);
        return b;
    };
    auto* top = new QHBoxLayout;
    m_pCombo = new QComboBox(this);
    m_pCombo->setObjectName(QString::number(IDC_FORMATS));
    top->addWidget(m_pCombo, 1);
    top->addWidget(button(IDC_NEW, IDS_NEW_TEXT));
    top->addWidget(button(IDC_SAVE, IDS_SAVE_TEXT));
    top->addWidget(button(IDC_SAVE_AS, IDS_SAVE_AS_TEXT));
    top->addWidget(button(IDC_DELETE, IDS_DELETE_TEXT));
    layout->addLayout(top);

    m_pTabs = new QTabBar(this);
    m_pTabs->setObjectName(QString::number(IDC_TABS));
    layout->addWidget(m_pTabs);
    auto* placeholder = new QWidget(this);
    placeholder->setObjectName(QString::number(IDC_PLACEHOLDER));
    auto* pages = new QStackedLayout(placeholder);
    // The pages are dialogs of their own elsewhere; here they sit inside
    // this one instead of opening as windows.
    m_pLayout = new TableFormatPage(m_pDocument, placeholder);
    m_pLayout->setWindowFlags(Qt::Widget);
    pages->addWidget(m_pLayout);
    m_pCalendar = new CalendarFormatPage(m_pDocument, placeholder);
    m_pCalendar->setWindowFlags(Qt::Widget);
    pages->addWidget(m_pCalendar);
    m_pPages = pages;
    layout->addWidget(placeholder);

    auto* lower = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* commentLabel = new QLabel(DialogText(IDC_COMMENT), this);
    left->addWidget(commentLabel);
    m_pComment = new QLineEdit(this);
    m_pComment->setObjectName(QString::number(IDC_COMMENT));
    commentLabel->setBuddy(m_pComment);
    left->addWidget(m_pComment);
    auto* typeLabel = new QLabel(DialogText(IDC_TYPE_LABEL), this);
    m_pTypeLabel = typeLabel;
    left->addWidget(typeLabel);
    m_pType = new QComboBox(this);
    m_pType->setObjectName(QString::number(IDC_TYPE));
    m_pType->addItems(DialogText(IDS_CALENDAR_TYPES).split(u','));
    typeLabel->setBuddy(m_pType);
    left->addWidget(m_pType);
    left->addStretch();
    lower->addLayout(left, 1);
    auto* group = new QGroupBox(DialogText(IDS_PREVIEW_GROUP), this);
    auto* groupLayout = new QVBoxLayout(group);
    auto* preview = new QWidget(group);
    preview->setObjectName(QString::number(IDC_PREVIEW));
    preview->setMinimumSize(220, 110);
    groupLayout->addWidget(preview);
    AttachPreview(preview);
    lower->addWidget(group, 1);
    layout->addLayout(lower);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(button(IDC_SAVE_DEFAULTS, IDS_SAVE_DEFAULTS_TEXT), QDialogButtonBox::ActionRole);
    QPushButton* ok = buttons->addButton(DialogText(IDS_BUTTON_OK), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QString::number(IDOK));
    ok->setDefault(true);
    buttons->addButton(DialogText(IDS_BUTTON_CANCEL), QDialogButtonBox::RejectRole)
        ->setObjectName(QString::number(IDCANCEL));
    QPushButton* help = buttons->addButton(DialogText(IDS_BUTTON_HELP), QDialogButtonBox::HelpRole);
    help->setObjectName(QStringLiteral("9"));
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { OnCancel(); });
    connect(buttons, &QDialogButtonBox::helpRequested, this, [this] { OnHelp(); });
    layout->addWidget(buttons);

    m_pTimer = new QTimer(this);
    m_pTimer->setSingleShot(true);
    m_pTimer->setInterval(kPreviewDelay);
    connect(m_pTimer, &QTimer::timeout, this, [this] { RefreshPreview(); });
    connect(m_pLayout, &TableFormatPage::PageChanged, this, [this] { OnPageChanged(); });
    connect(m_pCalendar, &CalendarFormatPage::PageChanged, this, [this] { OnPageChanged(); });
    // Fires on changes made by code as well as by the user, so an unblocked insert or
    // setCurrentIndex would prompt about changes and reload the pages.
    connect(m_pCombo, &QComboBox::currentIndexChanged, this, [this] { OnSelectFormat(); });
    connect(m_pTabs, &QTabBar::currentChanged, this, [this](int tab) { OnTabChanged(tab); });
    // The type only picks what the preview shows, so a change here sets no modified flag and skips
    // the timer's delay.
    connect(m_pType, &QComboBox::currentIndexChanged, this, [this] {
        m_strComment = CString(m_pComment->text());
        RefreshPreview();
    });
    // textEdited reports the user's typing and not setText, so loading a format's comment does not
    // count as a change.
    connect(m_pComment, &QLineEdit::textEdited, this, [this] {
        m_bModified = true;
        UpdateSave();
    });
    // GetButton searches m_buttons, so these connections must come after the button lambda has
    // registered each id.
    connect(GetButton(IDC_NEW), &QPushButton::clicked, this, [this] { OnNew(); });
    connect(GetButton(IDC_SAVE), &QPushButton::clicked, this, [this] { OnSave(); });
    connect(GetButton(IDC_SAVE_AS), &QPushButton::clicked, this, [this] { OnSaveAs(); });
    connect(GetButton(IDC_DELETE), &QPushButton::clicked, this, [this] { OnDelete(); });
    connect(GetButton(IDC_SAVE_DEFAULTS), &QPushButton::clicked, this, [this] { OnSaveDefaults(); });
}

QPushButton* CTableFormatsDlg::GetButton(UINT id) const
{
    for (const auto& [buttonId, button] : m_buttons)
        if (buttonId == id)
            return button;
    return nullptr;
}

BOOL CTableFormatsDlg::OnInitDialog()
{
    // The starting format is the one passed in, else the bound table's, else the document's
    // default for this kind. It can still be null, and FillCombo then takes the first entry.
    const Table::TableFormat* initial = m_pInitial;
    if (!initial && m_pTable)
        initial = m_pTable->GetTableFormat();
    if (!initial && ListOf(m_pDocument))
        initial = ListOf(m_pDocument)->GetDefaultFormat(m_bCalendar);
    FillCombo(initial);
    m_pLayout->InitDialog();
    {
        const QSignalBlocker quiet(m_pTabs);
        m_pTabs->addTab(DialogText(IDS_TABLE_TAB));
        if (m_bCalendar)
            m_pTabs->addTab(DialogText(IDS_CALENDAR_TAB));
    }
    m_pTypeLabel->setVisible(m_bCalendar);
    m_pType->setVisible(m_bCalendar);
    m_pPages->setCurrentWidget(m_pLayout);
    {
        const QSignalBlocker quiet(m_pType);
        m_pType->setCurrentIndex(0);
    }
    GetButton(IDC_SAVE)->setEnabled(false);
    // FillCombo selected the entry with signals blocked, so the pages, the comment and the preview
    // are loaded by this direct call.
    OnSelectFormat();
    return TRUE;
}

void CTableFormatsDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        OnHelp();
        return;
    }
    VCResourceDialog::keyPressEvent(event);
}

// The pointer is stored as a const void* and cast back to the type it had. The combo owns nothing:
// the target belongs to the document or to m_edited and must outlive the entry's use. An index out
// of range, such as -1 for no selection, gives null.
const Table::TableFormat* CTableFormatsDlg::FormatAt(int index) const
{
    if (index < 0 || index >= m_pCombo->count())
        return nullptr;
    return static_cast<const Table::TableFormat*>(m_pCombo->itemData(index).value<const void*>());
}

const Table::TableFormat* CTableFormatsDlg::GetSelectedFormat() const
{
    return FormatAt(m_pCombo->currentIndex());
}

int CTableFormatsDlg::GetEditedCopyCount() const
{
    return int(std::count_if(m_edited.begin(), m_edited.end(), [](const auto& entry) { return entry.second != nullptr; }));
}

bool CTableFormatsDlg::IsPreviewPending() const
{
    return m_pTimer->isActive();
}

// Inserts after names that compare equal without case and returns the position. Adding "Plain" to
// "Box", "plain", "Zebra" passes the first two and returns 2. Entries from there on move up by
// one, so a caller must set m_nEdited anew.
int CTableFormatsDlg::AddComboItem(const Table::TableFormat* format)
{
    // The list is kept sorted by name, as the user reads it.
    const QString name = format->GetName().ToQString();
    int at = 0;
    while (at < m_pCombo->count() && QString::compare(m_pCombo->itemText(at), name, Qt::CaseInsensitive) <= 0)
        ++at;
    // The first item put into an empty combo becomes current by itself, which would otherwise
    // start OnSelectFormat in the middle of filling.
    const QSignalBlocker quiet(m_pCombo);
    m_pCombo->insertItem(at, name, QVariant::fromValue(static_cast<const void*>(format)));
    return at;
}

// Rebuilds the entries from the document's list, keeping the formats of this dialog's kind. A null
// or unlisted format selects the first entry. Since m_nEdited becomes -1, the caller has to run
// OnSelectFormat to tie the pages to an entry again.
void CTableFormatsDlg::FillCombo(const Table::TableFormat* select)
{
    const QSignalBlocker quiet(m_pCombo);
    m_pCombo->clear();
    if (const Table::TableFormats* list = ListOf(m_pDocument))
        for (int i = 0; i < list->GetCount(); ++i)
            if (const Table::TableFormat* format = list->GetAt(i); format && format->IsCalendarFormat() == m_bCalendar)
                AddComboItem(format);
    const int index = select ? IndexOfGuid(select->GetGuid()) : -1;
    m_pCombo->setCurrentIndex(index >= 0 ? index : 0);
    m_nEdited = -1;
}

// Looks up by GUID and not by pointer, because SaveInto replaces an entry's pointer with that of
// its copy.
int CTableFormatsDlg::IndexOfGuid(const CString& guid) const
{
    for (int i = 0; i < m_pCombo->count(); ++i)
        if (const Table::TableFormat* format = FormatAt(i); format && format->MatchesGuid(guid))
            return i;
    return -1;
}

std::vector<CString> CTableFormatsDlg::ComboNames() const
{
    std::vector<CString> names;
    for (int i = 0; i < m_pCombo->count(); ++i)
        names.emplace_back(m_pCombo->itemText(i));
    return names;
}

void CTableFormatsDlg::UpdateSave()
{
    const Table::TableFormat* selected = GetSelectedFormat();
    GetButton(IDC_SAVE)->setEnabled(m_bModified && selected && !selected->IsProtected());
}

// Restarting the single-shot timer on each change delays the preview until the edits pause. With
// kPreviewDelay at 1000, changes at 0 ms and 600 ms lead to one refresh at 1600 ms.
void CTableFormatsDlg::OnPageChanged()
{
    m_pTimer->stop();
    m_bModified = true;
    UpdateSave();
    m_pTimer->start();
}

void CTableFormatsDlg::RefreshPreview()
{
    m_pTimer->stop();
    // The pages are written into a temporary format, so previewing alters neither the document nor
    // the copies in m_edited.
    Table::TableFormat preview{CString()};
    preview.SetCalendarFormat(m_bCalendar);
    m_pLayout->WriteFormat(preview);
    m_pCalendar->WriteFormat(preview);
    // A table preview passes 0 and the calendar types count from 1, so the first entry of m_pType,
    // index 0, is passed as 1.
    ShowFormat(m_bCalendar ? m_pType->currentIndex() + 1 : 0, &preview);
}

// Writes both pages and m_strComment into the working copy for this GUID. The first save clones
// the format and points the combo entry at the clone; later saves find that copy and overwrite it.
// Callers must set m_strComment beforehand and check for protection themselves.
void CTableFormatsDlg::SaveInto(const Table::TableFormat* format)
{
    if (!format)
        return;
    const int index = IndexOfGuid(format->GetGuid());
    std::unique_ptr<Table::TableFormat>& copy = m_edited[KeyOf(*format)];
    if (!copy) {
        copy.reset(format->Clone());
        if (index >= 0)
            m_pCombo->setItemData(index, QVariant::fromValue(static_cast<const void*>(copy.get())));
    }
    m_pLayout->WriteFormat(*copy);
    m_pCalendar->WriteFormat(*copy);
    copy->SetComment(m_strComment);
    GetButton(IDC_SAVE)->setEnabled(false);
}

// Yes saves through OnSave and No drops what the pages hold, while copies saved earlier stay in
// m_edited. Both answers clear m_bModified, so a second call straight afterwards returns without
// asking.
void CTableFormatsDlg::AskSaveChanges()
{
    if (!m_bModified)
        return;
    if (MessageBoxService::Show(IDS_SAVE_CHANGES, MB_YESNO | MB_ICONQUESTION, this) == IDYES) {
        OnSave();
        return;
    }
    m_strComment = CString(m_pComment->text());
    GetButton(IDC_SAVE)->setEnabled(false);
    m_bModified = false;
}

// Settles unsaved page changes first, so that a Yes still gets into the set being committed. With
// a transaction the command joins it; with null it is run directly.
void CTableFormatsDlg::CommitChanges(CmdTransaction* transaction)
{
    AskSaveChanges();
    std::vector<std::unique_ptr<Table::TableFormat>> changed;
    // Ownership moves out of the map before it is cleared, since clearing would destroy the copies
    // before the command is given them.
    for (auto& [guid, copy] : m_edited)
        if (copy)
            changed.push_back(std::move(copy));
    m_edited.clear();
    // The combo's entries for the copies point at the document's versions
    // again once these are saved; until then nothing reads them.
    const std::vector<CString> deleted = m_deleted;
    // With nothing saved and nothing deleted no command is made.
    if (changed.empty() && deleted.empty())
        return;
    std::vector<const Table::TableFormat*> save;
    for (const auto& format : changed)
        save.push_back(format.get());
    Kernel::CPtr<DocumentCmd> command(new SaveTableFormatCmd(m_pDocument, save, deleted));
    if (transaction)
        transaction->DoDocumentCmd(command);
    else
        command->Do();
}

// The combo has already moved when this runs, so AskSaveChanges must come before m_nEdited is
// updated: OnSave uses that index to find the format the pages still belong to. With no format
// selected, the pages keep their contents while Delete and the comment are disabled.
void CTableFormatsDlg::OnSelectFormat()
{
    m_strComment = CString(m_pComment->text());
    AskSaveChanges();
    const Table::TableFormat* format = GetSelectedFormat();
    m_nEdited = m_pCombo->currentIndex();
    if (format) {
        m_pLayout->LoadFormat(*format);
        m_pCalendar->LoadFormat(*format);
    }
    const bool editable = format && !format->IsProtected();
    m_strComment = format ? format->GetComment() : CString();
    GetButton(IDC_DELETE)->setEnabled(editable);
    m_pComment->setEnabled(editable);
    RefreshPreview();
    m_pComment->setText(m_strComment.ToQString());
    UpdateSave();
}

void CTableFormatsDlg::OnTabChanged(int tab)
{
    m_strComment = CString(m_pComment->text());
    m_pPages->setCurrentWidget(tab == 1 ? static_cast<QWidget*>(m_pCalendar) : m_pLayout);
}

void CTableFormatsDlg::OnSave()
{
    m_strComment = CString(m_pComment->text());
    // Saves to the entry the pages were loaded from, which differs from the combo's current one
    // while a selection change is being handled.
    const Table::TableFormat* format = FormatAt(m_nEdited);
    // A protected format is never saved over; its pages cannot change it.
    if (format && !format->IsProtected())
        SaveInto(format);
    m_bModified = false;
    UpdateSave();
}

// Saves the pages under a chosen name, overwriting an existing entry or adding a new one. The
// format edited before keeps its last saved state, and no question about changes is asked because
// they go into the target.
void CTableFormatsDlg::OnSaveAs()
{
    VUINewNameDlg naming(IDD_SAVE_AS, IDS_REPLACE, ComboNames(), this);
    naming.m_bMustBeNew = false;
    naming.m_nPromptType = kReplacePromptType;
    naming.m_nConfirmAnswer = kReplaceConfirm;
    if (naming.DoModal() != IDOK)
        return;
    m_strComment = CString(m_pComment->text());
    const QString name = naming.m_strName.ToQString();
    int found = -1;
    // An exact match is preferred over one that differs in case. If the list holds "plain" and
    // then "Plain", typing "Plain" finds the second, while "PLAIN" falls through to the next loop
    // and finds the first.
    for (int i = 0; i < m_pCombo->count() && found < 0; ++i)
        if (m_pCombo->itemText(i) == name)
            found = i;
    for (int i = 0; i < m_pCombo->count() && found < 0; ++i)
        if (m_pCombo->itemText(i).compare(name, Qt::CaseInsensitive) == 0)
            found = i;
    if (found >= 0) {
        const Table::TableFormat* target = FormatAt(found);
        if (target->IsProtected())
            return;
        SaveInto(target);
        const QSignalBlocker quiet(m_pCombo);
        m_pCombo->setCurrentIndex(found);
        m_nEdited = found;
    } else {
        auto format = std::make_unique<Table::TableFormat>(naming.m_strName);
        format->SetCalendarFormat(m_bCalendar);
        const Table::TableFormat* added = format.get();
        // The new format enters m_edited before SaveInto runs, so SaveInto finds it there and
        // writes into it instead of making a clone.
        m_edited[KeyOf(*added)] = std::move(format);
        const int index = AddComboItem(added);
        {
            // Signals stay blocked because OnSelectFormat would load the still empty format into
            // the pages before SaveInto has read them.
            const QSignalBlocker quiet(m_pCombo);
            m_pCombo->setCurrentIndex(index);
        }
        m_nEdited = index;
        m_pComment->setText(m_strComment.ToQString());
        SaveInto(added);
    }
    GetButton(IDC_DELETE)->setEnabled(true);
    m_pComment->setEnabled(true);
    m_bModified = false;
    UpdateSave();
}

void CTableFormatsDlg::OnNew()
{
    // The dialog holds a reference to this vector, so it needs a named local that lives past
    // DoModal.
    const std::vector<CString> names = ComboNames();
    CTableAddFormat add(names, std::max(m_pCombo->currentIndex(), 0), this);
    if (add.DoModal() != IDOK)
        return;
    // Asked before the base is fetched: a Yes may replace the entry's pointer with a copy, and the
    // new format should start from that saved state. Saving adds and removes no entries, so
    // m_nSelected still fits.
    AskSaveChanges();
    const Table::TableFormat* base = FormatAt(add.m_nSelected);
    if (!base)
        return;
    std::unique_ptr<Table::TableFormat> format(base->CreateBasedOn(add.m_strName));
    const Table::TableFormat* made = format.get();
    m_edited[KeyOf(*made)] = std::move(format);
    const int index = AddComboItem(made);
    {
        const QSignalBlocker quiet(m_pCombo);
        m_pCombo->setCurrentIndex(index);
    }
    m_nEdited = index;
    // The flag was cleared by AskSaveChanges above, so this call loads the new format without
    // asking again.
    OnSelectFormat();
}

void CTableFormatsDlg::OnDelete()
{
    const int index = m_pCombo->currentIndex();
    const Table::TableFormat* format = FormatAt(index);
    if (!format)
        return;
    if (MessageBoxService::Show(IDS_DELETE, MB_YESNO | MB_ICONQUESTION, this) != IDYES)
        return;
    if (format->IsProtected())
        return;
    // Cleared so that OnSelectFormat does not offer to save. After the removal m_nEdited may point
    // at a neighbour, which would then receive the deleted format's pages.
    m_bModified = false;
    // Copied before the erase below, which destroys the format when it is a working copy.
    const CString guid = format->GetGuid();
    const Table::TableFormats* list = ListOf(m_pDocument);
    // Only GUIDs the document knows are recorded, once each. A format made in this dialog and not
    // yet committed just leaves m_edited.
    if (list && list->GetByGuid(guid) &&
        std::none_of(m_deleted.begin(), m_deleted.end(), [&](const CString& g) { return g.CompareNoCase(guid) == 0; }))
        m_deleted.push_back(guid);
    m_edited.erase(QUuid::fromString(guid.ToQString()));
    {
        const QSignalBlocker quiet(m_pCombo);
        m_pCombo->removeItem(index);
        // Selects the entry before the deleted one: removing index 3 selects 2, and removing index
        // 0 selects the new first entry.
        m_pCombo->setCurrentIndex(std::max(index - 1, 0));
    }
    OnSelectFormat();
}

void CTableFormatsDlg::OnOK()
{
    m_strComment = CString(m_pComment->text());
    const Table::TableFormat* selected = GetSelectedFormat();
    // The GUID is taken before the commit, because afterwards the combo may still point at copies
    // that have left m_edited.
    const CString guid = selected ? selected->GetGuid() : CString();
    {
        CmdTransaction transaction(m_pDocument, LoadResString(IDS_UPDATE));
        CommitChanges(&transaction);
        // The copies now belong to the save command: the chosen format is
        // the document's entry of its GUID.
        const Table::TableFormats* list = ListOf(m_pDocument);
        const Table::TableFormat* chosen = list && !guid.IsEmpty() ? list->GetByGuid(guid) : nullptr;
        if (m_pTable && chosen) {
            const Table::TableFormat* current = m_pTable->GetTableFormat();
            // A table that already uses this GUID gets no format command, even when the format
            // itself was edited.
            if (!current || !current->MatchesGuid(guid)) {
                Selection selection(m_pDocument, m_pTable);
                transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new ChangeTableFormatCmd(chosen, true)),
                                           &selection);
            }
        }
        m_pResult = chosen;
    }
    EndDialog(IDOK);
}

void CTableFormatsDlg::OnSaveDefaults()
{
    m_strComment = CString(m_pComment->text());
    const Table::TableFormat* selected = GetSelectedFormat();
    const CString guid = selected ? selected->GetGuid() : CString();
    // No transaction is passed, so the command runs on its own before the user formats are written
    // out.
    CommitChanges(nullptr);
    if (auto* formats = dynamic_cast<TableFormats*>(m_pDocument ? m_pDocument->GetTableFormats() : nullptr))
        formats->SaveUserFormats();
    const Table::TableFormats* list = ListOf(m_pDocument);
    // Refilling replaces the entries' pointers to the committed copies with the document's own
    // formats, found again by GUID. OnSelectFormat then reloads the pages from them.
    FillCombo(list && !guid.IsEmpty() ? list->GetByGuid(guid) : nullptr);
    OnSelectFormat();
}

void CTableFormatsDlg::OnHelp()
{
    if (CWinApp* app = CWinApp::Get())
        app->WinHelpInternal(m_bCalendar ? HELP_CALENDAR : HELP_TABLE, kHelpContext);
}
