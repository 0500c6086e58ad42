// CString: a byte string of code page 1250 text with a shared, reference-counted
// buffer, so that copying a name into a million entities copies one pointer.
#pragma once

#include "DXFExport.h"

#include <atomic>
#include <cstddef>
#include <type_traits>

namespace dxf {

class CString;

/// True for a class other than CString whose objects convert to const char* (a host's own string).
template <class Text>
struct IsForeignText
    : std::integral_constant<bool, std::is_class<Text>::value && !std::is_same<Text, CString>::value &&
                                       std::is_convertible<const Text&, const char*>::value>
{
};

/// A byte string of code page 1250 text, with the members a host of the Windows class library calls.
/// Copies share one reference-counted buffer until one of them is changed. Appending grows the buffer
/// by half at least, so that n appends cost time in proportion to n. A string holds at most
/// MaxLength bytes: an append or a text that would go past it is refused (the string stays as it
/// was, a text gives an empty string) and reported once per process through AfxMessageBox.
class DXFDRAWING_API CString
{
public:
    /// Creates an empty string.
    CString() noexcept : m_data(nullptr) {}
    /// Creates a copy of a zero-terminated text (empty for a null pointer).
    /// \param text the text, or nullptr
    CString(const char* text);
    /// Creates a copy of the first length bytes of a text.
    /// \param text the bytes
    /// \param length how many are copied
    CString(const char* text, int length);
    /// Creates a copy of the text of any other string type that converts to const char* (a host's own
    /// string class), so that such a string passes wherever the library takes a CString.
    /// \param text the host's string
    template <class Text, class = std::enable_if_t<IsForeignText<Text>::value>>
    CString(const Text& text) : CString(static_cast<const char*>(text))
    {
    }
    /// Creates a string of one byte repeated.
    /// \param ch the byte
    /// \param repeat how many times
    CString(char ch, int repeat = 1);
    /// Creates a copy that shares the other string's buffer.
    /// \param other the string copied
    CString(const CString& other) noexcept;
    /// Takes the other string's buffer, leaving it empty.
    /// \param other the string taken
    CString(CString&& other) noexcept : m_data(other.m_data) { other.m_data = nullptr; }
    ~CString();

    /// Makes this string a copy of another (sharing its buffer).
    /// \param other the string copied
    /// \return this string
    CString& operator=(const CString& other) noexcept;
    /// Takes the other string's buffer, leaving it empty.
    /// \param other the string taken
    /// \return this string
    CString& operator=(CString&& other) noexcept;
    /// Replaces the contents by a copy of a zero-terminated text.
    /// \param text the text, or nullptr for an empty string
    /// \return this string
    CString& operator=(const char* text);
    /// Replaces the contents by a copy of the text of another string type that converts to const char*.
    /// \param text the host's string
    /// \return this string
    template <class Text, class = std::enable_if_t<IsForeignText<Text>::value>>
    CString& operator=(const Text& text)
    {
        return *this = static_cast<const char*>(text);
    }

    /// Returns the bytes, always terminated by a zero byte ("" when empty).
    operator const char*() const noexcept { return m_data ? m_data->chars() : ""; }
    /// Returns the bytes, always terminated by a zero byte ("" when empty).
    /// \return the bytes
    const char* GetString() const noexcept { return *this; }
    /// Returns the number of bytes.
    /// \return the number of bytes
    int GetLength() const noexcept { return m_data ? m_data->length : 0; }
    /// Returns true when the string holds no byte.
    /// \return true for an empty string
    bool IsEmpty() const noexcept { return GetLength() == 0; }
    /// Makes the string empty.
    void Empty() noexcept;
    /// Returns the byte at a position (no range check, as on the Windows class library).
    /// \param index the position, 0 to GetLength() - 1
    /// \return the byte
    char GetAt(int index) const noexcept { return GetString()[index]; }
    /// Returns the byte at a position (no range check).
    /// \param index the position, 0 to GetLength() - 1
    /// \return the byte
    char operator[](int index) const noexcept { return GetAt(index); }
    /// Replaces the byte at a position.
    /// \param index the position, 0 to GetLength() - 1
    /// \param ch the new byte
    void SetAt(int index, char ch);

    /// Replaces the contents by printf-style formatting (the process locale applies, as with printf).
    /// A result longer than MaxLength gives an empty string and is reported as a text past the limit.
    /// \param format the printf format, followed by its arguments
    void Format(const char* format, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 2, 3)))
