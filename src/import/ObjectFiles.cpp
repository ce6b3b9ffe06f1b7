#include "import/ObjectFiles.h"

#include <QFileInfo>

#include <exception>

#include "document/DornelBinaryMarshall.h"
#include "document/SideStoreScope.h"
#include "document/WriteDocumentPackage.h"
#include "model/ColourScheme.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/VCCloakroom.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "platform/common/files/VCFileName.h"
#include "platform/common/VCObject.h"
#include "platform/common/properties/VCPropertyForkStore.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CFile.h"
#include "platform/story/text/CRoot.h"

namespace ObjectFiles {

namespace {

const char16_t kDocumentFork[] = u"document";
const char16_t kObjectKey[] = u"Object";

// Writes through the session into the "document" fork; the package replaces
// the file only once it is whole.
// The package replaces the file only once it is whole.
template <typename Fill> bool Write(const CString& path, DornelDoc* document, Fill fill)
{
    if (path.IsEmpty())
        return false;
    VCCompressionArchive archive;
    if (archive.CreateArchive(path) != VCCompressionArchive::kOk)
        return false;
    return WriteDocumentPackage(archive, document, [&](VCPropertyForkStore& store) {
        return fill(store.GetFork(CString(kDocumentFork)));
    });
}

// Reads the package's forks and hands the "document" fork to read.
template <typename Take> bool ReadPackage(const CString& path, DornelDoc* document, Take take)
{
    VCCompressionArchive archive;
    if (archive.OpenArchive(path) != VCCompressionArchive::kOk)
        return false;
    DornelBinaryMarshall marshall;
    marshall.Prepare(nullptr, &archive, false);
    VCCloakroom* cloakroom = document ? document->GetCloakroom() : nullptr;
    const bool loading = cloakroom && cloakroom->StartLoad(&archive, VCCloakroom::kLoadQuiet, &marshall);
    bool good = false;
    {
        VCClassPropertySession session(document, false, false);
        VCPropertyForkStore store(&session);
        store.SetMarshall(&marshall);
        store.SetCloakroom(cloakroom);
        SideStoreScope sideStore(document, &marshall.GetSideStore());
        XMLLoadAllForksFromArchive(store, archive);
        if (IClassProperty* fork = store.FindFork(CString(kDocumentFork)))
            good = take(fork);
    }
    if (loading)
        cloakroom->EndLoad();
    archive.CloseArchive(true);
    return good;
}

// The older form: an archive of the object, with the document's shared
// objects known to it so that references to them resolve.
template <typename Take> bool ReadOlder(const CString& path, DornelDoc* document, Take take)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite))
        return false;
    CArchive ar(&file, CArchive::load, document);
    if (document) {
        if (CObject* scheme = document->GetColourScheme())
            ar.MapObject(scheme);
        if (CObject* root = document->GetStoryRoot())
            ar.MapObject(root);
    }
    const bool good = take(ar);
    ar.Close();
    return good;
}

template <typename Package, typename Older>
bool Read(const CString& path, DornelDoc* document, Package package, Older older)
{
    if (path.IsEmpty() || !QFileInfo(path.ToQString()).isFile())
        return false;
    // A damaged file of either form is a file not recognised.
    try {
        if (VCFileName::IsCompressionArchiveFile(path))
            return ReadPackage(path, document, package);
        return ReadOlder(path, document, older);
    } catch (const CException&) {
        return false;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

bool SaveObjectPropertiesFile(const CString& path, DornelDoc* document, VCObject& object)
{
    return Write(path, document, [&](IClassProperty* fork) { return object.GetProperties(fork); });
}

bool LoadObjectPropertiesFile(const CString& path, VCObject& object, DornelDoc* document)
{
    return Read(
        path, document, [&](IClassProperty* fork) { return object.SetProperties(fork); },
        [&](CArchive& ar) {
            object.Serialize(ar);
            return true;
        });
}

bool SaveObjectFile(const CString& path, DornelDoc* document, VCObject& object)
{
    return Write(path, document, [&](IClassProperty* fork) {
        Kernel::Props::WriteObject(fork, kObjectKey, &object);
        return true;
    });
}

std::unique_ptr<VCObject> LoadObjectFile(const CString& path, DornelDoc* document)
{
    std::unique_ptr<VCObject> object;
    const bool read = Read(
        path, document,
        [&](IClassProperty* fork) {
            bool found = false;
            object = Kernel::Props::ReadOwnedObject<VCObject>(fork, kObjectKey, found);
            return object != nullptr;
        },
        [&](CArchive& ar) {
            // The file's object is its own: a reference back to the scheme or
            // the text root mapped above belongs to the document.
            object.reset(dynamic_cast<VCObject*>(ar.ReadNewObject(RUNTIME_CLASS(VCObject))));
            return object != nullptr;
        });
    if (!read)
        object.reset();
    return object;
}

} // namespace ObjectFiles
