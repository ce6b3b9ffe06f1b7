#pragma once

#include <QString>

#include <initializer_list>

#include "platform/mfc/Types.h"

class CCheckListBox;
class QPushButton;
class VCResourceDialog;

// The window of the dialogs that choose styles by ticking them: the
// dialog's caption, the check list of names (sorted, several rows
// selectable) beside a column of OK (reading okText), Cancel and the
// dialog's own buttons. Answers the list.
CCheckListBox* LayOutStyleChoice(VCResourceDialog& dialog, UINT captionId, UINT listId, const QString& okText,
                                 std::initializer_list<QPushButton*> buttons);
