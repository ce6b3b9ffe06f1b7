/*
 * Places the arrows inside a unit edit and gathers typing and stepping into one valueChanged()
 * signal. Each resize reserves a text margin and positions the buttons through two virtual
 * methods, so a derived edit can add buttons by overriding both.
 */
#include "platform/ui/units/VUIUnitSpinningEdit.h"

#include <QResizeEvent>

#include <algorithm>

#include "platform/ui/units/VUIUnitSpin.h"

namespace {
constexpr int kSpinWidth = 12;
}

VUIUnitSpinningEdit::VUIUnitSpinningEdit(QWidget* parent) : VUIUnitEdit(parent), m_pSpin(new VUIUnitSpin(this))
{
    m_pSpin->SetBuddy(this);
    m_pSpin->setFocusPolicy(Qt::NoFocus);
    m_pSpin->setCursor(Qt::ArrowCursor);
    EnableUnits(true);
    // QLineEdit emits textEdited for the user's typing but not for setText, so text set by the
    // program stays silent here.
    connect(this, &QLineEdit::textEdited, this, &VUIUnitSpinningEdit::valueChanged);
    connect(this, &VUIUnitEdit::stepped, this, &VUIUnitSpinningEdit::valueChanged);
}

VUIUnitSpinningEdit::~VUIUnitSpinningEdit() = default;

bool VUIUnitSpinningEdit::Create(QWidget* parent, const QRect& place, UINT id)
{
    if (!parent)
        return false;
    setParent(parent);
    setFont(parent->font());
    setGeometry(place);
    m_nId = id;
    setObjectName(QString::number(id));
    // Qt hides a widget when setParent gives it a new parent, so it has to be shown again.
    show();
    return true;
}

void VUIUnitSpinningEdit::SetUnitRange(double minimum, double maximum, int unitType)
{
    const VCUnit display(1, unitType);
    Initialise(VCUnit(minimum, unitType), VCUnit(maximum, unitType), VCUnit(0, unitType), display);
}

int VUIUnitSpinningEdit::GetButtonsWidth() const
{
    return kSpinWidth;
}

void VUIUnitSpinningEdit::PlaceButtons()
{
    const int inset = 1;
    m_pSpin->setGeometry(width() - kSpinWidth - inset, inset, kSpinWidth, std::max(2, height() - 2 * inset));
}

void VUIUnitSpinningEdit::resizeEvent(QResizeEvent* event)
{
    VUIUnitEdit::resizeEvent(event);
    // The margin keeps the text from running under the buttons.
    setTextMargins(0, 0, GetButtonsWidth(), 0);
    PlaceButtons();
}
