/*
 * Stores form library entries one per file, and reads, writes and lists them. Writing packs the
 * entry's property tree as XML; reading tries that form first and falls back to the plain archive.
 * One attribute table drives both forms, with HeldObjectRow handling the drawable. Ownership runs
 * through it all: an entry deletes a drawable it owns, TakeObject hands it on, and
 * LoadStandardObjectFile gives it to its caller, which in ListStandardObjects passes it to a new
 * owning entry.
 */
#include "web/forms/StdObject.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include "model/AttributeRows.h"
#include "model/DrawObject.h"
#include "model/PropertyFunctions.h"
#include "model/shapes/CurveObject.h"
#include "platform/common/files/AtomicReplace.h"
#include "platform/common/InstallRegistryPath.h"
#include "platform/common/properties/PackedPropertyForm.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/kernel/IDocument.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CDocument.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CMemFile.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"

IMPLEMENT_SERIAL(StdObject, VCObject, VERSIONABLE_SCHEMA | 10)

namespace {

constexpr int kSchema = 1;
constexpr UINT kDirectoriesSection = 4865;
const char16_t kRootName[] = u"document";
// A standard object with its pictures unpacks to a few hundred kilobytes.
constexpr quint32 kMaxUnpackedBytes = 64u * 1024u * 1024u;

} // namespace

// The drawable, written when there is one; a read one replaces the one
// held, which the entry owns from then on. Objects compare by their tables.
class StdObject::HeldObjectRow final : public Attribute<StdObject>
{
public:
    HeldObjectRow() : Attribute<StdObject>(u"DrawObject", Attr::Property | Attr::Archive, nullptr) {}

    // Stores the drawable only when there is one and reports success either way, so a missing
    // object does not fail the entry; the loader tests GetObject instead.
    bool Exchange(PropertyExchange& ex, StdObject& entry) const override
    {
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring()) {
            if (entry.m_pObject)
                WriteObjectProperty(node, Key(), entry.m_pObject);
            return true;
        }
        // Only an owned drawable is offered to the reader as the present object; a borrowed one
        // belongs to someone else and must not be reused or replaced there.
        DrawObject* read = entry.m_bOwnsObject ? entry.m_pObject : nullptr;
        if (ReadObjectProperty(node, Key(), read) && read != entry.m_pObject)
            entry.Hold(read);
        return true;
    }
    void Serialize(CArchive& ar, StdObject& entry) const override
    {
        if (ar.IsStoring()) {
            ar.WriteObject(entry.m_pObject);
            return;
        }
        if (entry.m_bOwnsObject)
            delete entry.m_pObject;
        // Cleared before the read, so that if ReadNewObject throws, the destructor finds null and
        // does not delete the old object again.
        entry.m_pObject = nullptr;
        entry.Hold(static_cast<DrawObject*>(ar.ReadNewObject(RUNTIME_CLASS(DrawObject))));
    }
    // An entry is never copied: the row is not among the copied ones.
    void Copy(StdObject&, const StdObject&) const override {}
    // Two entries without an object are equal; one without and one with are not. Objects of the
    // same class are compared by their attribute table; a class with no table falls back to
    // identity, so two separate but alike objects then differ.
    bool Equal(const StdObject& a, const StdObject& b) const override
    {
        const DrawObject* x = a.m_pObject;
        const DrawObject* y = b.m_pObject;
        if (!x || !y)
            return !x && !y;
        if (x->GetRuntimeClass() != y->GetRuntimeClass())
            return false;
        const AttributeTableBase* table = AttributeTableBase::Find(x->GetRuntimeClass());
        return table ? table->Equal(*x, *y, Attr::Property) : x == y;
    }
    void Transform(StdObject&, const V2DLtGeneral&) const override {}
    void Reset(StdObject& entry) const override
    {
        if (entry.m_bOwnsObject)
            delete entry.m_pObject;
        entry.m_pObject = nullptr;
        entry.m_bOwnsObject = false;
    }
    bool IsDefault(const StdObject& entry) const override { return !entry.m_pObject; }
    void SetOther(StdObject& entry, int seed) const override
    {
        Reset(entry);
        auto* curve = new CurveObject;
        // The seed varies the width: seed 2 gives 36000 + 750 * 2 = 37500 units by 18000.
        curve->FitToRect(CRect(0, 0, 36000 + 750 * seed, 18000), false);
        entry.Hold(curve);
    }
    void StoreOther(VCAttributesMgr&, const CString&, int) const override {}
    bool LoadDefault(StdObject&, const VCAttributesMgr&, const CString&) const override { return false; }
    void StoreDefault(const StdObject&, VCAttributesMgr&, const CString&) const override {}
    std::unique_ptr<AttributeValue> Record(const StdObject&) const override { return nullptr; }
    void Restore(StdObject&, const AttributeValue&) const override {}
};

