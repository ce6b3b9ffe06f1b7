/*
 * Shows the transparency dialog modally over the active window and hands back the edited result
 * only when the user confirms it with OK.
 */
#include "app/dialogs/StyleTransparencyEditor.h"

#include <QApplication>

#include "dialogs/object/PropertyTrans.h"
#include "platform/gdi/fills/CFill.h"

VorelGDI::CFill* EditStyleTransparency(DornelDoc& document, const VorelGDI::CFill& transparency,
                                       const CRect& controls)
{
    PropertyTrans dialog(&document, QApplication::activeWindow());
    dialog.SetTransparency(&transparency, controls);
    if (dialog.DoModal() != IDOK)
        return nullptr;
    return dialog.GetTransparency();
}
