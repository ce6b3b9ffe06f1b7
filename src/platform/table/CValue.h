#pragma once

#include "platform/mfc/CString.h"

namespace Table {

// What a cell or a formula evaluates to: nothing, a number, a text or an
// error, whose text ("#DIV/0!", "#REF!"...) is what the cell shows.
class CValue
{
public:
    enum class Kind { Empty, Number, String, Error };

    CValue() = default;
    static CValue Number(double number);
    static CValue String(const CString& text);
    static CValue Error(const CString& code);

    Kind GetKind() const { return m_kind; }
    bool IsEmpty() const { return m_kind == Kind::Empty; }
    bool IsNumber() const { return m_kind == Kind::Number; }
    bool IsString() const { return m_kind == Kind::String; }
    bool IsError() const { return m_kind == Kind::Error; }
    double GetNumber() const { return m_number; }
    // The text of a string, or the code of an error.
    const CString& GetText() const { return m_text; }
    bool operator==(const CValue& other) const;

private:
    Kind m_kind = Kind::Empty;
    double m_number = 0;
    CString m_text;
};

} // namespace Table
