#pragma once

#include "platform/kernel/ClonePtr.h"
#include "platform/story/atts/CAtt.h"

// A text attribute that holds one owned graphics value (a fill, a line
// style, a transparency): the value and its deep copies, both stored forms,
// and the equality, hash and scaling the story asks for, once for all of
// them. Each attribute names its value's traits: the property key, the
// archive schema, and how the value is read, written, compared, hashed and
// scaled. The members are defined in OneValueAttImpl.h and instantiated by
// each attribute's own source file. An attribute of one of the engine's
// attribute kinds names that kind as the base; one that keeps a value
// derived from the held one defines OnValueChanged, called after every
// change of the value.
template <typename Derived, typename T, typename Traits, typename Base = Story::CAtt>
class OneValueAtt : public Base
{
public:
    const T* GetValue() const { return m_pValue.get(); }
    // Keeps a copy (none for null).
    void SetValue(const T* value);

    size_t GetHash() const override;
    bool IsScalable(double sx, double sy) const override;
    Kernel::CPtr<Story::CAtt> MakeScaled(double sx, double sy) const override;

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;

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
    Kernel::ClonePtr<T> m_pValue;
};
