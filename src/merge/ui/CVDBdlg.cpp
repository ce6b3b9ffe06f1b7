/*
 * Edits a database one record at a time through a few line edits that show a sliding window of its
 * fields. Typed text goes from the edits to m_values (ReadEdits), then to the database in memory
 * (CommitRecord), and reaches the user's file when OnOK saves. ShowRecord goes the other way and
 * overwrites m_values, so text worth keeping must be committed before it runs. m_loaded is the
 * copy CommitRecord compares with to find a real change. TakeFields must run after the fields load
 * or change and before they are shown, since it sets the names and the row count.
 */
#include "merge/ui/CVDBdlg.h"

#include <algorithm>

#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryFile>
#include <QVBoxLayout>

#include "dialogs/PictureImportDlg.h"
#include "merge/ui/CFocusEdit.h"
#include "merge/ui/CVDBCustomizeDlg.h"
#include "merge/ui/CVDBFinddlg.h"
#include "merge/ui/VUISCFFPreviewWnd.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFileName.h"
#include "platform/mfc/CWinApp.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/DialogText.h"

CVDBdlg::CVDBdlg(int mode, QWidget* parent) : VCResourceDialog(IDD, parent), m_nMode(mode)
{
    setWindowTitle(DialogText(IDD));
    auto* layout = new QVBoxLayout(this);

    auto* details = new QGroupBox(QStringLiteral("Record Details"), this);
    auto* grid = new QGridLayout(details);
    for (int row = 0; row < kRows; ++row) {
        m_pLabels[row] = new QLabel(details);
        m_pLabels[row]->setObjectName(QString::number(IDC_LABEL_FIRST + row));
        m_pEdits[row] = new QLineEdit(details);
        m_pEdits[row]->setObjectName(QString::number(IDC_EDIT_FIRST + row));
        // Focus changes and Tab in a row edit reach eventFilter, which finds the row by the edit's
        // place in m_pEdits.
        m_pEdits[row]->installEventFilter(this);
        m_pLabels[row]->setBuddy(m_pEdits[row]);
        grid->addWidget(m_pLabels[row], row, 0);
        grid->addWidget(m_pEdits[row], row, 1);
    }
    m_pScroll = new QScrollBar(Qt::Vertical, details);
    m_pScroll->setObjectName(QString::number(IDC_SCROLL));
    grid->addWidget(m_pScroll, 0, 2, kRows, 1);
    m_pPreview = new VUISCFFPreviewWnd(details);
    m_pPreview->setObjectName(QString::number(IDC_PREVIEW));
    grid->addWidget(m_pPreview, 0, 3, kRows - 1, 1);
    auto* browse = new QPushButton(DialogText(IDC_BROWSE), details);
    browse->setObjectName(QString::number(IDC_BROWSE));
    browse->setAutoDefault(false);
    // OnRowFocus enables it once a row edit has had the focus, as OnBrowse needs a row to fill.
    browse->setEnabled(false);
    grid->addWidget(browse, kRows - 1, 3);
    layout->addWidget(details);

    auto* records = new QGroupBox(QStringLiteral("View Records"), this);
    auto* navigation = new QHBoxLayout(records);
    auto button = [this](QWidget* owner, UINT id) {
        auto* made = new QPushButton(DialogText(id), owner);
        made->setObjectName(QString::number(id));
        made->setAutoDefault(false);
        return made;
    };
    m_pFirst = button(records, IDC_FIRST);
    m_pPrevious = button(records, IDC_PREVIOUS);
    auto* viewLabel = new QLabel(DialogText(IDC_VIEW_RECORD), records);
    m_pViewRecord = new CFocusEdit(records);
    m_pViewRecord->setObjectName(QString::number(IDC_VIEW_RECORD));
    viewLabel->setBuddy(m_pViewRecord);
    m_pNext = button(records, IDC_NEXT);
    m_pLast = button(records, IDC_LAST);
    m_pTotal = new QLabel(records);
    m_pTotal->setObjectName(QString::number(IDC_TOTAL));
    for (QWidget* widget : std::initializer_list<QWidget*>{m_pFirst, m_pPrevious, viewLabel, m_pViewRecord, m_pNext,
                                                           m_pLast, new QLabel(DialogText(IDC_TOTAL), records),
                                                           m_pTotal})
        navigation->addWidget(widget);
    layout->addWidget(records);

    auto* commands = new QHBoxLayout;
    // These four have no members; the connects below find them by object name through GetButton.
    for (UINT id : {UINT(IDC_FIND), UINT(IDC_ADD), UINT(IDC_DELETE), UINT(IDC_CUSTOMIZE)})
        commands->addWidget(button(this, id));
    QDialogButtonBox* buttons = MakeOkCancelButtons(*this);
    QPushButton* help = buttons->addButton(DialogText(IDS_BUTTON_HELP), QDialogButtonBox::HelpRole);
    help->setObjectName(QString::number(IDS_BUTTON_HELP));
    commands->addWidget(buttons);
    layout->addLayout(commands);

    // Each navigation slot commits first, because ShowRecord reloads m_values and would drop the
    // typed text.
    connect(m_pFirst, &QPushButton::clicked, this, [this] { CommitRecord(), ShowRecord(0); });
    connect(m_pPrevious, &QPushButton::clicked, this, [this] {
        CommitRecord();
        ShowRecord(m_pDatabase->GetCurrentIndex() - 1);
    });
    connect(m_pNext, &QPushButton::clicked, this, [this] {
        CommitRecord();
        ShowRecord(m_pDatabase->GetCurrentIndex() + 1);
    });
    connect(m_pLast, &QPushButton::clicked, this, [this] {
        CommitRecord();
        ShowRecord(m_pDatabase->GetRecordCount() - 1);
    });
    connect(m_pViewRecord, &CFocusEdit::ReturnPressed, this, [this] { OnViewRecordEntered(); });
    // editingFinished also covers leaving the box, so a typed number takes effect without Return.
    connect(m_pViewRecord, &QLineEdit::editingFinished, this, [this] { OnViewRecordEntered(); });
    // The edits are read first, as their rows are about to show other fields. The bar already
    // stands at value, so it is not set again.
    connect(m_pScroll, &QScrollBar::valueChanged, this, [this](int value) { ShowFields(value, false, true); });
    connect(browse, &QPushButton::clicked, this, [this] { OnBrowse(); });
    connect(GetButton(IDC_FIND), &QPushButton::clicked, this, [this] { OnFind(); });
    connect(GetButton(IDC_ADD), &QPushButton::clicked, this, [this] { OnAdd(); });
    connect(GetButton(IDC_DELETE), &QPushButton::clicked, this, [this] { OnDelete(); });
    connect(GetButton(IDC_CUSTOMIZE), &QPushButton::clicked, this, [this] { OnCustomize(); });
    connect(help, &QPushButton::clicked, this, [] {
        if (CWinApp* app = CWinApp::Get())
            app->WinHelpInternal(kHelpTopic, 1);
    });
}

