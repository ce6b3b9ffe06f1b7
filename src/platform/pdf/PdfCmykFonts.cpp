/*
 * Embeds TrueType faces in a PoDoFo document as Type0 fonts holding just the outlines that were
 * used. Use looks up or creates the face, whose PDF objects Embed builds at once so that pages can
 * refer to them, and collects glyph ids in the face's set. Finish then fills in what depends on
 * the complete set: widths, the rebuilt font file and the ToUnicode map. It therefore has to run
 * after the last Use and before the document is written. Glyph ids serve as text codes throughout,
 * so stripping may empty a glyph but never renumber it.
 */
#include "platform/pdf/PdfCmykFonts.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include <podofo/podofo.h>

using namespace PoDoFo;

namespace {

// The tables an embedded TrueType face draws and measures with; the file
// says which characters glyphs show, so the face's own map is not needed.
constexpr const char* kTables[] = {"cvt ", "fpgm", "glyf", "head", "hhea", "hmtx", "loca", "maxp", "prep"};

// Sums the table as big-endian 32-bit words, wrapping on overflow as the font format expects. A
// table of 10 bytes gets 2 zero bytes for the sum, one of 12 gets none.
quint32 TableChecksum(const QByteArray& table)
{
    quint32 sum = 0;
    QByteArray padded = table;
    padded.append(QByteArray((4 - padded.size() % 4) % 4, '\0'));
    for (qsizetype i = 0; i < padded.size(); i += 4)
        sum += qFromBigEndian<quint32>(padded.constData() + i);
    return sum;
}

// The glyphs a composite glyph is made of.
void AddComponents(const QByteArray& glyph, std::set<quint32>& into)
{
    constexpr quint16 kWords = 0x0001, kScale = 0x0008, kMore = 0x0020, kXYScale = 0x0040, kTwoByTwo = 0x0080;
    // A glyph begins with a 10-byte header whose first field is the contour count; a negative
    // count marks a composite. Simple and empty glyphs have no parts to add.
    if (glyph.size() < 10 || qFromBigEndian<qint16>(glyph.constData()) >= 0)
        return;
    qsizetype at = 10;
    // Starts with the "more" flag set so that the first component is read; after that each
    // component's own flags tell whether another follows.
    quint16 flags = kMore;
    while ((flags & kMore) && at + 4 <= glyph.size()) {
        flags = qFromBigEndian<quint16>(glyph.constData() + at);
        into.insert(qFromBigEndian<quint16>(glyph.constData() + at + 2));
        // A component is its flags and glyph id (4 bytes), two offsets of a word or a byte each,
        // then an optional scale or matrix. With flags 0x0021 the step is 4 + 4 = 8 bytes; with
        // 0x0028 it is 4 + 2 + 2, also 8.
        at += 4 + ((flags & kWords) ? 4 : 2);
        at += (flags & kScale) ? 2 : (flags & kXYScale) ? 4 : (flags & kTwoByTwo) ? 8 : 0;
    }
}

// The outlines of the glyphs used (with the parts of composite ones and the
// missing glyph), every other glyph left empty: glyph ids stay as they are.
// False when the tables do not read as a TrueType face.
bool StripGlyphs(QByteArray& head, const QByteArray& maxp, QByteArray& loca, QByteArray& glyf,
                 std::set<quint32> used)
{
    if (head.size() < 54 || maxp.size() < 6)
        return false;
    const int glyphs = qFromBigEndian<quint16>(maxp.constData() + 4);
    const bool longOffsets = qFromBigEndian<qint16>(head.constData() + 50) == 1;
    // The table holds one offset more than there are glyphs, as a glyph ends where the next one
    // begins. The check covers that last entry, so the offsets of any gid below the glyph count
    // can be read.
    if (loca.size() < (glyphs + 1) * (longOffsets ? 4 : 2))
        return false;
    const auto offset = [&](int gid) -> qsizetype {
        // Short offsets are stored halved: an entry of 50 means byte 100 of glyf.
        return longOffsets ? qsizetype(qFromBigEndian<quint32>(loca.constData() + 4 * gid))
                           : qsizetype(qFromBigEndian<quint16>(loca.constData() + 2 * gid)) * 2;
    };
    const auto outline = [&](quint32 gid) {
        const qsizetype from = offset(int(gid)), to = offset(int(gid) + 1);
        // Offsets that run backwards or past the table give an empty outline instead of a read
        // outside it.
        return from <= to && to <= glyf.size() ? glyf.mid(from, to - from) : QByteArray();
    };
    // Glyph 0 is the missing glyph and is kept even when no text used it. The set is a copy, so
    // neither it nor the parts found below reach the caller's set or the widths.
    used.insert(0);
    // Composite glyphs name their parts, which may be composite again.
    for (std::set<quint32> pending = used; !pending.empty();) {
        std::set<quint32> parts;
        for (quint32 gid : pending)
            if (gid < quint32(glyphs))
                AddComponents(outline(gid), parts);
        pending.clear();
        // Just the parts not seen before are looked into next, so the search ends even if
        // composites name each other in a circle.
        for (quint32 part : parts)
            if (used.insert(part).second)
                pending.insert(part);
    }
    QByteArray kept, offsets(4 * (glyphs + 1), '\0');
    for (int gid = 0; gid < glyphs; ++gid) {
        // The offset is written for unused glyphs too. They add nothing to the data, so their
        // start equals the next glyph's start, which is how loca says "no outline".
        qToBigEndian<quint32>(quint32(kept.size()), offsets.data() + 4 * gid);
        if (used.count(quint32(gid))) {
            kept += outline(quint32(gid));
            kept.append(QByteArray((4 - kept.size() % 4) % 4, '\0'));
        }
    }
    qToBigEndian<quint32>(quint32(kept.size()), offsets.data() + 4 * glyphs);
    // The new offsets are 32-bit whatever the face had, and head has to say so or a reader would
    // take them for halved 16-bit ones.
    qToBigEndian<qint16>(1, head.data() + 50);
    // The whole file's checksum is not kept up to date by readers of
    // embedded faces; it is cleared rather than left wrong.
    qToBigEndian<quint32>(0, head.data() + 8);
    // The lambdas above read loca and glyf by reference, so the two are replaced only after the
    // last outline has been copied.
    loca = offsets;
    glyf = kept;
    return true;
}

// A font file made again from the face's tables, with only the glyphs used.
QByteArray FontFile(const QRawFont& raw, const std::set<quint32>& used)
{
    QByteArray head = raw.fontTable("head"), loca = raw.fontTable("loca"), glyf = raw.fontTable("glyf");
    if (!StripGlyphs(head, raw.fontTable("maxp"), loca, glyf, used))
        return QByteArray();
    std::vector<std::pair<QByteArray, QByteArray>> tables;
    // kTables is in ascending tag order, which the table directory of a font file requires. Tables
    // the face lacks, such as hinting programs, are left out.
    for (const char* tag : kTables) {
        const QByteArray name(tag, 4);
        const QByteArray table = name == "head" ? head : name == "loca" ? loca : name == "glyf" ? glyf : raw.fontTable(tag);
        if (!table.isEmpty())
            tables.emplace_back(name, table);
    }
    const quint16 count = quint16(tables.size());
    quint16 power = 1, log = 0;
    // Finds the largest power of two not above the count, for the directory's binary search
    // fields. Nine tables give 8 and log 3, so the fields below become 128, 3 and 144 - 128 = 16.
    while (power * 2 <= count) {
        power *= 2;
        ++log;
    }
    // Room for the 12-byte header and a 16-byte record per table; the tables follow, so with nine
    // of them the first starts at 156.
    QByteArray file(12 + 16 * qsizetype(count), '\0');
    char* header = file.data();
    qToBigEndian<quint32>(0x00010000, header);
    qToBigEndian<quint16>(count, header + 4);
    qToBigEndian<quint16>(quint16(power * 16), header + 6);
    qToBigEndian<quint16>(log, header + 8);
    qToBigEndian<quint16>(quint16(count * 16 - power * 16), header + 10);
    for (quint16 i = 0; i < count; ++i) {
        const auto& [tag, table] = tables[i];
        const quint32 offset = quint32(file.size());
        // The record is filled before the table is appended, because appending may move the buffer
        // and leave this pointer dangling.
        char* record = file.data() + 12 + 16 * i;
        memcpy(record, tag.constData(), 4);
        qToBigEndian<quint32>(TableChecksum(table), record + 4);
        qToBigEndian<quint32>(offset, record + 8);
        qToBigEndian<quint32>(quint32(table.size()), record + 12);
        file.append(table);
        // The padding keeps the next table on a 4-byte boundary and is not counted in the length
        // recorded above.
        file.append(QByteArray((4 - table.size() % 4) % 4, '\0'));
    }
    return file;
}

// A PostScript name of the face: letters, digits and hyphens.
QByteArray BaseName(const QRawFont& raw)
{
    // Other characters are dropped, not replaced: family "Open Sans" with style "Bold" gives
    // "OpenSans-Bold".
    QByteArray name;
    for (const QChar c : raw.familyName() + QLatin1Char('-') + raw.styleName())
        if ((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
            (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-'))
            name.append(char(c.unicode()));
    return name.isEmpty() ? QByteArray("Font") : name;
}

// Pads to four digits for the character map, so glyph 36 becomes 0024.
QByteArray Hex4(quint32 value)
{
    return QByteArray::number(value, 16).rightJustified(4, '0').toUpper();
}

PdfArray Numbers(std::initializer_list<double> values)
{
    PdfArray array;
    for (double v : values)
        array.push_back(PdfVariant(v));
    return array;
}

} // namespace

PdfCmykFonts::PdfCmykFonts(PdfMemDocument& document) : m_Document(document) {}

PdfCmykFonts::~PdfCmykFonts() = default;

PdfCmykFonts::Face& PdfCmykFonts::Find(const QRawFont& raw)
{
    // Names alone could match for two different fonts, so the head table is part of the key. The
    // pixel size is not, so one face used at several sizes is embedded once.
    const QString key = raw.familyName() + QLatin1Char('\n') + raw.styleName() + QLatin1Char('\n') +
                        QString::fromLatin1(raw.fontTable("head").toHex());
    auto found = m_Faces.find(key);
    if (found != m_Faces.end())
        return found->second;
    Face& face = m_Faces[key];
    face.raw = raw;
    // At one pixel per design unit the metrics Qt returns are in design units, which the 1000 /
    // unitsPerEm scale in Embed and Finish relies on.
    face.raw.setPixelSize(std::max(1.0, raw.unitsPerEm()));
    // The entry is already in the map, so serials start at 1 and differ for each face. A refusal
    // is remembered as well, and the face is not tried again.
    face.embeddable = Embed(face, int(m_Faces.size()));
    return face;
}

bool PdfCmykFonts::Embed(Face& face, int serial)
{
    const QRawFont& raw = face.raw;
    const QByteArray head = raw.fontTable("head");
    QByteArray trialHead = head, trialLoca = raw.fontTable("loca"), trialGlyf = raw.fontTable("glyf");
    // A trial run on copies with no glyphs asked for: it shows now whether the tables can be read,
    // before Use hands out a font that Finish could not fill. A face without a glyf table is
    // turned down here too.
    if (trialGlyf.isEmpty() || !StripGlyphs(trialHead, raw.fontTable("maxp"), trialLoca, trialGlyf, {}))
        return false;
    // Each face its own name, as two faces of a family may differ; a face
    // holding some of its glyphs only is named with a tag of six capitals.
    QByteArray tag;
    // Writes the serial in base 26, lowest digit last: 1 gives AAAAAB and 27 gives AAAABB.
    for (int i = 0, n = serial; i < 6; ++i, n /= 26)
        tag.prepend(char('A' + n % 26));
    const QByteArray name = tag + '+' + BaseName(raw);
    const double scale = 1000.0 / std::max(1.0, raw.unitsPerEm());
    // PDF wants font metrics in thousandths of the em: 1024 in a face of 2048 units becomes 500.
    // Reading head at these offsets relies on StripGlyphs having checked its length above.
    const auto design = [&](int offset) { return double(qFromBigEndian<qint16>(head.constData() + offset)) * scale; };

    PdfVecObjects& objects = m_Document.GetObjects();
    // The file is written once the glyphs used are known.
    face.file = objects.CreateObject();
    PdfObject* fontFile = face.file;

    PdfDictionary descriptor;
    descriptor.AddKey(PdfName("Type"), PdfName("FontDescriptor"));
    descriptor.AddKey(PdfName("FontName"), PdfName(name.constData()));
    descriptor.AddKey(PdfName("Flags"), PdfVariant(pdf_int64(32)));
    descriptor.AddKey(PdfName("FontBBox"), Numbers({design(36), design(38), design(40), design(42)}));
    descriptor.AddKey(PdfName("ItalicAngle"), PdfVariant(pdf_int64(0)));
    descriptor.AddKey(PdfName("Ascent"), PdfVariant(raw.ascent() * scale));
    // Qt counts the descent as positive below the baseline, PDF as negative.
    descriptor.AddKey(PdfName("Descent"), PdfVariant(-raw.descent() * scale));
    descriptor.AddKey(PdfName("CapHeight"), PdfVariant(raw.capHeight() * scale));
    descriptor.AddKey(PdfName("StemV"), PdfVariant(pdf_int64(80)));
    descriptor.AddKey(PdfName("FontFile2"), fontFile->Reference());
    PdfObject* descriptorObject = objects.CreateObject(descriptor);

    PdfDictionary systemInfo;
    systemInfo.AddKey(PdfName("Registry"), PdfString("Adobe"));
    systemInfo.AddKey(PdfName("Ordering"), PdfString("Identity"));
    systemInfo.AddKey(PdfName("Supplement"), PdfVariant(pdf_int64(0)));
    PdfDictionary descendant;
    descendant.AddKey(PdfName("Type"), PdfName("Font"));
    descendant.AddKey(PdfName("Subtype"), PdfName("CIDFontType2"));
    descendant.AddKey(PdfName("BaseFont"), PdfName(name.constData()));
    descendant.AddKey(PdfName("CIDSystemInfo"), systemInfo);
    descendant.AddKey(PdfName("FontDescriptor"), descriptorObject->Reference());
    // With this and Identity-H below, a two-byte code in the text is the glyph id itself, with no
    // table between them.
    descendant.AddKey(PdfName("CIDToGIDMap"), PdfName("Identity"));
    face.descendant = objects.CreateObject(descendant);

    PdfArray descendants;
    descendants.push_back(face.descendant->Reference());
    PdfDictionary font;
    font.AddKey(PdfName("Type"), PdfName("Font"));
    font.AddKey(PdfName("Subtype"), PdfName("Type0"));
    font.AddKey(PdfName("BaseFont"), PdfName(name.constData()));
    font.AddKey(PdfName("Encoding"), PdfName("Identity-H"));
    font.AddKey(PdfName("DescendantFonts"), descendants);
    face.font = objects.CreateObject(font);
    return true;
}

PdfObject* PdfCmykFonts::Use(const QRawFont& raw, const QList<quint32>& glyphs)
{
    if (!raw.isValid())
        return nullptr;
    Face& face = Find(raw);
    if (!face.embeddable)
        return nullptr;
    // A set, so repeated glyphs cost nothing and Finish walks the ids in ascending order.
    face.used.insert(glyphs.begin(), glyphs.end());
    return face.font;
}

void PdfCmykFonts::Finish()
{
    for (auto& [key, face] : m_Faces) {
        if (!face.embeddable || face.used.empty())
            continue;
        const QList<quint32> used(face.used.begin(), face.used.end());
        const QList<QPointF> advances = face.raw.advancesForGlyphIndexes(used, QRawFont::UseDesignMetrics);
        const double scale = 1000.0 / std::max(1.0, face.raw.unitsPerEm());
        PdfArray widths;
        for (qsizetype i = 0; i < used.size(); ++i) {
            // Each entry is a glyph id followed by an array with its one width. An advance of 1229
            // in a face of 2048 units is 600.1 and is written as 600.
            widths.push_back(PdfVariant(pdf_int64(used[i])));
            PdfArray one;
            one.push_back(PdfVariant(std::round(advances.value(i).x() * scale)));
            widths.push_back(one);
        }
        face.descendant->GetDictionary().AddKey(PdfName("W"), widths);
        const QByteArray file = FontFile(face.raw, face.used);
        face.file->GetStream()->Set(file.constData(), file.size());
        face.file->GetDictionary().AddKey(PdfName("Length1"), PdfVariant(pdf_int64(file.size())));

        // Which character each glyph shows: the lowest of the basic plane
        // the face's own map gives it.
        std::map<quint32, char32_t> shows;
        std::vector<QChar> codes;
        for (char32_t c = 0x20; c < 0x10000; ++c)
            if (c < 0xD800 || c > 0xDFFF)
                codes.push_back(QChar(char16_t(c)));
        std::vector<quint32> glyphs(codes.size(), 0);
        // Goes in as the room available and comes back as the number of glyphs written, hence the
        // second bound in the loop.
        int found = int(glyphs.size());
        if (face.raw.glyphIndexesForChars(codes.data(), int(codes.size()), glyphs.data(), &found))
            for (size_t i = 0; i < codes.size() && i < size_t(found); ++i)
                if (glyphs[i] != 0 && face.used.count(glyphs[i]))
                    shows.emplace(glyphs[i], char32_t(codes[i].unicode()));
        QByteArray map = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                         "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                         "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                         "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
        std::vector<std::pair<quint32, char32_t>> pairs(shows.begin(), shows.end());
        // A bfchar block may hold at most 100 entries: 250 pairs are written as blocks of 100, 100
        // and 50, each opened with its own count.
        for (size_t start = 0; start < pairs.size(); start += 100) {
            const size_t end = std::min(pairs.size(), start + 100);
            map += QByteArray::number(qulonglong(end - start)) + " beginbfchar\n";
            for (size_t i = start; i < end; ++i) {
                const QString shown = QString::fromUcs4(&pairs[i].second, 1);
                QByteArray utf16;
                for (const QChar unit : shown)
                    utf16 += Hex4(unit.unicode());
                // Glyph 36 showing "A" is written as <0024> <0041>.
                map += '<' + Hex4(pairs[i].first) + "> <" + utf16 + ">\n";
            }
            map += "endbfchar\n";
        }
        map += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
        PdfObject* toUnicode = m_Document.GetObjects().CreateObject();
        toUnicode->GetStream()->Set(map.constData(), map.size());
        face.font->GetDictionary().AddKey(PdfName("ToUnicode"), toUnicode->Reference());
    }
}
