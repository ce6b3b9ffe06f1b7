/*
 * Edits the bottom side of a navigation bar border on a private copy. The constructor copies the
 * caller's border, OnInitDialog fills the controls from that copy, and each later change of a
 * control goes straight back into it. Nothing is gathered on OK, so after a Cancel the copy holds
 * the edits too, and the opener has to check how the dialog closed before it uses GetBorder.
 */
#include "web/navbars/ui/ScriptNavBarUnderlineCDialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/gdi/CColour.h"
#include "platform/ui/DialogButtons.h"
#include "platform/ui/VUIColourButton.h"
#include "web/navbars/ui/NavBarBorderControls.h"
#include "web/navbars/values/ScriptNavBarBorder.h"

// The caption is kept as a pointer and first read in OnInitDialog, so the string must live at
// least until then. With a null border the dialog starts from a default-constructed one.
ScriptNavBarUnderlineCDialog::ScriptNavBarUnderlineCDialog(DornelDoc* document, const ScriptNavBarBorder* border,
                                                           const CString* caption, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pDocument(document), m_pCaption(caption),
      m_pBorder(std::make_unique<ScriptNavBarBorder>())
{
    if (border)
        m_pBorder->Assign(*border);
}

ScriptNavBarUnderlineCDialog::~ScriptNavBarUnderlineCDialog() = default;

BOOL ScriptNavBarUnderlineCDialog::OnInitDialog()
{
    const BOOL answer = VCResourceDialog::OnInitDialog();
    setWindowTitle(m_pCaption ? m_pCaption->ToQString() : QStringLiteral("Underline"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_pStyle = new QComboBox(this);
    m_pStyle->setObjectName(QString::number(IDC_STYLE));
    FillNavBarBorderStyles(*m_pStyle);
    SelectNavBarBorderStyle(*m_pStyle, m_pBorder->GetStyle(kBottom));
    m_pWidth = new QSpinBox(this);
    m_pWidth->setObjectName(QString::number(IDC_WIDTH));
    m_pWidth->setRange(0, 99);
    // The spin box clamps to its range: a stored width of 120 shows as 99. The signal is not
    // connected yet, so the border keeps 120 until the user changes the width.
    m_pWidth->setValue(m_pBorder->GetWidth(kBottom));
    m_pColour = new VUIColourButton(this);
    m_pColour->setObjectName(QString::number(IDC_COLOUR));
    ShowNavBarColour(*m_pColour, m_pBorder->GetColour(kBottom));
    form->addRow(QStringLiteral("Style:"), m_pStyle);
    form->addRow(QStringLiteral("Width:"), m_pWidth);
    form->addRow(QStringLiteral("Color:"), m_pColour);
    layout->addLayout(form);
    layout->addWidget(MakeOkCancelButtons(*this));
    connect(m_pStyle, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The index is -1 when nothing is selected. The style value comes from the row's item
        // data, not from its position.
        if (index >= 0)
            m_pBorder->SetStyle(kBottom, m_pStyle->itemData(index).toInt());
    });
    connect(m_pWidth, &QSpinBox::valueChanged, this, [this](int width) { m_pBorder->SetWidth(kBottom, width); });
    connect(m_pColour, &QAbstractButton::clicked, this, &ScriptNavBarUnderlineCDialog::OnColour);
    return answer;
}

void ScriptNavBarUnderlineCDialog::OnColour()
{
    // From the bottom colour, or the top one when the bottom has none.
    const VorelGDI::CColour* current = m_pBorder->GetColour(kBottom);
    if (!current)
        current = m_pBorder->GetColour(0);
    // A null answer leaves button and border as they were, so the top colour only seeds the picker
    // and is never copied down by itself.
    if (auto chosen = PickNavBarColour(m_pDocument, *m_pColour, current, this)) {
        ShowNavBarColour(*m_pColour, chosen.get());
        m_pBorder->SetColour(kBottom, chosen.get());
    }
}
