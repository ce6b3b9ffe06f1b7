#pragma once

#include <QImage>

#include "platform/common/VCObject.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"

class CArchive;
class QPainter;
class QRectF;

namespace VorelGDI {

class CLtBitmap;

// A picture that is played into a rectangle: the corner and side pieces of
// border designs, and the content of metafile resources. Until the vector
// readers exist it holds a raster picture read from a file, drawn
// stretched onto the rectangle it is played into.
//
// Stored forms (archive and property) carry the picture in the form of a
// CLtBitmap (size, resolution, PNG bytes), so that a picture read back is
// checked as a bitmap is; see docs/formats.md "Metafiles".
class CGDIMetafile : public VCObject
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
    // coordinates; reversed edges mirror it). The painter's transform is
    // left as it was.
    virtual void Play(QPainter& painter, const QRectF& rect) const;

    // Reading refuses what CLtBitmap refuses (CArchiveException, picture
    // unchanged).
    void Serialize(CArchive& ar) override;
    // The CLtBitmap properties; reading refuses what CLtBitmap refuses and
    // leaves the picture unchanged then.
    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;

protected:
    // Takes the picture held by the bitmap, with its resolution.
    void TakePicture(const CLtBitmap& bitmap);
    CLtBitmap ToBitmap() const;

    QImage m_picture;
};

// A metafile read from a file on disk.
class CMetafile : public CGDIMetafile
{
    DECLARE_SERIAL(CMetafile)

public:
    // Reads the file; a file that is missing or unreadable, or a picture
    // larger than a CLtBitmap may be, leaves the picture empty (HasContent
    // false) and answers false.
    bool FromDisk(const CString& path);
    CGDIMetafile* Clone() const override;
};

// Reads a metafile written with CArchive::WriteObject (null for the null
// tag); the caller owns what is read.
CArchive& operator>>(CArchive& ar, CGDIMetafile*& metafile);

} // namespace VorelGDI