CVDBdlg::~CVDBdlg() = default;

QLineEdit* CVDBdlg::GetRowEdit(int row) const
{
    return row >= 0 && row < kRows ? m_pEdits[row] : nullptr;
}

QLabel* CVDBdlg::GetRowLabel(int row) const
{
    return row >= 0 && row < kRows ? m_pLabels[row] : nullptr;
}

QPushButton* CVDBdlg::GetButton(UINT id) const
{
    return findChild<QPushButton*>(QString::number(id));
}

void CVDBdlg::ShowError(UINT id)
{
    if (CWinApp* app = CWinApp::Get())
        app->DoMessageBox(LoadResString(id), MB_OK | MB_ICONERROR, id);
}

BOOL CVDBdlg::OnInitDialog()
{
    m_pDatabase = std::make_unique<CVDBEdit>();
    // A failed load drops the database, so GetDatabase gives null and CommitRecord and eventFilter
    // leave it alone.
    if (!m_pDatabase->Load(m_strFileName)) {
        ShowError(IDS_UNABLE_TO_LOAD);
        m_pDatabase.reset();
        return FALSE;
    }
    if (m_pDatabase->GetRecordCount() == 0)
        m_pDatabase->AddRecord();
    setWindowTitle(DialogText(IDD) + QStringLiteral(" - ") + QFileInfo(m_strFileName.ToQString()).fileName());
    // Must come before ShowRecord, which lays out the rows by m_fieldNames and m_nRows.
    TakeFields();
    for (QLineEdit* edit : m_pEdits)
        edit->setMaxLength(kMaxText);
    ShowRecord(m_nInitialRecord);
    return TRUE;
}

