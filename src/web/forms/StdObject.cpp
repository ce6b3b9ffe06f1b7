#include "web/forms/StdObject.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include "model/DrawObject.h"
#include "model/PropertyFunctions.h"
#include "platform/common/files/AtomicReplace.h"
#include "platform/common/InstallRegistryPath.h"
#include "platform/common/properties/PackedPropertyForm.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/properties/VCPropertyXml.h"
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

StdObject::StdObject(const CString& name, int type, DrawObject* object, bool owns)
    : m_strName(name), m_nType(type), m_pObject(object), m_bOwnsObject(owns)
{
}

StdObject::~StdObject()
{
    if (m_bOwnsObject)
        delete m_pObject;
}

DrawObject* StdObject::TakeObject()
{
    DrawObject* object = m_pObject;
    m_pObject = nullptr;
    m_bOwnsObject = false;
    return object;
}

void StdObject::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, kSchema, kSchema);
    VCFF::Serialize(ar, m_strName);
    LONG type = m_nType;
    VCFF::Serialize(ar, type);
    m_nType = type;
    if (ar.IsStoring()) {
        ar.WriteObject(m_pObject);
        return;
    }
    if (m_bOwnsObject)
        delete m_pObject;
    m_pObject = static_cast<DrawObject*>(ar.ReadNewObject(RUNTIME_CLASS(DrawObject)));
    m_bOwnsObject = true;
}

bool StdObject::ExchangeProperties(PropertyExchange& ex)
{
    IClassProperty* node = ex.GetNode();
    Exchange(ex, u"Name", m_strName);
    Exchange(ex, u"Type", m_nType, 0);
    if (ex.IsStoring()) {
        if (m_pObject)
            WriteObjectProperty(node, u"DrawObject", m_pObject);
        return true;
    }
    DrawObject* read = m_bOwnsObject ? m_pObject : nullptr;
    if (ReadObjectProperty(node, u"DrawObject", read) && read != m_pObject) {
        m_pObject = read;
        m_bOwnsObject = true;
    }
    return true;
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

bool LoadStandardObjectFile(IDocument* document, const CString& path, CString& name, int& type, DrawObject*& object)
{
    object = nullptr;
    QFile file(path.ToQString());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    StdObject entry;
    if (!ReadPropertyForm(document, bytes, entry)) {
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
        if (!LoadStandardObjectFile(document, CString(info.filePath()), name, type, object))
            continue;
        if (!StdObject::PassesFilter(type, filter)) {
            delete object;
            continue;
        }
        entries.push_back(std::make_unique<StdObject>(name, type, object, true));
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a->GetName().CompareNoCase(b->GetName()) < 0; });
    return entries;
}
