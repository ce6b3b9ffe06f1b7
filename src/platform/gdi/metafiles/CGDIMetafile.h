#pragma once

#include <QByteArray>
#include <QImage>

#include <functional>
#include <memory>
#include <vector>

#include "platform/common/VCObject.h"
#include "platform/kernel/CPtr.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"

class CArchive;
class QImageReader;
class QPainter;
class QRectF;

namespace VorelGDI {

class CLtBitmap;
class MetafileDisplayList;

// A picture that is played into a rectangle: the corner and side pieces of
// border designs, and the content of metafile resources. It holds vectors
// (a display list read from a WMF, EMF or program metafile) or, as older
// stored forms and plain picture files give, a raster picture drawn
// stretched onto the rectangle it is played into.
//
// Stored forms (archive and property) carry the display list, or the
// raster picture in the form of a CLtBitmap (size, resolution, PNG bytes),
// so that a picture read back is checked as a bitmap is; see
// docs/formats.md "Metafiles".
class CGDIMetafile : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(CGDIMetafile)

public:
    CGDIMetafile() = default;
    CGDIMetafile(const CGDIMetafile& other) = default;
    CGDIMetafile& operator=(const CGDIMetafile& other) = default;
    ~CGDIMetafile() override = default;

    // A new picture of the same run-time class holding the same content.
    virtual CGDIMetafile* Clone() const;
    // Something would be drawn.
    virtual bool HasContent() const;
    // The picture's own extent (its frame, in pixels) and how many of its
    // units make an inch (its horizontal resolution; 96 when it has none).
    virtual RECT GetFrame() const;
    virtual int GetUnitsPerInch() const;
    // Draws the picture stretched onto the rectangle (in the painter's
    // coordinates; reversed edges mirror it) in the render context's
    // picture mode (vectors only; pixels play alike in every mode). The
    // painter's state is left as it was.
    virtual void Play(QPainter& painter, const QRectF& rect, int picMode = 0) const;

    // The vectors; null for a raster picture or none.
    const MetafileDisplayList* GetDisplayList() const { return m_list.get(); }
    // The colours the vectors use (0x00bbggrr), each once; and the same
    // colours replaced through the mapping (border designs, colour mappers).
    std::vector<quint32> GetColours() const;
    void MapColours(const std::function<quint32(quint32)>& map);

    // A metafile of the kind the bytes are (WMF, EMF, program metafile, or
    // a plain picture file played as pixels), or null with the reason when
    // they are none or cannot be read.
    static std::unique_ptr<CGDIMetafile> FromBytes(const QByteArray& bytes, QString& error);

    // Reading refuses what CLtBitmap or the display list refuses
    // (CArchiveException, picture unchanged).
    void Serialize(CArchive& ar) override;
    // The CLtBitmap properties; reading refuses what CLtBitmap refuses and
    // leaves the picture unchanged then.
    bool ExchangeProperties(PropertyExchange& ex) override;

protected:
    // Takes the picture held by the bitmap, with its resolution.
    void TakePicture(const CLtBitmap& bitmap);
    CLtBitmap ToBitmap() const;
    void TakeList(MetafileDisplayList&& list);
    // A byte length and the bytes; reading refuses a length past the end
    // (badIndex) before allocating.
    static void StoreBytes(CArchive& ar, const QByteArray& bytes);
    static QByteArray LoadBytes(CArchive& ar);
    // Bytes as base64 text under the key (empty by default); false for
    // text that is no base64.
    static bool ExchangeBytes(PropertyExchange& ex, const char16_t* key, QByteArray& bytes);

    QImage m_picture;
    // Shared by copies until one changes it.
    std::shared_ptr<const MetafileDisplayList> m_list;
};

// A Windows metafile (WMF), read from a file on disk or its bytes.
class CMetafile : public CGDIMetafile
{
    DECLARE_SERIAL(CMetafile)

public:
    // Reads the file: a WMF, else a plain picture file (border pieces); a
    // file that is missing or unreadable, or a picture larger than a
    // CLtBitmap may be, leaves the picture empty (HasContent false) and
    // answers false.
    bool FromDisk(const CString& path);
    // Reads WMF bytes; false with the reason, picture unchanged, otherwise.
    bool ReadWmf(const QByteArray& bytes, QString& error);
    // Reads the bytes of a plain picture file as a raster picture; false,
    // with the picture empty, as FromDisk.
    bool ReadPicture(const QByteArray& bytes);
    CGDIMetafile* Clone() const override;

private:
    bool ReadRaster(QImageReader& reader);
};

// An enhanced metafile (EMF).
class CEnhMetafile : public CGDIMetafile
{
    DECLARE_SERIAL(CEnhMetafile)

public:
    // Reads EMF bytes; false with the reason, picture unchanged, otherwise.
    bool ReadEmf(const QByteArray& bytes, QString& error);
    CGDIMetafile* Clone() const override;
};

// Reads a metafile written with CArchive::WriteObject (null for the null
// tag); the caller owns what is read.
CArchive& operator>>(CArchive& ar, CGDIMetafile*& metafile);

} // namespace VorelGDI
