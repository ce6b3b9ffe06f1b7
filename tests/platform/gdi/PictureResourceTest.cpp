/*
 * Checks picture resources that hold a metafile or EPS file as raw bytes, embedded or linked, and
 * decode them apart from storing them. Small files are built in memory, handed to a resource
 * directly or through a temporary file, and the resource is then archived, written to properties,
 * cloned or assigned and compared. Decoded pictures, bounds and previews are derived from the
 * bytes, so the tests follow when they appear, when they are shared or dropped, and what a failed
 * read leaves unchanged.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QtEndian>

#include <functional>

#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/metafiles/EPSResource.h"
#include "platform/gdi/metafiles/EnhMetafileResource.h"
#include "platform/gdi/metafiles/MetafileResource.h"
#include "platform/gdi/metafiles/SMetaFileResource.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "support/EpsFiles.h"
#include "support/RoundTrip.h"
#include "support/TempDir.h"

using namespace VorelGDI;

namespace {

QByteArray Encoded(const QSize& size, const char* format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value. A format without an installed Qt writer fails here and not later in a
    // confusing place.
    EXPECT_TRUE(QImageWriter(&buffer, format).write(image));
    return bytes;
}

// A placeable WMF header and nothing a reader could draw.
QByteArray WmfBytes()
{
    // The length 16 is given because the header contains zero bytes; read as a C string it would
    // end after four. With the padding the result is 56 bytes.
    return QByteArray("\xD7\xCD\xC6\x9A\0\0\0\0\0\0\x10\x27\x10\x27\xA0\x05", 16) + QByteArray(40, '\0');
}

// The comments passed in must end with a line break, or the closing comment line would be joined
// to the last of them.
QByteArray TextEps(const QByteArray& comments)
{
    return "%!PS-Adobe-3.0 EPSF-3.0\n%%Creator: test\n" + comments + "%%EndComments\nnewpath\nshowpage\n";
}

using EpsFiles::BinaryEps;
using Header = EpsFiles::Header;

template <typename T> Kernel::CPtr<T> Embedded(const QByteArray& bytes, const char16_t* name)
{
    Kernel::CPtr<T> resource(new T);
    // The result is not checked on purpose: bytes such as WmfBytes() cannot be decoded and Create
    // returns false for them, yet the resource keeps them and can still be stored and compared.
    resource->Create(bytes.constData(), bytes.size(), nullptr);
    resource->SetFileName(CString(name));
    return resource;
}

} // namespace

TEST(PictureResourceForms, EveryKindKeepsItsClassAndStateInBothForms)
{
    auto smeta = Embedded<SMetaFileResource>(WmfBytes(), u"drawing.smf");
    // Set before smeta goes into the array, whose elements are typed as DocResource. The negative
    // left edge also puts a sign through the stored forms.
    smeta->SetBBox(CRect(-10, 20, 72000, 36000));
    const Kernel::CPtr<DocResource> resources[] = {
        Embedded<MetafileResource>(WmfBytes(), u"a.wmf"),
        Embedded<EnhMetafileResource>(WmfBytes(), u"a.emf"),
        smeta,
        Embedded<EPSResource>(TextEps("%%BoundingBox: 10 20 110 70\n"), u"art.eps"),
    };
    auto expectSame = [](const DocResource& expected, const DocResource& read) {
        // The forms are read back as DocResource, so the derived class has to be restored from
        // what was stored. If it were not, the reference casts below would throw.
        EXPECT_EQ(read.GetRuntimeClass(), expected.GetRuntimeClass());
        EXPECT_TRUE(read == expected);
        if (const auto* eps = dynamic_cast<const EPSResource*>(&expected))
            EXPECT_EQ(dynamic_cast<const EPSResource&>(read).GetEPSBbox(), eps->GetEPSBbox());
        if (const auto* own = dynamic_cast<const SMetaFileResource*>(&expected))
            EXPECT_EQ(dynamic_cast<const SMetaFileResource&>(read).GetBBox(), own->GetBBox());
    };
    for (const auto& resource : resources) {
        SCOPED_TRACE(resource->GetRuntimeClass()->m_lpszClassName);
        const auto archived = ArchiveObjectRoundTrip<DocResource>(*resource);
        ASSERT_TRUE(archived);
        expectSame(*resource, *archived);
        // WmfBytes() cannot be decoded, so for the metafile kinds this holds either way. The delay
        // itself is shown further down with a picture that does decode.
        EXPECT_FALSE(archived->IsLoaded());
        for (bool writesAll : {false, true}) {
            const auto property = PropertyRoundTrip<DocResource>(*resource, writesAll);
            ASSERT_TRUE(property);
            expectSame(*resource, *property);
            EXPECT_FALSE(property->IsLoaded());
        }
        // Copies, by clone and by assignment through the base.
        const Kernel::CPtr<DocResource> clone(resource->Clone());
        expectSame(*resource, *clone);
        // Starts from an empty object of the same runtime class. The assignment is then written on
        // the base type, so the bounds arrive only if it reaches the derived class.
        const Kernel::CPtr<DocResource> assigned(
            static_cast<DocResource*>(resource->GetRuntimeClass()->CreateObject()));
        *assigned = *resource;
        expectSame(*resource, *assigned);
    }
    // The comparisons above would also pass if both boxes were empty, so the parsed value is
    // pinned once.
    EXPECT_EQ(dynamic_cast<const EPSResource&>(*resources[3]).GetEPSBbox(), CRect(10, 20, 110, 70));
}

TEST(PictureResourceForms, BoundsAreOwnStateAndAFailedReadKeepsThem)
{
    auto first = Embedded<SMetaFileResource>(WmfBytes(), u"d.smf");
    first->SetBBox(CRect(0, 0, 100, 100));
    const Kernel::CPtr<DocResource> second(first->Clone());
    EXPECT_TRUE(*first == *second);
    // The bottom edge differs by one and nothing else does, so equality has to include the bounds.
    dynamic_cast<SMetaFileResource&>(*second).SetBBox(CRect(0, 0, 100, 101));
    EXPECT_FALSE(*first == *second);

    // The bounds are read, then the base part's bytes are cut short: nothing changes.
    QByteArray bytes = ArchiveBytes([&](CArchive& ar) { second->Serialize(ar); });
    bytes.chop(3);
    EXPECT_EQ(ArchiveLoadCause(bytes, [&](CArchive& ar) { first->Serialize(ar); }), CArchiveException::badIndex);
    // The archive held a bottom edge of 101. Still finding 100 shows that bounds already read are
    // not kept when the rest fails.
    EXPECT_EQ(first->GetBBox(), CRect(0, 0, 100, 100));
}

TEST(PictureResourceForms, BoundsThatAreNoRectangleRefuseThePropertiesAndChangeNothing)
{
    for (const bool eps : {false, true}) {
        SCOPED_TRACE(eps ? "EPS" : "drawing");
        Kernel::CPtr<DocResource> resource;
        if (eps) {
            resource = Embedded<EPSResource>(TextEps("%%BoundingBox: 10 20 110 70\n"), u"art.eps");
        } else {
            auto drawing = Embedded<SMetaFileResource>(WmfBytes(), u"d.smf");
            drawing->SetBBox(CRect(0, 0, 100, 100));
            resource = drawing;
        }
        const Kernel::CPtr<DocResource> before(resource->Clone());
        VCClassPropertySession session(nullptr, false, false);
        IClassProperty* node = session.GetRoot();
        // Fills the session with a valid set first, so the bad rectangle below is the one value
        // that can cause the refusal.
        ASSERT_TRUE(resource->GetProperties(node));
        // A valid change next to the invalid one: the name must not be taken over when the bounds
        // are refused.
        node->SetValue(CString(u"FileName"), CVariant(u"other.bin"));
        node->SetValue(CString(u"BBox"), CVariant(u"not a rectangle"));
        EXPECT_FALSE(resource->SetProperties(node));
        EXPECT_TRUE(*resource == *before);
        EXPECT_EQ(resource->GetFileName(), CString(eps ? u"art.eps" : u"d.smf"));
    }
    // Without bounds, a kind that stores them reads them as empty.
    const auto drawing = Embedded<SMetaFileResource>(WmfBytes(), u"d.smf");
    drawing->SetBBox(CRect(0, 0, 100, 100));
    VCClassPropertySession session(nullptr, false, false);
    // The source never had bounds set, so reading its properties must replace the 100 by 100
    // rectangle instead of leaving it.
    ASSERT_TRUE(Embedded<SMetaFileResource>(WmfBytes(), u"e.smf")->GetProperties(session.GetRoot()));
    ASSERT_TRUE(drawing->SetProperties(session.GetRoot()));
    EXPECT_EQ(drawing->GetBBox(), CRect());
}

TEST(MetafileResources, UndecodableMetafileFailsOnceAndKeepsItsBytes)
{
    TempDir dir;
    const QString path = dir.File("clip.wmf");
    {
        // The inner block closes the file, which flushes it to disk before Create opens the same
        // path.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(WmfBytes());
    }
    for (bool embed : {true, false}) {
        SCOPED_TRACE(embed ? "embedded" : "linked");
        Kernel::CPtr<MetafileResource> metafile(new EnhMetafileResource);
        EXPECT_FALSE(metafile->Create(CString(path), embed, nullptr));
        EXPECT_FALSE(metafile->IsLoaded());
        EXPECT_EQ(metafile->GetMetafile(), nullptr);
        EXPECT_EQ(metafile->GetBBox(), CRect());
        EXPECT_EQ(metafile->IsEmbedded(), embed);
        // An embedded resource keeps the 56 bytes although decoding failed; a linked one leaves
        // them in its file and reports 0.
        EXPECT_EQ(metafile->GetDataSize(), embed ? WmfBytes().size() : 0);
    }
    Kernel::CPtr<SMetaFileResource> own(new SMetaFileResource);
    own->SetBBox(CRect(1, 2, 3, 4));
    // The pointer comes from a temporary that lives until the call returns, which is long enough
    // because the resource must keep its own bytes.
    EXPECT_FALSE(own->Create(WmfBytes().constData(), WmfBytes().size(), nullptr));
    EXPECT_EQ(own->GetMetafile(), nullptr);
    EXPECT_EQ(own->GetBBox(), CRect(1, 2, 3, 4)) << "failed decoding changed the stored bounds";
}

TEST(MetafileResources, DecodingIsDelayedUntilTheMetafileIsAskedFor)
{
    // The metafile class also reads raster pictures, which makes a picture
    // that decodes: 96 by 48 pixels at 96 per inch.
    const QByteArray picture = Encoded({96, 48}, "png");
    for (const Kernel::CPtr<DocResource>& resource :
         {Kernel::CPtr<DocResource>(Embedded<MetafileResource>(picture, u"p.wmf")),
          Kernel::CPtr<DocResource>(Embedded<SMetaFileResource>(picture, u"p.smf"))}) {
        SCOPED_TRACE(resource->GetRuntimeClass()->m_lpszClassName);
        // Creating from bytes decodes at once; the delay applies to a resource read back from
        // storage.
        ASSERT_TRUE(resource->IsLoaded());
        const auto read = ArchiveObjectRoundTrip<DocResource>(*resource);
        ASSERT_TRUE(read);
        EXPECT_FALSE(read->IsLoaded());
        // Taken while read is still undecoded, to show below that decoding one does not load the
        // other.
        const Kernel::CPtr<DocResource> copy(read->Clone());
        CGDIMetafile* decoded = nullptr;
        CRect bounds;
        if (auto* metafile = dynamic_cast<MetafileResource*>(read.get())) {
            // Asking for the metafile is what triggers decoding, so it comes before the bounds and
            // the IsLoaded check.
            decoded = metafile->GetMetafile();
            bounds = metafile->GetBBox();
        } else {
            auto& own = dynamic_cast<SMetaFileResource&>(*read);
            decoded = own.GetMetafile();
            bounds = own.GetBBox();
        }
        ASSERT_NE(decoded, nullptr);
        EXPECT_TRUE(read->IsLoaded());
        // 96 pixels at 96 per inch are one inch, or 72000 units, and 48 pixels are 36000. No
        // bounds were set on the SMetaFileResource, so there too they come from decoding.
        EXPECT_EQ(bounds, CRect(0, 0, 72000, 36000));
        EXPECT_FALSE(copy->IsLoaded()) << "the copy was made before decoding";
        read->FreeResource();
        EXPECT_FALSE(read->IsLoaded());
    }
}

TEST(EPSResources, BoundingBoxFromTextAndBinaryFiles)
{
    // The sides differ, so a swapped width and height would be noticed.
    const QByteArray tiff = Encoded({8, 5}, "tiff");
    const QByteArray ps = TextEps("%%BoundingBox: 0 0 100 50\n");
    struct Case
    {
        const char* what;
        QByteArray file;
        bool read;
        CRect box;
        // An invalid size, the QSize() default, means that no preview is expected.
        QSize preview;
    };
    // Low edges round down and high edges up: 0.5, 1.2, 99.5, 49.1 gives 0, 1, 100, 50. The binary
    // header is 30 bytes, so 29 is one short. 0xFFFFFFF0 + 0x20 wraps in 32 bits to 16, and 30 +
    // 0xFFFFFFFF wraps to 29; both would look in range if the sum were not checked for overflow. A
    // preview range outside the file refuses the whole file, while a damaged preview inside it
    // costs just the preview.
    const Case cases[] = {
        {"text", ps, true, CRect(0, 0, 100, 50), QSize()},
        {"text with carriage returns", "%!PS-Adobe-3.0 EPSF-3.0\r%%BoundingBox: -5 -6 7 8\r", true,
         CRect(-5, -6, 7, 8), QSize()},
        {"box at the end", TextEps("%%BoundingBox: (atend)\n") + "%%Trailer\n%%BoundingBox: 1 2 3 4\n", true,
         CRect(1, 2, 3, 4), QSize()},
        {"fractional box widened", TextEps("%%BoundingBox: 0.5 1.2 99.5 49.1\n"), true, CRect(0, 1, 100, 50),
         QSize()},
        {"box inside a line", TextEps("% %%BoundingBox: 0 0 9 9\n"), false, CRect(), QSize()},
        {"three numbers", TextEps("%%BoundingBox: 0 0 9\n"), false, CRect(), QSize()},
        {"huge numbers", TextEps("%%BoundingBox: 0 0 1e300 9\n"), false, CRect(), QSize()},
        {"no box", TextEps(""), false, CRect(), QSize()},
        {"not PostScript", "GIF89a%%BoundingBox: 0 0 1 1\n", false, CRect(), QSize()},
        {"binary with preview", BinaryEps(ps, QByteArray(), tiff), true, CRect(0, 0, 100, 50), QSize(8, 5)},
        {"binary with both previews", BinaryEps(ps, WmfBytes(), tiff), true, CRect(0, 0, 100, 50), QSize(8, 5)},
        {"binary with broken preview", BinaryEps(ps, QByteArray(), tiff.left(20)), true, CRect(0, 0, 100, 50),
         QSize()},
        {"binary header cut short", BinaryEps(ps, QByteArray(), QByteArray()).left(29), false, CRect(), QSize()},
        {"PostScript past the end", BinaryEps(Header{30, quint32(ps.size()) + 1, 0, 0, 0, 0}, ps), false,
         CRect(), QSize()},
        {"offset past the end", BinaryEps(Header{0x7FFFFFFF, 4, 0, 0, 0, 0}, ps), false, CRect(), QSize()},
        {"offset and length wrap around", BinaryEps(Header{0xFFFFFFF0, 0x20, 0, 0, 0, 0}, ps), false, CRect(),
         QSize()},
        {"preview past the end", BinaryEps(Header{30, quint32(ps.size()), 0, 0, 30, 0xFFFFFFFF}, ps), false,
         CRect(), QSize()},
        {"no PostScript", BinaryEps(Header{0, 0, 0, 0, 0, 0}, ps), false, CRect(), QSize()},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.File("art.eps");
        {
            QFile file(path);
            // The cases share one path, so the file is emptied first; the tail of a longer earlier
            // case would otherwise change where the file ends.
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(c.file);
        }
        for (bool embed : {true, false}) {
            SCOPED_TRACE(embed ? "embedded" : "linked");
            Kernel::CPtr<EPSResource> eps(new EPSResource);
            EXPECT_EQ(eps->Create(CString(path), embed, nullptr), c.read);
            EXPECT_EQ(eps->GetEPSBbox(), c.box);
            EXPECT_EQ(eps->CreatePreview(), c.preview.isValid());
            const Kernel::CPtr<CBitmap> preview = eps->GetPreview();
            // A missing preview is turned into QSize(), so one comparison covers both its absence
            // and its dimensions.
            EXPECT_EQ(preview ? QSize(preview->GetWidth(), preview->GetHeight()) : QSize(), c.preview);
            EXPECT_EQ(eps->GetPreviewMetafile(), nullptr) << "no metafile reader, so no metafile preview";
        }
    }
}

TEST(EPSResources, PreviewIsMadeOncePerContentAndSharedByCopies)
{
    const QByteArray file = BinaryEps(TextEps("%%BoundingBox: 0 0 10 10\n"), QByteArray(), Encoded({3, 2}, "tiff"));
    auto eps = Embedded<EPSResource>(file, u"a.eps");
    // Held to the end of the test, so its address cannot be reused and equal pointers do mean the
    // same bitmap.
    const Kernel::CPtr<CBitmap> preview = eps->GetPreview();
    ASSERT_TRUE(preview);
    EXPECT_EQ(eps->GetPreview().get(), preview.get());
    const Kernel::CPtr<DocResource> copy(eps->Clone());
    EXPECT_EQ(copy->GetPreview().get(), preview.get());

    // New content drops the old preview.
    const QByteArray other = BinaryEps(TextEps("%%BoundingBox: 0 0 10 10\n"), QByteArray(), Encoded({4, 4}, "tiff"));
    ASSERT_TRUE(eps->Create(other.constData(), other.size(), nullptr));
    ASSERT_TRUE(eps->GetPreview());
    // The first preview was 3 pixels wide, so a width of 4 can come only from the new content.
    EXPECT_EQ(eps->GetPreview()->GetWidth(), 4);
}
