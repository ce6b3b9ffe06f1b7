#pragma once

#include <QByteArray>
#include <QList>
#include <QRawFont>
#include <QString>

#include <map>
#include <set>

namespace PoDoFo {
class PdfMemDocument;
class PdfObject;
} // namespace PoDoFo

// The fonts of a file whose pages are painted glyph by glyph: each face is
// embedded from its own tables with the outlines of the glyphs used, its
// glyph ids are the codes of the
// text (Identity-H), and the file says which characters the glyphs used
// show, so the text can be searched and copied.
class PdfCmykFonts
{
public:
    explicit PdfCmykFonts(PoDoFo::PdfMemDocument& document);
    ~PdfCmykFonts();
    PdfCmykFonts(const PdfCmykFonts&) = delete;
    PdfCmykFonts& operator=(const PdfCmykFonts&) = delete;

    // The font object for the face, with the glyphs noted as used; null for
    // a face that cannot be embedded (no TrueType outlines).
    PoDoFo::PdfObject* Use(const QRawFont& face, const QList<quint32>& glyphs);
    // Writes the widths and the character maps of the glyphs used.
    void Finish();

private:
    struct Face
    {
        QRawFont raw; // at a size of its design units
        PoDoFo::PdfObject* font = nullptr;
        PoDoFo::PdfObject* descendant = nullptr;
        PoDoFo::PdfObject* file = nullptr;
        std::set<quint32> used;
        bool embeddable = false;
    };

    Face& Find(const QRawFont& face);
    bool Embed(Face& face, int serial);

    PoDoFo::PdfMemDocument& m_Document;
    std::map<QString, Face> m_Faces;
};
