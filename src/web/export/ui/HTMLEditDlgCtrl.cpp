/*
 * Asks the dialog whether its target is a table, then puts a disabled line with the clicked
 * section's owner above the editor's own menu entries.
 */
#include "web/export/ui/HTMLEditDlgCtrl.h"

#include <QMenu>

#include "model/webinfo/HTMLAnnotationListOwner.h"
#include "web/export/ui/HTMLEditTextBuffer.h"
#include "web/export/ui/HtmlObjectEditDlg.h"

HTMLEditDlgCtrl::HTMLEditDlgCtrl(HtmlObjectEditDlg& dialog, QWidget* parent) : HTMLEditCtrl(parent), m_dialog(dialog)
{
}

void HTMLEditDlgCtrl::FillContextMenu(QMenu& menu, const QPoint& point)
{
    int index = -1;
    // SectionAtPoint sets the index, which also picks the element, since sections and elements run
    // in the same order.
    if (m_dialog.IsOwnerTable() && GetBuffer() && SectionAtPoint(point, index)) {
        if (const HTMLAnnotationElement* element = GetBuffer()->GetElements().GetAt(index)) {
            CString name;
            if (element->GetOwner())
                element->GetOwner()->GetAnnotationOwnerDescription(name);
            menu.addAction(name.ToQString())->setEnabled(false);
            menu.addSeparator();
        }
    }
    HTMLEditCtrl::FillContextMenu(menu, point);
}
