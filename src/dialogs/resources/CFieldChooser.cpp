/*
 * Lets the user choose which columns a view shows, in what order and how wide. List rows and
 * m_Entries share one index, so FillList rebuilds the list after each move. One edit box serves
 * the widths of all columns: m_nRow remembers whose width it shows, and CommitWidth stores the
 * text there before the selection, the order or the dialog changes. Signals from the list are
 * blocked wherever the code itself changes it, so that the handlers run for the user's actions.
 */
#include "dialogs/resources/CFieldChooser.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "dialogs/resources/ResourceInputs.h"
#include "platform/ui/grids/CCheckListBox.h"
#include "platform/ui/services/DialogButtons.h"

CFieldChooser::CFieldChooser(std::vector<FieldChooserEntry>& entries, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_Entries(entries)
{
    setWindowTitle(QStringLiteral("Choose Details"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Select the details you wish to display in this view."), this), 0,
                      0, 1, 2);
    layout->addWidget(new QLabel(QStringLiteral("Details:"), this), 1, 0);
    m_pList = new CCheckListBox(this);
    m_pList->setObjectName(QString::number(IDC_LIST));
    layout->addWidget(m_pList, 2, 0, 5, 1);
    const auto button = [this, layout](UINT id, const QString& text, int row) {
        auto* made = new QPushButton(text, this);
        made->setObjectName(QString::number(id));
        // Otherwise a focused button would become the dialog's default and take the Enter key from
        // OK.
        made->setAutoDefault(false);
        layout->addWidget(made, row, 1);
        return made;
    };
    m_pUp = button(IDC_UP, QStringLiteral("Move &Up"), 2);
    m_pDown = button(IDC_DOWN, QStringLiteral("Move &Down"), 3);
    m_pShow = button(IDC_SHOW, QStringLiteral("&Show"), 4);
    m_pHide = button(IDC_HIDE, QStringLiteral("&Hide"), 5);
    layout->addWidget(new QLabel(QStringLiteral("&Width of selected column (in pixels):"), this), 7, 0);
    m_pWidth = new QLineEdit(this);
    m_pWidth->setObjectName(QString::number(IDC_WIDTH));
    layout->addWidget(m_pWidth, 7, 1);
    layout->addWidget(MakeOkCancelButtons(*this), 8, 0, 1, 2);

    connect(m_pList, &QListWidget::currentRowChanged, this, [this] { OnSelChange(); });
    connect(m_pList, &CCheckListBox::checkChanged, this, [this](int row) { OnCheckChange(row); });
    connect(m_pUp, &QPushButton::clicked, this, [this] { OnMoveUp(); });
    connect(m_pDown, &QPushButton::clicked, this, [this] { OnMoveDown(); });
    connect(m_pShow, &QPushButton::clicked, this, [this] { OnShow(); });
    connect(m_pHide, &QPushButton::clicked, this, [this] { OnHide(); });
}

BOOL CFieldChooser::OnInitDialog()
{
    FillList();
    WriteControls();
    // Called by hand because FillList blocks the list's signals; it sets m_nRow and the state of
    // the buttons.
    OnSelChange();
    return TRUE;
}

// Gives -1 when no row is current or the row has no entry, so callers need test only for a
// negative value.
int CFieldChooser::Selected() const
{
    const int row = m_pList->currentRow();
    return row >= 0 && row < int(m_Entries.size()) ? row : -1;
}

void CFieldChooser::FillList()
{
    // Clearing and refilling would otherwise call OnSelChange and OnCheckChange on a half-built
    // list.
    const QSignalBlocker block(m_pList);
    // Starts high and m_nLast starts low, so the first movable row replaces both through min and
    // max.
    m_nFirst = 1024;
    m_nLast = 0;
    m_pList->clear();
    for (size_t i = 0; i < m_Entries.size(); ++i) {
        const int row = m_pList->AddString(m_Entries[i].title);
        m_pList->SetCheck(row, m_Entries[i].shown ? 1 : 0);
        if (m_Entries[i].canMove) {
            m_nFirst = std::min(m_nFirst, row);
            m_nLast = std::max(m_nLast, row);
        }
    }
    // The first row and the last are never swapped past.
    if (m_nFirst == 0)
        m_nFirst = 1;
    if (m_nLast == m_pList->count() - 1)
        m_nLast = m_pList->count() - 2;
}

// CommitWidth and OnOK act on the result; the other callers carry on whatever it is.
bool CFieldChooser::ReadControls()
{
    return ReadIntInRange(m_pWidth, kMinWidth, kMaxWidth, m_nWidth);
}

void CFieldChooser::WriteControls()
{
    m_pWidth->setText(QString::number(m_nWidth));
}

void CFieldChooser::UpdateButtons()
{
    ReadControls();
    // Everything goes off first, so that having no selection leaves nothing enabled.
    for (QWidget* control : {static_cast<QWidget*>(m_pUp), static_cast<QWidget*>(m_pDown),
                             static_cast<QWidget*>(m_pShow), static_cast<QWidget*>(m_pHide),
                             static_cast<QWidget*>(m_pWidth)})
        control->setEnabled(false);
    const int row = Selected();
    if (row < 0)
        return;
    const FieldChooserEntry& entry = m_Entries[size_t(row)];
    // With rows 1 to 3 of five movable, m_nFirst is 1 and m_nLast is 3: row 1 can only go down,
    // row 3 only up, and row 2 both ways.
    m_pUp->setEnabled(entry.canMove && row > m_nFirst);
    m_pDown->setEnabled(entry.canMove && row < m_nLast);
    m_pHide->setEnabled(entry.canHide && entry.shown);
    m_pShow->setEnabled(entry.canHide && !entry.shown);
    m_pWidth->setEnabled(entry.canResize);
}

// Writes to m_nRow rather than the current row, because on a selection change the list has already
// moved on while the box still shows the old width. If the box says 120 for row 2 and row 4 is
// clicked, entry 2 gets 120. Text out of range and columns that cannot be resized are passed over.
void CFieldChooser::CommitWidth()
{
    if (ReadControls() && m_nRow >= 0 && m_nRow < int(m_Entries.size()) && m_Entries[size_t(m_nRow)].canResize)
        m_Entries[size_t(m_nRow)].width = m_nWidth;
}

void CFieldChooser::OnSelChange()
{
    CommitWidth();
    ReadControls();
    const int row = Selected();
    if (row >= 0)
        m_nWidth = m_Entries[size_t(row)].width;
    WriteControls();
    UpdateButtons();
    // Updated last, since CommitWidth above still needs the previous row.
    m_nRow = row;
}

// The row is the one whose box was clicked, which need not be the selected one. An entry that
// cannot be hidden gets its old tick back.
void CFieldChooser::OnCheckChange(int row)
{
    ReadControls();
    if (row < 0 || row >= int(m_Entries.size()))
        return;
    FieldChooserEntry& entry = m_Entries[size_t(row)];
    const QSignalBlocker block(m_pList);
    if (entry.canHide)
        entry.shown = m_pList->GetCheck(row) != 0;
    else
        m_pList->SetCheck(row, entry.shown ? 1 : 0);
    UpdateButtons();
}

// Does not test canHide, because UpdateButtons enables Show only for entries that have it; OnHide
// relies on the same.
void CFieldChooser::OnShow()
{
    if (const int row = Selected(); row >= 0) {
        m_Entries[size_t(row)].shown = true;
        const QSignalBlocker block(m_pList);
        m_pList->SetCheck(row, 1);
    }
    UpdateButtons();
}

void CFieldChooser::OnHide()
{
    if (const int row = Selected(); row >= 0) {
        m_Entries[size_t(row)].shown = false;
        const QSignalBlocker block(m_pList);
        m_pList->SetCheck(row, 0);
    }
    UpdateButtons();
}

void CFieldChooser::Move(int by)
{
    const int row = Selected();
    const int other = row + by;
    // The test of row itself is needed: with no selection, moving down gives -1 + 1 = 0, which
    // would pass as a valid target.
    if (row < 0 || other < 0 || other >= int(m_Entries.size()))
        return;
    // Must come before the swap, while m_nRow still names the entry whose width is in the box.
    CommitWidth();
    std::swap(m_Entries[size_t(row)], m_Entries[size_t(other)]);
    FillList();
    {
        // Unblocked, this would run OnSelChange while m_nRow still held the old position, and the
        // neighbour now there would be given the moved entry's width. The lines below do the
        // handler's work instead.
        const QSignalBlocker block(m_pList);
        m_pList->setCurrentRow(other);
    }
    m_nRow = other;
    m_nWidth = m_Entries[size_t(other)].width;
    WriteControls();
    UpdateButtons();
}

void CFieldChooser::OnMoveUp()
{
    Move(-1);
}

void CFieldChooser::OnMoveDown()
{
    Move(1);
}

void CFieldChooser::OnOK()
{
    CommitWidth();
    // A width that cannot be read keeps the dialog open.
    if (!ReadControls())
        return;
    VCResourceDialog::OnOK();
}
