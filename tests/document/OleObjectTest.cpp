#include <gtest/gtest.h>

#include <QImage>
#include <QtEndian>

#include <functional>
#include <memory>
#include <vector>

#include "RecordedMessages.h"
#include "document/DornelDoc.h"
#include "document/ole/DornelCntrItem.h"
#include "document/ole/OleObject.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "platform/common/files/VCFFStorage.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "support/RenderedOnWhite.h"
#include "support/TempDir.h"

namespace {

constexpr UINT kLoadFailed = OleDoCntrItem::kLoadFailedText;
constexpr UINT kSaveFailed = OleDoCntrItem::kSaveFailedText;

// What a server keeps of an embedded object: a small storage of its own.
QByteArray ServerStorage()
{
    VCFFStorage storage;
    storage.SetStreamData(CString(u"\u0001Ole"), QByteArray::fromHex("0100000200000000"));
    storage.SetStreamData(CString(u"CONTENTS"), QByteArray("drawing made by a server that is not here"));
    return storage.ToBytes();
}

std::unique_ptr<DornelDoc> DocumentWithOle(const QByteArray& clientData)
{
    auto document = std::make_unique<DornelDoc>();
    document->SetQuiet(true);
    document->ChangeDocModel(2, 0, nullptr, true, true);
    auto* object = new OleObject;
    object->SetSize(CSize(144000, 72000));
    object->SetTransform(V2DLtGeneral(V2DLtTranslate(36000, 36000)));
    auto item = std::make_unique<DornelCntrItem>();
    item->SetClientData(clientData);
    object->SetItem(std::move(item));
    document->GetSpread(0)->GetNextLayer()->AddObject(object, true);
    return document;
}

OleObject* FindOle(DornelDoc& document)
{
    for (Tree* node = document.GetSpread(0)->GetNextLayer()->GetFirstChild(); node; node = node->GetNextSibling())
        if (auto* object = dynamic_cast<OleObject*>(node))
            return object;
    return nullptr;
}

// The two stored forms: each saves the document to the path and reads it
// back into a new one (null when the file is refused).
struct Form
{
    const char* name;
    const char* file;
    std::function<bool(DornelDoc&, const QString&)> save;
    std::function<std::unique_ptr<DornelDoc>(const QString&)> open;
};

std::vector<Form> Forms()
{
    return {
        {"compound file", "site.tzd",
         [](DornelDoc& d, const QString& path) { return d.SaveToNewCompoundFile(CString(path)); },
         [](const QString& path) { return DornelDoc::LoadCompoundFile(CString(path)); }},
        {"package", "site.tsy", [](DornelDoc& d, const QString& path) { return d.SavePackageFile(CString(path)); },
         [](const QString& path) {
             auto document = std::make_unique<DornelDoc>();
             document->SetQuiet(true);
             return document->OpenPackage(CString(path)) ? std::move(document) : nullptr;
         }},
    };
}

} // namespace

// No server runs here: the item's data comes back from either form exactly
// as it went in, again after a second save, and the object describes and
// draws itself without it.
TEST(OleObjectTest, BothFormsKeepTheClientDataByteForByte)
{
    const QByteArray data = ServerStorage();
    ASSERT_FALSE(data.isEmpty());
    for (const Form& form : Forms()) {
        SCOPED_TRACE(form.name);
        TempDir dir;
        RecordedMessages messages;
        std::unique_ptr<DornelDoc> document = DocumentWithOle(data);
        const QString first = dir.File(QString::fromLatin1(form.file));
        ASSERT_TRUE(form.save(*document, first));
        std::unique_ptr<DornelDoc> read = form.open(first);
        ASSERT_TRUE(read);
        OleObject* object = FindOle(*read);
        ASSERT_TRUE(object);
        ASSERT_TRUE(object->GetItem());
        EXPECT_EQ(object->GetItem()->GetClientData(), data);
        EXPECT_EQ(object->GetItem()->GetObject(), object);
        EXPECT_TRUE(object->GetItem()->IsInDocument());
        EXPECT_TRUE(object->IsLoadedFromFile());
        EXPECT_FALSE(object->IsEmpty());
        EXPECT_EQ(object->GetSize(), CSize(144000, 72000));
        EXPECT_EQ(object->GetDescription(), CString(u"Ole Object"));
        EXPECT_EQ(object->GetName(), CString(u"Ole Object"));
        // The page asks the item for the object's size once it is read.
        EXPECT_EQ(object->GetItem()->GetWantedExtent(), CSize(5080, 2540));

        const QString second = dir.File(QStringLiteral("again-") + QString::fromLatin1(form.file));
        ASSERT_TRUE(form.save(*read, second));
        std::unique_ptr<DornelDoc> again = form.open(second);
        ASSERT_TRUE(again);
        ASSERT_TRUE(FindOle(*again) && FindOle(*again)->GetItem());
        EXPECT_EQ(FindOle(*again)->GetItem()->GetClientData(), data);
        EXPECT_TRUE(messages.shown.empty());
    }
}

