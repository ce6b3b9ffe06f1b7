// The background of web pages: CSS, names, copies, the picture and the
// named-property form.

#include <gtest/gtest.h>

#include <QImage>
#include <QtGlobal>

#include <memory>
#include <string>
#include <vector>

#include "model/IFilterManager.h"
#include "model/ModelServices.h"
#include "model/NeighbourTestSupport.h"
#include "model/resources/ResourceManager.h"
#include "model/settings/WebBackgroundImageInfo.h"
#include "model/settings/WebBackgroundInfo.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/VOZBitmapResource.h"
#include "platform/kernel/IDocument.h"
#include "support/PropertyTable.h"
#include "support/RoundTrip.h"
#include "support/TempDir.h"

using namespace NeighbourTest;

namespace {

// Imports the file as a bitmap resource, as the program's filters do.
class FileFilters : public IFilterManager
{
public:
    // The manager argument goes unused, so the imported resource is not registered here. If Create
    // fails, the new resource is released on return and the caller gets null.
    Kernel::CPtr<VorelGDI::DocResource> ImportResource(const CString& path, ResourceManager*,
                                                       bool embed) override
    {
        Kernel::CPtr<VorelGDI::DocResource> resource(new VorelGDI::BitmapResource);
        if (!resource->Create(path, embed, nullptr))
            return nullptr;
        return resource;
    }
    // Pictures in these tests come from files, so an import from memory just reports failure.
    Kernel::CPtr<VorelGDI::DocResource> ImportResourceFromMemory(const QByteArray&, ResourceManager*) override
    {
        return nullptr;
    }
};

// Installs the filters for one test.
class InstalledFilters
{
public:
    // The service keeps a pointer to the member, so this object has to outlive every import made
    // through it. Tests therefore declare it ahead of the records that load pictures.
    InstalledFilters() { ModelServices::SetFilterManager(&m_filters); }
    // Puts back null, not an earlier manager, so two of these must not overlap. The body runs
    // before m_filters is destroyed, which leaves no dangling pointer behind.
    ~InstalledFilters() { ModelServices::SetFilterManager(nullptr); }

private:
    FileFilters m_filters;
};

// Writes a small one-coloured PNG and returns its full path. The pixels are the same on each call,
// so two pictures made here differ only in their file names. A second call with the same name
// replaces the file.
QString WritePicture(const TempDir& dir, const QString& name)
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString path = dir.File(name);
    // An ASSERT cannot be used in a function that returns a value, so a failed save is recorded
    // and the test goes on.
    EXPECT_TRUE(image.save(path, "PNG"));
    return path;
}

// Collects the warnings of the program's log while it lives.
class LogCapture
{
public:
    LogCapture()
    {
        // The list is shared by all captures, so it is emptied before the handler can add to it.
        Messages().clear();
        // Qt takes a plain function pointer, so the lambda cannot capture the object and writes to
        // a static list instead. The message type is ignored: debug output is collected as well as
        // warnings. The earlier handler is not called while this one is installed.
        m_previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& text) { Messages().push_back(text); });
    }
    // Restoring the earlier handler means captures must end in the reverse order of their
    // creation. The collected messages stay readable afterwards, until the next capture clears
    // them.
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    static std::vector<QString>& Messages()
    {
        static std::vector<QString> messages;
        return messages;
    }

private:
    QtMessageHandler m_previous = nullptr;
};

// Gives a record with its settings moved away from a new record's, but without a picture. Tests
// rely on that gap when they expect no stored image. The offsets are 20 pixels to the right and 10
// up, at 750 units to the pixel.
WebBackgroundInfo ChangedBackground()
{
    WebBackgroundInfo info;
    info.SetEmbed(false);
    info.SetRepeat(WebBackgroundImageInfo::RepeatY);
    info.SetAttachment(WebBackgroundImageInfo::AttachmentFixed);
    info.SetPosition(WebBackgroundImageInfo::Custom);
    info.SetPositionX(VCUnit(15000, VCUnit::DocumentUnits));
    info.SetPositionY(VCUnit(-7500, VCUnit::DocumentUnits));
    info.GetExportInfo().SetAltText(u"Sky");
    info.GetExportInfo().SetUseDefaultAltText(false);
    info.SetInUse(true);
    info.SetUsePageColour(true);
    info.SetUseColour(false);
    info.SetColour(0x336699);
    info.SetOnPageColour(0xDDEEFF);
    return info;
}

