/*
 * Implements a string whose copies share one reference-counted heap block, so copying costs a
 * count and no bytes. The empty string normally holds no block at all. A method that changes bytes
 * in place first makes its block unshared, through MakeUnique or RoomToAppend, while Assign and
 * Format fill a new block and then let go of the old one. The parts cut by Left, Right and Mid are
 * new strings unless they cover the whole text, which is shared. Case folding and trimming know
 * ASCII only and leave other bytes as they are.
 */
#include "DXFString.h"

#include "DXFMessageBox.h"

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace dxf {

namespace {
// fetch_add gives the count before the change; adding v turns it into the count after, so Release
// sees 0 when the last holder goes.
int AtomicAdd(std::atomic<int>* p, int v) { return p->fetch_add(v, std::memory_order_acq_rel) + v; }
int AtomicLoad(const std::atomic<int>* p) { return p->load(std::memory_order_acquire); }

// Set by exchange, so of several threads meeting the limit at once just one shows the message.
std::atomic<bool> g_tooLongShown{false};

// Returns false, and tells the user the first time, for a length past what a string holds.
bool Holds(std::size_t length)
{
    if (length <= CString::MaxLength)
        return true;
    if (!g_tooLongShown.exchange(true))
        DXFShowMessage(DXFMessageOf(DXFMessageId::OutOfMemory));
    return false;
}
}  // namespace

// One malloc block holds the header, capacity bytes of text and the terminator. It must come from
// malloc, since RoomToAppend grows it with realloc and Release ends it with free. The caller gets
// it with a count of 1 and an empty text, and sets the length itself.
CString::Buffer* CString::Allocate(std::size_t capacity)
{
    void* raw = std::malloc(sizeof(Buffer) + capacity + 1);
    if (!raw)
        throw std::bad_alloc();
    Buffer* b = ::new (raw) Buffer;
    // Relaxed is enough here: no other thread can know the block yet.
    b->refs.store(1, std::memory_order_relaxed);
    b->length = 0;
    b->capacity = static_cast<int>(capacity);
    b->chars()[0] = '\0';
    return b;
}

void CString::Release(Buffer* b) noexcept
{
    if (b && AtomicAdd(&b->refs, -1) == 0)
        std::free(b);
}

void CString::Assign(const char* text, std::size_t length)
{
    // A text of no length, or one past the limit, leaves the string empty; the old text is not
    // kept.
    if (length == 0 || !Holds(length)) {
        Empty();
        return;
    }
    // The new block is filled before the old one is released, so a bad_alloc leaves the string as
    // it was and text may point into the old block.
    Buffer* b = Allocate(length);
    std::memcpy(b->chars(), text, length);
    b->chars()[length] = '\0';
    b->length = static_cast<int>(length);
    Release(m_data);
    m_data = b;
}

// After true the string is the sole holder of a block with room for needed bytes, and its text and
// length are unchanged. After false nothing has changed, and the caller drops its append.
bool CString::RoomToAppend(std::size_t needed)
{
    if (!Holds(needed))
        return false;
    const bool own = m_data && AtomicLoad(&m_data->refs) == 1;
    if (own && static_cast<std::size_t>(m_data->capacity) >= needed)
        return true;
    // Half as much again as the string holds, so that each byte is copied a bounded number of times.
    const std::size_t len = static_cast<std::size_t>(GetLength());
    // A string of 100 bytes that needs 101 gets 100 + 50 + 16 = 166; one of 10 that needs 60 would
    // get 31, so it takes 60.
    std::size_t capacity = len + len / 2 + 16;
    if (capacity < needed)
        capacity = needed;
    if (capacity > MaxLength)
        capacity = MaxLength;
    if (own) {
        // A buffer of its own moves with realloc, which for large blocks moves no bytes at all.
        void* raw = std::realloc(m_data, sizeof(Buffer) + capacity + 1);
        // A failed realloc leaves the old block valid and m_data still points to it, so the string
        // survives the exception.
        if (!raw)
            throw std::bad_alloc();
        m_data = static_cast<Buffer*>(raw);
        m_data->capacity = static_cast<int>(capacity);
        return true;
    }
    Buffer* b = Allocate(capacity);
    // The byte beyond len is the terminator. With len 0 there may be no block to copy from, and
    // Allocate has already ended the new text.
    if (len)
        std::memcpy(b->chars(), m_data->chars(), len + 1);
    b->length = static_cast<int>(len);
    Release(m_data);
    m_data = b;
    return true;
}

// Gives this string a buffer of its own with room for capacity bytes.
void CString::MakeUnique(int capacity)
{
    int len = GetLength();
    // A smaller request never cuts the text. Unlike RoomToAppend this takes just the room asked
    // for, with no reserve for growth.
    if (capacity < len)
        capacity = len;
    if (m_data && AtomicLoad(&m_data->refs) == 1 && m_data->capacity >= capacity)
        return;
    Buffer* b = Allocate(static_cast<std::size_t>(capacity));
    if (len)
        std::memcpy(b->chars(), m_data->chars(), static_cast<size_t>(len) + 1);
    b->length = len;
    Release(m_data);
    m_data = b;
}

CString::CString(const char* text) : m_data(nullptr)
{
    if (text)
        Assign(text, std::strlen(text));
}

CString::CString(const char* text, int length) : m_data(nullptr)
{
    // Takes exactly length bytes, so text needs no terminator; null or a length of 0 or less gives
    // the empty string.
    if (text && length > 0)
        Assign(text, static_cast<std::size_t>(length));
}

CString::CString(char ch, int repeat) : m_data(nullptr)
{
    if (repeat > 0) {
        m_data = Allocate(static_cast<std::size_t>(repeat));
        std::memset(m_data->chars(), ch, static_cast<size_t>(repeat));
        m_data->chars()[repeat] = '\0';
        m_data->length = repeat;
    }
}

CString::CString(const CString& other) noexcept : m_data(other.m_data)
{
    if (m_data)
        AtomicAdd(&m_data->refs, 1);
}

CString::~CString() { Release(m_data); }

CString& CString::operator=(const CString& other) noexcept
{
    // A copy of the text already held, as a call's mark mostly takes, touches no count.
    if (other.m_data == m_data)
        return *this;
    if (other.m_data)
        AtomicAdd(&other.m_data->refs, 1);
    Release(m_data);
    m_data = other.m_data;
    return *this;
}

CString& CString::operator=(CString&& other) noexcept
{
    // Without this test a string moved onto itself would release its block and then lose it.
    if (this != &other) {
        Release(m_data);
        m_data = other.m_data;
        other.m_data = nullptr;
    }
    return *this;
}

CString& CString::operator=(const char* text)
{
    // A pointer into this string's own text, its terminator included, is copied to a separate
    // string, which then hands over its block: assigning GetString() + 2 of "abcd" leaves "cd".
    if (text && m_data && text >= m_data->chars() && text <= m_data->chars() + m_data->length) {
        CString copy(text);
        *this = std::move(copy);
    } else {
        Assign(text, text ? std::strlen(text) : 0);
    }
    return *this;
}

void CString::Empty() noexcept
{
    Release(m_data);
    m_data = nullptr;
}

void CString::SetAt(int index, char ch)
{
    // The write must not show in other strings sharing the block. index must be below GetLength().
    MakeUnique(GetLength());
    m_data->chars()[index] = ch;
}

void CString::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list copy;
    // The first vsnprintf only measures and uses up its argument list, so the second one needs a
    // list of its own.
    va_copy(copy, args);
    // Cleared so that the value read after the call is from this vsnprintf and not from an earlier
    // failure.
    errno = 0;
    int n = std::vsnprintf(nullptr, 0, format, copy);
    const int why = errno;
    va_end(copy);
    if (n <= 0) {
        va_end(args);
        // A result past INT_MAX bytes has no length printf can return: refused as a string past the limit.
        if (n < 0 && why == EOVERFLOW)
            Holds(std::size_t{MaxLength} + 1);
        Empty();
        return;
    }
    // The old block stays until the new text is complete, so an argument may be this string's own
    // GetString().
    Buffer* b = Allocate(static_cast<std::size_t>(n));
    std::vsnprintf(b->chars(), static_cast<size_t>(n) + 1, format, args);
    va_end(args);
    b->length = n;
    Release(m_data);
    m_data = b;
}

