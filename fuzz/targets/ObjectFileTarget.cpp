// An object file as the table tool, the insert commands and the form
// commands meet it: read whole, or read as properties into a fresh table or
// calendar. What is read is saved again and must read back.

#include "FuzzSupport.h"

#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

#include "document/DornelDoc.h"
#include "import/ObjectFiles.h"
#include "model/pictures/CalendarObject.h"
#include "model/tables/TableObject.h"
#include "platform/common/VCObject.h"

using namespace ObjectFiles;

namespace {

std::unique_ptr<VCObject> FreshObject(int kind)
{
    if (kind == 1)
        return std::make_unique<TableObject>();
    return std::make_unique<CalendarObject>();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    const Fuzz::Input input(data, size);
    static const QString path = Fuzz::TempFilePath(QStringLiteral("object.file"));
    static const QString again = Fuzz::TempFilePath(QStringLiteral("again.file"));
    if (!Fuzz::WriteInputFile(path, reinterpret_cast<const uint8_t*>(input.bytes.constData()), size_t(input.bytes.size())))
        return 0;
    DornelDoc document;
    const int kind = input.selector % 3;
    if (kind == 0) {
        std::unique_ptr<VCObject> object = LoadObjectFile(CString(path), &document);
        if (!object) {
            Fuzz::NoteRefusal("no object read");
            return 0;
        }
        if (SaveObjectFile(CString(again), &document, *object) && !LoadObjectFile(CString(again), &document))
            std::abort();
        return 0;
    }
    std::unique_ptr<VCObject> object = FreshObject(kind);
    if (!LoadObjectPropertiesFile(CString(path), *object, &document)) {
        Fuzz::NoteRefusal("no properties read");
        return 0;
    }
    if (SaveObjectPropertiesFile(CString(again), &document, *object)) {
        std::unique_ptr<VCObject> back = FreshObject(kind);
        if (!LoadObjectPropertiesFile(CString(again), *back, &document))
            std::abort();
    }
    return 0;
}
