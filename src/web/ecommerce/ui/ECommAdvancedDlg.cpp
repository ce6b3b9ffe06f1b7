/*
 * Lets the user edit a list of extra name and value pairs in a modal dialog, and supplies the page
 * row that opens it. The row's button calls EditAdvancedOptions, which works on the dialog's own
 * list and writes back on OK. After that the button's tool tip is rebuilt from the caller's list.
 */
#include "web/ecommerce/ui/ECommAdvancedDlg.h"

#include <QPushButton>

#include <QHBoxLayout>

#include <QLabel>
#include <QVBoxLayout>

#include "model/forms/NameValueList.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/services/DialogButtons.h"

ECommAdvancedDlg::ECommAdvancedDlg(QWidget* parent)
    : NameValueListDlg<VCResourceDialog>(IDD, &m_strCaption), m_strCaption(LoadResString(IDS_CAPTION))
{
    // The flags are passed along because setParent without them clears the window flags, and the
    // dialog would become a plain child widget.
    setParent(parent, windowFlags());
    setObjectName(QStringLiteral("ECommAdvancedDlg"));
    SetItemCaption(LoadResString(IDS_ITEM_CAPTION));
}

BOOL ECommAdvancedDlg::OnInitDialog()
{
    // The base goes first, since the layout it leaves is extended here. If that is not a
    // QVBoxLayout, neither the text nor the buttons are added.
    const BOOL answer = NameValueListDlg<VCResourceDialog>::OnInitDialog();
    if (auto* layout = qobject_cast<QVBoxLayout*>(this->layout())) {
        auto* text =
            new QLabel(QStringLiteral("These values will be added to the data submitted to the shopping "
                                      "cart provider. They should only be modified by advanced users who "
                                      "understand the protocol of the shopping cart provider."),
                       this);
        text->setWordWrap(true);
        layout->insertWidget(0, text);
        layout->addWidget(MakeOkCancelButtons(*this));
    }
    return answer;
}

bool ECommAdvancedDlg::EditAdvancedOptions(NameValueList& list, QWidget* parent)
{
    ECommAdvancedDlg dialog(parent);
    dialog.GetList().Assign(list);
    if (dialog.DoModal() != IDOK)
        return false;
    list.Assign(dialog.GetList());
    return true;
}

QPushButton* ECommAdvancedDlg::AddEditRow(QWidget* page, QBoxLayout* layout, UINT id, NameValueList& list)
{
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Advanced Custom Settings:"), page));
    auto* edit = new QPushButton(QStringLiteral("&Edit"), page);
    edit->setObjectName(QString::number(id));
    row->addWidget(edit);
    row->addStretch(1);
    layout->addLayout(row);
    ShowInTip(edit, list);
    // The list is captured by reference, so it must outlive the button. With the page as context,
    // the connection ends when the page is destroyed.
    QObject::connect(edit, &QPushButton::clicked, page, [page, edit, &list] {
        if (EditAdvancedOptions(list, page))
            ShowInTip(edit, list);
    });
    return edit;
}

void ECommAdvancedDlg::ShowInTip(QPushButton* edit, const NameValueList& list)
{
    edit->setToolTip(list.ToString().ToQString());
}
