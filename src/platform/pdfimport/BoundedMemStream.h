#pragma once

#include <Object.h>
#include <Stream.h>

#include <memory>

// A PDF file's bytes in memory, read through a budget. Poppler rebuilds a
// damaged file's cross references by parsing objects that refer to one
// another, and some crafted files make that parse reread the same bytes
// without end. Every stream cut from this one draws on the same budget, and
// once it is spent each read meets the end of the data, so poppler gives up.
class BoundedMemStream : public BaseMemStream<const char>
{
public:
    struct Budget
    {
        Goffset left = 0;
        bool spent = false;
    };

    BoundedMemStream(const char* bytes, Goffset start, Goffset length, Object&& dict,
                     std::shared_ptr<Budget> budget);

    BaseStream* copy() override;
    Stream* makeSubStream(Goffset start, bool limited, Goffset length, Object&& dict) override;
    int getChar() override;
    int lookChar() override;
    int getUnfilteredChar() override;

private:
    bool hasGetChars() override;
    int getChars(int nChars, unsigned char* buffer) override;
    bool Draw(Goffset count);

    std::shared_ptr<Budget> m_budget;
};
