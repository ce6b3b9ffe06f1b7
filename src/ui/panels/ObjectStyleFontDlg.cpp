/*
 * Offers the fonts in an editable combo and keeps the chosen face up to date as the selection or
 * the typed text changes, without waiting for OK.
 */
#include "ui/panels/ObjectStyleFontDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/ui/story/CFontPreviewCombo.h"
#include "platform/ui/services/DialogButtons.h"

ObjectStyleFontDlg::ObjectStyleFontDlg(const CString& face, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_strFace(face), m_pCombo(new CFontPreviewCombo(this))
{
    setObjectName(QStringLiteral("ObjectStyleFontDlg"));
    setWindowTitle(QStringLiteral("Object Style Font"));
    m_pCombo->setObjectName(QString::number(IDC_FONT));
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("&Font:"), this);
    label->setBuddy(m_pCombo);
    row->addWidget(label);
    row->addWidget(m_pCombo, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(MakeOkCancelButtons(*this));
}

ObjectStyleFontDlg::~ObjectStyleFontDlg() = default;

BOOL ObjectStyleFontDlg::OnInitDialog()
{
    m_pCombo->Refill();
    // MatchFixedString alone ignores case; the second flag makes the comparison exact.
    const int index = m_pCombo->findText(m_strFace.ToQString(), Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (index >= 0)
        m_pCombo->setCurrentIndex(index);
    // Connected only after the fill and the preselection, so neither can overwrite the initial
    // face. A face missing from the list is therefore still returned until the user picks another.
    connect(m_pCombo, &QComboBox::currentIndexChanged, this, &ObjectStyleFontDlg::OnSelectionChanged);
    if (QLineEdit* edit = m_pCombo->lineEdit())
        connect(edit, &QLineEdit::textEdited, this, &ObjectStyleFontDlg::OnTextEdited);
    m_pCombo->setFocus(Qt::OtherFocusReason);
    return TRUE;
}

void ObjectStyleFontDlg::OnSelectionChanged(int index)
{
    if (index >= 0)
        m_strFace = CString(m_pCombo->itemText(index));
}

void ObjectStyleFontDlg::OnTextEdited(const QString& text)
{
    const int index = m_pCombo->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    // Partly typed names match nothing and leave the last face in force.
    if (index < 0)
        return;
    m_pCombo->setCurrentIndex(index);
    // Set here as well, because the combo sends no change signal when the index is already
    // current.
    m_strFace = CString(text);
    if (QLineEdit* edit = m_pCombo->lineEdit())
        edit->deselect();
}