const AttributeTable<StdObject>& StdObject::GetAttributeTable()
{
    using namespace Attr;
    using Self = StdObject;
    static const AttributeTable<Self> table(RUNTIME_CLASS(StdObject), nullptr,
                                            Field(&Self::m_strName, u"Name", String{}, CString(), Stored),
                                            Field(&Self::m_nType, u"Type", Int{}, int(Form), Stored),
                                            HeldObjectRow());
    return table;
}

// Does not free the object held before: Serialize and SetOther delete it first.
void StdObject::Hold(DrawObject* object)
{
    m_pObject = object;
    m_bOwnsObject = true;
}

StdObject::StdObject(const CString& name, int type, DrawObject* object, bool owns)
    : m_strName(name), m_nType(type), m_pObject(object), m_bOwnsObject(owns)
{
}

StdObject::~StdObject()
{
    if (m_bOwnsObject)
        delete m_pObject;
}

// Clears the ownership flag along with the pointer, so the entry's destructor leaves the object to
// the caller.
DrawObject* StdObject::TakeObject()
{
    DrawObject* object = m_pObject;
    m_pObject = nullptr;
    m_bOwnsObject = false;
    return object;
}

void StdObject::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, kSchema, kSchema);
    Attributes::Serialize(GetAttributeTable(), ar, *this, schema);
}

bool StdObject::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}

CString GetStandardObjectFolder()
{
    const CString value = LoadResString(StdObject::IdsFolderValue);
    // A relative folder lies beside the installation's registry file.
    const CString folder = GetInstallRegistryPath(LoadResString(kDirectoriesSection), value);
    if (!folder.IsEmpty())
        return folder;
    // Beside the folder that holds the program's folder.
    QDir programs(QCoreApplication::applicationDirPath());
    // For a program in /opt/suite/bin this gives /opt/suite, to which the folder value is
    // appended.
    programs.cdUp();
    return CString(programs.filePath(value.ToQString()));
}

CString WithStandardObjectExtension(const CString& path)
{
    const CString extension = LoadResString(StdObject::IdsExtension);
    return path.Find(extension) >= 0 ? path : path + extension;
}

namespace {

// The object read stands alone: its children point back to it, and it has
// no parent.
DrawObject* StandAlone(DrawObject* object)
{
    if (!object)
        return nullptr;
    object->RelinkChildren();
    if (object->GetParent())
        object->Unlink();
    return object;
}

// False means that the bytes do not unpack, the XML cannot be read, or the root is missing or
// fails to load; LoadStandardObjectFile then tries the archive form. Exceptions end here so that
// the fallback is reached.
bool ReadPropertyForm(IDocument* document, const QByteArray& bytes, StdObject& entry)
{
    QByteArray xml;
    if (!PackedPropertyForm::Unpack(bytes, kMaxUnpackedBytes, xml))
        return false;
    try {
        VCClassPropertySession session(document, false, true);
        VCPropertyXml::Read(xml, *session.GetRoot());
        IClassProperty* root = session.GetRoot()->FindChild(kRootName);
        return root && entry.SetProperties(root);
    } catch (const std::exception&) {
        return false;
    } catch (CException*) {
        return false;
    }
}

// Reports only whether the read ended without an exception; the caller still checks that the entry
// has an object.
bool ReadArchiveForm(IDocument* document, const QByteArray& bytes, StdObject& entry)
{
    try {
        CMemFile file(bytes);
        CArchive in(&file, CArchive::load, dynamic_cast<CDocument*>(document));
        entry.Serialize(in);
        return true;
    } catch (const std::exception&) {
        return false;
    } catch (CException*) {
        return false;
    }
}

} // namespace

