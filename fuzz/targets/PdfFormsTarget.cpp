// Form fields and actions from both stored forms. What reads is stored
// again and must read back the same; its option list must read as one; a
// field is written to a PDF in memory.

#include "FuzzSupport.h"

#include <QByteArray>

#include <cstdlib>
#include <memory>

#include "pdf/forms/FormObject.h"
#include "pdf/forms/actions/CFormAction.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CMemFile.h"
#include "platform/pdf/CPdfRC.h"
#include "platform/pdf/PdfOptionList.h"

namespace {

// Reads one object from archive or property form, by the first byte, and hands it to Check, which
// takes ownership. Check stores a form field or an action through Stored, reads it back with
// ReadArchive and aborts when the two differ, so objects that came as properties go through the
// archive as well. Objects of other classes are only freed.
QByteArray Stored(CObject& object)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar.WriteObject(&object);
        ar.Close();
    }
    return file.Detach();
}

// CObject as the requested class lets the input name the class itself; Check sorts the result out
// by cast. The caller owns what is returned.
CObject* ReadArchive(const QByteArray& bytes)
{
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    return ar.ReadObject(RUNTIME_CLASS(CObject));
}

CObject* ReadProperties(const QByteArray& bytes)
{
    VCClassPropertySession session(nullptr, false, false);
    VCPropertyXml::Read(bytes, *session.GetRoot());
    IPropHandler* handler = nullptr;
    if (!session.GetRoot()->TakeObject(handler, nullptr) || !handler)
        return nullptr;
    auto* object = dynamic_cast<CObject*>(handler);
    // TakeObject has handed the object over, so one that is no CObject must be given back here,
    // while the session still lives.
    if (!object)
        session.GetRoot()->DiscardObject(handler);
    return object;
}

// A null pointer is fine: both casts fail and nothing is done.
void Check(CObject* read)
{
    std::unique_ptr<CObject> owned(read);
    if (auto* field = dynamic_cast<FormObject*>(read)) {
        std::unique_ptr<CObject> again(ReadArchive(Stored(*field)));
        auto* copy = dynamic_cast<FormObject*>(again.get());
        if (!copy || !(copy->GetPropertyMap() == field->GetPropertyMap()) || !(copy->GetActions() == field->GetActions()))
            std::abort();
        VorelGDI::CPdfRC rc(VorelGDI::CPdfRC::OrderRGB);
        field->PreparePdfResources(&rc);
        // The list's values don't matter here, only that the text built for the field parses.
        std::vector<PdfOptionList::Option> options;
        if (!PdfOptionList::Parse(field->BuildOptionList(&rc, CRect(0, 0, 72000, 20000)).ToQString(), options))
            std::abort();
    } else if (auto* action = dynamic_cast<CFormAction*>(read)) {
        std::unique_ptr<CObject> again(ReadArchive(Stored(*action)));
        auto* copy = dynamic_cast<CFormAction*>(again.get());
        if (!copy || !(copy->GetProperties() == action->GetProperties()))
            std::abort();
        std::vector<PdfOptionList::Option> options;
        if (!PdfOptionList::Parse(action->BuildOptions(nullptr).ToQString(), options))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    if (size < 1)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    CObject* read = nullptr;
    try {
        // Bit 0 chooses: a first byte of 3 reads properties, 4 reads the archive.
        read = data[0] & 1 ? ReadProperties(bytes) : ReadArchive(bytes);
    } catch (const CException&) {
        return 0;
    } catch (const std::exception&) {
        // A text that is no property tree, or one past the limits.
        return 0;
    }
    // Outside the try, so an exception while storing or rereading an accepted object isn't passed
    // off as refused input.
    Check(read);
    return 0;
}
