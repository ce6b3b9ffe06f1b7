#pragma once

#include <QListWidget>

class DrawObject;
class DornelDoc;

namespace WebFormStdObjectHelper {

// The library's entries of the wanted types, sorted by name; each row owns
// its object until the list is released.
class CObjectList : public QListWidget
{
    Q_OBJECT

public:
    explicit CObjectList(DornelDoc* document, QWidget* parent = nullptr);
    ~CObjectList() override;

    // Reads the library folder; the first row is selected.
    void Fill(int filter);
    // The selected row's object when keep is set (else null); the other
    // rows' objects are deleted and the list emptied.
    DrawObject* Release(bool keep);
    DrawObject* GetSelectedObject() const;

private:
    DornelDoc* m_pDocument;
};

} // namespace WebFormStdObjectHelper
