#pragma once

// PDF files written object by object, with a correct cross-reference
// table, for the boxes and structures Qt's writer does not make.

#include <QByteArray>
#include <QList>

namespace HandWrittenPdf {

// Objects numbered from 1 in order; object 1 is the catalog.
inline QByteArray Write(const QList<QByteArray>& objects, const QByteArray& version = "1.4")
{
    QByteArray out = "%PDF-" + version + "\n%\xE2\xE3\xCF\xD3\n";
    QList<qsizetype> offsets;
    for (int i = 0; i < objects.size(); ++i) {
        offsets << out.size();
        out += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = out.size();
    out += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        out += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    out += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           QByteArray::number(xref) + "\n%%EOF\n";
    return out;
}

// A document of the pages given as their dictionaries' extra entries
// (boxes, rotation), each empty of content.
inline QByteArray WithPages(const QList<QByteArray>& pageEntries, const QByteArray& version = "1.4")
{
    QByteArray kids;
    for (int i = 0; i < pageEntries.size(); ++i)
        kids += QByteArray::number(i + 3) + " 0 R ";
    QList<QByteArray> objects{"<< /Type /Catalog /Pages 2 0 R >>",
                              "<< /Type /Pages /Kids [" + kids + "] /Count " +
                                  QByteArray::number(pageEntries.size()) + " >>"};
    for (const QByteArray& entries : pageEntries)
        objects << "<< /Type /Page /Parent 2 0 R " + entries + " >>";
    return Write(objects, version);
}

} // namespace HandWrittenPdf
