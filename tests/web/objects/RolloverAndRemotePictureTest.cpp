// Rollover buttons and linked pictures: their stored forms, the picture
// each state shows and the answers the objects give the editor.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <memory>

#include "model/resources/ResourceHelpers.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/mfc/CArchive.h"
#include "support/RoundTrip.h"
#include "web/objects/RemotePictureObject.h"
#include "web/objects/RolloverObject.h"

namespace {

// A picture of the size in pixels, named after the state it stands for.
Kernel::CPtr<VorelGDI::DocResource> Picture(int width, int height, const char16_t* name)
{
    // The image is encoded as PNG in memory and the resource is created from those bytes, so no
    // file on disk is needed.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
    resource->Create(bytes.constData(), static_cast<int>(bytes.size()), nullptr);
    resource->SetFileName(CString(name));
    // The returned pointer holds the same resource as the local one, which lets go of it at the
    // end of the function.
    return Kernel::CPtr<VorelGDI::DocResource>(resource.get());
}

// Normal, down and down-over pictures of different sizes, its own alt
// text for the down state, starting pressed, a radio button.
void Fill(RolloverObject& rollover)
{
    // The pointer from Picture is a temporary that ends with the statement, so from then on the
    // rollover itself has to keep the picture alive.
    rollover.SetStateImage(RolloverObject::Normal, Picture(40, 20, u"normal.png").get());
    rollover.SetStateImage(RolloverObject::Down, Picture(60, 30, u"down.png").get());
    rollover.SetStateImage(RolloverObject::DownOver, Picture(80, 40, u"downover.png").get());
    // This object is gone when Fill returns, yet the tests read the text back later, so the
    // rollover has to keep its own copy.
    WebExportInfo down;
    down.SetUseDefaultAltText(false);
    down.SetAltText(CString(u"pressed"));
    rollover.SetStateExportInfo(RolloverObject::Down, &down);
    rollover.SetInitialState(RolloverObject::Down);
    // The draw state differs from the initial state set above. If a stored form mixed up the two,
    // ExpectFilled would notice.
    rollover.SetDrawState(RolloverObject::DownOver);
    rollover.SetRadio(true);
}

// The counterpart of Fill: it checks the values set there, so a change to one needs the same
// change in the other.
void ExpectFilled(const RolloverObject& read)
{
    // The position in the table is the state number: 0 normal, 1 over, 2 down, 3 down-over. Fill
    // gives the over state no picture, hence the null. A new state needs an entry here, or the
    // loop would read past the end.
    const char16_t* names[] = {u"normal.png", nullptr, u"down.png", u"downover.png"};
    for (int state = 0; state < RolloverObject::StateCount; ++state) {
        SCOPED_TRACE(state);
        VorelGDI::DocResource* picture = read.GetStateResource(state);
        if (!names[state]) {
            EXPECT_FALSE(picture);
            continue;
        }
        // The file name is read through this pointer on the next line, so a lost picture must stop
        // the check first.
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->GetFileName(), CString(names[state]));
    }
    EXPECT_EQ(read.GetStateExportInfo(RolloverObject::Down).GetAltText(), CString(u"pressed"));
    // Fill never touches the normal state's settings. They must still be the defaults, which shows
    // that the down state's settings did not spread to its neighbours.
    EXPECT_TRUE(read.GetStateExportInfo(RolloverObject::Normal).GetUseDefaultAltText());
    EXPECT_EQ(read.GetInitialState(), RolloverObject::Down);
    EXPECT_EQ(read.GetDrawState(), RolloverObject::DownOver);
    EXPECT_TRUE(read.GetRadio());
}

// The property text of the rollover, for looking at and changing.
QByteArray PropertyXml(RolloverObject& rollover)
{
    // The rollover is put under the root of a writing session and the whole property tree is then
    // turned into text. ReadXml goes the opposite way.
    VCClassPropertySession write(nullptr, false, false);
    write.GetRoot()->PutObject("RolloverObject", &rollover);
    return VCPropertyXml::Write(*write.GetRoot());
}