#endif
        ;

    /// Appends another string.
    /// \param other the string appended
    /// \return this string
    CString& operator+=(const CString& other);
    /// Appends a zero-terminated text.
    /// \param text the text appended
    /// \return this string
    CString& operator+=(const char* text);
    /// Appends one byte.
    /// \param ch the byte appended
    /// \return this string
    CString& operator+=(char ch);
    /// Appends the text of another string type that converts to const char*.
    /// \param text the host's string
    /// \return this string
    template <class Text, class = std::enable_if_t<IsForeignText<Text>::value>>
    CString& operator+=(const Text& text)
    {
        return *this += static_cast<const char*>(text);
    }
    /// Returns the two strings one after the other.
    friend DXFDRAWING_API CString operator+(const CString& a, const CString& b);
    /// Returns the string followed by the text.
    friend DXFDRAWING_API CString operator+(const CString& a, const char* b);
    /// Returns the text followed by the string.
    friend DXFDRAWING_API CString operator+(const char* a, const CString& b);
    /// Returns the string followed by one byte.
    friend DXFDRAWING_API CString operator+(const CString& a, char b);

    /// Compares byte for byte: <0, 0 or >0.
    /// \param other the zero-terminated text compared with
    /// \return less than 0, 0 or more than 0 as this string sorts before, with or after it
    int Compare(const char* other) const noexcept;
    /// Compares ignoring the case of ASCII letters: <0, 0 or >0.
    /// \param other the zero-terminated text compared with
    /// \return less than 0, 0 or more than 0 as this string sorts before, with or after it
    int CompareNoCase(const char* other) const noexcept;

    /// Returns the first count bytes.
    /// \param count how many bytes (all when more than there are)
    /// \return the bytes
    CString Left(int count) const;
    /// Returns the last count bytes.
    /// \param count how many bytes (all when more than there are)
    /// \return the bytes
    CString Right(int count) const;
    /// Returns the bytes from first on (to the end, or count of them).
    /// \param first the position of the first byte
    /// \return the bytes from there to the end
    CString Mid(int first) const;
    /// Returns count bytes from first on (fewer at the end of the string).
    /// \param first the position of the first byte
    /// \param count how many bytes
    /// \return the bytes
    CString Mid(int first, int count) const;

    /// Removes trailing white space, or trailing bytes that are in the given set.
    /// \return this string
    CString& TrimRight();
    /// Removes trailing bytes equal to ch.
    /// \param ch the byte removed
    /// \return this string
    CString& TrimRight(char ch);
    /// Removes trailing bytes that are in the set.
    /// \param set the zero-terminated bytes removed
    /// \return this string
    CString& TrimRight(const char* set);
    /// Removes leading white space, or leading bytes that are in the given set.
    /// \return this string
    CString& TrimLeft();
    /// Removes leading bytes equal to ch.
    /// \param ch the byte removed
    /// \return this string
    CString& TrimLeft(char ch);
    /// Removes leading bytes that are in the set.
    /// \param set the zero-terminated bytes removed
    /// \return this string
    CString& TrimLeft(const char* set);

    /// Returns the position of the first match at or after start, or -1.
    /// \param ch the byte looked for
    /// \param start the position the search starts at
    /// \return the position, or -1
    int Find(char ch, int start = 0) const noexcept;
    /// Returns the position of the first occurrence of sub at or after start, or -1.
    /// \param sub the zero-terminated text looked for
    /// \param start the position the search starts at
    /// \return the position, or -1
    int Find(const char* sub, int start = 0) const noexcept;
    /// Returns the position of the last occurrence of the byte, or -1.
    /// \param ch the byte looked for
    /// \return the position, or -1
    int ReverseFind(char ch) const noexcept;
    /// Changes ASCII letters to upper case.
    /// \return this string
    CString& MakeUpper();
    /// Changes ASCII letters to lower case.
    /// \return this string
    CString& MakeLower();

    /// Returns a writable buffer of at least minLength bytes; ReleaseBuffer ends the edit.
    /// \param minLength the bytes the buffer must hold, besides the terminating zero
    /// \return the buffer
    char* GetBuffer(int minLength);
    /// Ends a GetBuffer edit; -1 takes the length up to the first zero byte.
    /// \param newLength the new length, or -1 for the length up to the first zero byte
    void ReleaseBuffer(int newLength = -1);

    /// The most bytes a string holds.
    static constexpr std::size_t MaxLength = 0x7fffffff;

private:
    struct Buffer
    {
        std::atomic<int> refs;
        int length;
        int capacity;
        char* chars() noexcept { return reinterpret_cast<char*>(this + 1); }
    };
    Buffer* m_data;

    static Buffer* Allocate(std::size_t capacity);
    static void Release(Buffer* b) noexcept;
    void Assign(const char* text, std::size_t length);
    void MakeUnique(int capacity);
    /// Makes room for a length of needed bytes for an append; false (reported) past MaxLength.
    bool RoomToAppend(std::size_t needed);
};

inline bool operator==(const CString& a, const CString& b) noexcept { return a.GetLength() == b.GetLength() && a.Compare(b) == 0; }
inline bool operator==(const CString& a, const char* b) noexcept { return a.Compare(b) == 0; }
inline bool operator==(const char* a, const CString& b) noexcept { return b.Compare(a) == 0; }
inline bool operator!=(const CString& a, const CString& b) noexcept { return !(a == b); }
inline bool operator!=(const CString& a, const char* b) noexcept { return !(a == b); }
inline bool operator!=(const char* a, const CString& b) noexcept { return !(b == a); }
inline bool operator<(const CString& a, const CString& b) noexcept { return a.Compare(b) < 0; }
inline bool operator<(const CString& a, const char* b) noexcept { return a.Compare(b) < 0; }
inline bool operator>(const CString& a, const CString& b) noexcept { return a.Compare(b) > 0; }
inline bool operator<=(const CString& a, const CString& b) noexcept { return a.Compare(b) <= 0; }
inline bool operator>=(const CString& a, const CString& b) noexcept { return a.Compare(b) >= 0; }

}  // namespace dxf

#if !defined(DXFDRAWING_NO_GLOBAL_NAMES)
using dxf::CString;
#endif
