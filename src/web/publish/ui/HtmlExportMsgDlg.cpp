/*
 * Shows a message above a row of buttons and returns the pressed button's control id as the dialog
 * result. The text given at construction is kept and put into the read-only box only when the
 * dialog initialises.
 */
#include "web/publish/ui/HtmlExportMsgDlg.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/common/ResourceStrings.h"
#include "platform/ui/services/DialogText.h"

HtmlExportMsgDlg::HtmlExportMsgDlg(const CString& text, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_strText(text), m_pMessage(new QPlainTextEdit(this))
{
    setWindowTitle(DialogText(IDD));
    m_pMessage->setObjectName(QString::number(IDC_MESSAGE));
    m_pMessage->setReadOnly(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pMessage, 1);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (const UINT id : {IDC_IGNORE_ALL, IDC_IGNORE, IDC_RETRY, IDC_CANCEL_EXPORT}) {
        auto* button = new QPushButton(DialogText(id), this);
        button->setObjectName(QString::number(id));
        // Push buttons in a dialog are auto-default from the start, which would let Enter press
        // one of these.
        button->setAutoDefault(false);
        // The id is captured by value, since the loop variable is gone when the click comes.
        connect(button, &QPushButton::clicked, this, [this, id] { EndDialog(static_cast<int>(id)); });
        row->addWidget(button);
    }
    layout->addLayout(row);
}

BOOL HtmlExportMsgDlg::OnInitDialog()
{
    m_pMessage->setPlainText(m_strText.ToQString());
    return TRUE;
}

void HtmlExportMsgDlg::OnCancel()
{
    EndDialog(IDC_IGNORE);
}
