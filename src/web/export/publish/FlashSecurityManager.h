#pragma once

#include <QString>

#include <functional>

class QWidget;

// The Flash player trust file: it lists the preview folder, so that Flash
// bars work when previewed, and, when the user agreed ("FlashSecuritySetting"
// 1), every drive root, so that published Flash bars may link out from a
// local folder. The file lies in the user's own configuration folder and
// is written whole each time.
class FlashSecurityManager
{
public:
    enum : int
    {
        WarnOnPublish = 0,
        TrustLocalDrives = 1,
        NeverWarn = 2,
    };
    // What the user is asked after a publish; the choice 0 to 2, or -1 when
    // the question was closed. Installed by the program's windows.
    using Asker = std::function<int(QWidget* parent)>;
    // Tells the user that the settings changed (message 7122).
    using Notifier = std::function<void(QWidget* parent)>;

    static FlashSecurityManager& Get();
    static void InstallAsker(Asker asker);
    static void InstallNotifier(Notifier notifier);

    // The preview folder the file names (the program's, set at start).
    void SetPreviewFolder(const QString& folder) { m_strPreviewFolder = folder; }
    const QString& GetPreviewFolder() const { return m_strPreviewFolder; }
    // Under the user's configuration folder.
    static QString GetTrustFilePath();
    // The file's text as written: the preview folder, then, with the
    // setting at 1, the drive roots. A folder whose name would break a
    // line is left out.
    QString MakeTrustText() const;
    bool WriteTrustFile();
    static int GetSetting();
    // Stores the setting and writes the file again; the first change to 1
    // tells the user.
    void SetSetting(int value, QWidget* parent = nullptr);
    // After a publish that put a Flash bar with outside links on a local
    // drive: asks, unless the user settled it before.
    void AskAfterPublish(QWidget* parent);

private:
    QString m_strPreviewFolder;
};
