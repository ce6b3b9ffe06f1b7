/*
 * Inserts clipboard text into an edit box, replacing any selection; without text on the clipboard
 * the box stays unchanged.
 */
#include "web/ecommerce/ui/PaypalCodePaste.h"

#include <QMimeData>
#include <QPlainTextEdit>

#include "platform/common/clipboard/COleDataObject.h"

void PaypalCodePaste::PasteInto(QPlainTextEdit& edit)
{
    COleDataObject data;
    if (!data.AttachClipboard() || !data.GetMimeData() || !data.GetMimeData()->hasText())
        return;
    edit.insertPlainText(data.GetMimeData()->text());
}
