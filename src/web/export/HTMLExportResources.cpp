// The exporter's copies of document resources: one file for each content,
// another name for other content that wants a name already used.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "document/DornelDoc.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/resources/ResourceOutputPairList.h"
#include "model/webinfo/WebEditCommandFileManager.h"
#include "model/webinfo/WebExportWarningList.h"
#include "model/webinfo/WebOutputFile.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFileName.h"
#include "platform/gdi/DocResource.h"
#include "platform/kernel/RefRawData.h"
#include "platform/mfc/StringFormat.h"
#include "web/export/HTMLExport.h"

using VorelGDI::DocResource;

namespace {

constexpr UINT kSiteResourceRenamed = 6731;
constexpr UINT kOverwritten = 6730;
constexpr UINT kUnableToOpen = 1438;

void MakeWritable(const QString& path)
{
    if (QFileInfo::exists(path))
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner);
}

WebEditCommand* CloneOf(const WebEditCommand* command)
{
    return command ? command->Clone() : nullptr;
}

} // namespace

bool HTMLExport::ChooseOutputName(bool image, std::uint32_t checksum, const CString& folderWebPath, CString& fileName,
                                  bool mayRename, bool& renamed)
{
    renamed = false;
    HTMLExportSharedFiles& shared = GetSharedFiles();
    const auto lock = shared.LockNames();
    const CString key = folderWebPath + fileName;
    bool inPlace = false;
    CString written;
    switch (shared.FindName(key, checksum, written))
    {
    case HTMLExportSharedFiles::NameUse::New: {
        CString path;
        // A file left by an earlier export is used again, except where the
        // folder is the user's own publishing target.
        const bool copyAgain = m_nMode == ModePublishFolder || m_nMode == ModeObjectPreview ||
                               m_nMode == ModeObjectPreview2 || m_nMode == ModeObjectPreview3;
        inPlace = !copyAgain && GetOutputPath(key, path) && QFileInfo::exists(path.ToQString());
        shared.AddName(key, checksum, fileName);
        break;
    }
    case HTMLExportSharedFiles::NameUse::Same:
        // The content is there already, under the name it was written as
        // (which may differ in case or number from the one asked for).
        inPlace = true;
        fileName = written;
        break;
    case HTMLExportSharedFiles::NameUse::Different: {
        bool existed = false;
        inPlace = FindOutputNameByChecksum(image, folderWebPath, fileName, checksum, mayRename, existed);
        shared.AddName(key, checksum, fileName);
        renamed = true;
        break;
    }
    }
    shared.AddWritten(folderWebPath + fileName, checksum);
    // This writer's own record, read only for a path that passed
    // GetOutputPath: the joined path spares the lock a look at the disk.
    CString path;
    if (!inPlace && JoinOutputPath(folderWebPath + fileName, path))
        (image ? m_ImageChecksums : m_FileChecksums)[path] = checksum;
    return inPlace;
}

CString HTMLExport::CopyResourceFile(VorelGDI::DocResource* resource, const CString& folderWebPath, bool mayRename,
                                     const CString& fileName, bool& renamed, const WebEditCommand* command)
{
    return CopyResource(resource, folderWebPath, mayRename, fileName, renamed, command, true);
}

