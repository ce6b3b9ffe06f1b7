#pragma once

#include <QDialogButtonBox>

class QPushButton;
class VCResourceDialog;

// The OK and Cancel buttons of a dialog, named by their results so that
// tests find them; OK is the default button. They reach the dialog's OnOK
// and OnCancel. ok, when given, receives the OK button.
QDialogButtonBox* MakeOkCancelButtons(VCResourceDialog& dialog, QPushButton** ok = nullptr);

// "Yes" (IDOK, reaching OnOK) and "No" (IDCANCEL, reaching OnCancel), for
// the dialogs that ask a question.
QDialogButtonBox* MakeYesNoButtons(VCResourceDialog& dialog);
