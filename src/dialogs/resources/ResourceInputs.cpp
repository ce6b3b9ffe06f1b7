/*
 * Checks a typed whole number against a range and returns the user to the edit when it fails.
 */
#include "dialogs/resources/ResourceInputs.h"

#include <QLineEdit>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"
#include "platform/ui/services/MessageBoxService.h"

bool ReadIntInRange(QLineEdit* edit, int low, int high, int& value)
{
    bool ok = false;
    // Empty text, other characters and numbers too large for an int all leave ok false and are
    // refused below.
    const int read = edit->text().trimmed().toInt(&ok);
    if (ok && read >= low && read <= high) {
        value = read;
        return true;
    }
    MessageBoxService::ShowText(
        0, CString(QStringLiteral("Please enter an integer between %1 and %2.").arg(low).arg(high)),
        MB_OK | MB_ICONWARNING, edit->window());
    edit->setFocus();
    edit->selectAll();
    return false;
}
