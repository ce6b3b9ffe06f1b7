#pragma once

#include <QStringList>

#include "platform/mfc/Types.h"

class QBoxLayout;
class QComboBox;
class QLineEdit;
class QWidget;

// The labelled rows the form dialogs and pages are built of; each control
// is named by its id so that tests find it.
namespace DialogRows {

QComboBox* AddList(QWidget& parent, QBoxLayout& layout, UINT id, const QString& label, const QStringList& entries,
                   bool editable);
QLineEdit* AddEdit(QWidget& parent, QBoxLayout& layout, UINT id, const QString& label, const QString& text,
                   int maxLength);

} // namespace DialogRows
