#pragma once

#include <type_traits>
#include <utility>
#include <vector>

#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CObject.h"
#include "platform/mfc/Types.h"

namespace ArrayDetail
{

// Element types an archive can hold: those with both archive operators.
// Pointers are left out (they would go through the bool operator).
template <typename T>
concept ArchiveElement = !std::is_pointer_v<T> && requires(CArchive& ar, T& v, const T& c) {
    ar << c;
    ar >> v;
};

// The fewest bytes one element takes in an archive, to check stored counts.
template <typename T>
constexpr UINT MinArchiveSize()
{
    if constexpr (std::is_arithmetic_v<T>)
        return sizeof(T);
    else if constexpr (std::is_base_of_v<RECT, T>)
        return 16;
    else if constexpr (std::is_base_of_v<POINT, T> || std::is_base_of_v<SIZE, T>)
        return 8;
    else
        return 1;
}

[[noreturn]] void ThrowIndexOutOfRange();
[[noreturn]] void ThrowNotStorable();

} // namespace ArrayDetail

// A growable array. An index outside the array throws CInvalidArgException.
template <typename T, typename ArgT = const T&>
class CArray : public CObject
{
public:
    CArray() = default;
    ~CArray() override = default;
    CArray(const CArray&) = delete;
    CArray& operator=(const CArray&) = delete;

    INT_PTR GetSize() const { return static_cast<INT_PTR>(m_data.size()); }
    INT_PTR GetCount() const { return GetSize(); }
    bool IsEmpty() const { return m_data.empty(); }
    INT_PTR GetUpperBound() const { return GetSize() - 1; }

    // New elements are value-initialised; growBy is only a hint.
    void SetSize(INT_PTR newSize, INT_PTR growBy = -1)
    {
        if (newSize < 0)
            ArrayDetail::ThrowIndexOutOfRange();
        if (growBy > 0 && static_cast<std::size_t>(newSize) > m_data.capacity())
            m_data.reserve(static_cast<std::size_t>(newSize));
        m_data.resize(static_cast<std::size_t>(newSize));
    }
    void FreeExtra() { m_data.shrink_to_fit(); }
    void RemoveAll() { m_data.clear(); }

    const T& GetAt(INT_PTR index) const { return m_data[Checked(index)]; }
    void SetAt(INT_PTR index, ArgT element) { m_data[Checked(index)] = element; }
    T& ElementAt(INT_PTR index) { return m_data[Checked(index)]; }
    const T& ElementAt(INT_PTR index) const { return m_data[Checked(index)]; }
    T& operator[](INT_PTR index) { return ElementAt(index); }
    const T& operator[](INT_PTR index) const { return GetAt(index); }
    T* GetData() { return m_data.data(); }
    const T* GetData() const { return m_data.data(); }

    // Grows the array when index is past the end.
    void SetAtGrow(INT_PTR index, ArgT element)
    {
        if (index < 0)
            ArrayDetail::ThrowIndexOutOfRange();
        if (index >= GetSize()) {
            T copy(element);
            SetSize(index + 1);
            m_data[static_cast<std::size_t>(index)] = std::move(copy);
            return;
        }
        m_data[static_cast<std::size_t>(index)] = element;
    }
    // Index of the new element.
    INT_PTR Add(ArgT element)
    {
        m_data.push_back(element);
        return GetSize() - 1;
    }
    // Index of the first appended element.
    INT_PTR Append(const CArray& source)
    {
        const INT_PTR first = GetSize();
        if (&source == this) {
            const std::vector<T> copy(m_data);
            m_data.insert(m_data.end(), copy.begin(), copy.end());
        } else {
            m_data.insert(m_data.end(), source.m_data.begin(), source.m_data.end());
        }
        return first;
    }
    void Copy(const CArray& source)
    {
        if (&source != this)
            m_data = source.m_data;
    }
    // Count copies of element at index; past the end the array grows first.
    void InsertAt(INT_PTR index, ArgT element, INT_PTR count = 1)
    {
        if (index < 0 || count < 0)
            ArrayDetail::ThrowIndexOutOfRange();
        const T copy(element);
        if (index > GetSize())
            SetSize(index);
        m_data.insert(m_data.begin() + index, static_cast<std::size_t>(count), copy);
    }
    void InsertAt(INT_PTR start, const CArray* source)
    {
        if (!source || start < 0)
            ArrayDetail::ThrowIndexOutOfRange();
        const std::vector<T> copy(source->m_data);
        if (start > GetSize())
            SetSize(start);
        m_data.insert(m_data.begin() + start, copy.begin(), copy.end());
    }
    void RemoveAt(INT_PTR index, INT_PTR count = 1)
    {
        if (index < 0 || count < 0 || index > GetSize() || count > GetSize() - index)
            ArrayDetail::ThrowIndexOutOfRange();
        m_data.erase(m_data.begin() + index, m_data.begin() + index + count);
    }

    // The count, then each element. Arrays of pointers cannot be stored.
    // A failed load leaves the array as it was.
    void Serialize(CArchive& ar) override
    {
        if constexpr (ArrayDetail::ArchiveElement<T>) {
            if (ar.IsStoring()) {
                ar.WriteCount(static_cast<ULONGLONG>(m_data.size()));
                for (const T& element : m_data)
                    ar << element;
            } else {
                const ULONGLONG count = ar.ReadCount(ArrayDetail::MinArchiveSize<T>());
                std::vector<T> loaded;
                loaded.reserve(static_cast<std::size_t>(count));
                for (ULONGLONG i = 0; i < count; ++i) {
                    T element{};
                    ar >> element;
                    loaded.push_back(std::move(element));
                }
                m_data.swap(loaded);
            }
        } else {
            ArrayDetail::ThrowNotStorable();
        }
    }

protected:
    std::vector<T> m_data;

private:
    std::size_t Checked(INT_PTR index) const
    {
        if (index < 0 || index >= GetSize())
            ArrayDetail::ThrowIndexOutOfRange();
        return static_cast<std::size_t>(index);
    }
};

using CPtrArray = CArray<void*, void*>;
using CDWordArray = CArray<DWORD, DWORD>;
using CWordArray = CArray<WORD, WORD>;
using CByteArray = CArray<BYTE, BYTE>;
// UINT and DWORD are one type here.
using CUIntArray = CArray<UINT, UINT>;
