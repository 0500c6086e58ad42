#include "writer/CDXFWriter.h"

#include "writer/CDXFMessages.h"
#include "platform/DXFChars.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {
std::atomic<unsigned long> g_nonFiniteReals{0};
}

CDXFWriter::CDXFWriter(CDXFContext& context) : m_context(context) {}

unsigned long CDXFWriter::NonFiniteReals() { return g_nonFiniteReals.load(std::memory_order_relaxed); }

CDXFWriter::~CDXFWriter()
{
    Close();
}

int CDXFWriter::Open(const CString& fileName, bool utf8Name)
{
    Close();
    m_fileName = fileName;
    m_failed = false;
    m_fileMessage = 0;
    m_used = 0;
    CFileException error;
    if (!m_file.Open(fileName, &error, utf8Name)) {
        const DXFMessageId message = dxf::FileMessageForCause(error.m_cause);
        m_fileMessage = static_cast<int>(message);
        m_context.Raise(message);
        return m_open;
    }
    if (!m_buffer) {
        m_storage = std::make_unique<char[]>(kBufferSize);
        m_buffer = m_storage.get();
    }
    m_open = 1;
    return m_open;
}

int CDXFWriter::Open(Sink sink)
{
    Close();
    m_failed = false;
    m_used = 0;
    m_sink = std::move(sink);
    if (!m_buffer) {
        m_storage = std::make_unique<char[]>(kBufferSize);
        m_buffer = m_storage.get();
    }
    m_open = 1;
    return m_open;
}

void CDXFWriter::Close()
{
    if (!m_open)
        return;
    m_open = 0;
    Flush();
    if (m_sink) {
        m_sink = nullptr;
        m_storage.reset();
        m_buffer = nullptr;
        return;
    }
    int err = m_file.Close();
    if (err && !m_failed)
        Fail(err);
    // Without a buffer the write operations drop their lines until the next open.
    m_storage.reset();
    m_buffer = nullptr;
    m_used = 0;
}

// A failed write stops the file and leaves it empty, so that no reader takes the part that reached the
// disk for a whole drawing, and then shows its message once: a handler that ends the process or throws
// finds the file already empty.
void CDXFWriter::Fail(int osError)
{
    if (m_failed)
        return;
    m_failed = true;
    m_used = 0;
    m_file.TruncateToEmpty();
    int cause = CFileException::OsErrorToCause(osError);
    const DXFMessageId message = cause == CFileException::diskFull ? DXFMessageId::DiskFull : DXFMessageId::HardwareIO;
    m_fileMessage = static_cast<int>(message);
    m_context.Raise(message);
}

void CDXFWriter::Abandon() noexcept
{
    if (!m_open)
        return;
    m_open = 0;
    m_failed = true;
    m_used = 0;
    m_file.TruncateToEmpty();
    m_file.Close();
    m_storage.reset();
    m_buffer = nullptr;
}

void CDXFWriter::Flush()
{
    if (m_used == 0)
        return;
    std::size_t n = m_used;
    m_used = 0;
    if (m_failed)
        return;
    if (m_sink) {
        m_sink(m_buffer, n);
        return;
    }
    int err = m_file.Write(m_buffer, n);
    if (err)
        Fail(err);
}

