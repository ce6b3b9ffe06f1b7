#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Where Photo CD pictures are found: the disc's overview file on the first
// optical drive, and the prompt that asks for a disc until the file is
// there.
class PhotoCDDisc
{
public:
    // A mounted volume as the search sees it.
    struct Volume
    {
        QString root;
        QByteArray device;
        QByteArray fileSystem;
        bool removable = false;
    };
    enum class DriveKind
    {
        Other,
        Optical,
        Removable,
    };
    static constexpr const char* kOverview = "PHOTO_CD/OVERVIEW.PCD";

    // The machine's mounted volumes, in the system's order.
    static QList<Volume> GetMountedVolumes();
    static DriveKind GetKind(const Volume& volume);

    // The first optical volume's overview file; the path is emptied when
    // the user cancels the prompt for the disc. False when no optical
    // volume is mounted (later ones are never tried).
    static bool FindPhotoCDOverview(QString& path, const QList<Volume>& volumes = GetMountedVolumes());
    // True once the file exists. On an optical or removable volume the
    // user is asked for the disc (Retry and Cancel) until it is there or
    // Cancel; the text names the disc or the file unless a message is given.
    // On any other volume false at once.
    static bool PromptForDisc(const QString& path, const QString& discName = QString(),
                              const QString& message = QString(),
                              const QList<Volume>& volumes = GetMountedVolumes());
};