// The names and the scroll range after loading or changing the fields.
void CVDBdlg::TakeFields()
{
    m_pDatabase->GetFieldNames(m_fieldNames);
    const int fields = int(m_fieldNames.size());
    // With 10 fields m_nRows is 6 and the bar runs from 0 to 4; with 3 fields m_nRows is 3 and the
    // bar stays at 0.
    m_nRows = std::min(fields, int(kRows));
    // Without the blocker, setting the range or value could run ShowFields through valueChanged
    // and read edits that still belong to the old fields.
    const QSignalBlocker quiet(m_pScroll);
    // The bar's range is that of the first visible field.
    m_pScroll->setRange(0, std::max(fields - m_nRows, 0));
    m_pScroll->setPageStep(std::max(m_nRows, 1));
    m_pScroll->setValue(0);
    m_pScroll->setEnabled(fields > kRows);
}

// Replaces m_values without committing, so uncommitted text is lost. The first visible field stays
// the same from record to record.
void CVDBdlg::ShowRecord(int index)
{
    m_pDatabase->SetCurrentIndex(index);
    m_pDatabase->GetCurrentRecord(m_values);
    // Equal copies here mean that an untouched record is not written back by CommitRecord.
    m_loaded = m_values;
    ShowFields(m_nFirstField, true, false);
    UpdateNavigation();
}

// Shows the fields from first on. Pass readEdits as true while the edits may hold typed text for
// the current record, and as false when m_values was just replaced, or the old text would
// overwrite the new values.
void CVDBdlg::ShowFields(int first, bool updateScroll, bool readEdits)
{
    // Must run before m_nFirstField changes, because ReadEdits uses it to map each row to its
    // field.
    if (readEdits)
        ReadEdits();
    const int fields = int(m_fieldNames.size());
    // Keeps the window full: with 10 fields and 6 rows, a first of 7 would end at 13 and is pulled
    // back to 4.
    if (first + m_nRows > fields)
        first = fields - m_nRows;
    first = std::max(first, 0);
    for (int row = 0; row < m_nRows; ++row) {
        const size_t field = size_t(first + row);
        m_pLabels[row]->setText(m_fieldNames[field].ToQString());
        // A record may hold fewer values than there are names; the missing ones show as empty.
        m_pEdits[row]->setText(field < m_values.size() ? m_values[field].ToQString() : QString());
        m_pEdits[row]->setModified(false);
    }
    // Rows without a field lose their label but keep an empty, disabled edit in the grid.
    for (int row = 0; row < kRows; ++row) {
        const bool shown = first + row < fields && row < m_nRows;
        m_pLabels[row]->setVisible(shown);
        m_pEdits[row]->setEnabled(shown);
        if (!shown)
            m_pEdits[row]->clear();
    }
    m_nFirstField = first;
    if (updateScroll) {
        // The blocker keeps setValue from calling ShowFields again from inside this call.
        const QSignalBlocker quiet(m_pScroll);
        m_pScroll->setValue(first);
        m_pScroll->setEnabled(fields > kRows);
    }
    UpdatePreview();
}

void CVDBdlg::ReadEdits()
{
    for (int row = 0; row < m_nRows; ++row) {
        const size_t field = size_t(m_nFirstField + row);
        // Typing sets the modified flag and setText clears it, so rows the user left alone are
        // skipped.
        if (m_pEdits[row]->isModified() && field < m_values.size()) {
            m_values[field] = CString(m_pEdits[row]->text());
            m_pEdits[row]->setModified(false);
        }
    }
}

void CVDBdlg::CommitRecord()
{
    // The database is null after a failed load, or when OnCustomize could not restore it.
    if (!m_pDatabase)
        return;
    ReadEdits();
    // Values are compared, not edit flags, so text changed and put back before the commit does not
    // set m_bModified.
    if (m_values != m_loaded) {
        m_bModified = true;
        m_pDatabase->SetCurrentRecord(m_values);
        m_loaded = m_values;
    }
}

