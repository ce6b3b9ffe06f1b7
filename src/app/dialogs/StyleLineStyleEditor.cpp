/*
 * Runs the outline sheet modally with the given style merged into its line page.
 */
#include "app/dialogs/StyleLineStyleEditor.h"

#include <QApplication>

#include "dialogs/object/PropertyOutline.h"
#include "dialogs/object/PropertyOutlineDlg.h"
#include "platform/gdi/lines/CLineStyle.h"

VorelGDI::CLineStyle* EditStyleLineStyle(DornelDoc& document, const VorelGDI::CLineStyle& line)
{
    PropertyOutlineDlg sheet(&document, false, false, nullptr, QApplication::activeWindow());
    sheet.GetLinePage()->MergeLineStyle(line);
    if (sheet.DoModal() != IDOK)
        return nullptr;
    // The sheet is destroyed on return, so the caller gets a clone.
    return sheet.GetLinePage()->GetLineStyle()->Clone();
}
