/*
 * Copies a document's page layout into plain members, lets the user edit them through controls
 * built in code, and on OK turns them into grid guides and page margins. The members are the
 * shared state, in document units: Exchange(false) writes them to the controls and Exchange(true)
 * reads the controls back. The edit and checkbox handlers call Exchange(true), so the members
 * follow the user's typing. OnOK reads the controls once more, runs the guide list as a command in
 * a transaction, and then applies the whole layout to the pages.
 */
#include "dialogs/page/PageMargins.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <cmath>

#include "commands/CmdTransaction.h"
#include "commands/pages/GridGuideListCmd.h"
#include "document/DornelDoc.h"
#include "model/IDornelView.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "model/settings/Layout.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/CWinApp.h"
#include "platform/ui/CPropertySheet.h"
#include "platform/ui/VUIHintCtrl.h"
#include "platform/ui/units/VUIUnitEdit.h"

namespace {

// This order is shared by kOpposite, the label and edit id arrays, the margin pointer arrays in
// Exchange and OnMarginLeft, and the index given to GetLabelText. Changing it here alone would
// write a margin to the wrong member.
enum MarginIndex : int
{
    Left = 0,
    Top = 1,
    Right = 2,
    Bottom = 3,
};

// The edit opposite each margin, which balancing keeps equal.
constexpr int kOpposite[4] = {Right, Bottom, Left, Top};
constexpr UINT kHelpContext = 1;
// The text an edit was last given, so that an untouched value is kept.
constexpr const char* kShownText = "shownText";

} // namespace

// Copies the layout, so the user's changes stay in this page until OnOK. Without a document or
// model the member defaults remain: one row, one column, zero margins and gaps. Without a document
// the display unit is inches.
PageMargins::PageMargins(IDornelView* view, DornelDoc* document)
    : CPropertyPage(IDD), m_pView(view), m_pDocument(document),
      m_Display(1.0, document ? document->GetDefaultUnits() : VCUnit::Inches)
{
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.pszTitle = CString(u"Margins");
    const DocModel* model = document ? document->GetDocModel() : nullptr;
    if (!model)
        return;
    const Layout& layout = model->GetLayout();
    m_nColumns = int(layout.m_Columns);
    m_nRows = int(layout.m_Rows);
    m_bMirrored = layout.m_Mirror;
    m_nLeft = int(layout.GetMargins().left);
    m_nTop = int(layout.GetMargins().top);
    m_nRight = int(layout.GetMargins().right);
    m_nBottom = int(layout.GetMargins().bottom);
    m_nColumnGap = int(layout.m_ColGap);
    m_nRowGap = int(layout.m_RowGap);
    m_nBleed = int(layout.m_Bleed);
}

PageMargins::~PageMargins() = default;