void CVDBdlg::UpdateNavigation()
{
    // The index counts from 0 and the box from 1. With 5 records, index 4 shows as 5 and turns
    // Next and Last off, since 4 + 1 equals the count.
    const int current = m_pDatabase->GetCurrentIndex();
    const int count = m_pDatabase->GetRecordCount();
    m_pViewRecord->setText(QString::number(current + 1));
    m_pViewRecord->setModified(false);
    m_pTotal->setText(QString::number(count));
    m_pFirst->setEnabled(current > 0);
    m_pPrevious->setEnabled(current > 0);
    m_pNext->setEnabled(current + 1 != count);
    m_pLast->setEnabled(current + 1 != count);
}

void CVDBdlg::OnViewRecordEntered()
{
    if (!m_pDatabase)
        return;
    bool number = false;
    // Read before anything is shown, because UpdateNavigation rewrites the box.
    const int typed = m_pViewRecord->text().trimmed().toInt(&number);
    CommitRecord();
    // A bad or out-of-range entry shows the current record again, which also restores its number
    // in the box. A typed 3 shows index 2.
    if (!number || typed < 1 || typed > m_pDatabase->GetRecordCount())
        ShowRecord(m_pDatabase->GetCurrentIndex());
    else
        ShowRecord(typed - 1);
}

void CVDBdlg::OnRowFocus(int row, bool gained)
{
    // The row is kept when the focus leaves, so Browse still knows which edit to fill after it
    // takes the focus itself.
    if (gained) {
        m_nFocusedRow = row;
    } else {
        CommitRecord();
    }
    if (QPushButton* browse = GetButton(IDC_BROWSE))
        browse->setEnabled(m_nFocusedRow >= 0);
    UpdatePreview();
}

bool CVDBdlg::eventFilter(QObject* watched, QEvent* event)
{
    const auto* found = std::find(std::begin(m_pEdits), std::end(m_pEdits), watched);
    // Other objects, and row edits while there is no database, go straight to the base class.
    if (found == std::end(m_pEdits) || !m_pDatabase)
        return VCResourceDialog::eventFilter(watched, event);
    const int row = int(found - std::begin(m_pEdits));
    switch (event->type()) {
    case QEvent::FocusIn:
        OnRowFocus(row, true);
        break;
    case QEvent::FocusOut:
        OnRowFocus(row, false);
        break;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        const int fields = int(m_fieldNames.size());
        // Tab past the last row or before the first scrolls the fields.
        if (key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier) && row == m_nRows - 1 &&
            m_nFirstField + m_nRows < fields) {
            // The window moves by one field and the focus stays put: with 10 fields and
            // m_nFirstField at 2, Tab in row 5 shows fields 3 to 8. Returning true keeps Qt from
            // moving the focus as well.
            ShowFields(m_nFirstField + 1, true, true);
            m_pEdits[row]->selectAll();
            return true;
        }
        // Qt usually reports Shift+Tab as Key_Backtab, but Key_Tab with Shift is taken too.
        if ((key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier))) &&
            row == 0 && m_nFirstField > 0) {
            ShowFields(m_nFirstField - 1, true, true);
            m_pEdits[row]->selectAll();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return VCResourceDialog::eventFilter(watched, event);
}

void CVDBdlg::UpdatePreview()
{
    const CString path = m_nFocusedRow >= 0 && m_nFocusedRow < m_nRows ? CString(m_pEdits[m_nFocusedRow]->text())
                                                                        : CString();
    // This runs on every focus change and every ShowFields, so an unchanged path is not loaded
    // again.
    if (path == m_strPreviewed)
        return;
    m_strPreviewed = path;
    const QFileInfo file(path.ToQString());
    const QString text = path.ToQString();
    // Text is previewed only with a slash and a base name: "photos/a.jpg" is shown, while "Smith"
    // and "photos/" clear the preview.
    if (!text.contains(u'/') || file.completeBaseName().isEmpty()) {
        m_pPreview->Clear();
        return;
    }
    m_pPreview->ShowFile(path);
}

