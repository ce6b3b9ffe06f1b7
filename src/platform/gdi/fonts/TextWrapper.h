#pragma once

#include <vector>

#include "platform/gdi/fonts/LOGFONT.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"

namespace VorelGDI {
class CRenderContextStack;
}

// Breaks a text into lines that fit a rectangle's width in a font: at line
// ends ("\r\n") first, then at blanks, and a word too wide by itself at
// characters. It wraps once; later calls keep the first lines.
class TextWrapper
{
public:
    TextWrapper() = default;
    virtual ~TextWrapper() = default;

    void Wrap(VorelGDI::CRenderContextStack& rc, const RECT& rect, const LOGFONT& font, const CString& text);

    bool IsWrapped() const { return m_bWrapped; }
    int GetLineCount() const { return static_cast<int>(m_Lines.size()); }
    const CString& GetLine(int index) const { return m_Lines.at(static_cast<size_t>(index)); }

private:
    // Cuts the next piece from the front of the text at the separator,
    // the separator removed; all of it when there is none.
    static CString TakeUntil(CString& text, const CString& separator);

    CString m_strRestOfText;
    CString m_strRestOfParagraph;
    CString m_strRestOfWord;
    char16_t m_cCurrent = 0;
    std::vector<CString> m_Lines;
    bool m_bWrapped = false;
};