// Takes the first rollover out of the text and gives it to the caller to own. The result is null
// if the root has no such object, so callers assert on it before use.
std::unique_ptr<RolloverObject> ReadXml(const QByteArray& xml)
{
    VCClassPropertySession read(nullptr, false, false);
    VCPropertyXml::Read(xml, *read.GetRoot());
    IPropHandler* handler = nullptr;
    if (!read.GetRoot()->TakeObject(handler, RUNTIME_CLASS(RolloverObject)))
        return nullptr;
    return std::unique_ptr<RolloverObject>(dynamic_cast<RolloverObject*>(handler));
}

} // namespace

TEST(RolloverStoredForms, EveryStateSurvivesBothForms)
{
    RolloverObject rollover;
    Fill(rollover);
    RolloverObject archived;
    // The archive form is read into an existing object, while the property form below creates a
    // new one and can therefore come back null.
    ArchiveRoundTrip([&](CArchive& ar) { rollover.Serialize(ar); }, [&](CArchive& ar) { archived.Serialize(ar); });
    ExpectFilled(archived);
    for (bool writesAll : {false, true}) {
        SCOPED_TRACE(writesAll);
        std::unique_ptr<RolloverObject> copy = PropertyRoundTrip<RolloverObject>(rollover, writesAll);
        ASSERT_TRUE(copy);
        ExpectFilled(*copy);
    }
}

TEST(RolloverStoredForms, DefaultsAreLeftOutAndReadBack)
{
    RolloverObject plain;
    const QByteArray xml = PropertyXml(plain);
    // A value equal to its default is not written at all, so the reader has to supply the same
    // default for a missing key. The checks after ReadXml prove that it does.
    EXPECT_FALSE(xml.contains("InitialState")) << xml.toStdString();
    EXPECT_FALSE(xml.contains("Radio")) << xml.toStdString();
    // The state elements are the exception to leaving out defaults: a plain rollover with no
    // pictures still writes all four.
    EXPECT_EQ(xml.count("<node key=\"State\">"), 4) << "one element a state, pictures or not" << xml.toStdString();
    std::unique_ptr<RolloverObject> read = ReadXml(xml);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetInitialState(), RolloverObject::Normal);
    EXPECT_EQ(read->GetDrawState(), RolloverObject::Normal);
    EXPECT_FALSE(read->GetRadio());
    for (int state = 0; state < RolloverObject::StateCount; ++state)
        EXPECT_FALSE(read->GetStateResource(state));
}

TEST(RolloverStoredForms, OnlyTheFirstFourStateElementsAreRead)
{
    RolloverObject rollover;
    Fill(rollover);
    QByteArray xml = PropertyXml(rollover);
    // Two more copies of the normal state's element at the end.
    const QByteArray open(" <node key=\"State\">");
    // The leading line break and single space tie this to closing tags at the depth of the state
    // elements; a closing tag nested deeper has more indentation and does not match. Both strings
    // depend on the exact layout that VCPropertyXml writes.
    const QByteArray close("\n </node>\n");
    const qsizetype start = xml.indexOf(open);
    // Stops the test if the writer's layout no longer matches the search text, before the
    // positions below are worked out from it.
    ASSERT_GT(start, 0);
    // Adding the length of the closing text puts the end behind its line break, so the cut piece
    // is a whole element that can be inserted as it stands.
    const qsizetype end = xml.indexOf(close, start) + close.size();
    const QByteArray first = xml.mid(start, end - start);
    const qsizetype last = xml.lastIndexOf(close) + close.size();
    xml.insert(last, first + first);
    // Four elements written and two inserted make six.
    ASSERT_EQ(xml.count(open), 6) << xml.toStdString();
    std::unique_ptr<RolloverObject> read = ReadXml(xml);
    ASSERT_TRUE(read);
    // The surplus elements are normal state copies. If they were read, a later state would show
    // "normal.png" or the read would run over the four states.
    ExpectFilled(*read);
}