void CVDBdlg::OnBrowse()
{
    if (m_nFocusedRow < 0 || m_nFocusedRow >= m_nRows)
        return;
    QLineEdit* edit = m_pEdits[m_nFocusedRow];
    PictureImportDlg dialog(true, CString(), CString(edit->text()), OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, true, 0,
                            CString(u"Picture Import Type"));
    dialog.SetTitle(LoadResString(IDS_IMPORT_PICTURE));
    if (dialog.DoModal() != IDOK)
        return;
    edit->setText(VCFileName::ToUNC(dialog.GetPathName()).ToQString());
    // setText cleared the flag, and ReadEdits skips edits without it, so the chosen path would
    // otherwise not be committed.
    edit->setModified(true);
    CommitRecord();
    UpdatePreview();
}

void CVDBdlg::OnFind()
{
    // Committed first so that the search sees the text just typed.
    CommitRecord();
    CVDBFinddlg find(*m_pDatabase, this);
    const bool chosen = find.DoModal() == IDOK;
    const int record = find.GetRecord();
    if (!chosen || record < 0 || record >= m_pDatabase->GetRecordCount())
        ShowRecord(m_pDatabase->GetCurrentIndex());
    else
        ShowRecord(record);
}

void CVDBdlg::OnAdd()
{
    CommitRecord();
    m_pDatabase->AddRecord();
    // Showing the last index relies on AddRecord appending the new record.
    ShowRecord(m_pDatabase->GetRecordCount() - 1);
    m_bModified = true;
}

void CVDBdlg::OnDelete()
{
    // No commit is needed here, as the edits belong to the record being deleted. ShowRecord then
    // loads the record that is current afterwards.
    m_pDatabase->DeleteRecord(m_pDatabase->GetCurrentIndex());
    ShowRecord(m_pDatabase->GetCurrentIndex());
    m_bModified = true;
}

void CVDBdlg::OnCustomize()
{
    // Committed before the copy is saved, so Cancel brings back the typed text too.
    CommitRecord();
    // The fields as they were, for Cancel.
    QTemporaryFile temporary(QDir::tempPath() + QStringLiteral("/database-XXXXXX.vdb"));
    if (!temporary.open()) {
        ShowError(IDS_UNABLE_TO_SAVE);
        return;
    }
    // Closed so that Save can write to it by name. The file is removed when temporary is
    // destroyed, so it must outlive the reload below.
    temporary.close();
    const CString kept(temporary.fileName());
    if (!m_pDatabase->Save(kept)) {
        ShowError(IDS_UNABLE_TO_SAVE);
        return;
    }
    // Lets Cancel return to the same record after the reload.
    const int current = m_pDatabase->GetCurrentIndex();
    CVDBCustomizeDlg customize(*m_pDatabase, m_nMode, this);
    if (customize.DoModal() == IDOK) {
        m_bModified = true;
    } else {
        // If the copy cannot be read back, the fields from before the dialog are lost, so the
        // database is dropped and the editing ends as cancelled.
        if (!m_pDatabase->Load(kept)) {
            ShowError(IDS_UNABLE_TO_LOAD);
            m_pDatabase.reset();
            EndDialog(IDCANCEL);
            return;
        }
        if (m_pDatabase->GetRecordCount() == 0)
            m_pDatabase->AddRecord();
        m_pDatabase->SetCurrentIndex(current);
    }
    // Names, number or order of the fields may have changed. TakeFields sets the bar to 0, and
    // ShowFields moves it back to m_nFirstField, limited to the new field count.
    TakeFields();
    m_pDatabase->GetCurrentRecord(m_values);
    m_loaded = m_values;
    // readEdits is false because the edits still hold text laid out by the old fields.
    ShowFields(m_nFirstField, true, false);
    UpdateNavigation();
}

void CVDBdlg::OnOK()
{
    CommitRecord();
    // With no database there is nothing to save, so the dialog just closes.
    if (!m_pDatabase) {
        EndDialog(IDOK);
        return;
    }
    // A failed save keeps the dialog and the edits, so nothing is lost.
    if (!m_pDatabase->Save(m_strFileName)) {
        ShowError(IDS_UNABLE_TO_SAVE);
        return;
    }
    EndDialog(IDOK);
}
