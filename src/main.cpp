#include <QCoreApplication>
#include <QTextStream>

void TessaryRegisterAllClasses();

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tessary"));
    TessaryRegisterAllClasses();

    QTextStream(stdout) << "Tessary: the document model is built; the program has no window yet.\n";
    return 0;
}