CString& CString::operator+=(const CString& other)
{
    if (other.IsEmpty())
        return *this;
    // An empty string takes a share of the other's block instead of copying its bytes.
    if (IsEmpty())
        return *this = other;
    // With s += s on "ab", keep raises the count to 2, so RoomToAppend moves the string to a new
    // block (2 + 1 + 16 = 19 bytes of room) and keep still holds the old "ab" to copy from.
    CString keep(other);  // other may be *this
    const std::size_t len = static_cast<std::size_t>(GetLength());
    const std::size_t add = static_cast<std::size_t>(keep.GetLength());
    if (!RoomToAppend(len + add))
        return *this;
    // add + 1 bytes bring the terminator along.
    std::memcpy(m_data->chars() + len, keep.GetString(), add + 1);
    m_data->length = static_cast<int>(len + add);
    return *this;
}

CString& CString::operator+=(const char* text)
{
    // The text goes into a temporary string first, so it may lie inside this string; null appends
    // nothing.
    return *this += CString(text);
}

CString& CString::operator+=(char ch)
{
    const std::size_t len = static_cast<std::size_t>(GetLength());
    if (!RoomToAppend(len + 1))
        return *this;
    m_data->chars()[len] = ch;
    m_data->chars()[len + 1] = '\0';
    m_data->length = static_cast<int>(len + 1);
    return *this;
}