// A document being read, with its resource register.
class ReadingDocument : public IDocument
{
public:
    void* QueryService(int number) override
    {
        // The pointer travels as void*, so it must be cast to the interface first: the caller can
        // only cast back to that same type, and a base class may lie at another address than the
        // whole object. Any other service number gives null.
        return number == ResourceRegistry ? static_cast<VorelGDI::IResManager*>(&m_resources) : nullptr;
    }
    // Public so that tests can count and look up what was registered while reading.
    ResourceManager m_resources{nullptr};
};

// The record written to XML and read back in a pass of the document.
std::unique_ptr<WebBackgroundInfo> ReadInDocument(WebBackgroundInfo& info, IDocument& document)
{
    // Only values that differ from their defaults are written; the document comes into play for
    // the resources that are read.
    return PropertyRoundTrip<WebBackgroundInfo>(info, false, &document);
}

} // namespace

TEST(WebBackgroundInfoTest, CssDeclarationsOfEverySetting)
{
    struct Case
    {
        int repeat, attachment, position;
        const char* repeatCss;
        const char* attachmentCss;
        const char* positionCss;
    };
    // Positions 0 to 8 run through a grid of three rows by three columns: 5 is 1 * 3 + 2, the
    // middle row at the right. Values outside a setting's range give an empty declaration, as with
    // repeat 4 and -1, attachment 2 and -1, and position 10 and -1. Position 9 is missing because
    // its text depends on the offsets, which the next test covers.
    const Case cases[] = {
        {0, 0, 0, "background-repeat:no-repeat;", "background-attachment:scroll;",
         "background-position:top left;"},
        {1, 1, 1, "background-repeat:repeat-x;", "background-attachment:fixed;",
         "background-position:top center;"},
        {2, 2, 2, "background-repeat:repeat-y;", "", "background-position:top right;"},
        {3, -1, 3, "background-repeat:repeat;", "", "background-position:center left;"},
        {4, 0, 4, "", "background-attachment:scroll;", "background-position:center center;"},
        {-1, 0, 5, "", "background-attachment:scroll;", "background-position:center right;"},
        {0, 0, 6, "background-repeat:no-repeat;", "background-attachment:scroll;",
         "background-position:bottom left;"},
        {0, 0, 7, "background-repeat:no-repeat;", "background-attachment:scroll;",
         "background-position:bottom center;"},
        {0, 0, 8, "background-repeat:no-repeat;", "background-attachment:scroll;",
         "background-position:bottom right;"},
        {0, 0, 10, "background-repeat:no-repeat;", "background-attachment:scroll;", ""},
        {0, 0, -1, "background-repeat:no-repeat;", "background-attachment:scroll;", ""},
    };
    for (const Case& c : cases) {
        // No position occurs twice in the table, so it is enough to identify the failing row.
        SCOPED_TRACE(c.position);
        WebBackgroundImageInfo info;
        info.SetRepeat(c.repeat);
        info.SetAttachment(c.attachment);
        info.SetPosition(c.position);
        EXPECT_EQ(Str(info.GetRepeatCss()), c.repeatCss);
        EXPECT_EQ(Str(info.GetAttachmentCss()), c.attachmentCss);
        EXPECT_EQ(Str(info.GetPositionCss()), c.positionCss);
    }
}