// object is null on each false return, while name and type are written only on success. A file
// that reads in the property form but holds no object fails at once, without a try at the archive
// form.
bool LoadStandardObjectFile(IDocument* document, const CString& path, CString& name, int& type, DrawObject*& object)
{
    object = nullptr;
    QFile file(path.ToQString());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    StdObject entry;
    if (!ReadPropertyForm(document, bytes, entry)) {
        // A fresh entry, since the failed property read may have filled part of the first one.
        StdObject older;
        if (!ReadArchiveForm(document, bytes, older) || !older.GetObject())
            return false;
        name = older.GetName();
        type = older.GetType();
        object = StandAlone(older.TakeObject());
        return true;
    }
    if (!entry.GetObject())
        return false;
    name = entry.GetName();
    type = entry.GetType();
    object = StandAlone(entry.TakeObject());
    return true;
}

bool WriteStandardObjectFile(IDocument* document, const CString& path, const CString& name, int type,
                             DrawObject* object)
{
    // The entry borrows the object, as owns is false by default, so the caller still has it
    // afterwards.
    StdObject entry(name, type, object);
    QByteArray bytes;
    try {
        VCClassPropertySession session(document, false, false);
        IClassProperty* root = session.GetRoot()->AddChild(kRootName);
        if (root && entry.GetProperties(root))
            bytes = PackedPropertyForm::Pack(VCPropertyXml::Write(*session.GetRoot()));
    } catch (const std::exception&) {
        bytes.clear();
    }
    // Empty bytes stand for a failure in building the form, so the same message covers that and a
    // failed write.
    if (!bytes.isEmpty() && AtomicReplace::Write(path.ToQString(), bytes))
        return true;
    CString text;
    text = LoadResString(StdObject::IdsUnableToOpen);
    text.Replace(CString(u"%s"), path);
    if (CWinApp* app = CWinApp::Get())
        app->DoMessageBox(text, MB_OK | MB_ICONERROR, StdObject::IdsUnableToOpen);
    return false;
}

std::vector<std::unique_ptr<StdObject>> ListStandardObjects(IDocument* document, const CString& folder, int filter)
{
    std::vector<std::unique_ptr<StdObject>> entries;
    const QString extension = LoadResString(StdObject::IdsExtension).ToQString();
    const QDir dir(folder.ToQString());
    for (const QFileInfo& info : dir.entryInfoList({QLatin1Char('*') + extension}, QDir::Files, QDir::Name)) {
        CString name;
        int type = 0;
        DrawObject* object = nullptr;
        // Files that cannot be loaded are skipped in silence, so one damaged file does not hide
        // the rest.
        if (!LoadStandardObjectFile(document, CString(info.filePath()), name, type, object))
            continue;
        // The filter is tested at bit 1 << type: with filter 6, type 1 passes (6 & 2) and type 0
        // does not (6 & 1 is 0). The loader gave the object to this loop, so a rejected one is
        // deleted here.
        if (!StdObject::PassesFilter(type, filter)) {
            delete object;
            continue;
        }
        entries.push_back(std::make_unique<StdObject>(name, type, object, true));
    }
    // Names are compared without case; entries whose names compare equal keep the file name order
    // of the listing.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a->GetName().CompareNoCase(b->GetName()) < 0; });
    return entries;
}