// r starts as a share of a's block and the append gives it one of its own, so a stays unchanged.
CString operator+(const CString& a, const CString& b) { CString r(a); r += b; return r; }
CString operator+(const CString& a, const char* b) { CString r(a); r += b; return r; }
CString operator+(const char* a, const CString& b) { CString r(a); r += b; return r; }
CString operator+(const CString& a, char b) { CString r(a); r += b; return r; }

int CString::Compare(const char* other) const noexcept
{
    // Compares up to the first zero byte, and takes null as "".
    return std::strcmp(GetString(), other ? other : "");
}

int CString::CompareNoCase(const char* other) const noexcept
{
    // Read as unsigned, bytes from 0x80 up sort after ASCII whatever the sign of char.
    const unsigned char* a = reinterpret_cast<const unsigned char*>(GetString());
    const unsigned char* b = reinterpret_cast<const unsigned char*>(other ? other : "");
    for (;; ++a, ++b) {
        // Only A to Z are folded: "a" against "B" compares 97 with 98 and gives -1. Equal texts
        // end at the shared terminator with 0.
        int ca = (*a >= 'A' && *a <= 'Z') ? *a + 32 : *a;
        int cb = (*b >= 'A' && *b <= 'Z') ? *b + 32 : *b;
        if (ca != cb || ca == 0)
            return ca - cb;
    }
}

CString CString::Left(int count) const
{
    if (count <= 0)
        return CString();
    if (count >= GetLength())
        return *this;
    return CString(GetString(), count);
}

CString CString::Right(int count) const
{
    int len = GetLength();
    if (count <= 0)
        return CString();
    if (count >= len)
        return *this;
    // Right(2) of "abcdef" starts at 6 - 2 = 4 and gives "ef".
    return CString(GetString() + len - count, count);
}