// The controls are children of the page, so Qt deletes them with it. The member pointers do not
// own them and are null until this has run.
BOOL PageMargins::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    m_pBalanced = new QCheckBox(QStringLiteral("B&alanced margins"), this);
    m_pBalanced->setObjectName(QString::number(IDC_BALANCED));
    layout->addWidget(m_pBalanced);
    auto* grid = new QGridLayout;
    const UINT labelIds[4] = {IDC_LEFT_LABEL, IDC_TOP_LABEL, IDC_RIGHT_LABEL, IDC_BOTTOM_LABEL};
    const UINT editIds[4] = {IDC_LEFT, IDC_TOP, IDC_RIGHT, IDC_BOTTOM};
    const auto unitEdit = [this](UINT id) {
        auto* edit = new VUIUnitEdit(this);
        edit->setObjectName(QString::number(id));
        edit->Initialise(VCUnit(0, VCUnit::DocumentUnits), VCUnit(0, VCUnit::DocumentUnits),
                         VCUnit(0, VCUnit::DocumentUnits), m_Display);
        edit->EnableUnits();
        return edit;
    };
    for (int i = 0; i < 4; ++i) {
        m_pLabels[i] = new QLabel(this);
        m_pLabels[i]->setObjectName(QString::number(labelIds[i]));
        m_pMargins[i] = unitEdit(editIds[i]);
        m_pLabels[i]->setBuddy(m_pMargins[i]);
        grid->addWidget(m_pLabels[i], i, 0);
        grid->addWidget(m_pMargins[i], i, 1);
        // Keystrokes only update the members; the opposite margin follows when the edit is
        // finished, so a half-typed value is not copied across.
        connect(m_pMargins[i], &QLineEdit::editingFinished, this, [this, i] { OnMarginLeft(i); });
        connect(m_pMargins[i], &QLineEdit::textEdited, this, [this] { Exchange(true); });
    }
    m_pRows = new QLineEdit(this);
    m_pRows->setObjectName(QString::number(IDC_ROWS));
    m_pColumns = new QLineEdit(this);
    m_pColumns->setObjectName(QString::number(IDC_COLUMNS));
    m_pRowGap = unitEdit(IDC_ROW_GAP);
    m_pColumnGap = unitEdit(IDC_COLUMN_GAP);
    // These four fields fill grid columns 2 and 3, beside the four margins in columns 0 and 1.
    // Both groups start at grid row 0.
    const struct
    {
        const char* label;
        QWidget* field;
    } rows[] = {{"&Rows:", m_pRows},
                {"&Columns:", m_pColumns},
                {"Ro&w gap:", m_pRowGap},
                {"Col. &gap:", m_pColumnGap}};
    int row = 0;
    for (const auto& entry : rows) {
        auto* label = new QLabel(QString::fromLatin1(entry.label), this);
        label->setBuddy(entry.field);
        grid->addWidget(label, row, 2);
        grid->addWidget(entry.field, row, 3);
        ++row;
    }
    layout->addLayout(grid);
    for (QLineEdit* count : {m_pRows, m_pColumns}) {
        // Digits only: no sign can be typed.
        count->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), count));
        connect(count, &QLineEdit::textChanged, this, [this] { OnCountChanged(); });
    }
    for (VUIUnitEdit* gap : {m_pRowGap, m_pColumnGap})
        connect(gap, &QLineEdit::textEdited, this, [this] { Exchange(true); });
    // Shown by neither this program nor its template.
    m_pMirrored = new QCheckBox(QStringLiteral("&Mirrored margins"), this);
    m_pMirrored->setObjectName(QString::number(IDC_MIRRORED));
    m_pFromPrinter = new QPushButton(QStringLiteral("&From Printer"), this);
    m_pFromPrinter->setObjectName(QString::number(IDC_FROM_PRINTER));
    // Hidden and disabled, yet m_pMirrored must exist, because Exchange reads and writes it
    // without a null test.
    for (QWidget* hidden : {static_cast<QWidget*>(m_pMirrored), static_cast<QWidget*>(m_pFromPrinter)}) {
        hidden->setVisible(false);
        hidden->setEnabled(false);
        layout->addWidget(hidden);
    }
    auto* hint = new VUIHintCtrl(this);
    hint->setObjectName(QString::number(IDC_HINT));
    hint->SetHintText(
        QStringLiteral("Hint\nUse margin, row, and column guides to divide up your page and help you "
                       "position objects in your layout."));
    layout->addWidget(hint);
    layout->addStretch();
    connect(m_pBalanced, &QCheckBox::toggled, this, [this] { OnBalancedChanged(); });
    connect(m_pMirrored, &QCheckBox::toggled, this, [this] {
        Exchange(true);
        SetLabels();
        SetModified();
    });
    // Mirroring needs double master pages. For other documents the flag is cleared here, and OnOK
    // then stores it cleared in the layout.
    const DocModel* model = m_pDocument ? m_pDocument->GetDocModel() : nullptr;
    if (!model || !model->IsDoubleMasterPage()) {
        m_bMirrored = false;
        m_pMirrored->setEnabled(false);
    }
    // Filling comes after all controls are built, since it can fire handlers that touch each of
    // them.
    Exchange(false);
    SetLabels();
    return TRUE;
}

