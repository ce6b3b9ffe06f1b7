/*
 * Keeps a code editor's text in a QTextDocument and converts line ends on the way in and out.
 * Loading and appending run under m_bLoading, so that the document's modification signal is not
 * taken for an edit, and both drop the undo history. ReplaceText runs without the flag and stays
 * undoable, so its change of the modified state reaches OnModifiedChanged.
 */
#include "platform/ui/story/CCrystalTextBuffer.h"

#include <algorithm>

#include <QPlainTextDocumentLayout>
#include <QTextCursor>
#include <QTextDocument>

CCrystalTextBuffer::CCrystalTextBuffer() : m_pDocument(std::make_unique<QTextDocument>())
{
    // A plain-text editor shows only documents with the plain layout.
    m_pDocument->setDocumentLayout(new QPlainTextDocumentLayout(m_pDocument.get()));
    m_pDocument->setUndoRedoEnabled(true);
    QObject::connect(m_pDocument.get(), &QTextDocument::modificationChanged, [this](bool modified) {
        if (!m_bLoading)
            OnModifiedChanged(modified);
    });
}

CCrystalTextBuffer::~CCrystalTextBuffer()
{
    // The document outlives this body, and a late signal from it would call into a buffer already
    // half destroyed.
    m_pDocument->disconnect();
}

int CCrystalTextBuffer::GetLength() const
{
    // Qt counts the final paragraph separator too: an empty document has 1 character, which gives
    // 0 here.
    return std::max(0, m_pDocument->characterCount() - 1);
}

QString CCrystalTextBuffer::ToDocumentText(const CString& text)
{
    QString result = text.ToQString();
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}

// Expects bare line breaks: a CR LF already in the text would come out as CR CR LF.
CString CCrystalTextBuffer::FromDocumentText(const QString& text)
{
    QString result = text;
    result.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    result.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return CString(std::move(result));
}

CString CCrystalTextBuffer::GetText() const
{
    return FromDocumentText(m_pDocument->toPlainText());
}

CString CCrystalTextBuffer::GetText(int start, int end) const
{
    // The range is cut before line ends grow, so positions stay those of the document: 1 to 4 of
    // "ab", break, "cd" gives "b", CR LF, "c". An end before the start gives empty text.
    return FromDocumentText(m_pDocument->toPlainText().mid(start, std::max(0, end - start)));
}

void CCrystalTextBuffer::SetText(const CString& text)
{
    const bool wasModified = IsModified();
    m_bLoading = true;
    m_pDocument->setPlainText(ToDocumentText(text));
    m_pDocument->clearUndoRedoStacks();
    m_pDocument->setModified(false);
    m_bLoading = false;
    // The signals of the load were silenced, so a modified buffer turning clean is reported here,
    // once.
    if (wasModified)
        OnModifiedChanged(false);
}

void CCrystalTextBuffer::AppendText(const CString& text)
{
    const bool wasModified = IsModified();
    m_bLoading = true;
    QTextCursor cursor(m_pDocument.get());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(ToDocumentText(text));
    m_pDocument->clearUndoRedoStacks();
    // Appending leaves the modified state as it was, and with the flag set no passing change is
    // reported.
    m_pDocument->setModified(wasModified);
    m_bLoading = false;
}
void CCrystalTextBuffer::ReplaceText(int start, int end, const CString& text)
{
    QTextCursor cursor(m_pDocument.get());
    // Both ends are clamped because a Qt cursor ignores a position outside the document and would
    // stay where it was.
    cursor.setPosition(std::clamp(start, 0, GetLength()));
    cursor.setPosition(std::clamp(end, 0, GetLength()), QTextCursor::KeepAnchor);
    cursor.insertText(ToDocumentText(text));
}

bool CCrystalTextBuffer::IsModified() const
{
    return m_pDocument->isModified();
}

void CCrystalTextBuffer::SetModified(bool modified)
{
    m_pDocument->setModified(modified);
}

bool CCrystalTextBuffer::IsEditable(int, int) const
{
    return true;
}
