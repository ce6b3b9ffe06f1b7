#pragma once

class QPlainTextEdit;

// The "&Paste" of the pages that take code from the button generator: the
// clipboard's text goes into the edit box at the cursor.
class PaypalCodePaste
{
public:
    static void PasteInto(QPlainTextEdit& edit);
};
