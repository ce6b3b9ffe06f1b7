#pragma once

// Held objects for the owning-pointer tests: they count the live ones, so
// that a leak or a double delete shows.

namespace KernelTest {

struct Shape
{
    static inline int s_live = 0;
    explicit Shape(int size) : m_size(size) { ++s_live; }
    Shape(const Shape& other) : m_size(other.m_size) { ++s_live; }
    virtual ~Shape() { --s_live; }
    virtual Shape* Clone() const { return new Shape(*this); }
    int m_size;
};

struct Square : Shape
{
    explicit Square(int size) : Shape(size) {}
    // Declared on the base, as most Clone()s are.
    Shape* Clone() const override { return new Square(*this); }
};

} // namespace KernelTest
