/*
 * Builds the trust file text and writes it to the user's configuration folder. Storing a setting
 * writes the file again, and the text is built from the stored setting, so the setting has to be
 * stored first. The question after a publish and the notice after a change go through two
 * installed callbacks; without one, that step is skipped.
 */
#include "web/export/publish/FlashSecurityManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "model/ModelServices.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/VCVersionString.h"

namespace {

constexpr const char16_t* kSetting = u"FlashSecuritySetting";

// A static inside the function is built on first use, so a callback can be installed during
// start-up whatever the order in which other files' statics are built.
FlashSecurityManager::Asker& TheAsker()
{
    static FlashSecurityManager::Asker asker;
    return asker;
}

FlashSecurityManager::Notifier& TheNotifier()
{
    static FlashSecurityManager::Notifier notifier;
    return notifier;
}

// One line of the file: a name holding a line break would add a line the
// user never chose.
bool FitsOnALine(const QString& text)
{
    return !text.isEmpty() && !text.contains(u'\r') && !text.contains(u'\n') && !text.contains(QChar(0));
}

} // namespace

FlashSecurityManager& FlashSecurityManager::Get()
{
    static FlashSecurityManager manager;
    return manager;
}

void FlashSecurityManager::InstallAsker(Asker asker)
{
    TheAsker() = std::move(asker);
}

void FlashSecurityManager::InstallNotifier(Notifier notifier)
{
    TheNotifier() = std::move(notifier);
}

QString FlashSecurityManager::GetTrustFilePath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // The version text becomes a file name: a text such as "8/9" gives "8_9.cfg" instead of a file
    // "9.cfg" in a further folder "8".
    QString name = VCVersionString(CString(u"%=ProductName%%=VersionName%")).GetString().ToQString();
    // One file name, whatever the version text holds.
    name.replace(u'/', u'_');
    return folder + QStringLiteral("/Macromedia/Flash Player/#Security/FlashPlayerTrust/") + name +
           QStringLiteral(".cfg");
}

// Without an attribute store the answer is WarnOnPublish (0).
int FlashSecurityManager::GetSetting()
{
    int value = WarnOnPublish;
    if (VCAttributesMgr* attributes = ModelServices::GetAppAttributes())
        attributes->Get(CString(kSetting), value);
    return value;
}

// An empty preview folder adds no line, only its heading stays. Settings 0 and 2 give the same
// text, since only 1 adds the drives.
QString FlashSecurityManager::MakeTrustText() const
{
    QString text = QStringLiteral("# This allows Flash NavBars to work when previewed in a browser:\r\n");
    if (FitsOnALine(m_strPreviewFolder))
        text += QDir::toNativeSeparators(m_strPreviewFolder) + QStringLiteral("\r\n");
    if (GetSetting() == TrustLocalDrives) {
        text += QStringLiteral("# This allows Flash NavBars to work when exported to local drives:\r\n");
        for (const QFileInfo& drive : QDir::drives())
            if (FitsOnALine(drive.absoluteFilePath()))
                text += drive.absoluteFilePath() + QStringLiteral("\r\n");
    }
    return text;
}

bool FlashSecurityManager::WriteTrustFile()
{
    const QString path = GetTrustFilePath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // A link standing there goes first: the file is written in its own
    // place, never where a link leads. It is written beside and renamed in.
    if (QFileInfo(path).isSymLink() && !QFile::remove(path))
        return false;
    // A failed write needs no check of its own: commit() then returns false and leaves the earlier
    // file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(MakeTrustText().toUtf8());
    return file.commit();
}

void FlashSecurityManager::SetSetting(int value, QWidget* parent)
{
    // Read before the new value is stored; afterwards the change to TrustLocalDrives could not be
    // told from a repeat of it.
    const int old = GetSetting();
    if (VCAttributesMgr* attributes = ModelServices::GetAppAttributes())
        attributes->Set(CString(kSetting), value);
    WriteTrustFile();
    if (value == TrustLocalDrives && old != TrustLocalDrives && TheNotifier())
        TheNotifier()(parent);
}

void FlashSecurityManager::AskAfterPublish(QWidget* parent)
{
    if (GetSetting() != WarnOnPublish || !TheAsker())
        return;
    const int choice = TheAsker()(parent);
    // A closed question gives -1, which is outside 0 to 2, so nothing is stored and the next
    // publish asks again.
    if (choice >= WarnOnPublish && choice <= NeverWarn)
        SetSetting(choice, parent);
}
