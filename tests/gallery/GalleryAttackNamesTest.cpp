// Names read from a document become paths: every attack line (and a few
// paths of our own) as each stored folder, cache, template and file name of
// the three gallery kinds. Reading, previewing, publishing and closing
// such a gallery touches nothing outside the cache root and the output
// folder, and reads nothing planted outside them.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <map>
#include <set>

#include "FlashGalleryFixture.h"
#include "document/DornelDoc.h"
#include "gallery/objects/CGalleryImage.h"
#include "gallery/objects/CGalleryObject.h"
#include "gallery/objects/FlashPhotoGalleryObject.h"
#include "gallery/objects/FlashSlideGalleryObject.h"
#include "gallery/objects/PhotoGalleryObject.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "support/document/DocumentFixture.h"
#include "support/web/AttackStrings.h"

namespace {

// Marker at the start of each planted file. Finding these bytes below the cache root or the output
// folder means a file from outside was read and passed on.
const char kSecret[] = "PLANTED-OUTSIDE";

// Every file and folder below folder but those below the skipped ones,
// with the files' bytes.
std::map<QString, QByteArray> EntriesBelow(const QString& folder, const QStringList& skipped)
{
    std::map<QString, QByteArray> entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The slash matters: the output folder is "out" and the planted files lie in "outside", so
        // a bare prefix test would drop them from the snapshot too.
        bool skip = false;
        for (const QString& below : skipped)
            skip = skip || path == below || path.startsWith(below + u'/');
        if (skip)
            continue;
        // A folder has no bytes to compare, so it gets a fixed mark. A new empty folder is then
        // still an extra key, and a file replaced by a folder is a changed value.
        entries[path] = it.fileInfo().isDir() ? QByteArray("<folder>") : FileBytes(path);
    }
    return entries;
}

// The stored names that become paths.
const std::set<QString> kNameKeys = {QStringLiteral("ExportPath"), QStringLiteral("CacheName"),
                                     QStringLiteral("ExportName"), QStringLiteral("SwfFile"),
                                     QStringLiteral("ParamFile"),  QStringLiteral("SilentParamFile"),
                                     QStringLiteral("ImageFile"),  QStringLiteral("GalleryType")};

// Gives every stored name in the tree the value; the keys met are added to
// crafted.
void CraftNames(IClassProperty* node, const QString& value, std::set<QString>& crafted)
{
    QVector<CString> names;
    node->GetValueNames(names);
    for (const CString& name : names) {
        CVariant stored;
        // A key is replaced and counted when it is present and holds a string. One the gallery did
        // not store stays out of crafted, and the comparison with Kind::keys then fails.
        if (kNameKeys.count(name.ToQString()) && node->GetValue(name, stored) &&
            stored.GetType() == CVariant::Type::String) {
            node->SetValue(name, CVariant(CString(value)));
            crafted.insert(name.ToQString());
        }
    }
    QVector<CString> children;
    node->GetChildNames(children);
    for (const CString& child : children) {
        QVector<IClassProperty*> nodes;
        node->GetChildren(child, nodes);
        for (IClassProperty* each : nodes)
            CraftNames(each, value, crafted);
    }
}

// Sends a gallery through the stored form with its names replaced: it is put into a property tree,
// CraftNames edits the tree, and a new object of the same class is read back from the XML text.
// The values thus arrive the way they would from a saved document. Returns null if no object comes
// out, which the callers assert on.
template <typename T>
std::unique_ptr<T> ReadCrafted(T& written, const QString& value, DornelDoc& document, std::set<QString>& crafted)
{
    VCClassPropertySession write(nullptr, false, false);
    write.GetRoot()->PutObject(written.GetRuntimeClassName(), &written);
    CraftNames(write.GetRoot(), value, crafted);
    const QByteArray xml = VCPropertyXml::Write(*write.GetRoot());
    VCClassPropertySession read(&document, false, false);
    VCPropertyXml::Read(xml, *read.GetRoot());
    IPropHandler* handler = nullptr;
    if (!read.GetRoot()->TakeObject(handler, RUNTIME_CLASS(T)))
        return nullptr;
    return std::unique_ptr<T>(dynamic_cast<T*>(handler));
}

