#pragma once

// What a drawable that shows text answers about page-number fields, so that
// a spread can bring the numbers up to date after its page changed (a
// master drawn for another page). The text kinds implement it.
class IPageNumberFields
{
public:
    virtual ~IPageNumberFields() = default;

    // The page-number fields in the object's stories.
    virtual int CountPageNumberFields() = 0;
    // Throws away the first layout of the object's stories and composes
    // them again, so that the fields show the current page.
    virtual void RecomposeForPageNumbers() = 0;
};
