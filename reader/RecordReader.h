// RecordReader: cuts a DXF group stream, fed in pieces of any size, into records (a code 0 group and the
// groups after it) and hands each whole record on. Only the record being read is held. A binary file
// (its sentinel first) is read as well: each group's value is handed on as the text its ASCII file
// would hold, a number written so that it reads back exactly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace dxfread {

struct Point
{
    double x, y;
};

struct Group
{
    int code;
    std::string_view value;
};

/// One record: its type (the value of its code 0 group) and its other groups in file order.
class Record
{
public:
    std::string_view Type() const { return m_type; }
    bool Is(const char* type) const { return m_type == type; }
    std::size_t Size() const { return m_groups.size(); }
    Group At(std::size_t i) const
    {
        const Slot& s = m_groups[i];
        return {s.code, std::string_view(m_text.data() + s.offset, s.length)};
    }
    /// The first group of this code, or an empty value when there is none.
    bool Find(int code, std::string_view* value) const;
    std::string_view Str(int code) const;
    double Real(int code, double fallback = 0.0) const;
    long Int(int code, long fallback = 0) const;
    /// The point whose x has this code and y the code ten on; fallback's coordinates where they are missing.
    Point PointOf(int code, Point fallback = {0, 0}) const;
    /// The line of the file its code 0 group stands on (the byte offset in a binary file).
    unsigned long long Line() const { return m_line; }

    void Clear();
    void SetType(std::string_view type) { m_type.assign(type.data(), type.size()); }
    void SetLine(unsigned long long line) { m_line = line; }
    void Add(int code, std::string_view value);
    /// Groups and bytes of values held, for the reader's limits.
    std::size_t Bytes() const { return m_text.size(); }

private:
    struct Slot
    {
        int code;
        std::uint32_t offset, length;
    };
    std::string m_type;
    std::string m_text;
    std::vector<Slot> m_groups;
    unsigned long long m_line = 0;
};

/// The value without the blanks around it (and a CR a file of another system leaves).
std::string_view Trim(std::string_view s);

/// The sections of a file as its readers tell them; None before the first.
enum class Section { None, Header, Tables, Blocks, Entities, Other };
/// The section a SECTION record's name (group 2) opens.
Section SectionNamed(std::string_view name);

/// The number a value line holds (blanks around it allowed), or fallback when it holds none.
double ParseReal(std::string_view text, double fallback = 0.0);
long ParseInt(std::string_view text, long fallback = 0);

/// The first bytes of a binary DXF file.
constexpr char kBinarySentinel[] = "AutoCAD Binary DXF\r\n\x1a";
constexpr std::size_t kBinarySentinelSize = 22;  // with its closing NUL

/// What broke a stream, as data: the renderer says it in each language, Error() in English.
enum class FaultId { None, LineTooLong, NotGroupCode, StringTooLong, RecordTooLarge, EndsInsideGroup, EndsAfterCode };

struct Fault
{
    FaultId id = FaultId::None;
    bool binary = false;
    unsigned long long at = 0;  ///< the line (the byte of a binary file)
    std::string code;           ///< NotGroupCode: the code as read, a text's in quotes
    unsigned long long bytes = 0;  ///< EndsInsideGroup: the bytes of the group there are
};

class RecordReader
{
public:
    using Handler = std::function<void(const Record&)>;
    explicit RecordReader(Handler handler) : m_handler(std::move(handler)) {}

    /// Reads on; false once the stream is broken (then the rest is not looked at).
    bool Feed(const char* bytes, std::size_t size);
    /// Hands on the last record; returns false when the stream is broken or broke off inside a group.
    bool Finish();
    /// Why the stream is broken, naming the line (the byte of a binary file), or empty.
    const std::string& Error() const { return m_error; }
    /// The same as a value.
    const Fault& Failure() const { return m_fault; }
    /// The file was a binary one.
    bool Binary() const { return m_mode == Mode::Binary; }

private:
    enum class Mode { Unknown, Text, Binary };
    bool FeedText(const char* bytes, std::size_t size);
    void FeedBinary();
    void Line(std::string_view line);
    void Group(int code, std::string_view value);
    void Fail(FaultId id, std::string code = std::string(), unsigned long long bytes = 0);

    Handler m_handler;
    Record m_record;
    bool m_haveRecord = false;
    Mode m_mode = Mode::Unknown;
    std::string m_partial;   // a line not yet ended; the binary bytes not yet read
    std::size_t m_used = 0;  // of the binary bytes, those read
    bool m_twoByteCodes = true;
    unsigned long long m_offset = 0;  // of m_partial's first byte in a binary file
    bool m_expectValue = false;
    int m_code = 0;
    unsigned long long m_line = 0;
    std::string m_error;
    Fault m_fault;
};

}  // namespace dxfread
