/*
 * Moves one category's list of styles between the caller's vector and a file. Load and Save choose
 * the path through GetStyleFilePath and hand the archiver itself to StyleSheetFiles as the file's
 * root object, so Serialize and the two property methods are where the list is really filled or
 * written. Those methods share the list by pointer, and without one they refuse to work.
 */
#include "styles/ObStyleArchiver.h"

#include <QFileInfo>

#include <map>

#include "model/PropertyFunctions.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "styles/AppObjectStyleSheet.h"
#include "styles/StyleSheetFiles.h"

IMPLEMENT_SERIAL(ObStyleArchiver, VCObject, VERSIONABLE_SCHEMA | 10)

namespace {
constexpr int kSchema = 1;
constexpr const char16_t* kStylesKey = u"StylesV";
constexpr const char16_t* kOlderStylesKey = u"Styles";
constexpr const char16_t* kItemKey = u"_item";
constexpr const char16_t* kFirstKey = u"_first";
constexpr const char16_t* kSecondKey = u"_second";
} // namespace

ObStyleArchiver::ObStyleArchiver() = default;

ObStyleArchiver::ObStyleArchiver(const VCCryptoID& category, QVector<ObStylePtr>* styles,
                                 const AppObjectStyleSheet* sheet)
    : m_Category(category), m_pStyles(styles), m_pSheet(sheet)
{
}

CString ObStyleArchiver::GetStyleFilePath(const VCCryptoID& category, bool user, const AppObjectStyleSheet* sheet)
{
    const AppObjectStyleSheet& owner = sheet ? *sheet : GetAppObjectStyleSheet();
    const CString folder = user ? owner.GetUserFolder() : owner.GetInstallationFolder();
    // The id's text form is hex digits and dashes: one name in the folder.
    if (folder.IsEmpty() || category.IsNull())
        return CString();
    // No separator is put between the folder and the name, so the folder's text has to end with
    // its own.
    return CString(folder.ToQString() + QStringLiteral("OS") + category.AsString().ToQString());
}

CString ObStyleArchiver::GetStyleFilePath(bool user) const
{
    return GetStyleFilePath(m_Category, user, m_pSheet);
}

bool ObStyleArchiver::LoadFile(const CString& path)
{
    return StyleSheetFiles::Read(path, *this);
}

bool ObStyleArchiver::Load()
{
    if (!m_pStyles)
        return false;
    // The user's file hides the installation's: the first file found decides the answer, and when
    // it cannot be read the other one is not tried.
    for (const bool user : {true, false}) {
        const CString path = GetStyleFilePath(user);
        if (!path.IsEmpty() && QFileInfo(path.ToQString()).isFile())
            return LoadFile(path);
    }
    return true;
}

bool ObStyleArchiver::Save(bool clearPreviews)
{
    if (!m_pStyles)
        return false;
    // The file keeps each style's picture, so that the grids show it
    // without drawing: one drawn afresh when asked to, or when the style
    // has none yet.
    for (const ObStylePtr& style : *m_pStyles) {
        if (!style)
            continue;
        // Clearing comes before the test for an empty set below, so a cleared style counts as one
        // without a picture and gets a new one.
        if (clearPreviews)
            style->ClearPreviews();
        if (style->GetPreviews().empty())
            style->GetPreviewFor(ObStyle::kStoredPreviewKind);
    }
    return StyleSheetFiles::Write(GetStyleFilePath(true), *this);
}

void ObStyleArchiver::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 1, kSchema);
    // Serialize has no result to answer with, so a missing list is reported by an exception,
    // before any count is read or written.
    if (!m_pStyles)
        throw CArchiveException(CArchiveException::genericException);
    if (ar.IsStoring()) {
        ar << static_cast<DWORD>(m_pStyles->size());
        for (const ObStylePtr& style : *m_pStyles)
            style->Serialize(ar);
        return;
    }
    DWORD count = 0;
    ar >> count;
    // The styles gather in a list of their own and replace the caller's only after the last
    // record. An exception halfway leaves the caller's list as it was.
    QVector<ObStylePtr> read;
    for (DWORD i = 0; i < count; ++i) {
        ObStylePtr style(new ObStyle);
        style->Serialize(ar);
        read.append(style);
    }
    *m_pStyles = read;
}

bool ObStyleArchiver::GetProperties(IClassProperty* node)
{
    if (!m_pStyles)
        return false;
    IClassProperty* list = node->AddChild(kStylesKey);
    for (const ObStylePtr& style : *m_pStyles)
        WriteObjectProperty(list, kItemKey, style.get(), kWriteObjectAlways);
    return true;
}

bool ObStyleArchiver::SetProperties(IClassProperty* node)
{
    if (!m_pStyles)
        return false;
    // Unlike the archive form, this empties the caller's list at once. A read that answers false
    // leaves the entries that could be read, not the former content.
    m_pStyles->clear();
    bool ok = true;
    // Keyed by id, which sorts the styles and lets a later entry replace an earlier one with the
    // same id: entries B, A, B give A, then the second B.
    std::map<VCCryptoID, ObStylePtr> older;
    if (IClassProperty* list = node->FindChild(kOlderStylesKey)) {
        QVector<IClassProperty*> items;
        list->GetChildren(kItemKey, items);
        for (IClassProperty* item : items) {
            VCCryptoID id;
            IClassProperty* first = item->FindChild(kFirstKey);
            ObStyle* style = nullptr;
            ReadObjectProperty(item, kSecondKey, style);
            // Held before the checks, so that a style whose id is missing or unreadable is
            // released when the entry is skipped.
            const ObStylePtr held(style);
            if (!first || !id.SetProperties(first) || !held) {
                ok = false;
                continue;
            }
            older[id] = held;
        }
    }
    if (IClassProperty* list = node->FindChild(kStylesKey)) {
        QVector<IClassProperty*> items;
        list->GetChildren(kItemKey, items);
        for (IClassProperty* item : items) {
            ObStyle* style = nullptr;
            // The item is itself the object here, so no child key is given, unlike the older map's
            // "_second".
            ReadObjectProperty(item, nullptr, style);
            // An entry that cannot be read keeps its place and fails the read.
            m_pStyles->append(ObStylePtr(style));
            if (!style)
                ok = false;
        }
    }
    for (const auto& [id, style] : older)
        m_pStyles->append(style);
    return ok;
}
