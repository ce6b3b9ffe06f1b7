/*
 * Lets the user edit a page width, height and tile overlap, held as three integers in document
 * units. SetValues stores them, OnInitDialog writes them into the edits, and ReadValues brings
 * them back whenever an edit is left, a spin steps or OK is pressed. SetValues therefore has to
 * run before the dialog is initialised, or its numbers do not reach the edits.
 */
#include "dialogs/page/PageSetupLarge.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/units/VUIUnitEdit.h"
#include "platform/ui/units/VUIUnitSpin.h"

namespace {
constexpr double kMaximum = double(std::numeric_limits<int>::max());
}

PageSetupLarge::PageSetupLarge(const VCUnit& display, QWidget* parent) : VCResourceDialog(IDD, parent), m_Display(display)
{
    setWindowTitle(QStringLiteral("Custom Page Options"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    // The row order is the index order of m_pEdits and m_nValues: 0 is width, 1 height and 2
    // overlap. Reordering the rows means changing SetValues and UpdatePreview too.
    const struct
    {
        const char* label;
        UINT edit;
        UINT spin;
    } rows[] = {{"&Width:", IDC_WIDTH, IDC_WIDTH_SPIN},
                {"&Height:", IDC_HEIGHT, IDC_HEIGHT_SPIN},
                {"&Overlap:", IDC_OVERLAP, IDC_OVERLAP_SPIN}};
    for (int i = 0; i < 3; ++i) {
        auto* row = new QHBoxLayout;
        m_pEdits[i] = new VUIUnitEdit(this);
        m_pEdits[i]->setObjectName(QString::number(rows[i].edit));
        auto* spin = new VUIUnitSpin(this);
        spin->setObjectName(QString::number(rows[i].spin));
        spin->SetBuddy(m_pEdits[i]);
        spin->Initialise(VCUnit(0, VCUnit::DocumentUnits), VCUnit(kMaximum, VCUnit::DocumentUnits),
                         VCUnit(0, VCUnit::DocumentUnits), m_Display);
        spin->EnableUnits();
        row->addWidget(m_pEdits[i]);
        row->addWidget(spin);
        auto* caption = new QLabel(QString::fromLatin1(rows[i].label), this);
        // The buddy link makes the ampersand letter in the label move the focus to this edit.
        caption->setBuddy(m_pEdits[i]);
        form->addRow(caption, row);
        // The preview follows when an edit is left or a spin moves.
        connect(m_pEdits[i], &QLineEdit::editingFinished, this, [this] {
            if (ReadValues())
                UpdatePreview();
        });
        connect(spin, &VUIUnitSpin::stepped, this, [this] {
            if (ReadValues())
                UpdatePreview();
        });
    }
    layout->addLayout(form);
    layout->addWidget(MakeOkCancelButtons(*this));
}

void PageSetupLarge::SetValues(int width, int height, int overlap, const CSize& paper)
{
    m_nValues[0] = width;
    m_nValues[1] = height;
    m_nValues[2] = overlap;
    m_Paper = paper;
}

BOOL PageSetupLarge::OnInitDialog()
{
    for (int i = 0; i < 3; ++i)
        m_pEdits[i]->SetValue(m_nValues[i]);
    UpdatePreview();
    return TRUE;
}

bool PageSetupLarge::ReadValues()
{
    int values[3];
    for (int i = 0; i < 3; ++i) {
        double value = 0;
        if (!VUIUnitEdit::ParseValue(m_pEdits[i]->text(), m_Display, value) || value < -0.5 || value > kMaximum)
            return false;
        values[i] = int(std::lround(value));
    }
    std::copy(std::begin(values), std::end(values), m_nValues);
    return true;
}

void PageSetupLarge::UpdatePreview()
{
    m_PreviewPrint.SetPrintMode(DNDocPrintInfo::ModeTiled);
    m_PreviewPrint.SetTileOverlap(m_nValues[2]);
}

void PageSetupLarge::OnOK()
{
    // Out of range stays open, as the unit edits' data exchange does.
    if (!ReadValues())
        return;
    EndDialog(IDOK);
}