// One folder tree for a gallery kind, with planted files in "outside" beside "cache" and "out". It
// moves the working folder of the whole process, so code running beside it in that process sees
// the change too.
class Sandbox
{
public:
    Sandbox()
    {
        const QString outside = folders.root.dir.File(QStringLiteral("outside"));
        // mkpath also creates "outside" itself, which has to exist before Plant, as QFile does not
        // create folders.
        QDir().mkpath(outside + QStringLiteral("/cwd"));
        // Several of these are what a crafted value becomes once an ending is added: "secret" plus
        // "t.jpg", the thumbnail ending, gives secrett.jpg.
        for (const char* name : {"Evil.xml", "Evil.swf", "secret.jpg", "secrett.jpg", "images.xml", "params.xml"})
            Plant(outside + u'/' + QString::fromLatin1(name));
        Plant(folders.root.dir.File(QStringLiteral("Evil.xml")));
        // The photos each gallery is made from, as the fixture writes them.
        for (int position : {1, 2}) {
            // Written before the first snapshot. Photos that first appeared during a run would be
            // reported as files written outside.
            QFile photo(folders.root.dir.File(QStringLiteral("photo%1.jpg").arg(position)));
            EXPECT_TRUE(photo.open(QIODevice::WriteOnly));
            photo.write(GalleryPhotoJpeg(QSize(60, 45), position));
        }
        m_previous = QDir::currentPath();
        // Relative paths would land here.
        QDir::setCurrent(outside + QStringLiteral("/cwd"));
    }
    // The body runs before the members are destroyed, so the process has left the tree before
    // folders goes.
    ~Sandbox() { QDir::setCurrent(m_previous); }

    QString Outside(const QString& name) const { return folders.root.dir.File(QStringLiteral("outside/") + name); }
    QString Output() const { return folders.root.dir.File(QStringLiteral("out")); }
    QString Cache() const { return folders.root.dir.File(QStringLiteral("cache")); }

    // Everything outside the cache root and the output folder, and the
    // template folders the galleries read.
    std::map<QString, QByteArray> Untouchable() const
    {
        std::map<QString, QByteArray> entries = EntriesBelow(folders.root.dir.File(QString()), {Cache(), Output()});
        entries.merge(EntriesBelow(FlashGalleryFolders::Data(QString()), {}));
        return entries;
    }

    // Files below the cache root and the output folder holding what was
    // planted outside them.
    QStringList HoldingTheSecret() const
    {
        // Compares raw bytes, so it finds planted text that was copied or embedded unchanged. The
        // test does not empty the two folders between values, so one hit can be reported again for
        // later values.
        QStringList holding;
        for (const QString& folder : {Cache(), Output()})
            for (const auto& [path, bytes] : EntriesBelow(folder, {}))
                if (bytes.contains(kSecret))
                    holding << path;
        return holding;
    }

    FlashGalleryFolders folders;

private:
    static void Plant(const QString& path)
    {
        QFile file(path);
        // ASSERT_TRUE needs a function returning void, so it works here but not in the
        // constructor. A failure ends this call and the constructor goes on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(kSecret) + " <?xml version=\"1.0\"?><Slides/>\r\n");
    }

    QString m_previous;
};

// The corpus, and paths aimed at the planted files from the cache root,
// the template folders and the working folder.
QStringList CraftedNames(const Sandbox& sandbox)
{
    QStringList names = AttackStrings();
    // From the cache root, ../outside/Evil leads to the planted files; from outside/cwd,
    // ../../outside/secret does. The others add absolute paths, a path relative to the Flash
    // templates, a subfolder, and backslashes, which separate folders on Windows but are ordinary
    // characters on Unix.
    names << QStringLiteral("..") << QStringLiteral(".") << QStringLiteral("../outside/Evil")
          << QStringLiteral("../../outside/secret") << sandbox.Outside(QStringLiteral("Evil"))
          << sandbox.Outside(QStringLiteral("secret")) << sandbox.Outside(QString())
          << QDir(FlashGalleryFolders::Data(QStringLiteral("flash"))).relativeFilePath(sandbox.Outside(QStringLiteral("Evil")))
          << QStringLiteral("sub/Evil") << QStringLiteral("..\\outside\\Evil") << QStringLiteral("Evil.xml");
    return names;
}

struct Kind
{
    const char* name;
    std::set<QString> keys; // every one of them must be met in the stored form
    // Builds, stores, crafts, reads, previews and publishes one gallery. Its local objects are
    // destroyed on return, which is the closing step.
    std::function<void(Sandbox&, const QString&, DornelDoc&, std::set<QString>&)> run;
};