CString CString::Mid(int first) const
{
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const
{
    int len = GetLength();
    // A negative start counts as 0 and does not shorten count.
    if (first < 0)
        first = 0;
    if (first >= len || count <= 0)
        return CString();
    // Compared with what is left, because first + count could overflow for a large count. Mid(4,
    // 10) of "abcdef" becomes 2 bytes, "ef".
    if (count > len - first)
        count = len - first;
    if (first == 0 && count == len)
        return *this;
    return CString(GetString() + first, count);
}

namespace {
// A fixed set rather than isspace, which depends on the locale and is undefined for negative char
// values.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
}

CString& CString::TrimRight()
{
    int len = GetLength();
    const char* s = GetString();
    while (len > 0 && IsSpace(s[len - 1]))
        --len;
    // Assigned only when something was cut, so an untouched string keeps sharing its block.
    if (len != GetLength())
        *this = Left(len);
    return *this;
}

CString& CString::TrimRight(char ch)
{
    char set[2] = {ch, '\0'};
    return TrimRight(set);
}

CString& CString::TrimRight(const char* set)
{
    int len = GetLength();
    const char* s = GetString();
    // strchr also finds the set's terminator, so without the test for '\0' a zero byte in the text
    // would count as one of the set.
    while (len > 0 && s[len - 1] != '\0' && std::strchr(set, s[len - 1]))
        --len;
    if (len != GetLength())
        *this = Left(len);
    return *this;
}

CString& CString::TrimLeft()
{
    int i = 0, len = GetLength();
    const char* s = GetString();
    while (i < len && IsSpace(s[i]))
        ++i;
    if (i)
        *this = Mid(i);
    return *this;
}

CString& CString::TrimLeft(char ch)
{
    char set[2] = {ch, '\0'};
    return TrimLeft(set);
}

CString& CString::TrimLeft(const char* set)
{
    int i = 0, len = GetLength();
    const char* s = GetString();
    while (i < len && s[i] != '\0' && std::strchr(set, s[i]))
        ++i;
    if (i)
        *this = Mid(i);
    return *this;
}

int CString::Find(char ch, int start) const noexcept
{
    int len = GetLength();
    if (start < 0)
        start = 0;
    if (start >= len)
        return -1;
    // memchr goes by length, so it also searches beyond a zero byte inside the text, which the
    // strstr of the other Find does not.
    const void* p = std::memchr(GetString() + start, ch, static_cast<size_t>(len - start));
    return p ? static_cast<int>(static_cast<const char*>(p) - GetString()) : -1;
}

int CString::Find(const char* sub, int start) const noexcept
{
    if (start < 0)
        start = 0;
    // A start equal to the length is allowed: there an empty sub is still found, so Find("", 3) in
    // "abc" gives 3.
    if (start > GetLength())
        return -1;
    const char* p = std::strstr(GetString() + start, sub ? sub : "");
    return p ? static_cast<int>(p - GetString()) : -1;
}

int CString::ReverseFind(char ch) const noexcept
{
    const char* s = GetString();
    for (int i = GetLength() - 1; i >= 0; --i)
        if (s[i] == ch)
            return i;
    return -1;
}

CString& CString::MakeUpper()
{
    if (IsEmpty())
        return *this;
    // The letters are changed in place, so the block must first be this string's own; the empty
    // string has returned before, as it may have no block.
    MakeUnique(GetLength());
    for (char* p = m_data->chars(); *p; ++p)
        if (*p >= 'a' && *p <= 'z')
            *p = static_cast<char>(*p - 32);
    return *this;
}

CString& CString::MakeLower()
{
    if (IsEmpty())
        return *this;
    MakeUnique(GetLength());
    for (char* p = m_data->chars(); *p; ++p)
        if (*p >= 'A' && *p <= 'Z')
            *p = static_cast<char>(*p + 32);
    return *this;
}

// Gives a writable block with room for minLength bytes and a terminator, the present text kept.
// The length is not updated by writing, so ReleaseBuffer must follow, and no copy of the string
// may be taken in between, as it would share the block being written.
char* CString::GetBuffer(int minLength)
{
    if (minLength < 0)
        minLength = 0;
    if (!m_data)
        m_data = Allocate(static_cast<std::size_t>(minLength));
    else
        MakeUnique(minLength);
    return m_data->chars();
}

void CString::ReleaseBuffer(int newLength)
{
    if (!m_data)
        return;
    // A negative length means the text ends at its first zero byte, which the writer must then
    // have put there.
    if (newLength < 0)
        newLength = static_cast<int>(std::strlen(m_data->chars()));
    if (newLength > m_data->capacity)
        newLength = m_data->capacity;
    m_data->chars()[newLength] = '\0';
    m_data->length = newLength;
    // Gives the block back, so that an emptied string holds none.
    if (newLength == 0)
        Empty();
}

}  // namespace dxf
