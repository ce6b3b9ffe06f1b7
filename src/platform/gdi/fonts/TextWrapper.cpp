/*
 * Cuts a text into lines by peeling pieces off its front: paragraphs from the text, words from the
 * paragraph, characters from a word too wide. Widths are measured in the render context while the
 * wanted font is pushed.
 */
#include "platform/gdi/fonts/TextWrapper.h"

#include "platform/gdi/render/CRenderContextStack.h"

CString TextWrapper::TakeUntil(CString& text, const CString& separator)
{
    const int at = text.Find(separator);
    if (at < 0) {
        CString all = text;
        text.Empty();
        return all;
    }
    CString piece = text.Left(at);
    text = text.Mid(at + separator.GetLength());
    return piece;
}

void TextWrapper::Wrap(VorelGDI::CRenderContextStack& rc, const RECT& rect, const LOGFONT& font, const CString& text)
{
    if (m_bWrapped)
        return;
    const int width = rect.right - rect.left;
    // Equal to the width does not fit.
    const auto fits = [&rc, width](const CString& piece) { return rc.GetTextExtent(piece).cx < width; };

    m_strRestOfText = text;
    rc.PushFont(font);
    m_Lines.clear();
    const CString lineEnd(u"\r\n");
    const CString blank(u" ");
    CString paragraph = TakeUntil(m_strRestOfText, lineEnd);
    // Both tests are needed: in "a\r\n\r\nb" the second paragraph is empty but text remains, so it
    // yields an empty line. A line end that closes the text adds no line.
    while (!paragraph.IsEmpty() || !m_strRestOfText.IsEmpty()) {
        CString line;
        m_strRestOfParagraph = paragraph;
        CString word = TakeUntil(m_strRestOfParagraph, blank);
        while (!word.IsEmpty() || !m_strRestOfParagraph.IsEmpty()) {
            if (!line.IsEmpty() && !fits(line + word)) {
                m_Lines.push_back(line);
                line.Empty();
            }
            if (!fits(word)) {
                CString piece;
                m_strRestOfWord = word;
                for (int i = 0; i < m_strRestOfWord.GetLength(); ++i) {
                    m_cCurrent = m_strRestOfWord.GetAt(i);
                    // A piece takes at least one character, so a character wider than the
                    // rectangle still gets a line and the loop moves on.
                    if (!piece.IsEmpty() && !fits(piece + m_cCurrent)) {
                        m_Lines.push_back(piece);
                        piece.Empty();
                    }
                    piece.AppendChar(m_cCurrent);
                }
                m_strRestOfWord.Empty();
                // The last piece goes on as an ordinary word, so the words after it can join its
                // line.
                word = piece;
            }
            line += word;
            line.AppendChar(u' ');
            word = TakeUntil(m_strRestOfParagraph, blank);
        }
        m_Lines.push_back(line);
        paragraph = TakeUntil(m_strRestOfText, lineEnd);
    }
    rc.PopFont();
    m_bWrapped = true;
}
