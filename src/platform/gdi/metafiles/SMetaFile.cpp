/*
 * Converts between the bytes of a program metafile and its parts: bounds, an optional display list
 * and an optional EPS file. The bytes are a fixed header, then the vectors, then the EPS, and
 * Write and Read must agree on that order field by field. Archive and property storage both carry
 * these same bytes, so data loaded either way passes through the checks in Read.
 */
#include "platform/gdi/metafiles/SMetaFile.h"

#include "platform/gdi/metafiles/EpsFile.h"
#include "platform/gdi/metafiles/MetafileByteReader.h"
#include "platform/gdi/metafiles/MetafileDisplayList.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(SMetaFile, CGDIMetafile, 1)

namespace {

constexpr char kMagic[] = "TSMF";
constexpr quint32 kVersion = 1;
// Ten fields of 4 bytes: mark, version, four bounds, two part lengths, PostScript offset and
// length. Write and Read count file offsets from this size, so it must change with the header.
constexpr qsizetype kHeaderSize = 40;
// Bounds beyond this are no page's (about 13 metres).
constexpr qint64 kLargestBound = 36000000;

// Appends the low byte first on any machine: 0x12345678 becomes 78 56 34 12.
void Put32(QByteArray& out, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
}

} // namespace

QByteArray SMetaFile::Write(const CRect& bounds, const MetafileDisplayList* list, const QByteArray& eps)
{
    const QByteArray vectors = list ? list->ToBytes() : QByteArray();
    EpsFile parts;
    const bool split = !eps.isEmpty() && EpsFile::Split(eps, parts);
    const qsizetype epsAt = kHeaderSize + vectors.size();
    QByteArray out(kMagic, 4);
    Put32(out, kVersion);
    for (LONG v : {bounds.left, bounds.top, bounds.right, bounds.bottom})
        Put32(out, quint32(v));
    Put32(out, quint32(vectors.size()));
    Put32(out, quint32(eps.size()));
    // Split's offset counts from the start of the EPS, the stored one from the start of the whole
    // file. With 100 bytes of vectors the EPS starts at 140, so an offset of 30 is written as 170.
    Put32(out, split ? quint32(epsAt + parts.postScriptOffset) : 0u);
    Put32(out, split ? quint32(parts.postScript.size()) : 0u);
    out.append(vectors);
    out.append(eps);
    return out;
}

bool SMetaFile::Read(const QByteArray& bytes, QString& error)
{
    return RefusingOnReadError(error, [&] {
        MetafileByteReader in(bytes);
        if (in.Bytes(4, "the mark") != QByteArray(kMagic, 4))
            throw MetafileReadError{QStringLiteral("not a program metafile")};
        if (in.U32() != kVersion)
            throw MetafileReadError{QStringLiteral("a program metafile of an unknown version")};
        CRect bounds;
        bounds.left = in.I32();
        bounds.top = in.I32();
        bounds.right = in.I32();
        bounds.bottom = in.I32();
        // Widened before std::abs, because the lowest 32-bit value has no positive counterpart in
        // 32 bits.
        for (LONG v : {bounds.left, bounds.top, bounds.right, bounds.bottom})
            if (std::abs(qint64(v)) > kLargestBound)
                throw MetafileReadError{QStringLiteral("the bounds are out of range")};
        const quint32 vectorLength = in.U32(), epsLength = in.U32();
        quint32 psOffset = in.U32(), psLength = in.U32();
        // Added in 64 bits so that two huge lengths cannot wrap round to a small sum. Surplus
        // bytes are refused as well as missing ones.
        if (qint64(vectorLength) + epsLength != in.Left())
            throw MetafileReadError{QStringLiteral("the parts do not fill the file")};
        MetafileDisplayList list;
        const bool hasVectors = vectorLength > 0;
        QString why;
        if (hasVectors && !MetafileDisplayList::FromBytes(in.Bytes(vectorLength, "the vectors"), list, why))
            throw MetafileReadError{why};
        if (!hasVectors && epsLength == 0)
            throw MetafileReadError{QStringLiteral("a program metafile without content")};
        const QByteArray eps = in.Bytes(epsLength, "the EPS file");
        EpsFile parts;
        if (!eps.isEmpty() && !EpsFile::Split(eps, parts))
            throw MetafileReadError{QStringLiteral("the wrapped EPS file is damaged")};
        // A PostScript range outside the wrapped file is not passed on:
        // the preview draws instead.
        const qint64 epsAt = kHeaderSize + qint64(vectorLength);
        // With 100 bytes of vectors and a 500-byte EPS, the range must lie within 140 to 640.
        // Offset 170 with length 400 ends at 570 and is kept; offset 300 with length 400 ends at
        // 700, so both become 0.
        if (eps.isEmpty() || psOffset < epsAt || qint64(psOffset) + psLength > epsAt + epsLength) {
            psOffset = 0;
            psLength = 0;
        }
        // Members are assigned only after the last check above, which is what leaves the old
        // picture in place on refusal.
        m_bounds = bounds;
        m_eps = eps;
        m_postScriptOffset = psOffset;
        m_postScriptLength = psLength;
        m_picture = QImage();
        if (hasVectors)
            TakeList(std::move(list));
        else
            m_list.reset();
    });
}

CGDIMetafile* SMetaFile::Clone() const
{
    return new SMetaFile(*this);
}

bool SMetaFile::HasContent() const
{
    // A wrapped EPS counts as content even when there is no display list to draw.
    return CGDIMetafile::HasContent() || HoldsEPS();
}

void SMetaFile::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreBytes(ar, Write(m_bounds, m_list.get(), m_eps));
        return;
    }
    QString error;
    // The reason in error is not passed on; the caller gets a generic archive exception.
    if (!Read(LoadBytes(ar), error))
        throw CArchiveException(CArchiveException::genericException);
}

bool SMetaFile::ExchangeProperties(PropertyExchange& ex)
{
    QByteArray bytes = ex.IsStoring() ? Write(m_bounds, m_list.get(), m_eps) : QByteArray();
    if (!ExchangeBytes(ex, u"Data", bytes))
        return false;
    QString error;
    return ex.IsStoring() || Read(bytes, error);
}

} // namespace VorelGDI
