#include <QCoreApplication>
#include <QTextStream>

#include "import/DNFilterManager.h"
#include "model/ModelServices.h"

void TessaryRegisterAllClasses();

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tessary"));
    TessaryRegisterAllClasses();
    DNFilterManager filters;
    ModelServices::SetFilterManager(&filters);

    QTextStream(stdout) << "Tessary: the document model is built; the program has no window yet.\n";
    return 0;
}
