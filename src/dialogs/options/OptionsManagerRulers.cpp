/*
 * Edits the ruler origin, visibility and lock of a page view, and carries the document's units
 * through the dialog. The constructor notes the units, OnInitDialog fills the controls, and the
 * rulers themselves change only in OnOK. Units work differently: OnUnitChosen sets them on the
 * document at once, so OnCancel puts back the ones noted at construction. The document and the
 * rulers may each be null, and the work that needs the absent one is skipped.
 */
#include "dialogs/options/OptionsManagerRulers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include <climits>
#include <cmath>

#include "document/DornelDoc.h"
#include "platform/common/VCUnit.h"
#include "platform/ui/units/VUIUnitEdit.h"
#include "ui/RulerMan.h"

namespace {

// The units the list offers, in its order.
constexpr int kUnits[] = {1, 10, 0, 2, 3, 11, 4, 20};

VUIUnitEdit* OriginEdit(QWidget* parent, UINT id)
{
    auto* edit = new VUIUnitEdit(parent);
    edit->setObjectName(QString::number(id));
    edit->setMaximumWidth(100);
    return edit;
}

} // namespace

// m_pUnits takes m_pUnitsGroup as its parent, so the group must stay declared before the list in
// the class: members are built in that order.
OptionsManagerRulers::OptionsManagerRulers(DornelDoc* document, RulerMan* rulers, OptionsManager* dialog)
    : OptionsManagerPage(document, IDD, dialog), m_pRulers(rulers),
      m_pHorizontal(OriginEdit(this, IDC_HORIZONTAL)), m_pVertical(OriginEdit(this, IDC_VERTICAL)),
      m_pShow(NewCheck(IDC_SHOW, QStringLiteral("&Display rulers"))),
      m_pLock(NewCheck(IDC_LOCK, QStringLiteral("&Lock rulers"))),
      m_pUnitsGroup(new QGroupBox(QStringLiteral("Units"), this)), m_pUnits(new QComboBox(m_pUnitsGroup))
{
    if (document)
        m_nUnitsWere = m_nUnits = document->GetDefaultUnits();
    m_pUnits->setObjectName(QString::number(IDC_UNITS));
    auto* layout = new QVBoxLayout(this);
    auto* origin = new QGroupBox(QStringLiteral("Origin"), this);
    auto* form = new QFormLayout(origin);
    form->addRow(QStringLiteral("&Horizontal:"), m_pHorizontal);
    form->addRow(QStringLiteral("&Vertical:"), m_pVertical);
    layout->addWidget(origin);
    layout->addWidget(m_pShow);
    layout->addWidget(m_pLock);
    (new QVBoxLayout(m_pUnitsGroup))->addWidget(m_pUnits);
    // The list stays hidden: the units are chosen from the View menu.
    m_pUnitsGroup->hide();
    m_pUnitsGroup->setEnabled(false);
    layout->addWidget(m_pUnitsGroup);
    layout->addStretch(1);
    // The activated signal comes only from a user's choice, so selecting an entry in OnInitDialog
    // doesn't write the units back.
    connect(m_pUnits, qOverload<int>(&QComboBox::activated), this, [this] { OnUnitChosen(); });
}

BOOL OptionsManagerRulers::OnInitDialog()
{
    OptionsManagerPage::OnInitDialog();
    for (int unit : kUnits) {
        m_pUnits->addItem(VCUnit::GetLongName(unit).ToQString(), unit);
        // A unit that isn't in kUnits matches nothing here, but m_nUnits still holds it for OnOK.
        if (unit == m_nUnits)
            m_pUnits->setCurrentIndex(m_pUnits->count() - 1);
    }
    DornelDoc* document = GetDocument();
    if (document) {
        // No control shows these two; they are held so that OnOK can pass them to SetUnits along
        // with the units.
        m_bTextInPoints = document->TextSizesInPoints();
        m_bLinesInPoints = document->LineWidthsInPoints();
    }
    const VCUnit display(1.0, m_nUnits);
    for (VUIUnitEdit* edit : {m_pHorizontal, m_pVertical}) {
        // The limits span the whole int range, so an origin may be negative and still fits the int
        // that OnOK rounds it to.
        edit->Initialise(VCUnit(INT_MIN, VCUnit::DocumentUnits), VCUnit(INT_MAX, VCUnit::DocumentUnits),
                         VCUnit(0, VCUnit::DocumentUnits), display);
        edit->EnableUnits();
    }
    if (m_pRulers) {
        const CPoint origin = m_pRulers->GetOrigin();
        m_pHorizontal->SetValue(origin.x);
        m_pVertical->SetValue(origin.y);
        m_pShow->setChecked(m_pRulers->IsShown());
        m_pLock->setChecked(m_pRulers->IsLocked());
    }
    return TRUE;
}

void OptionsManagerRulers::OnUnitChosen()
{
    m_nUnits = m_pUnits->currentData().toInt();
    if (DornelDoc* document = GetDocument())
        document->SetDefaultUnits(m_nUnits);
}

void OptionsManagerRulers::OnOK()
{
    if (m_pRulers) {
        double x = 0;
        double y = 0;
        const CPoint origin = m_pRulers->GetOrigin();
        // A field that gives no value keeps the present origin on its axis, while the other axis
        // can still change.
        if (!m_pHorizontal->GetValue(x))
            x = origin.x;
        if (!m_pVertical->GetValue(y))
            y = origin.y;
        // Rounds to the nearest whole unit, halves away from zero: 10.5 becomes 11 and -10.5
        // becomes -11.
        m_pRulers->SetOrigin(int(std::lround(x)), int(std::lround(y)));
        m_pRulers->ShowRulers(m_pShow->isChecked());
        m_pRulers->SetLocked(m_pLock->isChecked());
    }
    if (DornelDoc* document = GetDocument())
        document->SetUnits(m_nUnits, m_bTextInPoints, m_bLinesInPoints);
}

void OptionsManagerRulers::OnCancel()
{
    if (DornelDoc* document = GetDocument(); document && document->GetDefaultUnits() != m_nUnitsWere)
        document->SetDefaultUnits(m_nUnitsWere);
}
