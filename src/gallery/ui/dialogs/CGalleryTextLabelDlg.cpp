/*
 * Edits a fixed set of short texts in a two-column list, where the text is editable and the place
 * it belongs to is given. The mode decides the number of rows, the headings and where the texts
 * live: in a comma-separated string owned by the dialog, or in the caller's array. Both
 * constructors set the mode and then call Build; FillList adds columns and rows when the dialog
 * opens, and OnOK writes the cells back. Column widths outlive the dialog in a static.
 */
#include "gallery/ui/dialogs/CGalleryTextLabelDlg.h"

#include <QLabel>
#include <QVBoxLayout>

#include <vector>

#include "platform/common/ResourceStrings.h"
#include "platform/ui/VUIEditableListCtrl.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/DialogText.h"

namespace {

enum : UINT
{
    IDS_LABEL = 2750,
    IDS_LOCATION = 2751,
    IDS_TOOLTIP_LABEL = 2752,
    IDS_TOOLTIP_INTRO = 2753,
};

// The length of the chosen list is the number of rows: 9 for gallery labels, 11 for tooltip labels
// and 8 for photo tooltips. The last must agree with kPhotoTooltips, the size of the array behind
// it.
const std::vector<UINT>& Locations(int mode)
{
    static const std::vector<UINT> labels{2741, 2742, 2743, 2744, 2745, 2746, 2747, 2748, 2749};
    static const std::vector<UINT> tooltips{2755, 2756, 2757, 2758, 2759, 2760, 2761, 2762, 2763, 2764, 2765};
    static const std::vector<UINT> photo{6951, 6952, 6953, 6954, 6955, 6956, 6981, 6982};
    return mode == CGalleryTextLabelDlg::GalleryLabels   ? labels
           : mode == CGalleryTextLabelDlg::TooltipLabels ? tooltips
                                                         : photo;
}

// The column widths of the run.
std::array<int, 2>& ColumnWidths()
{
    static std::array<int, 2> widths{130, 390};
    return widths;
}

} // namespace

// Any mode but TooltipLabels becomes GalleryLabels. A 2 passed here thus turns into 0, as
// PhotoTooltips would need the array that this constructor does not have.
CGalleryTextLabelDlg::CGalleryTextLabelDlg(const CString& text, int mode, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_strText(text),
      m_nMode(mode == TooltipLabels ? TooltipLabels : GalleryLabels)
{
    Build();
}

// The array stays the caller's. It must not be null and must outlive the dialog's use, since
// FillList and OnOK dereference it unchecked.
CGalleryTextLabelDlg::CGalleryTextLabelDlg(Tooltips* labels, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pLabels(labels), m_nMode(PhotoTooltips)
{
    Build();
}

// The list is a child widget and is destroyed later, by the base class, so its widths can still be
// read here. They are kept after OK and Cancel alike.
CGalleryTextLabelDlg::~CGalleryTextLabelDlg()
{
    ColumnWidths() = {m_pList->columnWidth(0), m_pList->columnWidth(1)};
}

// Reads m_nMode for the introduction, so the constructors must have set it before.
void CGalleryTextLabelDlg::Build()
{
    setObjectName(QStringLiteral("CGalleryTextLabelDlg"));
    setWindowTitle(DialogText(IDD));
    auto* layout = new QVBoxLayout(this);
    auto* intro =
        new QLabel(DialogText(m_nMode == GalleryLabels ? UINT(IDC_INTRO) : UINT(IDS_TOOLTIP_INTRO)), this);
    intro->setObjectName(QString::number(IDC_INTRO));
    intro->setWordWrap(true);
    layout->addWidget(intro);
    m_pList = new VUIEditableListCtrl(this);
    m_pList->setObjectName(QString::number(IDC_LIST));
    layout->addWidget(m_pList, 1);
    layout->addWidget(MakeOkCancelButtons(*this));
}

BOOL CGalleryTextLabelDlg::OnInitDialog()
{
    FillList();
    return TRUE;
}

void CGalleryTextLabelDlg::FillList()
{
    m_pList->clear();
    // Clearing removes the rows but not the columns; the test keeps a second call from adding them
    // again.
    if (m_pList->columnCount() < 2) {
        m_pList->InsertColumn(
            0, LoadResString(m_nMode == GalleryLabels ? IDS_LABEL : IDS_TOOLTIP_LABEL).ToQString(),
            ColumnWidths()[0], VUIEditableListCtrl::ColumnKind::Edit);
        m_pList->InsertColumn(1, LoadResString(IDS_LOCATION).ToQString(), ColumnWidths()[1]);
    }
    QStringList labels;
    if (m_nMode == PhotoTooltips) {
        for (const CString& label : *m_pLabels)
            labels << label.ToQString();
    } else
        labels = m_strText.ToQString().split(u',', Qt::SkipEmptyParts);
    const std::vector<UINT>& locations = Locations(m_nMode);
    // The places set the row count, not the texts: "Home,Next" as gallery labels fills two rows
    // and leaves seven blank, and surplus texts are not shown. The list owns the new items.
    for (std::size_t row = 0; row < locations.size(); ++row)
        new QTreeWidgetItem(m_pList, {qsizetype(row) < labels.size() ? labels[qsizetype(row)] : QString(),
                                      LoadResString(locations[row]).ToQString()});
}

void CGalleryTextLabelDlg::OnOK()
{
    m_pList->TidyControls();
    const int rows = m_pList->topLevelItemCount();
    if (m_nMode == PhotoTooltips) {
        // The second bound protects the caller's array, whatever the list holds.
        for (int row = 0; row < rows && row < kPhotoTooltips; ++row)
            (*m_pLabels)[std::size_t(row)] = CString(m_pList->GetCellText(row, 0).trimmed());
    } else {
        QStringList fields;
        for (int row = 0; row < rows; ++row)
            fields << m_pList->GetCellText(row, 0).trimmed().remove(u',');
        m_strText = CString(fields.join(u','));
    }
    VCResourceDialog::OnOK();
}
