#pragma once

#include <QByteArray>
#include <QtEndian>

// Encapsulated PostScript in its binary form, for tests of the readers.
namespace EpsFiles {

// The header's offsets and lengths, given outright.
struct Header
{
    quint32 psOffset, psLength, wmfOffset, wmfLength, tiffOffset, tiffLength;
};

inline QByteArray BinaryEps(const Header& header, const QByteArray& body)
{
    QByteArray file("\xC5\xD0\xD3\xC6", 4);
    for (quint32 value : {header.psOffset, header.psLength, header.wmfOffset, header.wmfLength, header.tiffOffset,
                          header.tiffLength}) {
        char bytes[4];
        qToLittleEndian(value, bytes);
        file.append(bytes, 4);
    }
    file.append("\xFF\xFF", 2);
    return file + body;
}

// The sections laid out after the header; an empty preview is left out.
inline QByteArray BinaryEps(const QByteArray& postScript, const QByteArray& wmf, const QByteArray& tiff)
{
    const quint32 ps = 30, metafile = ps + quint32(postScript.size()), preview = metafile + quint32(wmf.size());
    return BinaryEps(Header{ps, quint32(postScript.size()), wmf.isEmpty() ? 0 : metafile, quint32(wmf.size()),
                            tiff.isEmpty() ? 0 : preview, quint32(tiff.size())},
                     postScript + wmf + tiff);
}

} // namespace EpsFiles