namespace {

// The lines of the integers 0 to 999 in a field of 3 (group codes) and of 6 (integer values), each
// ending in CR LF, so that the common small values are one copy of eight bytes.
struct SmallIntLines
{
    char line[1000][8];
    constexpr explicit SmallIntLines(int width) : line()
    {
        for (int v = 0; v < 1000; ++v) {
            int digits = v >= 100 ? 3 : v >= 10 ? 2 : 1;
            int pad = width - digits;
            for (int k = 0; k < pad; ++k)
                line[v][k] = ' ';
            for (int k = digits - 1, u = v; k >= 0; --k, u /= 10)
                line[v][pad + k] = static_cast<char>('0' + u % 10);
            line[v][width] = '\r';
            line[v][width + 1] = '\n';
        }
    }
};
constexpr SmallIntLines kCodeLines(3);
constexpr SmallIntLines kIntLines(6);

struct DigitPairs
{
    char pair[200];
    constexpr DigitPairs() : pair()
    {
        for (int i = 0; i < 100; ++i) {
            pair[2 * i] = static_cast<char>('0' + i / 10);
            pair[2 * i + 1] = static_cast<char>('0' + i % 10);
        }
    }
};
constexpr DigitPairs kPairs;

// Characters of a decimal integer, its minus sign included.
int DecimalWidth(long value)
{
    unsigned long u = value < 0 ? 0ul - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
    int n = value < 0 ? 2 : 1;
    while (u >= 10) {
        u /= 10;
        ++n;
    }
    return n;
}

int DecimalWidth(std::uint64_t u)
{
    int n = 1;
    while (u >= 10) {
        u /= 10;
        ++n;
    }
    return n;
}

// Writes the fixed form with six decimals, right-aligned in ten characters, of a finite value below
// 2^43 in magnitude, from its exact binary value: the digits are those of the value times 10^6 rounded
// to the nearest integer, a tie to the even one, as the C library and std::to_chars round. Returns the
// end, or nullptr for a value outside that range, which the general path writes.
char* FixedSix(char* out, double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = (bits >> 63) != 0;
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0x7ff)
        return nullptr;
    // value = m * 2^-s with s > 0 below 2^52; from 2^52 up the general path is taken.
    const std::uint64_t m = biased == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
    const int s = biased == 0 ? 1074 : 1075 - biased;
    if (s <= 0)
        return nullptr;
    std::uint64_t q = 0;
    if (s <= 100) {
        // m * 10^6 in 128 bits as two 64-bit halves (m < 2^53, so the product is below 2^73).
        const std::uint64_t lo32 = m & 0xffffffffu;
        const std::uint64_t hi32 = m >> 32;
        const std::uint64_t lowPart = lo32 * 1000000u;
        const std::uint64_t highPart = hi32 * 1000000u + (lowPart >> 32);
        const std::uint64_t lo = (highPart << 32) | (lowPart & 0xffffffffu);
        const std::uint64_t hi = highPart >> 32;
        // whole = product >> s; rest = the s bits shifted out, compared with half = 2^(s-1).
        std::uint64_t wholeHi;
        std::uint64_t wholeLo;
        if (s >= 64) {
            wholeHi = 0;
            wholeLo = s >= 128 ? 0 : hi >> (s - 64);
        } else {
            wholeHi = hi >> s;
            wholeLo = (lo >> s) | (hi << (64 - s));
        }
        if (wholeHi != 0 || (wholeLo >> 63) != 0)
            return nullptr;
        // The rest is below 2^s; compare it with 2^(s-1) by its top bit and the bits under it.
        bool aboveHalf;
        bool exactHalf;
        if (s <= 64) {
            const std::uint64_t rest = s == 64 ? lo : lo & ((std::uint64_t{1} << s) - 1);
            const std::uint64_t half = std::uint64_t{1} << (s - 1);
            aboveHalf = rest > half;
            exactHalf = rest == half;
        } else {
            const int t = s - 64;  // the rest has t bits of hi over all of lo
            const std::uint64_t restHi = t >= 64 ? hi : hi & ((std::uint64_t{1} << t) - 1);
            const std::uint64_t halfHi = std::uint64_t{1} << (t - 1);
            aboveHalf = restHi > halfHi || (restHi == halfHi && lo != 0);
            exactHalf = restHi == halfHi && lo == 0;
        }
        q = wholeLo;
        if (aboveHalf || (exactHalf && (q & 1) != 0))
            ++q;
    }
    // Beyond s = 100 the value is below 2^-47 and times 10^6 far below one half: q stays 0.
    const std::uint64_t integer = q / 1000000u;
    const unsigned decimals = static_cast<unsigned>(q % 1000000u);
    const int n = (negative ? 1 : 0) + DecimalWidth(integer) + 7;
    for (int pad = 10 - n; pad > 0; --pad)
        *out++ = ' ';
    if (negative)
        *out++ = '-';
    out = std::to_chars(out, out + 24, integer).ptr;
    *out++ = '.';
    std::memcpy(out, kPairs.pair + 2 * (decimals / 10000), 2);
    std::memcpy(out + 2, kPairs.pair + 2 * (decimals / 100 % 100), 2);
    std::memcpy(out + 4, kPairs.pair + 2 * (decimals % 100), 2);
    return out + 6;
}

