/*
 * Builds a prompt, text box and button on a page, and copies clipboard text into the box on a
 * click.
 */
#include "web/ecommerce/ui/paypal/PaypalCodePaste.h"

#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/common/clipboard/COleDataObject.h"

void PaypalCodePaste::BuildControls(QWidget& page, const QString& prompt, QPlainTextEdit*& edit,
                                    QPushButton*& paste)
{
    auto* layout = new QVBoxLayout(&page);
    layout->addWidget(new QLabel(prompt, &page));
    edit = new QPlainTextEdit(&page);
    layout->addWidget(edit, 1);
    paste = new QPushButton(QStringLiteral("&Paste"), &page);
    // The lambda copies the pointer because edit is a reference to the caller's variable, which
    // may be gone by the time of a click.
    QPlainTextEdit* box = edit;
    QObject::connect(paste, &QPushButton::clicked, &page, [box] { PasteInto(*box); });
    layout->addWidget(paste);
}

void PaypalCodePaste::PasteInto(QPlainTextEdit& edit)
{
    COleDataObject data;
    // Without text on the clipboard the box stays as it is.
    if (!data.AttachClipboard() || !data.GetMimeData() || !data.GetMimeData()->hasText())
        return;
    edit.insertPlainText(data.GetMimeData()->text());
}
