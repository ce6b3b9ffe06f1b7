/*
 * Edits a long text in a resizable dialog whose widgets are built in code. The constructor only
 * stores the prompt and the text; the widgets come into being in OnInitDialog, and OnOK copies the
 * edited text back, so GetValue still gives the original after a cancel. The window's rectangle
 * outlives the dialog in a static that the instances share.
 */
#include "ui/controls/EditableLongStringDlg.h"
#include "platform/ui/services/DialogButtons.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

EditableLongStringDlg::EditableLongStringDlg(const CString& prompt, const CString& value, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_strPrompt(prompt), m_strValue(value)
{
}

// Saves the rectangle after OK and cancel alike. A dialog that was never initialised is passed
// over, or it would replace the remembered place with a meaningless one.
EditableLongStringDlg::~EditableLongStringDlg()
{
    if (IsInitialised())
        RememberedRect() = RzSavePosition(this);
}

QRect& EditableLongStringDlg::RememberedRect()
{
    static QRect rect;
    return rect;
}

BOOL EditableLongStringDlg::OnInitDialog()
{
    const BOOL answer = VCResourceDialog::OnInitDialog();
    setWindowTitle(QStringLiteral("Edit Value"));
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);
    m_pPrompt = new QLabel(m_strPrompt.IsEmpty() ? QStringLiteral("Enter value:") : m_strPrompt.ToQString(), this);
    m_pPrompt->setObjectName(QString::number(IDC_PROMPT));
    m_pValue = new QPlainTextEdit(m_strValue.ToQString(), this);
    m_pValue->setObjectName(QString::number(IDC_VALUE));
    m_pValue->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QDialogButtonBox* buttons = MakeOkCancelButtons(*this);
    layout->addWidget(m_pPrompt);
    // The stretch of 1 gives the edit the height that the prompt and the buttons leave over.
    layout->addWidget(m_pValue, 1);
    layout->addWidget(buttons);
    RzAddControl(m_pPrompt, StretchWidth);
    RzAddControl(m_pValue, StretchWidth | StretchHeight);
    RzAddControl(buttons, FollowRight | FollowBottom);
    RzLoadPosition(this, RememberedRect());
    return answer;
}

void EditableLongStringDlg::OnOK()
{
    m_strValue = CString(m_pValue->toPlainText());
    VCResourceDialog::OnOK();
}
