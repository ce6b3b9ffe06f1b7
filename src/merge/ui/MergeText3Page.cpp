/*
 * Finds field breaks in fixed-width sample lines and lets the user correct them in the preview.
 * Detection fills m_breaks and the names row, and RefreshPreview pushes both to the preview. After
 * a click the flow turns round: the preview has already changed its own list, and the page copies
 * it back and redraws. On Finish the sheet reads the breaks and field names from here.
 */
#include "merge/ui/MergeText3Page.h"

#include <QLabel>
#include <QVBoxLayout>

#include "merge/FixedWidthLayout.h"
#include "merge/ui/MergeText1Page.h"
#include "merge/ui/MergeTextPreviewWnd.h"
#include "merge/ui/MergeTextSheet.h"
#include "platform/mfc/DialogResults.h"

MergeText3Page::MergeText3Page(MergeTextSheet* sheet) : CPropertyPage(IDD), m_pSheet(sheet) {}

MergeText3Page::~MergeText3Page() = default;

BOOL MergeText3Page::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    for (const char* text : {"The positions of your field breaks are displayed in the preview window below.",
                             "Vertical Lines indicate Field Breaks",
                             "Click on an empty Column to create a new Field Break",
                             "Click on an existing Field Break to remove it", "Please make any modifications now."})
        layout->addWidget(new QLabel(QString::fromLatin1(text), this));
    m_pPreview = new MergeTextPreviewWnd(this);
    m_pPreview->setMinimumSize(360, 160);
    layout->addWidget(m_pPreview, 1);
    connect(m_pPreview, &MergeTextPreviewWnd::Clicked, this, [this] { OnPreviewClicked(); });

    if (!m_pSheet->ReadPreviewLines(m_lines)) {
        m_pSheet->EndDialog(IDCANCEL);
        return TRUE;
    }
    DetectBreaks();
    return TRUE;
}

BOOL MergeText3Page::OnSetActive()
{
    m_pSheet->SetWizardButtons(PSWIZB_BACK | PSWIZB_FINISH);
    // Breaks clicked before going back are found afresh.
    DetectBreaks();
    RefreshPreview();
    return CPropertyPage::OnSetActive();
}

LRESULT MergeText3Page::OnWizardBack()
{
    return LRESULT(MergeText1Page::IDD);
}

BOOL MergeText3Page::OnWizardFinish()
{
    // The preview's list is the one the user edits, so it is taken over before the sheet turns the
    // breaks into column widths.
    m_breaks = m_pPreview->GetBreaks();
    m_pSheet->BuildSchemaLines();
    return TRUE;
}

// The breaks come first because the names row is laid out by them. The header flag is read from
// the first page each time, as it may have changed since the last visit.
void MergeText3Page::DetectBreaks()
{
    const bool header = m_pSheet->GetFormatPage().GetHeader();
    m_breaks = FixedWidthLayout::DetectBreaks(m_lines);
    m_dataLines = FixedWidthLayout::GetDataLines(m_lines, header);
    m_strNamesRow = FixedWidthLayout::GetNamesRow(m_lines, header, m_breaks);
}

void MergeText3Page::OnPreviewClicked()
{
    // The preview toggles the break before it emits Clicked, so the list read here already holds
    // the change. Names depend on where the fields start and end, hence the rebuild before the
    // redraw.
    m_breaks = m_pPreview->GetBreaks();
    m_strNamesRow = FixedWidthLayout::RebuildNamesRow(m_lines, m_pSheet->GetFormatPage().GetHeader(), m_breaks);
    RefreshPreview();
}

void MergeText3Page::RefreshPreview()
{
    m_pPreview->SetHeaderRow(true);
    m_pPreview->ClearLines();
    m_pPreview->InsertFirstLine(m_strNamesRow);
    for (const QString& line : m_dataLines)
        m_pPreview->AddLine(line);
    // m_breaks is a separate copy, so emptying the preview's list loses nothing and the loop can
    // fill it again.
    m_pPreview->ClearBreaks();
    for (unsigned position : m_breaks)
        m_pPreview->AddBreak(position);
    m_pPreview->SetEditableBreaks(true);
    m_pPreview->UpdateScrollBars();
    m_pPreview->viewport()->update();
}

QString MergeText3Page::GetFieldName(int field) const
{
    const MergeText1Page& format = m_pSheet->GetFormatPage();
    return FixedWidthLayout::GetFieldName(m_strNamesRow, format.GetHeader(), format.GetQualifier(), m_breaks, field);
}
