#include "platform/pdfimport/PdfFontName.h"

#include <QRegularExpression>

namespace VorelPdfImport {

PdfFontName::PdfFontName(const QString& name)
{
    QString plain = name;
    // A subset's name starts with six capitals and a plus sign.
    static const QRegularExpression subset(QStringLiteral("^[A-Z]{6}\\+"));
    plain.remove(subset);
    const qsizetype cut = plain.indexOf(QRegularExpression(QStringLiteral("[-,]")));
    m_family = cut > 0 ? plain.left(cut) : plain;
    const QString style = cut > 0 ? plain.mid(cut + 1) : QString();
    m_bold = style.contains(QLatin1String("Bold")) || style.contains(QLatin1String("Black")) ||
             style.contains(QLatin1String("Heavy"));
    m_italic = style.contains(QLatin1String("Italic")) || style.contains(QLatin1String("Oblique"));
}

} // namespace VorelPdfImport
