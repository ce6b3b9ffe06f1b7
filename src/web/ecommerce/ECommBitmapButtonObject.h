#pragma once

#include "model/pictures/BitmapObject.h"

// One of the carts' standard button pictures, used as a form's submit
// button; in every other respect the picture it is.
class ECommBitmapButtonObject : public BitmapObject
{
    DECLARE_SERIAL(ECommBitmapButtonObject)

public:
    // The picture's rows, then a number the first schemas wrote and no
    // reader uses.
    static const AttributeTable<ECommBitmapButtonObject>& GetAttributeTable();

    ECommBitmapButtonObject() = default;
    ECommBitmapButtonObject(const ECommBitmapButtonObject& other) = default;
    // The picture and settings of the bitmap.
    explicit ECommBitmapButtonObject(const BitmapObject& bitmap);
    ~ECommBitmapButtonObject() override;

    int Accept(VisitorObject* visitor) override;
    DrawObject* Clone() const override;
    // The bitmap's archive form after a schema of its own, and a word the
    // first schema kept.
    void Serialize(CArchive& ar) override;
};
