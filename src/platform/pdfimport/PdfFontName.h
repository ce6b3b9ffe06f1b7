#pragma once

#include <QString>

namespace VorelPdfImport {

// What a PDF font's name says: "ABCDEF+Liberation-SerifBoldItalic" is the
// family "Liberation" of a subset, bold and italic. The font's descriptor
// may name its family better; its flags its style.
class PdfFontName
{
public:
    explicit PdfFontName(const QString& name);

    const QString& GetFamily() const { return m_family; }
    bool IsBold() const { return m_bold; }
    bool IsItalic() const { return m_italic; }

private:
    QString m_family;
    bool m_bold = false;
    bool m_italic = false;
};

} // namespace VorelPdfImport
