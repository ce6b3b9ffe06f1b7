/*
 * Loads library objects into a sorted list widget and tracks who must delete them. Fill stores
 * each object as a bare pointer in its row's user data; Release deletes them, sparing the selected
 * one on request. Fill and the destructor both go through Release, so rows already present do not
 * leak their objects.
 */
#include "web/forms/ui/WebFormStdObjectList.h"

#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/text/BaseLayout.h"
#include "model/text/StoryLayoutList.h"
#include "web/forms/StdObject.h"

namespace WebFormStdObjectHelper {

namespace {

DrawObject* RowObject(const QListWidgetItem* row)
{
    return row ? static_cast<DrawObject*>(row->data(Qt::UserRole).value<void*>()) : nullptr;
}

} // namespace

CObjectList::CObjectList(DornelDoc* document, QWidget* parent) : QListWidget(parent), m_pDocument(document)
{
    setSortingEnabled(true);
}

CObjectList::~CObjectList()
{
    Release(false);
}

void CObjectList::Fill(int filter)
{
    Release(false);
    for (std::unique_ptr<StdObject>& entry : ListStandardObjects(m_pDocument, GetStandardObjectFolder(), filter)) {
        auto* row = new QListWidgetItem(entry->GetName().ToQString());
        row->setData(Qt::UserRole, QVariant::fromValue<void*>(entry->TakeObject()));
        addItem(row);
    }
    // Reading objects can make stories in the document.
    if (StoryLayoutList* layouts = m_pDocument ? StoryLayoutList::Of(m_pDocument->GetStoryRoot()) : nullptr)
        for (const Kernel::CPtr<BaseLayout>& layout : layouts->GetAllLayouts())
            layout->FullUpdate();
    // Sorting is on, so row 0 is the first by name, not the first one read.
    if (count() > 0)
        setCurrentRow(0);
}

DrawObject* CObjectList::GetSelectedObject() const
{
    return RowObject(currentItem());
}

DrawObject* CObjectList::Release(bool keep)
{
    // The selection is read first, since clear() destroys the rows that hold the pointers.
    DrawObject* kept = keep ? GetSelectedObject() : nullptr;
    for (int row = 0; row < count(); ++row)
        if (DrawObject* object = RowObject(item(row)); object && object != kept)
            delete object;
    clear();
    return kept;
}

} // namespace WebFormStdObjectHelper
