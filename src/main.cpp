#include <QCoreApplication>
#include <QTextStream>

#include "import/DNFilterManager.h"
#include "model/ModelServices.h"
#include "model/ui/ResourcePromptsService.h"

void TessaryRegisterAllClasses();

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tessary"));
    TessaryRegisterAllClasses();
    DNFilterManager filters;
    ModelServices::SetFilterManager(&filters);
    ResourcePromptsService prompts;
    IResourcePrompts::Set(&prompts);

    QTextStream(stdout) << "Tessary: the document model is built; the program has no window yet.\n";
    IResourcePrompts::Set(nullptr);
    return 0;
}
