// Web forms by the first byte, taken modulo 20: 0 to 17 a form or one of
// its eight controls (even: the archive form; odd: the property XML), 18
// and 19 a standard form object file (".tfo", in either of its forms). What
// is accepted is stored again in both forms, copied, sized, published into
// a buffer on a page of a document, and its controls write their validation
// checks; a library entry is written and read again.

#include "FuzzSupport.h"

#include <QFile>

#include <memory>

#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/docmodel/DocModelMultiple.h"
#include "web/export/HTMLExport.h"
#include "web/export/HTMLExportTarget.h"
#include "web/export/visitors/HTMLExportVisitor.h"
#include "web/export/WebFormValidationScript.h"
#include "web/forms/StdObject.h"
#include "web/forms/WebFormButtonObject.h"
#include "web/forms/WebFormCaptchaObject.h"
#include "web/forms/WebFormCheckboxObject.h"
#include "web/forms/WebFormComboboxObject.h"
#include "web/forms/WebFormEditObject.h"
#include "web/forms/WebFormFileObject.h"
#include "web/forms/WebFormObject.h"
#include "web/forms/WebFormRadioObject.h"
#include "web/forms/WebFormTextAreaObject.h"
#include "web/forms/WebFormValidationVisitor.h"

namespace {

const CRuntimeClass* const kClasses[] = {
    RUNTIME_CLASS(WebFormObject),         RUNTIME_CLASS(WebFormButtonObject),   RUNTIME_CLASS(WebFormCaptchaObject),
    RUNTIME_CLASS(WebFormCheckboxObject), RUNTIME_CLASS(WebFormComboboxObject), RUNTIME_CLASS(WebFormEditObject),
    RUNTIME_CLASS(WebFormFileObject),     RUNTIME_CLASS(WebFormRadioObject),    RUNTIME_CLASS(WebFormTextAreaObject),
};
constexpr int kClassCount = static_cast<int>(sizeof(kClasses) / sizeof(kClasses[0]));

// Keeps what is published, so that every writer runs to its end.
class BufferTarget : public HTMLExportTarget
{
public:
    BufferTarget() : HTMLExportTarget(true) {}
    void WriteRaw(const char16_t* chars, int count) override { text.append(reinterpret_cast<const QChar*>(chars), count); }
    QString text;
};

// The object on the first page of a document, published into buffers, and
// taken off the page again.
void Publish(DrawObject& object)
{
    // A document of its own each time: nothing of one input stays behind.
    DornelDoc document;
    document.SetQuiet(true);
    document.SetDocModel(std::make_unique<DocModelMultiple>());
    document.GetDocModel()->CreateDefaultSpreads();
    Layer* layer = document.GetSpread(0)->GetNextLayer();
    if (!layer || object.GetParent())
        return;
    layer->AddObject(&object, false);
    {
        BufferTarget head;
        BufferTarget body;
        HTMLExport exporter(&document, false);
        exporter.SetOutputFolder(CString(Fuzz::TempFilePath(QStringLiteral("published"))));
        exporter.SetCurrentPage(0);
        exporter.MakePageCurrent(0);
        exporter.SetTargets(&head, &body);
        HTMLExportVisitor visitor(&exporter, 1);
        object.Accept(&visitor);
    }
    object.Unlink();
}

void Use(DrawObject& object)
{
    Fuzz::StoreArchive(&object);
    Fuzz::StoreProperties(object);
    std::unique_ptr<DrawObject> copy(DrawObject::Duplicate(&object));
    if (copy) {
        Fuzz::StoreArchive(copy.get());
        copy->CopyFrom(&object);
    }
    object.FitToRect(CRect(0, 0, 75000, 45000), true);
    object.RecalcBoundingBoxes();
    (void)object.GetDescription();
    if (auto* control = dynamic_cast<WebFormBaseObject*>(&object)) {
        control->FitToNaturalSize();
        (void)control->HasValidationOrCode();
    }
    Publish(object);
    // The browser checks the published page would carry.
    WebFormValidationVisitor controls;
    controls.WalkSubtree(&object);
    for (WebFormBaseObject* control : controls.GetControls()) {
        bool usesLibrary = false;
        (void)WebFormValidationScript::BuildChecks(*control, 65001, usesLibrary);
        (void)WebFormValidationScript::ElementExpression(*control, 1252);
    }
    if (auto* combo = dynamic_cast<WebFormComboboxObject*>(&object)) {
        (void)combo->GetListWidth();
        (void)combo->GetRowCount();
        (void)combo->GetItems().GetValueList();
    }
    if (auto* area = dynamic_cast<WebFormTextAreaObject*>(&object))
        (void)area->GetLineCount();
}

void UseLibraryFile(const QByteArray& bytes)
{
    const QString path = Fuzz::TempFilePath(QStringLiteral("entry.tfo"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return;
        file.write(bytes);
    }
    CString name;
    int type = 0;
    DrawObject* read = nullptr;
    if (!LoadStandardObjectFile(nullptr, CString(path), name, type, read) || !read)
        return;
    std::unique_ptr<DrawObject> object(read);
    Use(*object);
    const QString again = Fuzz::TempFilePath(QStringLiteral("again.tfo"));
    if (WriteStandardObjectFile(nullptr, CString(again), name, type, object.get())) {
        DrawObject* reread = nullptr;
        CString readName;
        int readType = 0;
        if (!LoadStandardObjectFile(nullptr, CString(again), readName, readType, reread) || readName != name ||
            readType != type)
            __builtin_trap();
        delete reread;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    const Fuzz::Input input(data, size);
    const int choice = input.selector % 20;
    if (choice >= 2 * kClassCount) {
        UseLibraryFile(input.bytes);
        return 0;
    }
    std::unique_ptr<DrawObject> read(dynamic_cast<DrawObject*>(
        Fuzz::ReadObjectOfClass(input.bytes, kClasses[choice >> 1], (choice & 1) != 0)));
    if (read)
        Use(*read);
    return 0;
}
