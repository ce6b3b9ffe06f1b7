#pragma once

// An object whose code repeats once per record of its data source (a
// repeating HTML fragment); the merge expands it without knowing its class.
class IRepeatingCode
{
public:
    virtual ~IRepeatingCode() = default;
    // Still to be merged.
    virtual bool IsMergeObject() const = 0;
    // Writes the repeated code out for every record; the object is then
    // ordinary code.
    virtual void MergeCode() = 0;
};
