/*
 * Lets the user pick a page hint's type and title and turns OK into a single document command.
 * SetHint has to run before the dialog is initialised, because OnInitDialog fills the grid and the
 * edits from the spread and index it stores. OnOK fetches the hint again through that index,
 * changes a clone and hands the clone to the command. With no hint set, the dialog still opens,
 * and OK closes it without a command.
 */
#include "dialogs/objects/PageHintEditDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

#include "commands/CmdTransaction.h"
#include "commands/pages/PageHintCmd.h"
#include "dialogs/objects/IconGridCell.h"
#include "document/DornelDoc.h"
#include "model/CPageHint.h"
#include "model/Spread.h"
#include "platform/ui/grids/CGridCtrl.h"
#include "platform/ui/services/DialogButtons.h"

namespace {

// The grid's area in the dialog.
constexpr int kGridWidth = 3 * PageHintEditDialog::kCellSide + 4;
// The 4 spare pixels may go to the grid's frame: 192 / 64 still gives GridShape 3 rows, while 191
// would give 2.
constexpr int kGridHeight = 3 * PageHintEditDialog::kCellSide + 4;

} // namespace

PageHintEditDialog::PageHintEditDialog(QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pTitle(new QLineEdit(this)), m_pModified(new QLineEdit(this)),
      m_pTypes(new VorelUiGdi::CGridCtrl(this))
{
    setWindowTitle(QStringLiteral("PageHint"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Type"), this));
    m_pTypes->setObjectName(QString::number(IDC_TYPES));
    m_pTypes->setFixedSize(kGridWidth, kGridHeight);
    layout->addWidget(m_pTypes);
    auto* form = new QFormLayout;
    m_pTitle->setObjectName(QString::number(IDC_TITLE));
    form->addRow(QStringLiteral("Title:"), m_pTitle);
    m_pModified->setObjectName(QString::number(IDC_MODIFIED));
    m_pModified->setReadOnly(true);
    form->addRow(QStringLiteral("Modified:"), m_pModified);
    layout->addLayout(form);
    // Cancel is the default button.
    auto* buttons = MakeOkCancelButtons(*this);
    layout->addWidget(buttons);
    // The button is recognised by its object name, which has to be the command id as decimal text.
    for (QPushButton* button : buttons->findChildren<QPushButton*>())
        button->setDefault(button->objectName() == QString::number(IDCANCEL));
}

PageHintEditDialog::~PageHintEditDialog() = default;

// Keeps the hint's index, not its pointer. A null spread, a null hint or an index past the count
// ends as -1, which OnInitDialog and OnOK both take as no hint.
void PageHintEditDialog::SetHint(Spread* spread, const CPageHint* hint)
{
    m_pSpread = spread;
    m_nIndex = spread && hint ? spread->IndexOfPageHint(hint) : -1;
    if (spread && m_nIndex >= spread->GetPageHintCount())
        m_nIndex = -1;
}

// The width of the result is the column count and its height the row count. An area of 196 by 196
// gives 3 by 3; one of 1000 by 64 has room for 15 columns, is held to 9, and has 1 row. The casts
// keep the division signed, as the enum's own type is unsigned.
QSize PageHintEditDialog::GridShape(const QSize& area)
{
    const int rows = std::max(1, area.height() / int(kCellSide));
    const int columns = std::clamp(area.width() / int(kCellSide), 1, int(kTypeCount));
    return QSize(columns, rows);
}

int PageHintEditDialog::GetChosenType() const
{
    const std::vector<int> chosen = m_pTypes->GetSelectedItems();
    if (chosen.empty())
        return -1;
    // The cast gives null for a cell of another class, and the answer is then -1 as with no
    // choice.
    const auto* cell = dynamic_cast<const IconGridCell*>(m_pTypes->CellFromIndex(chosen.front()));
    return cell ? cell->GetType() : -1;
}

BOOL PageHintEditDialog::OnInitDialog()
{
    // Cells go in by rising type, so the first item, selected below before the hint is looked at,
    // is type 0.
    for (int type = 0; type < kTypeCount; ++type)
        m_pTypes->AddItem(new IconGridCell(m_pTypes, type));
    const QSize shape = GridShape(m_pTypes->contentsRect().size());
    m_pTypes->SetRowsCols(shape.height(), shape.width());
    m_pTypes->setFocus();
    m_pTypes->SelectItem(0);
    if (m_pSpread && m_nIndex >= 0) {
        const CPageHint* hint = m_pSpread->GetPageHint(m_nIndex);
        if (hint->GetIcon() != PageHintIconNone) {
            // The temporary cell is just a search key; its type is what IconGridCell::IsEqual
            // compares.
            m_pTypes->SelectItem(m_pTypes->FindCell(IconGridCell(m_pTypes, hint->GetIcon())));
            // The title bar's text.
            m_strTitle = hint->GetAuthorName();
            hint->GetModifiedTimeText(m_strModified);
        }
    }
    m_pTitle->setText(m_strTitle.ToQString());
    m_pModified->setText(m_strModified.ToQString());
    return TRUE;
}

void PageHintEditDialog::OnOK()
{
    m_strTitle = CString(m_pTitle->text());
    if (!m_pSpread || m_nIndex < 0) {
        EndDialog(IDOK);
        return;
    }
    CPageHint* hint = m_pSpread->GetPageHint(m_nIndex);
    const int type = GetChosenType();
    // An unchanged hint closes the dialog without a command, so no empty undo step is made.
    if (m_strTitle == hint->GetAuthorName() && type == hint->GetIcon()) {
        EndDialog(IDOK);
        return;
    }
    // The edits go to a clone, so the hint in the spread is not altered here; the command receives
    // the clone and the index it belongs to.
    CPageHint* copy = hint->Clone(false);
    copy->SetAuthorName(m_strTitle);
    copy->SetIcon(type);
    auto* document = dynamic_cast<DornelDoc*>(m_pSpread->GetDocument());
    {
        // The inner block destroys the transaction before the views are updated below.
        CmdTransaction transaction(document, CString());
        transaction.DoDocumentCmd(
            Kernel::CPtr<DocumentCmd>(new PageHintCmd(PageHintCmd::Edit, m_pSpread, copy, m_nIndex)));
    }
    if (document)
        document->UpdateAllViews(nullptr, 0, nullptr);
    EndDialog(IDOK);
}
