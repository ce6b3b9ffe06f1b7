/*
 * Frames compressed XML with a mark, and checks the mark and the claimed size before unpacking.
 */
#include "platform/common/properties/PackedPropertyForm.h"

namespace {

const QByteArray kMark("TFOZ");

} // namespace

QByteArray PackedPropertyForm::Pack(const QByteArray& xml)
{
    return kMark + qCompress(xml);
}

bool PackedPropertyForm::IsPacked(const QByteArray& bytes)
{
    return bytes.startsWith(kMark);
}

bool PackedPropertyForm::Unpack(const QByteArray& bytes, quint32 maxUnpacked, QByteArray& xml)
{
    if (!IsPacked(bytes))
        return false;
    const QByteArray packed = bytes.mid(kMark.size());
    if (packed.size() < 4)
        return false;
    // qCompress writes the unpacked size first, high byte first: 00 01 00 00 claims 65536 bytes.
    const quint32 claimed = (quint32(uchar(packed[0])) << 24) | (quint32(uchar(packed[1])) << 16) |
                            (quint32(uchar(packed[2])) << 8) | quint32(uchar(packed[3]));
    if (claimed > maxUnpacked)
        return false;
    xml = qUncompress(packed);
    // qUncompress answers empty on failure, so empty XML counts as failed too.
    return !xml.isEmpty();
}