// Gives an empty text until OnInitDialog has created the labels. The index is not checked and must
// be 0 to 3.
QString PageMargins::GetLabelText(int index) const
{
    return m_pLabels[index] ? m_pLabels[index]->text() : QString();
}

// Mirrored margins rename one pair: left and right normally, top and bottom for a vertical model.
// A vertical mirrored layout thus reads left, inside, right, outside.
void PageMargins::SetLabels()
{
    UINT texts[4] = {IDS_LEFT, IDS_TOP, IDS_RIGHT, IDS_BOTTOM};
    const DocModel* model = m_pDocument ? m_pDocument->GetDocModel() : nullptr;
    if (m_bMirrored) {
        // The margins at the fold become inside and outside.
        const bool vertical = model && model->IsVertical();
        texts[vertical ? Top : Left] = IDS_INSIDE;
        texts[vertical ? Bottom : Right] = IDS_OUTSIDE;
    }
    for (int i = 0; i < 4; ++i)
        m_pLabels[i]->setText(LoadResString(texts[i]).ToQString());
}

// When taking values, one that cannot be read keeps its last good number, so the members stay
// usable while a field is blank or half typed.
void PageMargins::Exchange(bool save)
{
    int* margins[4] = {&m_nLeft, &m_nTop, &m_nRight, &m_nBottom};
    if (!save) {
        for (int i = 0; i < 4; ++i)
            m_pMargins[i]->SetValue(*margins[i]);
        m_pRowGap->SetValue(m_nRowGap);
        m_pColumnGap->SetValue(m_nColumnGap);
        // Recorded before the counts are set, because setText on those fires OnCountChanged, which
        // reads the controls back. With the text recorded, margins and gaps count as untouched in
        // that read.
        for (VUIUnitEdit* edit :
             {m_pMargins[0], m_pMargins[1], m_pMargins[2], m_pMargins[3], m_pRowGap, m_pColumnGap})
            edit->setProperty(kShownText, edit->text());
        m_pRows->setText(QString::number(m_nRows));
        m_pColumns->setText(QString::number(m_nColumns));
        m_pBalanced->setChecked(m_bBalanced);
        m_pMirrored->setChecked(m_bMirrored);
        return;
    }
    // Comparing all nine numbers keeps a read of unchanged controls from marking the page
    // modified. Bleed has no control and only passes through to OnOK. The two checkbox flags are
    // left out because their toggle handlers call SetModified themselves.
    const int before[9] = {m_nLeft,   m_nTop,   m_nRight,   m_nBottom, m_nColumnGap,
                           m_nRowGap, m_nBleed, m_nColumns, m_nRows};
    const auto take = [](VUIUnitEdit* edit, int& value) {
        // A value shown rounded and left alone stays exact.
        double read = 0;
        // If 12345 units were shown as 0.17 inch, reading that back would give 12240 and move the
        // margin though nobody typed anything. Text that GetValue rejects also leaves the value
        // alone.
        if (edit->text() != edit->property(kShownText).toString() && edit->GetValue(read))
            value = int(std::lround(read));
    };
    for (int i = 0; i < 4; ++i)
        take(m_pMargins[i], *margins[i]);
    take(m_pRowGap, m_nRowGap);
    take(m_pColumnGap, m_nColumnGap);
    bool read = false;
    // toInt fails on an empty field, so the last count is kept while the user clears it to type
    // another.
    if (const int rows = m_pRows->text().toInt(&read); read)
        m_nRows = rows;
    if (const int columns = m_pColumns->text().toInt(&read); read)
        m_nColumns = columns;
    m_bBalanced = m_pBalanced->isChecked();
    m_bMirrored = m_pMirrored->isChecked();
    const int after[9] = {m_nLeft,   m_nTop,   m_nRight,   m_nBottom, m_nColumnGap,
                          m_nRowGap, m_nBleed, m_nColumns, m_nRows};
    if (!std::equal(std::begin(before), std::end(before), std::begin(after)))
        SetModified();
}

