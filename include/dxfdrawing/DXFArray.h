// CArray: the growable array a host passes coordinate lists in (x, y pairs, x first).
#pragma once

#include <cstddef>
#include <vector>

namespace dxf {

/// A growable array of TYPE with the members a host of the Windows class library calls; ARG_TYPE is the
/// type in which values are passed. The drawing reads coordinate lists from a CArray<double, double>.
template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray
{
public:
    CArray() = default;

    /// Returns the number of elements.
    /// \return the number of elements
    int GetSize() const noexcept { return static_cast<int>(m_items.size()); }
    /// Returns the number of elements (the same as GetSize).
    /// \return the number of elements
    int GetCount() const noexcept { return GetSize(); }
    /// Returns the last valid index, -1 when empty.
    /// \return the last index, or -1
    int GetUpperBound() const noexcept { return GetSize() - 1; }
    /// Returns true when the array holds no element.
    /// \return true for an empty array
    bool IsEmpty() const noexcept { return m_items.empty(); }
    /// Sets the number of elements; new ones are value-initialised. growBy is accepted and ignored.
    /// \param newSize the new number of elements
    /// \param growBy ignored
    void SetSize(int newSize, int growBy = -1)
    {
        (void)growBy;
        m_items.resize(newSize > 0 ? static_cast<size_t>(newSize) : 0);
    }
    /// Returns the element at an index.
    /// \param index the index, 0 to GetUpperBound()
    /// \return the element
    const TYPE& GetAt(int index) const { return m_items[static_cast<size_t>(index)]; }
    /// Replaces the element at an index.
    /// \param index the index, 0 to GetUpperBound()
    /// \param value the new element
    void SetAt(int index, ARG_TYPE value) { m_items[static_cast<size_t>(index)] = value; }
    /// Returns a reference to the element at an index.
    /// \param index the index, 0 to GetUpperBound()
    /// \return the element
    TYPE& ElementAt(int index) { return m_items[static_cast<size_t>(index)]; }
    /// Returns the element at an index (no range check).
    /// \param index the index, 0 to GetUpperBound()
    /// \return the element
    const TYPE& operator[](int index) const { return m_items[static_cast<size_t>(index)]; }
    /// Returns a reference to the element at an index (no range check).
    /// \param index the index, 0 to GetUpperBound()
    /// \return the element
    TYPE& operator[](int index) { return m_items[static_cast<size_t>(index)]; }
    /// Appends an element and returns its index.
    /// \param value the element
    /// \return its index
    int Add(ARG_TYPE value)
    {
        m_items.push_back(value);
        return GetSize() - 1;
    }
    /// Sets the element at an index, growing the array when needed.
    /// \param index the index, 0 or more
    /// \param value the element
    void SetAtGrow(int index, ARG_TYPE value)
    {
        if (index >= GetSize())
            SetSize(index + 1);
        m_items[static_cast<size_t>(index)] = value;
    }
    /// Inserts count copies of a value at an index.
    /// \param index where the first copy goes, 0 to GetSize()
    /// \param value the element
    /// \param count how many copies
    void InsertAt(int index, ARG_TYPE value, int count = 1)
    {
        m_items.insert(m_items.begin() + index, static_cast<size_t>(count), value);
    }
    /// Removes count elements from an index.
    /// \param index the first element removed
    /// \param count how many are removed
    void RemoveAt(int index, int count = 1)
    {
        m_items.erase(m_items.begin() + index, m_items.begin() + index + count);
    }
    /// Removes every element.
    void RemoveAll() noexcept { m_items.clear(); }
    /// Appends the elements of another array and returns the index of the first.
    /// \param other the array appended
    /// \return the index of its first element here
    int Append(const CArray& other)
    {
        int first = GetSize();
        m_items.insert(m_items.end(), other.m_items.begin(), other.m_items.end());
        return first;
    }
    /// Makes this array a copy of another.
    /// \param other the array copied
    void Copy(const CArray& other) { m_items = other.m_items; }
    /// Returns a pointer to the first element (null when empty).
    /// \return the first element, or nullptr
    const TYPE* GetData() const noexcept { return m_items.empty() ? nullptr : m_items.data(); }
    /// Returns a writable pointer to the first element (null when empty).
    /// \return the first element, or nullptr
    TYPE* GetData() noexcept { return m_items.empty() ? nullptr : m_items.data(); }

private:
    std::vector<TYPE> m_items;
};

/// Returns a copy of a coordinate list held in any array type with GetSize() and operator[] (a host's
/// own growable array), as the CArray<double, double> the drawing reads.
template <class Points>
CArray<double, double> CopyCoordinates(const Points& points)
{
    CArray<double, double> copy;
    const int n = static_cast<int>(points.GetSize());
    copy.SetSize(n);
    for (int i = 0; i < n; ++i)
        copy[i] = static_cast<double>(points[i]);
    return copy;
}

}  // namespace dxf

#if !defined(DXFDRAWING_NO_GLOBAL_NAMES)
using dxf::CArray;
#endif
