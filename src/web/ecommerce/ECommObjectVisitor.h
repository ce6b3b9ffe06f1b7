#pragma once

#include "web/ecommerce/ECommVisitorItem.h"
#include "web/export/visitors/GlyphObjectVisitor.h"

class ECommArea;
class WebFormObjectInfo;

// Sorts the tagged objects of a generated e-commerce form into one entry
// per product item, with the form's button and search box: the wizards and
// the layout managers read forms through it. Objects placed in the text of
// the form's frames and tables count like those on its layers.
class ECommObjectVisitor : public GlyphObjectVisitor
{
public:
    // Item and radio indexes past these are damage, not forms: such an
    // object is left out rather than growing the arrays to its number.
    static constexpr int kMaxItems = 1000;
    static constexpr int kMaxRadios = 1000;

    ECommObjectVisitor() = default;

    // Walks the inner spread of the area's drawable, layer by layer.
    static void CollectForm(ECommObjectVisitor& visitor, ECommArea& area);

    // The item of the index, the items before it made (empty) first.
    ECommVisitorItem& GetItem(int index);
    int GetItemCount() const { return static_cast<int>(m_Items.size()); }
    const ObjectLocation& GetFormButton() const { return m_FormButton; }
    const ObjectLocation& GetSearchBox() const { return m_SearchBox; }

protected:
    int OnObject(DrawObject* object, const ObjectLocation& location) override;
    int OnEditField(DrawObject* object, const ObjectLocation& location) override;
    int OnCheckBox(DrawObject* object, const ObjectLocation& location) override;
    int OnRadioButton(DrawObject* object, const ObjectLocation& location) override;
    int OnComboBox(DrawObject* object, const ObjectLocation& location) override;
    int OnECommPlaceholder(DrawObject* object, const ObjectLocation& location) override;

private:
    // The object's tag when it names a place in a valid item (and option,
    // when the type has one); null otherwise.
    const WebFormObjectInfo* ItemTag(DrawObject* object, bool withOption) const;
    ECommVisitorItem& ItemOf(const WebFormObjectInfo& tag);
    // The radio slot of the tag in the array, grown to hold it; null for a
    // radio index out of range.
    template <typename T> static T* RadioSlot(std::vector<T>& places, const WebFormObjectInfo& tag);
    void SortFrame(DrawObject* object);

    ObjectLocation m_FormButton;
    ObjectLocation m_SearchBox;
    ECommVisitorItemArray m_Items;
};
