#pragma once

class QPlainTextEdit;
class QPushButton;
class QString;
class QWidget;

// The code box of the pages that take code from the button generator, and
// its "&Paste", which puts the clipboard's text into the box at the cursor.
class PaypalCodePaste
{
public:
    // The prompt, the box and the button, laid out on the page.
    static void BuildControls(QWidget& page, const QString& prompt, QPlainTextEdit*& edit,
                              QPushButton*& paste);
    static void PasteInto(QPlainTextEdit& edit);
};
