#include "pdf/ui/forms/DialogRows.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace DialogRows {

QComboBox* AddList(QWidget& parent, QBoxLayout& layout, UINT id, const QString& label, const QStringList& entries,
                   bool editable)
{
    auto* title = new QLabel(label, &parent);
    layout.addWidget(title);
    auto* list = new QComboBox(&parent);
    list->setObjectName(QString::number(id));
    list->setEditable(editable);
    list->addItems(entries);
    title->setBuddy(list);
    layout.addWidget(list);
    return list;
}

QLineEdit* AddEdit(QWidget& parent, QBoxLayout& layout, UINT id, const QString& label, const QString& text,
                   int maxLength)
{
    auto* title = new QLabel(label, &parent);
    layout.addWidget(title);
    auto* edit = new QLineEdit(text, &parent);
    edit->setObjectName(QString::number(id));
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    title->setBuddy(edit);
    layout.addWidget(edit);
    return edit;
}

} // namespace DialogRows