// The controls are read first, so freshly typed values take part. The larger of each pair wins:
// left 72000 and right 36000 both become 72000. Unticking changes no margin.
void PageMargins::OnBalancedChanged()
{
    Exchange(true);
    SetModified();
    if (!m_bBalanced)
        return;
    m_nLeft = m_nRight = std::max(m_nLeft, m_nRight);
    m_nTop = m_nBottom = std::max(m_nTop, m_nBottom);
    // The box already has the state being set, so toggled is not emitted again and this does not
    // recurse.
    Exchange(false);
}

// The margin just left wins even if it is the smaller, unlike in OnBalancedChanged. Finishing the
// right margin (index 2) at 36000 sets the left one (kOpposite[2] is 0) to 36000.
void PageMargins::OnMarginLeft(int index)
{
    Exchange(true);
    if (!m_bBalanced)
        return;
    int* margins[4] = {&m_nLeft, &m_nTop, &m_nRight, &m_nBottom};
    *margins[kOpposite[index]] = *margins[index];
    m_pMargins[kOpposite[index]]->SetValue(*margins[index]);
    // The copied value's text counts as shown, so the next Exchange(true) keeps the exact number
    // instead of the rounded text.
    m_pMargins[kOpposite[index]]->setProperty(kShownText, m_pMargins[kOpposite[index]]->text());
}

void PageMargins::OnCountChanged()
{
    for (QLineEdit* count : {m_pRows, m_pColumns}) {
        bool read = false;
        // Parsed as 64 bits so that a count too large for int is still recognised: 3000000000
        // parses, exceeds 2147483647 and becomes 1. An empty field does not parse and stays empty.
        const qulonglong value = count->text().toULongLong(&read);
        // Read as a signed 32-bit number, anything below 1 (0, or 2^31 and
        // more) becomes 1.
        if (read && (value == 0 || value > qulonglong(INT_MAX))) {
            // Without the blocker, setText would emit textChanged and enter this handler again.
            // The Exchange after the loop picks up the corrected text.
            const QSignalBlocker block(count);
            count->setText(QStringLiteral("1"));
        }
    }
    Exchange(true);
}

void PageMargins::OnOK()
{
    // Only the page in front acts.
    if (GetSheet() && GetSheet()->GetActivePage() != this)
        return;
    DocModel* model = m_pDocument ? m_pDocument->GetDocModel() : nullptr;
    Spread* spread = m_pView ? m_pView->GetCurrentSpread() : nullptr;
    // The guides are computed from the size of page 0, so a spread without pages ends here with
    // nothing applied.
    if (!model || !spread || spread->GetPageCount() == 0)
        return;
    Exchange(true);
    const CRect page = spread->GetPageRect(0);
    // The page's values on a copy of the model's layout.
    const auto withValues = [this](const Layout& from) {
        Layout layout(from);
        layout.SetMargins(CRect(m_nLeft, m_nTop, m_nRight, m_nBottom));
        layout.m_ColGap = m_nColumnGap;
        layout.m_RowGap = m_nRowGap;
        layout.m_Columns = m_nColumns;
        layout.m_Rows = m_nRows;
        layout.m_Mirror = m_bMirrored;
        layout.m_Bleed = m_nBleed;
        return layout;
    };
    // The guides are made on a local layout, and only its guide list goes to the command.
    Layout divided = withValues(model->GetLayout());
    divided.MakeGridGuides(page.Width(), page.Height());
    {
        // The inner block ends the transaction before the margins are applied.
        CmdTransaction transaction(m_pDocument, CString());
        transaction.DoDocumentCmd(
            Kernel::CPtr<DocumentCmd>(new GridGuideListCmd(m_pDocument, std::move(divided.m_GridGuides))));
    }
    // The margins themselves stay outside the undo step.
    const Layout layout = withValues(model->GetLayout());
    // This layout was built from the model after the command ran, not taken from divided, whose
    // guide list has been moved out.
    model->ApplyLayoutToAllPages(layout);
    m_pDocument->UpdateAllViews(nullptr, 0, nullptr);
    SetModified(FALSE);
}

void PageMargins::OnHelp()
{
    if (CWinApp* app = CWinApp::Get())
        app->WinHelpInternal(kHelpTopic, kHelpContext);
}
