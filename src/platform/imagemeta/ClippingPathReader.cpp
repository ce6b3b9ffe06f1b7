/*
 * Finds a picture's clipping path in its image resource block and decodes it into sub-paths of
 * knots. One walker steps over the resources and hands each to a callback. Read runs it twice,
 * first for the resource that holds the path's name, then for the path resource of that name, and
 * gives the bytes found to the record decoder. A failure returns false with a reason, and results
 * reach the caller only on success.
 */
#include "platform/imagemeta/ClippingPathReader.h"

#include <QtEndian>

#include <functional>

namespace ImageMeta {

namespace {

// In bytes: a 2-byte selector, then 24 bytes that hold three 8-byte points in a knot record, or
// start with a 2-byte count in a length record.
constexpr int kRecordSize = 26;

// Lets a caller set the reason and return false in one statement; error may be null.
bool Fail(QString* error, const char* reason)
{
    if (error)
        *error = QString::fromLatin1(reason);
    return false;
}

// Calls visit(id, name, data) for each resource until it answers false.
bool ForEachResource(const QByteArray& block, QString* error,
                     const std::function<bool(int, const QByteArray&, const QByteArray&)>& visit)
{
    qsizetype at = 0;
    // If the last pad is missing, at ends one past the block, so the test must be < and not !=.
    for (int count = 0; at < block.size(); ++count) {
        if (count >= ClippingPathReader::MaxResources)
            return Fail(error, "too many resources");
        // Signature, identifier, the name's length byte.
        if (block.size() - at < 7)
            return Fail(error, "truncated resource header");
        if (block.mid(at, 4) != "8BIM")
            return Fail(error, "bad resource signature");
        const int id = qFromBigEndian<quint16>(block.constData() + at + 4);
        // The cast keeps lengths above 127 from turning negative. A length of 4 gives a field of
        // (4 + 2) & ~1 = 6 bytes, one of them the pad; a length of 5 also gives 6, with no pad; an
        // empty name still takes 2.
        const int nameLength = uchar(block[at + 6]);
        // The name with its length byte is padded to an even size.
        const qsizetype nameField = (nameLength + 2) & ~qsizetype(1);
        // The extra 4 bytes are the data size, read right after the name.
        if (block.size() - at - 6 < nameField + 4)
            return Fail(error, "truncated resource name");
        const QByteArray name = block.mid(at + 7, nameLength);
        at += 6 + nameField;
        const quint32 size = qFromBigEndian<quint32>(block.constData() + at);
        at += 4;
        // The check on the name has kept at inside the block, so the difference is not negative.
        // The size stays unsigned because one of 0x80000000 or more would turn negative as an int.
        if (size > quint32(block.size() - at))
            return Fail(error, "resource larger than the block");
        // Stopping early counts as success, so true does not mean that anything was found; callers
        // keep their own flag. What follows the stop is not checked.
        if (!visit(id, name, block.mid(at, qsizetype(size))))
            return true;
        // Data is padded to an even size too; the last pad may be missing.
        at += qsizetype(size) + (size & 1);
    }
    return true;
}

// Needs 8 readable bytes. The bytes 00 80 00 00 are 0x800000 / 2^24 = 0.5, half the picture's
// height or width; points outside the picture can be negative or above 1.
QPointF ReadPoint(const char* p)
{
    // Signed 8.24 fixed point, vertical first.
    const double y = double(qFromBigEndian<qint32>(p)) / double(1 << 24);
    const double x = double(qFromBigEndian<qint32>(p + 4)) / double(1 << 24);
    return QPointF(x, y);
}

} // namespace

// Leaves data and name untouched unless the resource is found. Damage before the match fails the
// search, damage after it goes unnoticed.
bool ClippingPathReader::FindResource(const QByteArray& block, int id, QByteArray& data, QByteArray* name,
                                      QString* error)
{
    bool found = false;
    if (!ForEachResource(block, error, [&](int resourceId, const QByteArray& resourceName, const QByteArray& bytes) {
            if (resourceId != id)
                return true;
            data = bytes;
            if (name)
                *name = resourceName;
            found = true;
            return false;
        }))
        return false;
    return found || Fail(error, "no such resource");
}

// knotsLeft is the number of knots still owed to the last sub-path. A length record sets it, each
// knot takes one off, and it must be 0 at the next length record and at the end. Empty data
// succeeds with no sub-paths.
bool ClippingPathReader::ReadPathRecords(const QByteArray& data, std::vector<SubPath>& subpaths, QString* error)
{
    if (data.size() % kRecordSize != 0)
        return Fail(error, "path data is not whole records");
    // Built aside so that the caller's vector keeps its contents on failure.
    std::vector<SubPath> read;
    int knotsLeft = 0;
    int totalKnots = 0;
    for (qsizetype at = 0; at < data.size(); at += kRecordSize) {
        const char* record = data.constData() + at;
        const int selector = qFromBigEndian<quint16>(record);
        switch (selector) {
        case 0: // closed sub-path length
        case 3: // open sub-path length
        {
            if (knotsLeft != 0)
                return Fail(error, "sub-path shorter than its length record");
            // With 104 bytes of data and at = 26, 78 / 26 - 1 = 2 records follow, so a count of 3
            // is refused before any memory is reserved for it.
            knotsLeft = qFromBigEndian<quint16>(record + 2);
            // The count must fit in the records that follow.
            if (knotsLeft > (data.size() - at) / kRecordSize - 1)
                return Fail(error, "knot count beyond the data");
            totalKnots += knotsLeft;
            if (totalKnots > MaxKnots)
                return Fail(error, "too many knots");
            SubPath subpath;
            subpath.closed = selector == 0;
            subpath.knots.reserve(size_t(knotsLeft));
            read.push_back(std::move(subpath));
            break;
        }
        case 1:
        case 2:
        case 4:
        case 5: {
            // Selectors 1 and 2 belong to closed sub-paths, 4 and 5 to open ones; the difference
            // within each pair is not kept.
            const bool closedKnot = selector == 1 || selector == 2;
            if (knotsLeft == 0 || read.empty() || read.back().closed != closedKnot)
                return Fail(error, "knot outside its sub-path");
            read.back().knots.push_back({ReadPoint(record + 2), ReadPoint(record + 10), ReadPoint(record + 18)});
            --knotsLeft;
            break;
        }
        // These hold no knots and are skipped wherever they stand, even between the knots of a
        // sub-path.
        case 6: // fill rule
        case 7: // clipboard
        case 8: // initial fill rule
            break;
        default:
            return Fail(error, "unknown path record");
        }
    }
    // The count check alone does not rule this out: a length of 2, one knot and a fill rule record
    // pass it, yet one knot is still owed.
    if (knotsLeft != 0)
        return Fail(error, "truncated sub-path");
    subpaths = std::move(read);
    return true;
}

bool ClippingPathReader::Read(const QByteArray& block, ClippingPath& path, QString* error)
{
    QByteArray nameData;
    if (!FindResource(block, ClippingPathNameId, nameData, nullptr, error))
        return false;
    // A Pascal string (then the flatness, unused here).
    if (nameData.isEmpty() || uchar(nameData[0]) + 1 > nameData.size())
        return Fail(error, "damaged clipping path name");
    // The length byte has been checked against the data, so the name is complete. An empty name
    // matches only a path resource without a name.
    const QByteArray name = nameData.mid(1, uchar(nameData[0]));
    QByteArray pathData;
    bool found = false;
    // Starts again at the front of the block, since the path may come before the resource that
    // names it. Names are compared byte for byte.
    if (!ForEachResource(block, error, [&](int id, const QByteArray& resourceName, const QByteArray& bytes) {
            if (id < FirstPathId || id > LastPathId || resourceName != name)
                return true;
            pathData = bytes;
            found = true;
            return false;
        }))
        return false;
    // The flag is needed because a path resource may be found and yet hold no data.
    if (!found)
        return Fail(error, "the named clipping path is missing");
    std::vector<SubPath> subpaths;
    if (!ReadPathRecords(pathData, subpaths, error))
        return false;
    path.name = QString::fromLatin1(name);
    path.subpaths = std::move(subpaths);
    return true;
}

} // namespace ImageMeta
