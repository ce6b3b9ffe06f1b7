/*
 * Edits the separator line and the gaps of one note kind in the attribute set held by the
 * footnotes sheet. The constructor takes a working line from that set, OnInitDialog builds the
 * controls from the line and the set, and OnOK reads the controls back into both. The line's style
 * and fill go through a nested property dialog instead. m_line is non-null from construction on,
 * and the other methods rely on that.
 */
#include "dialogs/objects/FootnoteSeparatorsDlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

#include "dialogs/object/PropertyOutline.h"
#include "dialogs/object/PropertyOutlineDlg.h"
#include "dialogs/objects/FootnotesSheet.h"
#include "model/text/attributes/LineAtt.h"
#include "platform/common/VCUnit.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/story/atts/CNoteAtts.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/units/VUIUnitSpinningEdit.h"

FootnoteSeparatorsDlg::FootnoteSeparatorsDlg(FootnotesSheet* sheet, int type, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pSheet(sheet), m_nType(type)
{
    setObjectName(QString::number(IDD));
    setWindowTitle(QStringLiteral("Separators"));
    const Story::CNoteAtts& atts = m_pSheet->GetEditedNoteAtts(m_nType);
    const Story::CLineAtt* rule = atts.GetInitialLine();
    // A null rule fails this cast too, so a missing line and a line of another type both reach the
    // else branch. The clone keeps edits off the set's own line until SetInitialLine.
    if (const auto* line = dynamic_cast<const LineAtt*>(rule))
        m_line = Kernel::CPtr<LineAtt>(line->Clone());
    else {
        // A plain rule keeps its width, colour, gap and switch.
        VorelGDI::CLineStyleSolid solid(rule ? rule->GetWidth() : kNewLineWidth);
        solid.SetIsInternalEnds(true);
        const VorelGDI::CFillSolid colour(rule ? rule->GetRGB() : 0);
        // With no rule the line starts 500 wide, with a null fill and a gap of 0. With one that
        // is, say, 250 wide with a gap of 100, those values carry over.
        m_line = Kernel::CPtr<LineAtt>(
            new LineAtt(&solid, rule ? &colour : nullptr, 0, 0, LineAtt::Column, rule ? rule->GetGap() : 0, 0));
        if (rule)
            m_line->SetEnabled(rule->IsEnabled());
    }
}

FootnoteSeparatorsDlg::~FootnoteSeparatorsDlg() = default;

// Adds one labelled distance row at the bottom of the form, so the order of calls is the order on
// screen. m_pForm has to exist already. The range runs in document units from 0 to the largest
// int, while the sheet's scale and unit type decide the unit shown. labelOut is for captions that
// are later dimmed with their field.
VUIUnitSpinningEdit* FootnoteSeparatorsDlg::AddDistance(UINT id, const QString& label, int value, QLabel** labelOut)
{
    auto* edit = new VUIUnitSpinningEdit(this);
    edit->setObjectName(QString::number(id));
    const VCUnit display(m_pSheet->GetScale(), m_pSheet->GetUnitType());
    edit->Initialise(VCUnit(0, VCUnit::DocumentUnits), VCUnit(std::numeric_limits<int>::max(), VCUnit::DocumentUnits),
                     VCUnit(0, VCUnit::DocumentUnits), display);
    edit->EnableUnits();
    edit->SetValue(value);
    auto* caption = new QLabel(label, this);
    caption->setBuddy(edit);
    m_pForm->addRow(caption, edit);
    if (labelOut)
        *labelOut = caption;
    return edit;
}

BOOL FootnoteSeparatorsDlg::OnInitDialog()
{
    const Story::CNoteAtts& atts = m_pSheet->GetEditedNoteAtts(m_nType);
    auto* layout = new QVBoxLayout(this);
    m_pForm = new QFormLayout;
    layout->addLayout(m_pForm);
    m_pGapBefore = AddDistance(IDC_GAP_BEFORE, QStringLiteral("Gap &before separator:"), atts.GetInitialGap());
    m_pShowLine = new QCheckBox(QStringLiteral("&Separator line"), this);
    m_pShowLine->setObjectName(QString::number(IDC_SHOW_LINE));
    m_pShowLine->setChecked(m_line->IsEnabled());
    m_pForm->addRow(m_pShowLine);
    m_pIndent = AddDistance(IDC_INDENT, QStringLiteral("&Indent:"), m_line->GetLeftIndent(), &m_pIndentLabel);
    m_pLength = AddDistance(IDC_LENGTH, QStringLiteral("&Length:"), m_line->GetLength(), &m_pLengthLabel);
    m_pGapAfter =
        AddDistance(IDC_GAP_AFTER, QStringLiteral("Gap &after separator:"), m_line->GetGap(), &m_pGapAfterLabel);
    m_pLineStyle = new QPushButton(QStringLiteral("Line &Style..."), this);
    m_pLineStyle->setObjectName(QString::number(IDC_LINE_STYLE));
    m_pForm->addRow(m_pLineStyle);
    m_pNoteGap = AddDistance(IDC_NOTE_GAP, QStringLiteral("Gap between &notes:"), atts.GetInterNoteGap());
    layout->addWidget(MakeOkCancelButtons(*this));
    // Connected after setChecked, so the first tick triggers nothing; the direct
    // UpdateLineControls call below sets the starting state.
    connect(m_pShowLine, &QCheckBox::toggled, this, [this] { UpdateLineControls(); });
    connect(m_pLineStyle, &QPushButton::clicked, this, [this] { OnLineStyle(); });
    UpdateLineControls();
    return TRUE;
}

void FootnoteSeparatorsDlg::UpdateLineControls()
{
    const bool on = m_pShowLine->isChecked();
    // The gap before the separator and the gap between notes stay enabled, as they belong to the
    // note set and not to the line. The casts give the braced list a single element type, which
    // the loop needs.
    for (QWidget* control : {static_cast<QWidget*>(m_pIndent), static_cast<QWidget*>(m_pLength),
                             static_cast<QWidget*>(m_pGapAfter), static_cast<QWidget*>(m_pIndentLabel),
                             static_cast<QWidget*>(m_pLengthLabel), static_cast<QWidget*>(m_pGapAfterLabel),
                             static_cast<QWidget*>(m_pLineStyle)})
        control->setEnabled(on);
}

void FootnoteSeparatorsDlg::OnLineStyle()
{
    PropertyOutlineDlg sheet(m_pSheet->GetDocument(), false, false, nullptr, this);
    // A line without a style skips this merge; the fill is merged either way.
    if (m_line->GetLineStyle())
        sheet.GetLinePage()->MergeLineStyle(*m_line->GetLineStyle());
    sheet.GetLinePage()->MergePenFill(m_line->GetLineFill());
    if (sheet.DoModal() != IDOK)
        return;
    m_line->SetLineStyle(sheet.GetLinePage()->GetLineStyle());
    m_line->SetLineFill(sheet.GetLinePage()->GetPenFill());
    m_pSheet->GetEditedNoteAtts(m_nType).SetInitialLine(m_line.get());
    m_pShowLine->setChecked(m_line->IsEnabled());
    UpdateLineControls();
}

void FootnoteSeparatorsDlg::OnOK()
{
    // A field that yields no value keeps the present setting, so an unreadable indent over 250
    // stays 250. Fractions are cut off: 12.7 becomes 12.
    auto read = [](VUIUnitSpinningEdit* edit, int fallback) {
        double value = 0;
        return edit->GetValue(value) ? int(value) : fallback;
    };
    Story::CNoteAtts& atts = m_pSheet->GetEditedNoteAtts(m_nType);
    atts.SetInitialGap(read(m_pGapBefore, atts.GetInitialGap()));
    atts.SetInterNoteGap(read(m_pNoteGap, atts.GetInterNoteGap()));
    m_line->SetEnabled(m_pShowLine->isChecked());
    m_line->SetLeftIndent(read(m_pIndent, m_line->GetLeftIndent()));
    m_line->SetLength(read(m_pLength, m_line->GetLength()));
    m_line->SetGap(read(m_pGapAfter, m_line->GetGap()));
    // Handed over after the setters above, so the set receives the finished line.
    atts.SetInitialLine(m_line.get());
    EndDialog(IDOK);
}