// Client data that is no item storage is told once on opening; the object
// stays with its placement, reports itself empty and, saved again, says
// that its item could not be saved while the file stays readable.
TEST(OleObjectTest, DamagedClientDataIsToldOnOpeningAndOnSaving)
{
    for (const Form& form : Forms()) {
        SCOPED_TRACE(form.name);
        TempDir dir;
        RecordedMessages messages;
        std::unique_ptr<DornelDoc> document = DocumentWithOle(QByteArray("no storage at all"));
        const QString first = dir.File(QString::fromLatin1(form.file));
        ASSERT_TRUE(form.save(*document, first));
        EXPECT_TRUE(messages.shown.empty());

        std::unique_ptr<DornelDoc> read = form.open(first);
        ASSERT_TRUE(read);
        EXPECT_EQ(messages.shown, std::vector<UINT>{kLoadFailed});
        OleObject* object = FindOle(*read);
        ASSERT_TRUE(object);
        ASSERT_TRUE(object->GetItem());
        EXPECT_FALSE(object->GetItem()->IsInDocument());
        EXPECT_TRUE(object->IsEmpty());
        EXPECT_EQ(object->GetSize(), CSize(144000, 72000));

        messages.shown.clear();
        const QString second = dir.File(QStringLiteral("again-") + QString::fromLatin1(form.file));
        ASSERT_TRUE(form.save(*read, second));
        EXPECT_EQ(messages.shown, std::vector<UINT>{kSaveFailed});
        messages.shown.clear();
        std::unique_ptr<DornelDoc> again = form.open(second);
        ASSERT_TRUE(again);
        ASSERT_TRUE(FindOle(*again));
        EXPECT_EQ(messages.shown, std::vector<UINT>{kLoadFailed});
    }
}

// A count past the end of the file is no item to skip: the file is refused.
TEST(OleObjectTest, AClientDataCountPastTheEndRefusesTheCompoundFile)
{
    TempDir dir;
    RecordedMessages messages;
    const QByteArray data = ServerStorage();
    std::unique_ptr<DornelDoc> document = DocumentWithOle(data);
    const QString path = dir.File(QStringLiteral("site.tzd"));
    ASSERT_TRUE(document->SaveToNewCompoundFile(CString(path)));
    std::unique_ptr<VCFFStorage> storage = VCFFStorage::OpenFile(CString(path));
    ASSERT_TRUE(storage);
    QByteArray contents = storage->GetStreamData(CString(u"contents"));
    QByteArray count(4, '\0');
    qToLittleEndian<quint32>(quint32(data.size()), count.data());
    const qsizetype at = contents.indexOf(count + data.left(8));
    ASSERT_GE(at, 0);
    qToLittleEndian<quint32>(quint32(contents.size()), contents.data() + at);
    storage->SetStreamData(CString(u"contents"), contents);
    ASSERT_TRUE(storage->SaveToFile(CString(path)));
    EXPECT_FALSE(DornelDoc::LoadCompoundFile(CString(path)));
}

// The object draws as an empty picture frame in its place: a box with its
// diagonals inside the object's rectangle, nothing outside it.
TEST(OleObjectTest, DrawsItsFrameWithoutAServer)
{
    std::unique_ptr<DornelDoc> document = DocumentWithOle(ServerStorage());
    OleObject* object = FindOle(*document);
    ASSERT_TRUE(object);
    const QImage image = RenderedOnWhite(*object, 300, 200, object->GetLocalTransform());
    const auto inked = [&image](int x, int y) { return image.pixelColor(x, y) != QColor(Qt::white); };
    // 36000 units is 48 pixels; the object is 192 by 96 pixels.
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const bool within = x >= 46 && x <= 242 && y >= 46 && y <= 146;
            (within ? inside : outside) += inked(x, y) ? 1 : 0;
        }
    EXPECT_GT(inside, 200);
    EXPECT_EQ(outside, 0);
    // A diagonal crosses the middle of the box.
    bool centre = false;
    for (int y = 93; y <= 99 && !centre; ++y)
        for (int x = 141; x <= 147 && !centre; ++x)
            centre = inked(x, y);
    EXPECT_TRUE(centre);
}

// A copy has its own item with the same data; the copy's item answers to it.
TEST(OleObjectTest, ACopyHasItsOwnItem)
{
    std::unique_ptr<DornelDoc> document = DocumentWithOle(ServerStorage());
    OleObject* object = FindOle(*document);
    ASSERT_TRUE(object);
    object->SetName(CString(u"Chart"));
    std::unique_ptr<DrawObject> copy(object->Clone());
    auto* ole = dynamic_cast<OleObject*>(copy.get());
    ASSERT_TRUE(ole);
    ASSERT_TRUE(ole->GetItem());
    EXPECT_NE(ole->GetItem(), object->GetItem());
    EXPECT_EQ(ole->GetItem()->GetObject(), ole);
    EXPECT_EQ(ole->GetItem()->GetClientData(), object->GetItem()->GetClientData());
    EXPECT_EQ(ole->GetName(), CString(u"Chart"));
    EXPECT_EQ(object->GetItem()->GetObject(), object);
}

// An OLE object stored without an item has nothing to show and is dropped
// when the compound file is read; one with an item stays.
TEST(OleObjectTest, AnObjectStoredWithoutItsItemIsDroppedOnReading)
{
    TempDir dir;
    std::unique_ptr<DornelDoc> document = DocumentWithOle(ServerStorage());
    auto* bare = new OleObject;
    bare->SetSize(CSize(72000, 72000));
    document->GetSpread(0)->GetNextLayer()->AddObject(bare, true);
    const QString path = dir.File(QStringLiteral("site.tzd"));
    ASSERT_TRUE(document->SaveToNewCompoundFile(CString(path)));
    std::unique_ptr<DornelDoc> read = DornelDoc::LoadCompoundFile(CString(path));
    ASSERT_TRUE(read);
    int count = 0;
    for (Tree* node = read->GetSpread(0)->GetNextLayer()->GetFirstChild(); node; node = node->GetNextSibling())
        if (auto* object = dynamic_cast<OleObject*>(node)) {
            ++count;
            EXPECT_TRUE(object->GetItem());
        }
    EXPECT_EQ(count, 1);
}
