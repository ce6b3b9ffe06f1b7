#pragma once

#include "platform/kernel/ClonePtr.h"
#include "platform/story/atts/CAtt.h"

template <typename Owner> class AttributeTable;
template <typename Derived, typename H> class OneValueRow;

// A text attribute that holds one owned graphics value (a fill, a line
// style, a transparency): the value and its deep copies, both stored forms
// through a table of one row, and the equality, hash and scaling the story
// asks for, once for all of them. Each attribute names its value's traits:
// the property key, the archive schema, and how the value is read, written,
// compared, hashed, scaled and made other than the default; traits whose
// oldest schema stored another form name it and read it. The members are defined in OneValueAttImpl.h and instantiated by
// each attribute's own source file. An attribute of one of the engine's
// attribute kinds names that kind as the base; one that keeps a value
// derived from the held one defines OnValueChanged, called after every
// change of the value.
template <typename Derived, typename T, typename Traits, typename Base = Story::CAtt>
class OneValueAtt : public Base
{
public:
    // The held value as one row, after a step reading an oldest schema's
    // form where the traits name one.
    static const AttributeTable<Derived>& GetAttributeTable();

    const T* GetValue() const { return m_pValue.get(); }
    // Keeps a copy (none for null).
    void SetValue(const T* value);

    size_t GetHash() const override;
    bool IsScalable(double sx, double sy) const override;
    Kernel::CPtr<Story::CAtt> MakeScaled(double sx, double sy) const override;

    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

protected:
    // Takes ownership. The value's type is complete only where the members
    // are defined, so none of them is inline.
    explicit OneValueAtt(T* owned);
    OneValueAtt(const OneValueAtt& other);
    OneValueAtt& operator=(const OneValueAtt&) = delete;
    ~OneValueAtt() override;

    void OnValueChanged() {}

    bool IsEqual(const Story::CAtt& other) const override;

private:
    template <typename, typename> friend class OneValueRow;
    void TakeValue(Kernel::ClonePtr<T> value);
    void ValueChanged() { static_cast<Derived&>(*this).OnValueChanged(); }
    static void ReadOldestForm(CArchive& ar, Derived& att, int schema);

    Kernel::ClonePtr<T> m_pValue;
};