// Copies a value line in one pass; a CR or LF byte becomes a blank, since a line break inside a
// value would split it into two lines and shift every later group, and so does NUL, which readers
// take for the end of the line.
char* CopyLine(char* out, const char* text, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i) {
        char c = text[i];
        out[i] = (c == '\r' || c == '\n' || c == '\0') ? ' ' : c;
    }
    return out + n;
}

}  // namespace

void CDXFWriter::PutPadded(long value, int width)
{
    if (!m_buffer)
        return;
    Reserve(32);
    char* out = m_buffer + m_used;
    if (value >= 0 && value < 1000 && (width == 3 || width == 6)) {
        std::memcpy(out, (width == 3 ? kCodeLines : kIntLines).line[value], 8);
        m_used += static_cast<std::size_t>(width) + 2;
        return;
    }
    for (int pad = width - DecimalWidth(value); pad > 0; --pad)
        *out++ = ' ';
    out = std::to_chars(out, out + 24, value).ptr;
    out[0] = '\r';
    out[1] = '\n';
    m_used = static_cast<std::size_t>(out + 2 - m_buffer);
}

void CDXFWriter::WriteReal(double value)
{
    if (!m_buffer)
        return;
    // The longest fixed form of a double with six decimals is 1 + 309 + 1 + 6 characters.
    Reserve(340);
    char* out = m_buffer + m_used;
    char* end = FixedSix(out, value);
    if (!end) {
        // The last guard: readers reject a whole file for one "inf" or "nan".
        if (!std::isfinite(value)) {
            g_nonFiniteReals.fetch_add(1, std::memory_order_relaxed);
            value = 0.0;
        }
        end = dxf::RealToChars(out, out + 330, value, std::chars_format::fixed, 6).ptr;
        int n = static_cast<int>(end - out);
        if (n < 10) {
            // Right-aligned in ten characters: move the digits over the padding.
            int pad = 10 - n;
            for (int i = n - 1; i >= 0; --i)
                out[i + pad] = out[i];
            for (int i = 0; i < pad; ++i)
                out[i] = ' ';
            end = out + 10;
        }
    }
    end[0] = '\r';
    end[1] = '\n';
    m_used = static_cast<std::size_t>(end + 2 - m_buffer);
}

void CDXFWriter::WriteString(const char* text)
{
    WriteString(text, text ? static_cast<int>(std::strlen(text)) : 0);
}

void CDXFWriter::WriteString(const char* text, int length)
{
    if (!m_buffer)
        return;
    std::size_t left = length > 0 ? static_cast<std::size_t>(length) : 0;
    while (left > 0) {
        if (m_used == kBufferSize)
            Flush();
        std::size_t chunk = kBufferSize - m_used;
        if (chunk > left)
            chunk = left;
        CopyLine(m_buffer + m_used, text, chunk);
        m_used += chunk;
        text += chunk;
        left -= chunk;
    }
    Reserve(2);
    m_buffer[m_used++] = '\r';
    m_buffer[m_used++] = '\n';
}

void CDXFWriter::WriteNewHandle(int code)
{
    WriteCode(code);
    // The handle is taken even when the line goes nowhere, so that numbering follows the write order.
    long handle = m_context.NextHandleNumber();
    if (!m_buffer)
        return;
    Reserve(32);
    auto r = std::to_chars(m_buffer + m_used, m_buffer + m_used + 24, handle);
    m_used = static_cast<std::size_t>(r.ptr - m_buffer);
    m_buffer[m_used++] = '\r';
    m_buffer[m_used++] = '\n';
}