TEST(RolloverStoredForms, SchemaZeroHasNoExportSettings)
{
    // Writes the schema 0 layout by hand: schema number, base class part, one picture a state,
    // initial state, draw state and radio flag. There are no export settings between them, and the
    // order must match what Serialize reads.
    const QByteArray bytes = ArchiveBytes([](CArchive& ar) {
        int schema = 0;
        VCFF::SerializeSchema(ar, schema);
        RolloverObject drawable;
        // Only the base class part is wanted here, so the call names the class and passes by the
        // rollover's own Serialize.
        drawable.DrawObject::Serialize(ar);
        Kernel::CPtr<VorelGDI::DocResource> normal = Picture(10, 10, u"n.png");
        ar.WriteObject(normal.get());
        // The states without a picture are written as null objects, because the layout has one
        // object for each state whether it has a picture or not.
        for (int state = 1; state < RolloverObject::StateCount; ++state)
            ar.WriteObject(nullptr);
        int initial = RolloverObject::Down, draw = RolloverObject::Normal;
        bool radio = true;
        VCFF::SerializeAsWord(ar, initial);
        VCFF::SerializeAsWord(ar, draw);
        VCFF::SerializeAsBool(ar, radio);
    });
    RolloverObject read;
    WebExportInfo own;
    // Gives the reader a text of its own beforehand. Since the old layout has nothing to replace
    // it with, an empty text afterwards shows that loading puts the defaults back.
    own.SetAltText(CString(u"stale"));
    read.SetStateExportInfo(RolloverObject::Normal, &own);
    EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0);
    ASSERT_TRUE(read.GetStateResource(RolloverObject::Normal));
    EXPECT_TRUE(read.GetStateExportInfo(RolloverObject::Normal).GetAltText().IsEmpty());
    EXPECT_EQ(read.GetInitialState(), RolloverObject::Down);
    EXPECT_TRUE(read.GetRadio());
}

TEST(Rollover, TheDrawStateGivesThePictureShownAndTheDefaultSize)
{
    RolloverObject rollover;
    Fill(rollover);
    rollover.SetDrawState(RolloverObject::Normal);
    // A pixel is 750 units, so the 40 by 20 picture gives 30000 by 15000.
    EXPECT_EQ(rollover.GetDefaultSize(), CSize(40 * 750, 20 * 750));
    // Pointers are compared: the general lookup must return the very picture of the current draw
    // state.
    EXPECT_EQ(GetObjectResource(&rollover), rollover.GetStateResource(RolloverObject::Normal));
    rollover.SetDrawState(RolloverObject::Down);
    EXPECT_EQ(rollover.GetDefaultSize(), CSize(60 * 750, 30 * 750));
    EXPECT_EQ(GetObjectResource(&rollover), rollover.GetStateResource(RolloverObject::Down));
    EXPECT_EQ(rollover.GetInitialState(), RolloverObject::Down) << "the published first picture stays";
    // A state without a picture draws nothing of its own.
    rollover.SetDrawState(RolloverObject::Over);
    // Fill leaves the over state without a picture, so the size falls back to that of the base
    // class. The qualified call on a new rollover asks for that value directly.
    EXPECT_EQ(rollover.GetDefaultSize(), RolloverObject().DrawObject::GetDefaultSize());
}

