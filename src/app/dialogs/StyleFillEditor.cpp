/*
 * Runs the fill dialog modally, starting from the given fill, and hands back the result of GetFill
 * on OK.
 */
#include "app/dialogs/StyleFillEditor.h"

#include <QApplication>

#include "dialogs/object/PropertyFill.h"
#include "platform/gdi/fills/CFill.h"

VorelGDI::CFill* EditStyleFill(DornelDoc& document, const VorelGDI::CFill& fill, const CRect& controls)
{
    PropertyFill dialog(&document, QApplication::activeWindow());
    dialog.SetFill(&fill, controls);
    if (dialog.DoModal() != IDOK)
        return nullptr;
    return dialog.GetFill();
}