CString HTMLExport::CopyResource(VorelGDI::DocResource* resource, const CString& wantedFolder, bool mayRename,
                                 const CString& fileName, bool& renamed, const WebEditCommand* command, bool warn)
{
    renamed = false;
    if (!resource)
        return {};
    CString name = fileName.IsEmpty() ? VCFileName::GetFileTitle(resource->GetFileName()) : fileName;
    // A refused name or folder is always said, warnings or not; the file is
    // written under the name made to pass, in the root for a folder.
    bool folderRefused = false;
    const CString folderWebPath = MakeSafeFolderPath(wantedFolder, &folderRefused);
    if (folderRefused)
        WarnRefusedFolder(wantedFolder);
    if (!IsWebNameComponent(name))
    {
        // A name holding a path is not taken apart: nothing is written.
        const bool isPath = name.ToQString().contains(u'/') || name.ToQString().contains(u'\\');
        const CString used = isPath ? CString() : MakeWebNameComponent(name);
        WarnRefusedName(name, used);
        if (used.IsEmpty())
            return {};
        name = used;
    }
    CString path;
    if (!GetOutputPath(folderWebPath + name, path))
    {
        WarnRefusedName(name);
        return {};
    }
    const auto lock = GetSharedFiles().LockNames();
    bool changed = false;
    const bool inPlace = ChooseOutputName(false, resource->GetChecksum(), folderWebPath, name, mayRename, changed);
    if (changed)
    {
        renamed = true;
        if (warn && !mayRename)
        {
            CString text;
            text.Format(LoadResString(kOverwritten), name);
            m_pWarnings->Add(WebExportWarningList::kRenamed, text, CloneOf(command));
        }
    }
    const CString relative = folderWebPath + name;
    if (inPlace)
        return relative;
    if (!GetOutputPath(relative, path))
        return {};
    QDir().mkpath(QFileInfo(path.ToQString()).path());
    MakeWritable(path.ToQString());
    if (!resource->CopyResourceTo(path))
    {
        // Not written: said in the warnings whether or not anyone is
        // watching the export.
        if (warn)
        {
            CString text;
            text.Format(LoadResString(kUnableToOpen), resource->GetFileName());
            m_pWarnings->Add(WebExportWarningList::kRefused, text, CloneOf(command));
        }
        return {};
    }
    MakeWritable(path.ToQString());
    AddPageFile(path);
    return relative;
}

CString HTMLExport::CopyLinkedFile(VorelGDI::DocResource* resource)
{
    if (!resource)
        return {};
    bool renamed = false;
    const CString path = CopyResource(resource, CString(), false, CString(), renamed, nullptr, false);
    if (VCFileName::GetExtension(resource->GetFileName()).ToQString().compare(u"swf", Qt::CaseInsensitive) == 0)
        m_bFlashFileCopied = true;
    return path;
}

bool HTMLExport::IncludeScriptResource(VorelGDI::DocResource* resource)
{
    const CString path = CopyLinkedFile(resource);
    if (path.IsEmpty())
        return false;
    if (m_PageScripts.scriptResources.insert(path).second)
        WriteScriptLink(path);
    return true;
}

void HTMLExport::CopySiteResources()
{
    const ResourceOutputPairList* resources = m_pDocument ? m_pDocument->GetSiteResources() : nullptr;
    if (!resources)
        return;
    for (int i = 0; i < resources->GetSize(); ++i)
    {
        const ResourceOutputPair* pair = resources->GetAt(i);
        if (!pair || !pair->GetResource())
            continue;
        const CString wanted = pair->GetOutputPath();
        if (wanted.IsEmpty())
            continue;
        const CString folder = VCFileName::GetFolder(wanted);
        const CString name = VCFileName::GetFileTitle(wanted);
        const WebEditCommandFileManager edit(wanted);
        bool renamed = false;
        const CString written = CopyResourceFile(pair->GetResource().get(), folder, true, name, renamed, &edit);
        // The user's output name, refused: the resource went out under its
        // own file's name.
        const CString& chosen = pair->GetOutputFile().GetName();
        if (!chosen.IsEmpty() && !IsWebNameComponent(chosen) && !written.IsEmpty())
            WarnRefusedName(chosen, VCFileName::GetFileTitle(written));
        if (renamed && !written.IsEmpty())
        {
            CString text;
            text.Format(LoadResString(kSiteResourceRenamed), name, VCFileName::GetFileTitle(written));
            m_pWarnings->Add(WebExportWarningList::kRenamed, text, new WebEditCommandFileManager(wanted));
        }
    }
}
