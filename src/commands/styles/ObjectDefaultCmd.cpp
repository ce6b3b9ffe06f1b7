/*
 * Exchanges a document's whole set of default attributes with a set the command holds. The
 * constructor prepares the new set, and each swap leaves the opposite one in m_pAttributes. Do,
 * Undo and Redo are therefore the same operation and have to alternate, as a second Do in a row
 * would act as an Undo.
 */
#include "commands/styles/ObjectDefaultCmd.h"

#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "platform/common/ResourceStrings.h"
#include "settings/DocAttributesMgr.h"

namespace {
constexpr UINT IDS_UPDATE_OBJECT_DEFAULT = 1648;

std::unique_ptr<DocAttributesMgr> CopyOf(const VCAttributesMgr& attributes)
{
    auto copy = std::make_unique<DocAttributesMgr>();
    copy->CopyFrom(attributes);
    return copy;
}
} // namespace

ObjectDefaultCmd::ObjectDefaultCmd(DornelDoc& document, DrawObject& object)
    : m_Document(document), m_pAttributes(CopyOf(document.GetAttributes()))
{
    // The object writes into the command's copy, so the document stays unchanged until Do.
    if (object.CanUpdateDefaults())
        object.WriteDefaults(*m_pAttributes);
}

ObjectDefaultCmd::ObjectDefaultCmd(DornelDoc& document, std::unique_ptr<DocAttributesMgr> attributes)
    : m_Document(document), m_pAttributes(attributes ? std::move(attributes) : CopyOf(document.GetAttributes()))
{
}

ObjectDefaultCmd::~ObjectDefaultCmd() = default;

CString ObjectDefaultCmd::GetDescription(int) const
{
    return LoadResString(IDS_UPDATE_OBJECT_DEFAULT);
}

void ObjectDefaultCmd::Swap()
{
    // The document keeps its own manager; only the contents change places.
    std::unique_ptr<DocAttributesMgr> current = CopyOf(m_Document.GetAttributes());
    // Must follow the copy above, since it overwrites the defaults that the next swap has to bring
    // back.
    m_Document.GetAttributes().CopyFrom(*m_pAttributes);
    m_pAttributes = std::move(current);
}

void ObjectDefaultCmd::Do()
{
    Swap();
}

void ObjectDefaultCmd::Undo()
{
    Swap();
}

void ObjectDefaultCmd::Redo()
{
    Swap();
}
