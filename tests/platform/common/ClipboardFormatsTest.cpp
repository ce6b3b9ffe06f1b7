/*
 * Checks how clipboard formats and MIME types map to each other, and how data leaves through
 * COleDataSource and comes in through COleDataObject. On the way out, CountingSource promises data
 * and renders it only when the QMimeData made from it is asked. On the way in, a plain QMimeData
 * is filled as another program would fill it and then attached. Tests register the format names
 * they need again, which is harmless because a known name gives back its number.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QMimeData>

#include <memory>

#include "platform/common/clipboard/COleDataObject.h"
#include "platform/common/clipboard/COleDataSource.h"
#include "platform/common/clipboard/ClipboardFormats.h"
#include "platform/common/clipboard/DropEffect.h"
#include "platform/mfc/CFile.h"

namespace {

// Gives the text's 16-bit units as bytes in the machine's own order, without a terminator; size()
// counts units, hence the times two.
QByteArray Utf16(const QString& text)
{
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

struct MimeRow
{
    CLIPFORMAT format;
    const char* mimeType;
};

TEST(ClipboardFormatsTest, StandardFormatsTravelAsTheDesktopsTypes)
{
    // Several formats share one type, so reading back has to pick one: text becomes CF_UNICODETEXT
    // and PNG becomes CF_DIB. A private name is put in small letters with spaces and dots turned
    // to hyphens, so "10.0 PageHint" ends as "10-0-pagehint".
    const MimeRow rows[] = {
        {CF_UNICODETEXT, "text/plain;charset=utf-8"},
        {CF_TEXT, "text/plain;charset=utf-8"},
        {CF_DIB, "image/png"},
        {CF_BITMAP, "image/png"},
        {CF_HDROP, "text/uri-list"},
        {CF_ENHMETAFILE, "image/x-emf"},
        {CF_METAFILEPICT, "image/x-wmf"},
        {RegisterClipboardFormat(CString(u"HTML Format")), "text/html"},
        {RegisterClipboardFormat(CString(u"Rich Text Format")), "text/rtf"},
        {RegisterClipboardFormat(CString(u"Vorel Tessary 10.0 PageHint")),
         "application/x-tessary-vorel-tessary-10-0-pagehint"},
        {RegisterClipboardFormat(CString(u"DN11 Object Style")), "application/x-tessary-dn11-object-style"},
    };
    for (const MimeRow& row : rows) {
        SCOPED_TRACE(row.mimeType);
        EXPECT_EQ(ClipboardFormats::MimeType(row.format), QString::fromLatin1(row.mimeType));
    }
    // Read back, each type names one format.
    EXPECT_EQ(ClipboardFormats::FromMimeType(QStringLiteral("text/plain")), CF_UNICODETEXT);
    EXPECT_EQ(ClipboardFormats::FromMimeType(QStringLiteral("image/png")), CF_DIB);
    EXPECT_EQ(ClipboardFormats::FromMimeType(QStringLiteral("text/html")),
              RegisterClipboardFormat(CString(u"HTML Format")));
    EXPECT_EQ(ClipboardFormats::FromMimeType(QStringLiteral("application/x-tessary-dn11-object-style")),
              RegisterClipboardFormat(CString(u"DN11 Object Style")));
    EXPECT_EQ(ClipboardFormats::FromMimeType(QStringLiteral("application/x-unknown-thing")), 0);
}

TEST(ClipboardFormatsTest, ANameKeepsItsNumberAndNumbersKeepTheirNames)
{
    const CLIPFORMAT first = RegisterClipboardFormat(CString(u"Clipboard Test Format A"));
    const CLIPFORMAT second = RegisterClipboardFormat(CString(u"Clipboard Test Format B"));
    EXPECT_GE(first, ClipboardFormats::kFirstRegistered);
    EXPECT_NE(first, second);
    // Names are matched without regard to case, so this spelling must not get a new number.
    EXPECT_EQ(RegisterClipboardFormat(CString(u"clipboard test format a")), first);
    // 0 means no format, here for an empty name and in FromMimeType for an unknown type.
    EXPECT_EQ(RegisterClipboardFormat(CString()), 0);

    CString name;
    ASSERT_TRUE(ClipboardFormats::GetName(second, name));
    EXPECT_EQ(name, CString(u"Clipboard Test Format B"));
    // GetName knows registered names only: a standard format such as CF_TEXT has none, and neither
    // has a number that was never given out.
    EXPECT_FALSE(ClipboardFormats::GetName(CF_TEXT, name));
    EXPECT_FALSE(ClipboardFormats::GetName(0xFFFE, name));
    EXPECT_TRUE(ClipboardFormats::MimeType(0xFFFE).isEmpty());
}

TEST(ClipboardFormatsTest, PicturesOfAnyDecodedTypeReadAsTheBitmap)
{
    // Reads is wider than the type mapping: CF_DIB goes out as PNG but also accepts JPEG. A
    // metafile is refused, as it has a format of its own.
    EXPECT_TRUE(ClipboardFormats::Reads(CF_DIB, QStringLiteral("image/png")));
    EXPECT_TRUE(ClipboardFormats::Reads(CF_DIB, QStringLiteral("image/jpeg")));
    EXPECT_FALSE(ClipboardFormats::Reads(CF_DIB, QStringLiteral("image/x-emf")));
    EXPECT_TRUE(ClipboardFormats::Reads(CF_UNICODETEXT, QStringLiteral("text/plain")));
    EXPECT_FALSE(ClipboardFormats::Reads(CF_UNICODETEXT, QStringLiteral("text/html")));
}

// Renders on demand and counts how often it was asked.
class CountingSource : public COleDataSource
{
public:
    int m_nRendered = 0;
    bool m_bFail = false;

protected:
    bool OnRenderFileData(CLIPFORMAT format, CFile* file) override
    {
        // The count goes up before the failure check, so failed attempts are counted as well.
        ++m_nRendered;
        if (m_bFail)
            return false;
        // The format's number is part of the bytes, which lets a test see that the right format
        // was asked for.
        const QByteArray text = "rendered " + QByteArray::number(format);
        file->Write(text.constData(), UINT(text.size()));
        return true;
    }
};

TEST(ClipboardFormatsTest, DelayedDataRendersWhenTheDesktopAsksOnce)
{
    const CLIPFORMAT ours = RegisterClipboardFormat(CString(u"Clipboard Test Objects"));
    CountingSource source;
    source.DelayRenderFileData(ours);
    // The bytes given for CF_UNICODETEXT are UTF-8 here, not UTF-16 as on Windows; mime->text()
    // below gives the same word back.
    source.CacheGlobalData(CF_UNICODETEXT, QByteArray("grüß"));
    // Declared after the source and so destroyed before it, which matters because its data is
    // rendered through the source.
    std::unique_ptr<QMimeData> mime(source.CreateMimeData());

    EXPECT_EQ(mime->formats(), QStringList({ClipboardFormats::MimeType(ours),
                                            QStringLiteral("text/plain;charset=utf-8"),
                                            QStringLiteral("text/plain")}));
    // Listing the formats must not render anything. The first data call renders, and the second is
    // answered from the kept result, so the count ends at 1.
    EXPECT_EQ(source.m_nRendered, 0);
    EXPECT_EQ(mime->data(ClipboardFormats::MimeType(ours)), QByteArray("rendered ") + QByteArray::number(ours));
    EXPECT_EQ(mime->data(ClipboardFormats::MimeType(ours)), QByteArray("rendered ") + QByteArray::number(ours));
    EXPECT_EQ(source.m_nRendered, 1);
    EXPECT_EQ(mime->text(), QString::fromUtf8("grüß"));
}

TEST(ClipboardFormatsTest, AFailedRenderingOffersNothingAndTriesAgain)
{
    const CLIPFORMAT ours = RegisterClipboardFormat(CString(u"Clipboard Test Objects"));
    CountingSource source;
    source.m_bFail = true;
    source.DelayRenderFileData(ours);
    std::unique_ptr<QMimeData> mime(source.CreateMimeData());
    EXPECT_TRUE(mime->data(ClipboardFormats::MimeType(ours)).isEmpty());
    source.m_bFail = false;
    EXPECT_FALSE(mime->data(ClipboardFormats::MimeType(ours)).isEmpty());
    // The failure is not kept as a result: the second request renders again, which makes two
    // attempts.
    EXPECT_EQ(source.m_nRendered, 2);
}

TEST(ClipboardFormatsTest, OtherProgramsDataReadsAsOurFormats)
{
    QMimeData mime;
    mime.setText(QStringLiteral("plain words"));
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    // No PNG is offered, only this JPEG. CF_DIB is available all the same, and GetGlobalData hands
    // over the JPEG bytes unchanged, so a caller gets an encoded picture and not a bitmap header
    // with pixels.
    mime.setData(QStringLiteral("image/jpeg"), jpeg);
    mime.setData(QStringLiteral("text/uri-list"),
                 "file:///tmp/one%20picture.png\r\nhttps://example.org/x.png\r\nfile:///tmp/two.png\r\n");

    COleDataObject data;
    data.Attach(&mime);
    EXPECT_TRUE(data.IsDataAvailable(CF_UNICODETEXT));
    EXPECT_TRUE(data.IsDataAvailable(CF_TEXT));
    EXPECT_EQ(data.GetGlobalData(CF_UNICODETEXT), QByteArray("plain words"));
    EXPECT_TRUE(data.IsDataAvailable(CF_DIB));
    EXPECT_EQ(data.GetGlobalData(CF_DIB), jpeg);
    EXPECT_FALSE(data.IsDataAvailable(CF_ENHMETAFILE));
    // Of the three addresses only the two local files come back, with %20 decoded to a space; the
    // web address is left out.
    EXPECT_EQ(data.GetDropFiles(), QStringList({QStringLiteral("/tmp/one picture.png"), QStringLiteral("/tmp/two.png")}));

    std::unique_ptr<CFile> file(data.GetFileData(CF_UNICODETEXT));
    ASSERT_TRUE(file);
    // "plain words" is 11 bytes, so the length shows one byte per letter and no terminator; 16-bit
    // text would give 22.
    EXPECT_EQ(file->GetLength(), 11u);
    EXPECT_EQ(data.GetFileData(CF_ENHMETAFILE), nullptr);

    std::vector<CLIPFORMAT> formats;
    data.BeginEnumFormats();
    // GetNextFormat itself moves the loop on: it fills in the format and returns false after the
    // last one.
    for (CLIPFORMAT format = 0; data.GetNextFormat(format);)
        formats.push_back(format);
    // CF_TEXT is available too but is not listed: each offered type appears once, as the one
    // format it reads back as.
    EXPECT_EQ(formats, (std::vector<CLIPFORMAT>{CF_UNICODETEXT, CF_DIB, CF_HDROP}));
}

// The header offsets of the made-up CF_HTML name exactly the HTML, and the
// page's address follows the browser's source type.
TEST(ClipboardFormatsTest, HtmlFromABrowserReadsAsHtmlFormatWithItsAddress)
{
    const CLIPFORMAT html = RegisterClipboardFormat(CString(u"HTML Format"));
    // A null type stands for a browser that names no source. The second browser type holds UTF-16
    // with the address and the title on separate lines, and only the first line is expected.
    struct Row
    {
        const char* type;
        QByteArray address;
        QByteArray expected;
    } rows[] = {
        {nullptr, QByteArray(), QByteArray()},
        {"chromium/x-source-url", "https://example.org/a/page.html", "https://example.org/a/page.html"},
        {"text/x-moz-url-priv",
         Utf16(QStringLiteral("https://example.org/b/\nTitle")),
         "https://example.org/b/"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.expected.constData());
        QMimeData mime;
        mime.setHtml(QString::fromUtf8("<html><body><p>Grüße</p></body></html>"));
        if (row.type)
            mime.setData(QString::fromLatin1(row.type), row.address);
        COleDataObject data;
        data.Attach(&mime);
        ASSERT_TRUE(data.IsDataAvailable(html));
        const QByteArray cf = data.GetGlobalData(html);
        // Each offset is read from the ten characters after its label; 10 and 8 are the lengths of
        // the labels.
        const int start = cf.mid(cf.indexOf("StartHTML:") + 10, 10).toInt();
        const int end = cf.mid(cf.indexOf("EndHTML:") + 8, 10).toInt();
        // The offsets count bytes, not characters: "Grüße" has five letters but seven bytes in
        // UTF-8, so an offset counted in characters would cut the end off.
        EXPECT_EQ(cf.mid(start, end - start), QString::fromUtf8("<html><body><p>Grüße</p></body></html>").toUtf8());
        // The HTML runs to the last byte, with no terminator after it.
        EXPECT_EQ(end, cf.size());
        const qsizetype source = cf.indexOf("SourceURL:");
        if (row.expected.isEmpty()) {
            // Without an address the header has no SourceURL line at all, rather than an empty
            // one.
            EXPECT_EQ(source, -1);
        } else {
            ASSERT_GE(source, 0);
            EXPECT_EQ(cf.mid(source + 10, cf.indexOf("\r\n", source) - source - 10), row.expected);
        }
    }
}

TEST(ClipboardFormatsTest, DropEffectsAndActionsMapBothWays)
{
    EXPECT_EQ(DropEffect::ToActions(DROPEFFECT_COPY | DROPEFFECT_MOVE), Qt::CopyAction | Qt::MoveAction);
    EXPECT_EQ(DropEffect::FromActions(Qt::CopyAction | Qt::LinkAction), DROPEFFECT_COPY | DROPEFFECT_LINK);
    // Qt wants a single action here, so move wins when copy and move are both set, and the scroll
    // bit is dropped. With scroll alone no action is left.
    EXPECT_EQ(DropEffect::ToAction(DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_SCROLL), Qt::MoveAction);
    EXPECT_EQ(DropEffect::ToAction(DROPEFFECT_SCROLL), Qt::IgnoreAction);
    EXPECT_EQ(DropEffect::FromAction(Qt::IgnoreAction), DROPEFFECT_NONE);
    // Modifier keys and mouse buttons come from two Qt values and end up in one set of MK_ bits.
    EXPECT_EQ(DropEffect::KeyState(Qt::ControlModifier | Qt::ShiftModifier, Qt::LeftButton),
              MK_CONTROL | MK_SHIFT | MK_LBUTTON);
}

} // namespace
