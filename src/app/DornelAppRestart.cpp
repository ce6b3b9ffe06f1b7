#include "app/DornelApp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSessionManager>
#include <QStandardPaths>
#include <QUuid>

#include <vector>

#include "app/CMainFrame.h"
#include "document/DornelDoc.h"
#include "document/MultiDocTemplate.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/files/VCPrivateFolder.h"
#include "platform/common/VCRegistry.h"
#include "platform/mfc/CDocManager.h"
#include "platform/mfc/CDocTemplate.h"

namespace {

const CString kRestartKey(u"Restart data");

CString EntryName(int n, char16_t field)
{
    return CString(QString::asprintf("file%02d", n) + QChar(field));
}

struct Entry
{
    CString path;
    CString copy;
    CString title;
};

void WriteEntry(VCRegistry& user, int n, const Entry& entry)
{
    user.Set(kRestartKey, EntryName(n, u'o'), entry.path);
    user.Set(kRestartKey, EntryName(n, u'n'), entry.copy);
    user.Set(kRestartKey, EntryName(n, u't'), entry.title);
}

// The entries in order, up to the first with a value missing.
std::vector<Entry> ReadEntries(VCRegistry& user)
{
    std::vector<Entry> entries;
    for (int n = 0;; ++n) {
        const CString pathName = EntryName(n, u'o');
        const CString copyName = EntryName(n, u'n');
        const CString titleName = EntryName(n, u't');
        if (!user.GetValueType(kRestartKey, pathName) || !user.GetValueType(kRestartKey, copyName) ||
            !user.GetValueType(kRestartKey, titleName))
            return entries;
        entries.push_back({user.GetString(kRestartKey, pathName), user.GetString(kRestartKey, copyName),
                           user.GetString(kRestartKey, titleName)});
    }
}

// Only a copy that the restart data itself wrote is opened and deleted: a
// value changed by hand can name no other file.
bool IsOwnRestartCopy(const QString& path)
{
    const QFileInfo copy(path);
    return copy.isFile() && !copy.isSymLink() &&
           QDir::cleanPath(copy.absolutePath()) == QDir::cleanPath(DornelApp::RestartFolder()) &&
           copy.fileName().startsWith(QStringLiteral("Restart-"));
}

} // namespace

QString DornelApp::RestartFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/tessary/Restart");
}

void DornelApp::RegisterForRestart()
{
    auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!gui || !m_pMainFrame || !m_restartCommand.isEmpty())
        return;
    m_restartCommand = {QCoreApplication::applicationFilePath()};
    QObject::connect(gui, &QGuiApplication::saveStateRequest, m_pMainFrame.get(), [this](QSessionManager& session) {
        session.setRestartHint(QSessionManager::RestartIfRunning);
        session.setRestartCommand(m_restartCommand);
    });
}

void DornelApp::DeleteRestartData()
{
    if (VCRegistry* user = VCAppRegistry::User())
        user->DeleteKey(kRestartKey);
}

void DornelApp::SaveRestartData()
{
    VCRegistry* user = VCAppRegistry::User();
    // Copies a start could not open are still the only copies of their
    // sites' work: they stay recorded, after the open sites.
    std::vector<Entry> waiting;
    if (user)
        for (const Entry& entry : ReadEntries(*user))
            if (!entry.copy.IsEmpty() && IsOwnRestartCopy(entry.copy.ToQString()))
                waiting.push_back(entry);
    DeleteRestartData();
    CDocManager* manager = GetDocManager();
    CDocTemplate* site = manager && !manager->GetTemplates().empty() ? manager->GetTemplates().front().get() : nullptr;
    if (!site) {
        for (size_t n = 0; n < waiting.size(); ++n)
            WriteEntry(*user, int(n), waiting[n]);
        return;
    }
    const bool privateFolder = VCPrivateFolder::Make(RestartFolder());
    const std::vector<CDocument*> documents = site->GetDocuments();
    int n = 0;
    for (CDocument* document : documents) {
        const CString path = document->GetPathName();
        const CString title = document->GetTitle();
        CString copy;
        if (document->IsModified() && privateFolder) {
            const QString name = QDir(RestartFolder()).filePath(
                QStringLiteral("Restart-") + QUuid::createUuid().toString(QUuid::WithoutBraces));
            QFile::remove(name);
            // A copy that failed to save is not recorded: the site then
            // comes back from its own file, if it has one.
            if (document->OnSaveDocument(CString(name)))
                copy = CString(name);
            else
                QFile::remove(name);
        }
        if (user)
            WriteEntry(*user, n, {path, copy, title});
        ++n;
    }
    for (const Entry& entry : waiting)
        WriteEntry(*user, n++, entry);
    // The session is ending: nothing is asked (the changes are in the
    // copies). The windows go with their sites.
    for (CDocument* document : documents) {
        document->SetModifiedFlag(false);
        document->CloseWithoutAsking();
    }
}

bool DornelApp::RecoverRestartData()
{
    bool opened = false;
    // A copy that did not open is the only copy of its site's unsaved work:
    // it stays, and its entry is tried again at the next start.
    std::vector<Entry> unopened;
    VCRegistry* user = VCAppRegistry::User();
    CDocManager* manager = GetDocManager();
    auto* site = manager && !manager->GetTemplates().empty()
                     ? dynamic_cast<MultiDocTemplate*>(manager->GetTemplates().front().get())
                     : nullptr;
    for (const Entry& entry : user && site ? ReadEntries(*user) : std::vector<Entry>()) {
        if (!entry.copy.IsEmpty()) {
            if (!IsOwnRestartCopy(entry.copy.ToQString()))
                continue;
            CDocument* document = site->OpenDocumentFileEx(&entry.copy, true, false, entry.path.IsEmpty());
            if (!document) {
                unopened.push_back(entry);
                continue;
            }
            opened = true;
            if (!entry.path.IsEmpty())
                document->SetPathName(entry.path, true);
            document->SetTitle(entry.title);
            document->SetModifiedFlag(true);
            QFile::remove(entry.copy.ToQString());
        } else if (!entry.path.IsEmpty()) {
            site->OpenDocumentFile(&entry.path, true);
            opened = true;
        }
    }
    // What was read is used once; only the unopened copies are written back.
    DeleteRestartData();
    for (size_t n = 0; n < unopened.size(); ++n)
        WriteEntry(*user, int(n), unopened[n]);
    return opened;
}

bool DornelApp::OpenBackup(const CString& backup)
{
    if (!m_pDocTemplate)
        return false;
    auto* document = dynamic_cast<DornelDoc*>(m_pDocTemplate->OpenDocumentFileEx(&backup, true, false, false));
    if (!document)
        return false;
    // Unsaved work: it stays modified, and its backup is now this site's.
    document->SetModifiedFlag(true);
    document->GetAutoSave().AdoptBackup(backup);
    return true;
}