void Publish(CGalleryObject& set, const Sandbox& sandbox)
{
    // Loading has to finish first, or the export could start with pictures still on their way.
    set.WaitForLoad();
    set.ExportImages(CString(sandbox.Output()), [](const CString&) {});
}

} // namespace

TEST(GalleryAttackNames, CraftedStoredNamesTouchNothingOutsideTheCacheRootAndTheOutputFolder)
{
    const std::vector<Kind> kinds = {
        {"JavaScript gallery",
         {QStringLiteral("ExportPath"), QStringLiteral("CacheName"), QStringLiteral("ExportName")},
         [](Sandbox& sandbox, const QString& value, DornelDoc& document, std::set<QString>& crafted) {
             PhotoGalleryObject written;
             sandbox.folders.root.AddPhotos(written, 2, {}, QSize(60, 45), &document);
             auto read = ReadCrafted(written, value, document, crafted);
             ASSERT_TRUE(read);
             read->UpdateLivePreview(true);
             Publish(*read->GetImageSet(), sandbox);
         }},
        {"Flash photo gallery",
         {QStringLiteral("ExportPath"), QStringLiteral("CacheName"), QStringLiteral("ExportName"),
          QStringLiteral("SwfFile"), QStringLiteral("ParamFile"), QStringLiteral("SilentParamFile"),
          QStringLiteral("GalleryType")},
         [](Sandbox& sandbox, const QString& value, DornelDoc& document, std::set<QString>& crafted) {
             FlashPhotoGalleryObject written;
             SetUpFlashGallery(written, sandbox.folders, FlashPhotoGalleryObject::GetDefaultTemplate(), 2, {},
                               QSize(60, 45), &document);
             // Previewed before it is stored, so that names set by this step are in the tree for
             // CraftNames to replace.
             written.GetPreviewUrl();
             auto read = ReadCrafted(written, value, document, crafted);
             ASSERT_TRUE(read);
             read->GetPreviewUrl();
             read->WriteFilesAndPlayer(false);
             read->WriteFilesAndPlayer(true);
             Publish(*read->GetGalleryObject(), sandbox);
         }},
        {"Flash slide-show gallery",
         {QStringLiteral("ExportPath"), QStringLiteral("CacheName"), QStringLiteral("ExportName"),
          QStringLiteral("ParamFile"), QStringLiteral("SilentParamFile"), QStringLiteral("ImageFile"),
          QStringLiteral("GalleryType")},
         [](Sandbox& sandbox, const QString& value, DornelDoc& document, std::set<QString>& crafted) {
             FlashSlideGalleryObject written;
             SetUpFlashGallery(written, sandbox.folders, CString(u"Default"), 2, {}, QSize(60, 45), &document);
             written.GetPreviewUrl(&document);
             auto read = ReadCrafted(written, value, document, crafted);
             ASSERT_TRUE(read);
             read->GetPreviewUrl(&document);
             read->WritePreviewFiles(&document, false, false);
             read->PrepareForExport(&document);
             Publish(*read->GetGalleryObject(), sandbox);
         }},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        // Shared by all values of one kind, so later values also meet whatever earlier ones left
        // in the cache and output folders.
        Sandbox sandbox;
        for (const QString& value : CraftedNames(sandbox)) {
            SCOPED_TRACE(value.toStdString());
            // Taken anew for each value, so a change is blamed on the value that caused it and not
            // on the next ones.
            const std::map<QString, QByteArray> before = sandbox.Untouchable();
            std::set<QString> crafted;
            {
                // The inner block destroys the document before the second snapshot, so files
                // written or deleted while closing are counted too.
                DocumentFixture fixture;
                kind.run(sandbox, value, fixture.GetDocument(), crafted);
            }
            EXPECT_EQ(crafted, kind.keys);
            const std::map<QString, QByteArray> after = sandbox.Untouchable();
            // count comes first because at throws for a missing key. New and changed paths fail
            // here, so the next loop only has to look for paths that vanished.
            for (const auto& [path, bytes] : after)
                EXPECT_TRUE(before.count(path) && before.at(path) == bytes) << "written: " << path.toStdString();
            for (const auto& [path, bytes] : before)
                EXPECT_TRUE(after.count(path)) << "deleted: " << path.toStdString();
            const QStringList holding = sandbox.HoldingTheSecret();
            EXPECT_TRUE(holding.isEmpty()) << "read from outside into: " << holding.join(u' ').toStdString();
        }
    }
}
