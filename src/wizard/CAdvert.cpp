/*
 * Shows an installed page in a browser child that is made on the first ShowPage() with a page to
 * show, and reused afterwards. The paths derive from one registry value, and an empty folder
 * passes through as an empty path, which the callers take as nothing to do. Before the normal page
 * is loaded, the user's feed file is read, copied without its update entry and replaced. The panel
 * registers itself with CCustomOccManager for its lifetime.
 */
#include "wizard/CAdvert.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QResizeEvent>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "platform/browser/CCustomOccManager.h"
#include "platform/browser/CWebBrowser.h"
#include "platform/browser/WebBrowserMaker.h"
#include "platform/common/InstallRegistryPath.h"
#include "platform/common/files/VCAppUserFile.h"

namespace {

constexpr const char16_t* kSection = u"Misc";
constexpr const char16_t* kFolderValue = u"OfflineLearningCentre";
constexpr const char* kFeedName = "local.xml";
// A feed is a few entries; a larger file is no feed of ours.
constexpr qint64 kMaxFeedSize = qint64(4) << 20;
// Counts open elements: with 64 open, a further start tag makes the feed be refused.
constexpr int kMaxFeedDepth = 64;

QString InFolder(const CString& folder, const char* name)
{
    // An empty folder must not reach QDir, which takes an empty path as the current directory and
    // would yield a path there.
    return folder.IsEmpty() ? QString() : QDir(folder.ToQString()).filePath(QString::fromLatin1(name));
}

} // namespace

CAdvert::CAdvert(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CAdvert"));
    CCustomOccManager::Get().SetLearningCentre(this);
}

CAdvert::~CAdvert()
{
    // Another panel may have registered since; its registration has to survive the end of this
    // one.
    if (CCustomOccManager::Get().GetLearningCentre() == this)
        CCustomOccManager::Get().SetLearningCentre(nullptr);
}

CString CAdvert::GetOfflineFolder()
{
    return GetInstallRegistryPath(CString(kSection), CString(kFolderValue));
}

CString CAdvert::GetLocalFeedPath()
{
    return CString(InFolder(GetOfflineFolder(), kFeedName));
}

CString CAdvert::GetUserFeedPath()
{
    const CString offline = GetOfflineFolder();
    if (offline.IsEmpty())
        return CString();
    // The user's counterpart is named like the installed folder.
    const CString folder = VCAppUserFile::GetUserRegFolder(CString(kSection), CString(kFolderValue),
                                                          CString(QFileInfo(offline.ToQString()).fileName()));
    return CString(InFolder(folder, kFeedName));
}

CString CAdvert::GetPagePath(bool loading)
{
    return CString(InFolder(GetOfflineFolder(), loading ? "loading.html" : "lab.html"));
}

void CAdvert::ShowPage(bool loading)
{
    const CString page = GetPagePath(loading);
    // Done before Navigate(), so the page loads after the file was rewritten. The result is
    // ignored, as the page is shown either way.
    if (!loading)
        RemoveAutoUpdateItem();
    if (page.IsEmpty())
        return;
    if (!m_pBrowser) {
        // Where no browser can be made the advert stays empty.
        m_pBrowser = WebBrowserMaker::Make(this);
        if (!m_pBrowser)
            return;
        m_pBrowser->setGeometry(rect());
        // The installed pages read their own folder and nothing else.
        m_pBrowser->SetAllowedFolder(GetOfflineFolder().ToQString());
        m_pBrowser->SetLocalOnly(true);
        m_pBrowser->SetExternalObject(CCustomOccManager::Get().CreateExternalObject(m_pBrowser));
        m_pBrowser->show();
    }
    m_pBrowser->Navigate(page.ToQString());
}

bool CAdvert::RemoveAutoUpdateItem(QByteArray& feed)
{
    // Copies the document, leaving out rss/channel/AutoUpdate; no DTD or
    // entity is taken in.
    QXmlStreamReader reader(feed);
    QByteArray out;
    QXmlStreamWriter writer(&out);
    QStringList path;
    bool dropped = false;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        switch (token) {
        case QXmlStreamReader::DTD:
        // One such token gives up the whole feed. Predefined entities such as &amp; arrive as
        // plain characters and do not end here.
        case QXmlStreamReader::EntityReference:
            return false;
        case QXmlStreamReader::StartElement:
            if (path.size() >= kMaxFeedDepth)
                return false;
            // The path holds the open ancestors, without the element just started. An AutoUpdate
            // directly under rss/channel matches, while one inside rss/channel/item is copied.
            if (path == QStringList{QStringLiteral("rss"), QStringLiteral("channel")} &&
                reader.name() == QLatin1String("AutoUpdate")) {
                // Reads up to the matching end tag, so neither tag is written and the path, which
                // never got this name, stays balanced.
                reader.skipCurrentElement();
                dropped = true;
                continue;
            }
            path.append(reader.name().toString());
            writer.writeCurrentToken(reader);
            break;
        case QXmlStreamReader::EndElement:
            if (!path.isEmpty())
                path.removeLast();
            writer.writeCurrentToken(reader);
            break;
        // A parse error also ends the loop, and hasError() below then rejects the partial copy.
        case QXmlStreamReader::Invalid:
            break;
        default:
            writer.writeCurrentToken(reader);
            break;
        }
    }
    if (reader.hasError() || !dropped)
        return false;
    // Assigned only after the whole document was read without error, so each failing return leaves
    // the caller's text untouched.
    feed = out;
    return true;
}

bool CAdvert::RemoveAutoUpdateItem()
{
    const CString path = GetUserFeedPath();
    if (path.IsEmpty())
        return false;
    QFile file(path.ToQString());
    // The size is checked before anything is read into memory; a file of exactly 4194304 bytes
    // still passes.
    if (!file.exists() || file.size() > kMaxFeedSize || !file.open(QIODevice::ReadOnly))
        return false;
    QByteArray feed = file.readAll();
    file.close();
    if (!RemoveAutoUpdateItem(feed))
        return false;
    // QSaveFile writes to a temporary file and puts it in place in commit(), so a failed write
    // leaves the old feed whole.
    QSaveFile save(path.ToQString());
    if (!save.open(QIODevice::WriteOnly) || save.write(feed) != feed.size())
        return false;
    return save.commit();
}

void CAdvert::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The browser is in no layout, so its size follows by hand here; one made later starts from
    // rect() in ShowPage().
    if (m_pBrowser)
        m_pBrowser->setGeometry(0, 0, event->size().width(), event->size().height());
}
