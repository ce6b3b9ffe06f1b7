/*
 * Splits the sample lines by a chosen delimiter and shows the resulting columns. Each change of
 * the delimiter goes through ReadControls, Parse and RefreshPreview in that order: controls to
 * members, members to m_layout, m_layout to the preview. Parse also takes the header flag and
 * qualifier from the first page, so the layout depends on both pages. On Finish the sheet builds
 * the schema from the delimiter and layout held here.
 */
#include "merge/ui/MergeText2Page.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "merge/ui/MergeText1Page.h"
#include "merge/ui/MergeTextPreviewWnd.h"
#include "merge/ui/MergeTextSheet.h"
#include "platform/mfc/DialogResults.h"

MergeText2Page::MergeText2Page(MergeTextSheet* sheet) : CPropertyPage(IDD), m_pSheet(sheet) {}

MergeText2Page::~MergeText2Page() = default;

BOOL MergeText2Page::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Please choose the delimiter used to separate your data fields:"), this));
    auto* row = new QHBoxLayout;
    m_pDelimiters = new QButtonGroup(this);
    int index = 0;
    for (const auto& [id, text] : {std::pair{IDC_COMMA, "&Comma"}, std::pair{IDC_TAB, "&Tab"},
                                   std::pair{IDC_SPACE, "&Space"}, std::pair{IDC_OTHER, "&Other"}}) {
        auto* button = new QRadioButton(QString::fromLatin1(text), this);
        button->setObjectName(QString::number(id));
        m_pDelimiters->addButton(button, index++);
        row->addWidget(button);
    }
    // Done before the connections below, as is filling m_pOther, so the stored choice is restored
    // without running the handlers.
    m_pDelimiters->button(m_nDelimiter)->setChecked(true);
    m_pOther = new QLineEdit(m_strOther, this);
    m_pOther->setObjectName(QString::number(IDC_OTHER_TEXT));
    m_pOther->setMaxLength(1);
    m_pOther->setEnabled(m_nDelimiter == Other);
    row->addWidget(m_pOther);
    row->addStretch();
    layout->addLayout(row);
    layout->addWidget(new QLabel(QStringLiteral("The preview pane displays how your text will be imported:"), this));
    m_pPreview = new MergeTextPreviewWnd(this);
    m_pPreview->setMinimumSize(360, 160);
    layout->addWidget(m_pPreview, 1);
    connect(m_pDelimiters, &QButtonGroup::idClicked, this, [this] { OnDelimiterClicked(); });
    connect(m_pOther, &QLineEdit::textChanged, this, [this] { OnOtherChanged(); });

    if (!m_pSheet->ReadPreviewLines(m_lines)) {
        m_pSheet->EndDialog(IDCANCEL);
        return TRUE;
    }
    Parse();
    return TRUE;
}

void MergeText2Page::ReadControls()
{
    m_nDelimiter = m_pDelimiters->checkedId() < 0 ? Comma : m_pDelimiters->checkedId();
    m_strOther = m_pOther->text().left(1);
}

BOOL MergeText2Page::OnSetActive()
{
    m_pSheet->SetWizardButtons(PSWIZB_BACK | PSWIZB_FINISH);
    // The user may have gone back and changed the header flag or qualifier, so the split is made
    // again on each activation.
    Parse();
    RefreshPreview();
    return CPropertyPage::OnSetActive();
}

LRESULT MergeText2Page::OnWizardBack()
{
    return LRESULT(MergeText1Page::IDD);
}

BOOL MergeText2Page::OnWizardFinish()
{
    // BuildSchemaLines asks this page for its delimiter, so the members must be current before the
    // call.
    ReadControls();
    m_pSheet->BuildSchemaLines();
    return TRUE;
}

void MergeText2Page::OnDelimiterClicked()
{
    ReadControls();
    m_pOther->setEnabled(m_nDelimiter == Other);
    Parse();
    RefreshPreview();
}

void MergeText2Page::OnOtherChanged()
{
    ReadControls();
    // Set after ReadControls, which takes the delimiter from the checked button and would
    // overwrite it. Checking the button from code emits no idClicked, so OnDelimiterClicked does
    // not run as well.
    m_nDelimiter = Other;
    m_pDelimiters->button(Other)->setChecked(true);
    m_pOther->setEnabled(true);
    Parse();
    RefreshPreview();
}

void MergeText2Page::Parse()
{
    static const QString delimiters[] = {QStringLiteral(","), QStringLiteral("\t"), QStringLiteral(" ")};
    const MergeText1Page& format = m_pSheet->GetFormatPage();
    // Other is tested first because the table has entries only for 0 to 2; index 3 would read past
    // its end.
    const QString delimiter = m_nDelimiter == Other ? m_strOther : delimiters[m_nDelimiter];
    m_layout.Parse(m_lines, format.GetHeader(), format.GetQualifier(), delimiter);
}

void MergeText2Page::RefreshPreview()
{
    m_pPreview->SetHeaderRow(true);
    m_pPreview->ClearLines();
    // The names row goes in right after the clearing, and the data rows are appended below it, so
    // it stays row 0, the one the preview shades.
    m_pPreview->InsertFirstLine(m_layout.GetNamesRow());
    for (const QString& row : m_layout.GetPreviewRows())
        m_pPreview->AddLine(row);
    m_pPreview->ClearBreaks();
    for (unsigned position : m_layout.GetBreaks())
        m_pPreview->AddBreak(position);
    m_pPreview->UpdateScrollBars();
    m_pPreview->viewport()->update();
}