TEST(Rollover, ACopySharesThePicturesAndOwnsItsSettings)
{
    RolloverObject rollover;
    Fill(rollover);
    std::unique_ptr<DrawObject> clone(rollover.Clone());
    auto* copy = dynamic_cast<RolloverObject*>(clone.get());
    ASSERT_TRUE(copy);
    ExpectFilled(*copy);
    // The same pointer in both objects means the picture is shared and not duplicated.
    EXPECT_EQ(copy->GetStateResource(RolloverObject::Down), rollover.GetStateResource(RolloverObject::Down));
    WebExportInfo other;
    other.SetAltText(CString(u"changed"));
    // Unlike the pictures, the settings belong to each object, so a change in the copy must not
    // reach the original.
    copy->SetStateExportInfo(RolloverObject::Down, &other);
    EXPECT_EQ(rollover.GetStateExportInfo(RolloverObject::Down).GetAltText(), CString(u"pressed"));
    copy->SetStateExportInfo(RolloverObject::Down, nullptr);
    EXPECT_TRUE(copy->GetStateExportInfo(RolloverObject::Down).GetAltText().IsEmpty()) << "none gives defaults";
}

TEST(Rollover, ItTakesALinkButNoFillsAndNoRotation)
{
    RolloverObject rollover;
    EXPECT_EQ(rollover.GetDescription(), CString(u"Rollover Graphic"));
    EXPECT_EQ(rollover.GetExportPrefixId(), 3289u);
    EXPECT_TRUE(rollover.CanHaveHyperlink());
    EXPECT_FALSE(rollover.CanRotate());
    EXPECT_FALSE(rollover.CanHaveFill());
    EXPECT_FALSE(rollover.CanHaveTransparency());
    EXPECT_FALSE(rollover.CanHaveBorder());
    // The pointer is kept to compare it afterwards: the setter must leave the existing fill in
    // place and not swap in another, even an equal one.
    const VorelGDI::CFill* before = rollover.GetBrushFill();
    const VorelGDI::CFillSolid red(VorelGDI::MakeColourWord(255, 0, 0));
    rollover.SetBrushFill(&red);
    EXPECT_EQ(rollover.GetBrushFill(), before) << "a fill setting leaves the pictures alone";
    rollover.FitToRect(CRect(7500, 15000, 82500, 52500), false);
    rollover.RecalcBoundingBoxes();
    // The object's own box starts at the origin and has only the size, 82500 - 7500 = 75000 by
    // 52500 - 15000 = 37500. The position shows in the world box alone.
    EXPECT_EQ(CRect(rollover.GetBBox(true)), CRect(0, 0, 75000, 37500));
    EXPECT_EQ(CRect(rollover.GetWorldBBox()), CRect(7500, 15000, 82500, 52500));
}

TEST(RemotePictureStoredForms, TheAddressIsKeptExactlyInBothForms)
{
    // The address holds a space, both kinds of quote, angle brackets and an ampersand. XML has to
    // escape several of these, so an escape that was missed or applied twice would change the text
    // that comes back.
    RemotePictureObject picture(CString(u"http://127.0.0.1/a b/it's \"sky\".png?x=<1>&y=2"));
    picture.FitToRect(CRect(0, 0, 75000, 37500), false);
    RemotePictureObject archived;
    ArchiveRoundTrip([&](CArchive& ar) { picture.Serialize(ar); }, [&](CArchive& ar) { archived.Serialize(ar); });
    // The comparison is with the original's own address, so any tidying or encoding on the way
    // would fail.
    EXPECT_EQ(archived.GetUrl(), picture.GetUrl());
    for (bool writesAll : {false, true}) {
        SCOPED_TRACE(writesAll);
        std::unique_ptr<RemotePictureObject> copy = PropertyRoundTrip<RemotePictureObject>(picture, writesAll);
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->GetUrl(), picture.GetUrl());
    }
    std::unique_ptr<DrawObject> clone(picture.Clone());
    // A copy must keep the address as well, since it is what the linked picture is known by.
    EXPECT_EQ(dynamic_cast<RemotePictureObject*>(clone.get())->GetUrl(), picture.GetUrl());
    EXPECT_EQ(picture.GetDescription(), CString(u"Linked Picture"));
    EXPECT_FALSE(picture.CanCrop());
    EXPECT_FALSE(picture.CanRotate());
    EXPECT_TRUE(GetRemotePicturePlaceholderBitmap()) << "the placeholder is the program's own";
}
