#pragma once

#include <memory>

#include "platform/mfc/CString.h"

class QTextDocument;

// The text of a code editor. Lines end in CR LF outside; inside, the text
// document keeps one block per line. A buffer decides which ranges may be
// edited (all of it here), and learns when its modified flag changes.
class CCrystalTextBuffer
{
public:
    CCrystalTextBuffer();
    CCrystalTextBuffer(const CCrystalTextBuffer&) = delete;
    CCrystalTextBuffer& operator=(const CCrystalTextBuffer&) = delete;
    virtual ~CCrystalTextBuffer();

    QTextDocument* GetDocument() const { return m_pDocument.get(); }

    // Positions count one character per line break.
    int GetLength() const;
    // The whole text or a range of it, lines ending in CR LF.
    CString GetText() const;
    CString GetText(int start, int end) const;
    // Replaces the whole text: no undo history, not modified.
    void SetText(const CString& text);
    void AppendText(const CString& text);
    void FreeAll() { SetText(CString()); }
    // One undo step; marks the buffer modified.
    void ReplaceText(int start, int end, const CString& text);

    bool IsModified() const;
    void SetModified(bool modified);

    // Whether the characters from start to end (a caret when equal) may be
    // changed.
    virtual bool IsEditable(int start, int end) const;

    // Text as the document holds it: CR LF and lone CR become one line
    // break; and back.
    static QString ToDocumentText(const CString& text);
    static CString FromDocumentText(const QString& text);

protected:
    virtual void OnModifiedChanged(bool /*modified*/) {}

private:
    std::unique_ptr<QTextDocument> m_pDocument;
    // Set while the text is loaded, which is no edit.
    bool m_bLoading = false;
};
