/*
 * Builds a small rollover export for the tests, as bytes in memory or as files in a folder. The
 * second way writes the bytes of the first next to four generated pictures. The HTML text and the
 * picture list spell the same names separately, so a name changed in one must be changed in the
 * other.
 */
#include "PVRolloverFixture.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>

namespace PVRolloverFixture {

// The generator mark stands before the script's start marker, an order the import tests depend on.
// Each resting picture is named twice, in onmouseout and in src, which lets a test check for
// duplicates.
QByteArray ExportText()
{
    return QByteArray(
        "<html>\r\n<head>\r\n"
        "<meta name=\"generator\" content=\"Vorel Penvale 3.0\">\r\n"
        "<title>Buttons</title>\r\n"
        "<!-- Begin copying the JavaScript below this line. ---------->\r\n"
        "<script type=\"text/javascript\">\r\n"
        "function Vorel_navBar(name, picture) { document.images[name].src = picture; }\r\n"
        "</script>\r\n"
        "<!-- Stop copying the JavaScript above this line. -->\r\n"
        "</head>\r\n<body>\r\n"
        "<!-- Begin copying below this line. ---------------------------->\r\n"
        "<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\" width=\"120\">\r\n"
        "<tr><td height=\"30\"><a href=\"index.html\" onmouseover=\"Vorel_navBar('home','home_over.png')\" "
        "onmouseout=\"Vorel_navBar('home','home.png')\"><img name=\"home\" src=\"home.png\" width=\"120\" "
        "height=\"30\" border=\"0\" alt=\"Home\"></a></td></tr>\r\n"
        "<tr><td height=\"25\"><a href=\"contact.html\" onmouseover=\"Vorel_navBar('contact','contact_over.png')\" "
        "onmouseout=\"Vorel_navBar('contact','contact.png')\"><img name=\"contact\" src=\"contact.png\" "
        "width=\"120\" height=\"25\" border=\"0\" alt=\"Contact\"></a></td></tr>\r\n"
        "</table>\r\n"
        "<!-- Stop copying the HTML above this line. -->\r\n"
        "</body>\r\n</html>\r\n");
}

QString WriteExport(const QString& folder)
{
    // Paired by index with kPictures: home_over.png is red, home.png blue. The loop's count of 4
    // has to match both arrays.
    const QColor colours[] = {Qt::red, Qt::blue, Qt::green, Qt::yellow};
    for (int i = 0; i < 4; ++i) {
        QImage picture(20, 10, QImage::Format_RGB32);
        picture.fill(colours[i]);
        picture.save(QDir(folder).filePath(QString::fromLatin1(kPictures[i])), "PNG");
    }
    const QString path = QDir(folder).filePath(QStringLiteral("buttons.html"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(ExportText());
    return path;
}

} // namespace PVRolloverFixture
