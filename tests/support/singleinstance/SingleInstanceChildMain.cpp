// A program that runs the single-instance service the way start-up does:
// tessary_single_instance <folder> [file]. The first instance prints
// "ready" and then "open <path>" for each file handed to it; a later one
// hands its file over and ends with exit code 3.
#include <QCoreApplication>
#include <QTextStream>

#include "platform/common/VCSingleInstance.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2)
        return 2;
    VCSingleInstance* instance = VCSingleInstance::Instance();
    instance->SetFolder(arguments[1]);
    if (arguments.size() > 2)
        instance->SetFileToHandOver(CString(arguments[2]));
    if (!instance->Create(100, 1, 0))
        return 3;
    QTextStream out(stdout);
    instance->SetOpenHandler([&out](const CString& path) {
        out << "open " << path.ToQString() << Qt::endl;
    });
    out << (instance->IsListening() ? "ready" : "alone") << Qt::endl;
    return QCoreApplication::exec();
}