TEST(WebBackgroundInfoTest, CustomPositionIsInWholePixelsTowardZero)
{
    struct Case
    {
        VCUnit x, y;
        const char* css;
    };
    // The fraction is cut off, not rounded: 7499 / 750 is just under 10 and gives 9, and -3.2
    // gives -3 where rounding down would give -4. An inch is 72000 units, hence 96 pixels.
    const Case cases[] = {
        {VCUnit(10.6, VCUnit::Pixels), VCUnit(-3.2, VCUnit::Pixels), "background-position:10px -3px;"},
        // Offsets are kept in document units: 750 to the pixel.
        {VCUnit(7499, VCUnit::DocumentUnits), VCUnit(-1500, VCUnit::DocumentUnits),
         "background-position:9px -2px;"},
        {VCUnit(1, VCUnit::Inches), VCUnit(0, VCUnit::DocumentUnits), "background-position:96px 0px;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.css);
        WebBackgroundImageInfo info;
        // The named positions give keywords; Custom makes the declaration use the two offsets.
        info.SetPosition(WebBackgroundImageInfo::Custom);
        info.SetPositionX(c.x);
        info.SetPositionY(c.y);
        EXPECT_EQ(Str(info.GetPositionCss()), c.css);
    }
}

TEST(WebBackgroundInfoTest, NamesComeFromTheStringTable)
{
    EXPECT_EQ(Str(WebBackgroundImageInfo::GetRepeatName(0)), "None");
    EXPECT_EQ(Str(WebBackgroundImageInfo::GetRepeatName(3)), "Tiled");
    EXPECT_EQ(Str(WebBackgroundImageInfo::GetAttachmentName(1)), "Fixed");
    EXPECT_EQ(Str(WebBackgroundImageInfo::GetPositionName(1)), "Top Center");
    EXPECT_EQ(Str(WebBackgroundImageInfo::GetPositionName(9)), "Custom...");
    // The valid values are 0 to 3 for repeat, 0 and 1 for attachment, and 0 to 9 for position. The
    // first value past each end gives an empty name and no error.
    for (int outside : {-1, 4})
        EXPECT_TRUE(WebBackgroundImageInfo::GetRepeatName(outside).IsEmpty()) << outside;
    EXPECT_TRUE(WebBackgroundImageInfo::GetAttachmentName(2).IsEmpty());
    EXPECT_TRUE(WebBackgroundImageInfo::GetPositionName(10).IsEmpty());
}

TEST(WebBackgroundInfoTest, CopiesShareThePictureAndOwnTheirExportSettings)
{
    WebBackgroundInfo source = ChangedBackground();
    source.SetImage(Kernel::CPtr<VorelGDI::DocResource>(new VorelGDI::BitmapResource));

    // Clone hands over a raw pointer that the caller owns, so it goes straight into a unique_ptr.
    std::unique_ptr<WebBackgroundInfo> copy(source.Clone());
    EXPECT_TRUE(copy->IsEqual(source));
    EXPECT_FALSE(copy->DiffersFrom(source));
    // Same address, so the picture is shared and not duplicated; the export settings below must
    // have addresses of their own.
    EXPECT_EQ(copy->GetImage().get(), source.GetImage().get());
    EXPECT_NE(&copy->GetExportInfo(), &source.GetExportInfo());

    copy->GetExportInfo().SetAltText(u"Sea");
    // Had the copy shared its export settings, the source would now say Sea.
    EXPECT_EQ(Str(source.GetExportInfo().GetAltText()), "Sky");
    EXPECT_TRUE(copy->DiffersFrom(source));

    // The picture part alone: the colour choice stays.
    WebBackgroundInfo picture;
    picture.CopyImageSettings(source);
    EXPECT_TRUE(picture.EqualImageSettings(source));
    // The source also has other colours and in-use flags, which CopyImageSettings does not carry
    // over, so the complete records still differ.
    EXPECT_FALSE(picture.IsEqual(source));
    EXPECT_EQ(picture.GetOnPageColour(), WebBackgroundInfo::kWhite);
}

TEST(WebBackgroundInfoTest, EveryMemberTakesPartInEquality)
{
    struct Case
    {
        const char* what;
        // A plain function pointer is enough because none of the lambdas in the table captures
        // anything.
        void (*change)(WebBackgroundInfo&);
    };
    // Each row changes one member of a new record. The value has to differ from that member's
    // default, or the row would compare two equal records; a changed default may therefore need a
    // new value here. The offsets differ by a single unit and the page colour by one step, so a
    // comparison with a tolerance would fail.
    const Case cases[] = {
        {"embed", [](WebBackgroundInfo& b) { b.SetEmbed(false); }},
        {"repeat", [](WebBackgroundInfo& b) { b.SetRepeat(0); }},
        {"attachment", [](WebBackgroundInfo& b) { b.SetAttachment(1); }},
        {"position", [](WebBackgroundInfo& b) { b.SetPosition(8); }},
        {"position x", [](WebBackgroundInfo& b) { b.SetPositionX(VCUnit(1, VCUnit::DocumentUnits)); }},
        {"position y", [](WebBackgroundInfo& b) { b.SetPositionY(VCUnit(1, VCUnit::DocumentUnits)); }},
        {"export info", [](WebBackgroundInfo& b) { b.GetExportInfo().SetTitleText(u"t"); }},
        {"picture", [](WebBackgroundInfo& b) { b.SetImage(new VorelGDI::BitmapResource); }},
        {"in use", [](WebBackgroundInfo& b) { b.SetInUse(true); }},
        {"use page colour", [](WebBackgroundInfo& b) { b.SetUsePageColour(true); }},
        {"use colour", [](WebBackgroundInfo& b) { b.SetUseColour(false); }},
        {"colour", [](WebBackgroundInfo& b) { b.SetColour(0); }},
        {"on-page colour", [](WebBackgroundInfo& b) { b.SetOnPageColour(0xFFFFFE); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WebBackgroundInfo a;
        WebBackgroundInfo b;
        c.change(b);
        // The two checks use opposite directions, so a member compared on one side only would show
        // up.
        EXPECT_FALSE(a.IsEqual(b));
        EXPECT_TRUE(b.DiffersFrom(a));
    }

    // Two pictures that compare equal count as the same picture.
    WebBackgroundInfo a;
    WebBackgroundInfo b;
    a.SetImage(new VorelGDI::BitmapResource);
    b.SetImage(new VorelGDI::BitmapResource);
    // These are two separate objects without content, so comparing addresses would wrongly report
    // a difference.
    EXPECT_TRUE(a.IsEqual(b));
}

TEST(WebBackgroundInfoTest, SetImageFileImportsOnlyAnExistingFile)
{
    InstalledFilters filters;
    TempDir dir;
    const QString path = WritePicture(dir, QStringLiteral("sky.png"));

    for (bool embed : {true, false}) {
        SCOPED_TRACE(embed);
        WebBackgroundImageInfo info;
        // The embed setting has to be in place before the file is imported, because the new
        // resource takes it over.
        info.SetEmbed(embed);
        ASSERT_TRUE(info.SetImageFile(CString(path), nullptr));
        // This reference keeps the first picture alive, so the address comparisons below stay
        // meaningful after the failed calls.
        const Kernel::CPtr<VorelGDI::DocResource> image = info.GetImage();
        ASSERT_TRUE(image);
        EXPECT_EQ(image->IsEmbedded(), embed);
        EXPECT_EQ(image->GetFileName().ToQString(), path);

        EXPECT_FALSE(info.SetImageFile(CString(dir.File(QStringLiteral("missing.png"))), nullptr));
        // A failed import leaves the earlier picture in place instead of clearing it.
        EXPECT_EQ(info.GetImage().get(), image.get());
        // The folder exists but is not a file, so existence of the path alone is not enough.
        EXPECT_FALSE(info.SetImageFile(CString(dir.Path()), nullptr));
        EXPECT_EQ(info.GetImage().get(), image.get());

        info.ClearImage();
        EXPECT_FALSE(info.GetImage());
    }
}

TEST(WebBackgroundInfoTest, NamedPropertiesKeepDefaultsOut)
{
    // The setter is captured by value, since the returned function is called long after this one
    // has returned.
    const auto change = [](auto set) { return [set](WebBackgroundInfo& info) { set(info); }; };
    // Each row ties a property key to a change that moves that one setting off its default. A new
    // stored setting needs a row here and one in the equality test above.
    std::vector<PropertyRow> rows = {
        // Enumerations read back their default whenever the key is missing.
        MakePropertyRow<WebBackgroundInfo>("repeat", u"Repeat",
                                           change([](WebBackgroundInfo& i) { i.SetRepeat(0); }), true),
        MakePropertyRow<WebBackgroundInfo>("attachment", u"Attachment",
                                           change([](WebBackgroundInfo& i) { i.SetAttachment(1); }), true),
        MakePropertyRow<WebBackgroundInfo>("position", u"Position",
                                           change([](WebBackgroundInfo& i) { i.SetPosition(9); }), true),
        MakePropertyRow<WebBackgroundInfo>("embed", u"Embed",
                                           change([](WebBackgroundInfo& i) { i.SetEmbed(false); })),
        MakePropertyRow<WebBackgroundInfo>("position x", u"PositionX", change([](WebBackgroundInfo& i) {
                                               // Three pixels, at 750 units each.
                                               i.SetPositionX(VCUnit(2250, VCUnit::DocumentUnits));
                                           })),
        MakePropertyRow<WebBackgroundInfo>("position y", u"PositionY", change([](WebBackgroundInfo& i) {
                                               // The half unit would be lost if the offset were
                                               // stored as a whole number.
                                               i.SetPositionY(VCUnit(-750.5, VCUnit::DocumentUnits));
                                           })),
        MakePropertyRow<WebBackgroundInfo>("in use", u"InUse",
                                           change([](WebBackgroundInfo& i) { i.SetInUse(true); })),
        MakePropertyRow<WebBackgroundInfo>("use page colour", u"UsePageColour",
                                           change([](WebBackgroundInfo& i) { i.SetUsePageColour(true); })),
        MakePropertyRow<WebBackgroundInfo>("use colour", u"UseColour",
                                           change([](WebBackgroundInfo& i) { i.SetUseColour(false); })),
        MakePropertyRow<WebBackgroundInfo>(
            "colour", u"Colour", change([](WebBackgroundInfo& i) { i.SetColour(0xFF000000u | 0x102030); })),
        MakePropertyRow<WebBackgroundInfo>("on-page colour", u"OnPageColour",
                                           change([](WebBackgroundInfo& i) { i.SetOnPageColour(0x405060); })),
    };
    CheckPropertyRows(rows);

    // The names as stored.
    WebBackgroundInfo info = ChangedBackground();
    // Stored names are separate from the display names: position 9 is stored as Custom but shown
    // as Custom... with dots. Changing a stored name would leave existing records unreadable for
    // that setting.
    PropertyWritten written(info);
    EXPECT_EQ(Str(StringValue(&written.Root(), u"Repeat")), "Y");
    EXPECT_EQ(Str(StringValue(&written.Root(), u"Attachment")), "Fixed");
    EXPECT_EQ(Str(StringValue(&written.Root(), u"Position")), "Custom");
    EXPECT_TRUE(written.Holds(u"ExportInfo"));
    // ChangedBackground sets no picture, and a missing one leaves no key behind.
    EXPECT_FALSE(written.Holds(u"Image"));
}

TEST(WebBackgroundInfoTest, UnknownEnumerationNamesReadAsDefaults)
{
    WebBackgroundInfo changed = ChangedBackground();
    for (bool fillsDefaults : {false, true}) {
        SCOPED_TRACE(fillsDefaults);
        PropertyWritten written(changed);
        written.Root().SetValue(u"Position", CVariant(CString(u"Middle")));
        written.Root().SetValue(u"Repeat", CVariant(CString(u"xy")));
        // A number stands where a name is expected, which must be handled like an unknown name.
        written.Root().SetValue(u"Attachment", CVariant(7));
        // The target starts with Custom, RepeatY and Fixed, so the defaults found below prove that
        // an unknown name replaces the old value and does not just leave it alone.
        WebBackgroundInfo read = ChangedBackground();
        ASSERT_TRUE(PropertyReread(written, fillsDefaults).Into(read));
        EXPECT_EQ(read.GetPosition(), WebBackgroundImageInfo::TopCentre);
        EXPECT_EQ(read.GetRepeat(), WebBackgroundImageInfo::RepeatXY);
        EXPECT_EQ(read.GetAttachment(), WebBackgroundImageInfo::AttachmentScroll);
        // The rest of the record is read as written.
        EXPECT_EQ(read.GetOnPageColour(), 0xDDEEFFu);
        EXPECT_EQ(read.GetPositionY().GetValue(), -7500);
    }
}

TEST(WebBackgroundInfoTest, RecordsRoundTripThroughTheirXml)
{
    for (bool writesAll : {false, true}) {
        SCOPED_TRACE(writesAll);
        WebBackgroundInfo info = ChangedBackground();
        const auto back = PropertyRoundTrip<WebBackgroundInfo>(info, writesAll);
        ASSERT_TRUE(back);
        EXPECT_TRUE(back->IsEqual(info));

        // A plain picture record is read back as one.
        WebBackgroundImageInfo picture;
        picture.SetRepeat(WebBackgroundImageInfo::RepeatX);
        const auto pictureBack = PropertyRoundTrip<WebBackgroundImageInfo>(picture, writesAll);
        ASSERT_TRUE(pictureBack);
        // The exact class is compared, so an object of a derived class would not pass.
        EXPECT_EQ(pictureBack->GetRuntimeClass(), RUNTIME_CLASS(WebBackgroundImageInfo));
        EXPECT_TRUE(pictureBack->EqualImageSettings(picture));
    }

    // Reading a record's offsets sets their values only.
    WebBackgroundInfo info = ChangedBackground();
    PropertyWritten written(info);
    WebBackgroundInfo read;
    // The record stores the offset as a bare number. The target keeps the unit type it had,
    // Pixels, and takes over only the value 15000.
    read.SetPositionX(VCUnit(0, VCUnit::Pixels));
    ASSERT_TRUE(PropertyReread(written, false).Into(read));
    EXPECT_EQ(read.GetPositionX().GetUnitType(), VCUnit::Pixels);
    EXPECT_EQ(read.GetPositionX().GetValue(), 15000);
}

TEST(WebBackgroundInfoTest, PictureIsWrittenAndReadAsAResourceObject)
{
    InstalledFilters filters;
    TempDir dir;
    WebBackgroundInfo info;
    ASSERT_TRUE(info.SetImageFile(CString(WritePicture(dir, QStringLiteral("tile.png"))), nullptr));

    PropertyWritten written(info);
    ASSERT_TRUE(written.Holds(u"Image"));
    WebBackgroundInfo read;
    // The target already has a picture, so the test can tell a replaced one from one left in
    // place.
    read.SetImage(new VorelGDI::BitmapResource);
    // Holding the old picture keeps its address from being reused, which could make the comparison
    // below fail by chance.
    const Kernel::CPtr<VorelGDI::DocResource> before = read.GetImage();
    ASSERT_TRUE(PropertyReread(written, false).Into(read));
    ASSERT_TRUE(read.GetImage());
    EXPECT_NE(read.GetImage().get(), before.get());
    EXPECT_TRUE(read.GetImage()->IsKindOf(RUNTIME_CLASS(VorelGDI::BitmapResource)));
    // Compares the content, as the picture read is another object.
    EXPECT_TRUE(*read.GetImage() == *info.GetImage());

    // Data without a picture leaves none.
    PropertyWritten none(*std::make_unique<WebBackgroundInfo>());
    // The target still holds the picture read above, so a record without an Image key must clear
    // it.
    ASSERT_TRUE(PropertyReread(none, false).Into(read));
    EXPECT_FALSE(read.GetImage());
}

TEST(WebBackgroundInfoTest, EmbeddedPictureWithoutBytesIsReportedAndWritten)
{
    WebBackgroundInfo info;
    // Differs from the default, so its key is written. Finding it below shows that the report
    // about the picture does not cut the writing short.
    info.SetRepeat(WebBackgroundImageInfo::RepeatNone);
    // A new record embeds its picture, and this resource was never given any content.
    info.SetImage(new VorelGDI::BitmapResource);
    {
        LogCapture log;
        PropertyWritten written(info);
        EXPECT_TRUE(written.Holds(u"Image"));
        EXPECT_TRUE(written.Holds(u"Repeat"));
        // Stops the test if nothing was logged, since the next lines index the first message. One
        // message is also the upper limit: the same picture must not be reported twice.
        ASSERT_EQ(LogCapture::Messages().size(), 1u);
        EXPECT_TRUE(LogCapture::Messages()[0].contains(QStringLiteral("Verify failed")));
        EXPECT_TRUE(LogCapture::Messages()[0].contains(QStringLiteral("WebBackgroundImageInfo")));
    }

    // A picture that holds its bytes, or a linked one, is written quietly.
    InstalledFilters filters;
    TempDir dir;
    for (bool embed : {true, false}) {
        WebBackgroundInfo held;
        held.SetEmbed(embed);
        ASSERT_TRUE(held.SetImageFile(CString(WritePicture(dir, QStringLiteral("held.png"))), nullptr));
        // The capture starts after the import, so only messages from writing are counted.
        LogCapture log;
        PropertyWritten written(held);
        EXPECT_TRUE(LogCapture::Messages().empty()) << embed;
    }
}

TEST(WebBackgroundInfoTest, ReadingDocumentSharesEqualPictures)
{
    InstalledFilters filters;
    TempDir dir;
    WebBackgroundInfo info;
    ASSERT_TRUE(info.SetImageFile(CString(WritePicture(dir, QStringLiteral("shared.png"))), nullptr));

    // Without a document the picture read is a resource of its own.
    const auto plain = PropertyRoundTrip<WebBackgroundInfo>(info, false);
    ASSERT_TRUE(plain && plain->GetImage());
    EXPECT_TRUE(*plain->GetImage() == *info.GetImage());
    EXPECT_NE(plain->GetImage().get(), info.GetImage().get());

    // Declared before the records read through it, so the register is destroyed after they have
    // let go of their pictures.
    ReadingDocument document;
    const auto first = ReadInDocument(info, document);
    ASSERT_TRUE(first && first->GetImage());
    EXPECT_EQ(document.m_resources.GetCount(), 1);
    // The record holds the registered object itself, not a copy of it.
    EXPECT_TRUE(document.m_resources.Contains(first->GetImage().get()));

    // A second user of an equal picture gets the registered one.
    const auto second = ReadInDocument(info, document);
    ASSERT_TRUE(second);
    // The second pass reads a picture equal to the first, finds it in the register and takes that
    // object, so the count stays at 1.
    EXPECT_EQ(second->GetImage().get(), first->GetImage().get());
    EXPECT_EQ(document.m_resources.GetCount(), 1);

    // A different picture joins the register.
    WebBackgroundInfo other;
    // The pixels equal those of the first picture and only the file differs, so equal pixels alone
    // do not make two resources the same.
    ASSERT_TRUE(other.SetImageFile(CString(WritePicture(dir, QStringLiteral("other.png"))), nullptr));
    const auto third = ReadInDocument(other, document);
    ASSERT_TRUE(third && third->GetImage());
    EXPECT_NE(third->GetImage().get(), first->GetImage().get());
    EXPECT_EQ(document.m_resources.GetCount(), 2);
}

TEST(WebBackgroundInfoTest, AResourceOfAnotherClassIsRefusedBeforeTheDocumentRegistersIt)
{
    Kernel::CPtr<VorelGDI::BitmapResource> picture(new VorelGDI::BitmapResource);
    VCClassPropertySession write;
    WriteResourceProperty(write.GetRoot(), u"Art", picture.get());
    // The XML is made once and read anew for each case, so the cases differ only in the class they
    // expect.
    const auto xml = VCPropertyXml::Write(*write.GetRoot());

    struct Case
    {
        const CRuntimeClass* expected;
        bool taken;
    };
    // The stored object is a BitmapResource. Asking for VOZBitmapResource refuses it, asking for
    // its own class accepts it, and null skips the class check.
    for (const Case c : {Case{RUNTIME_CLASS(VorelGDI::VOZBitmapResource), false},
                         Case{RUNTIME_CLASS(VorelGDI::BitmapResource), true}, Case{nullptr, true}}) {
        // A new document for each case starts the count at zero, so a resource registered by an
        // earlier case cannot hide a mistake.
        ReadingDocument document;
        VCClassPropertySession read(&document);
        VCPropertyXml::Read(xml, *read.GetRoot());
        Kernel::CPtr<VorelGDI::DocResource> resource;
        EXPECT_EQ(ReadResourceProperty(read.GetRoot(), u"Art", resource, c.expected), c.taken);
        // A refusal returns false and also leaves the caller's pointer empty.
        EXPECT_EQ(resource.get() != nullptr, c.taken);
        // A count of 0 after a refusal shows that the class is checked first; registering before
        // the check would leave an unused picture in the document.
        EXPECT_EQ(document.m_resources.GetCount(), c.taken ? 1 : 0);
    }
}
