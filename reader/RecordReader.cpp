/*
 * Cuts a DXF stream, fed in pieces of any size, into groups of a code and a value, and gathers
 * these into records for a handler. Feed tells text from binary by the first bytes; FeedText with
 * Line, or FeedBinary, then finds the groups, and both pass them to Group as text. Group hands
 * over a record when the next one begins, so Finish must be called at the end to deliver the last.
 * The first fault is kept and stops the reading. The handler reads a record's values by code,
 * converted on request.
 */
#include "RecordReader.h"

#include "Limits.h"
#include "platform/DXFChars.h"

#include "writer/DXFGroupCodes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

namespace dxfread {

// Returns a view into the same characters, so it lives no longer than they do.
std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

Section SectionNamed(std::string_view name)
{
    return name == "HEADER"     ? Section::Header
           : name == "TABLES"   ? Section::Tables
           : name == "BLOCKS"   ? Section::Blocks
           : name == "ENTITIES" ? Section::Entities
                                : Section::Other;
}

double ParseReal(std::string_view text, double fallback)
{
    text = Trim(text);
    double v = 0;
    auto r = dxf::RealFromChars(text.data(), text.data() + text.size(), v);
    // An infinity or a NaN counts as unreadable, so callers get finite numbers as long as their
    // fallback is finite.
    if (r.ec != std::errc() || !std::isfinite(v))
        return fallback;
    return v;
}

long ParseInt(std::string_view text, long fallback)
{
    text = Trim(text);
    // from_chars takes a minus sign but no plus, so "+5" needs its sign removed. An empty text or
    // a number too large for long gives the fallback.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    long v = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    return r.ec == std::errc() ? v : fallback;
}

bool Record::Find(int code, std::string_view* value) const
{
    // The first group with the code wins, so later ones of a repeated code are not reached here.
    // The view points into m_text and ends with the next Add or Clear.
    for (const Slot& s : m_groups)
        if (s.code == code) {
            *value = std::string_view(m_text.data() + s.offset, s.length);
            return true;
        }
    return false;
}

std::string_view Record::Str(int code) const
{
    std::string_view v;
    return Find(code, &v) ? v : std::string_view();
}

double Record::Real(int code, double fallback) const
{
    std::string_view v;
    return Find(code, &v) ? ParseReal(v, fallback) : fallback;
}

long Record::Int(int code, long fallback) const
{
    std::string_view v;
    return Find(code, &v) ? ParseInt(v, fallback) : fallback;
}

Point Record::PointOf(int code, Point fallback) const
{
    // Each coordinate falls back on its own: a record with x but no y keeps its x and takes
    // fallback.y.
    return {Real(code, fallback.x), Real(dxf::group::Y(code), fallback.y)};
}

void Record::Clear()
{
    m_line = 0;
    m_type.clear();
    m_text.clear();
    m_groups.clear();
}

void Record::Add(int code, std::string_view value)
{
    // Offsets are stored, not pointers, because m_text may move as it grows. They fit 32 bits
    // since Group holds a record to kMaxRecordBytes.
    m_groups.push_back({code, static_cast<std::uint32_t>(m_text.size()), static_cast<std::uint32_t>(value.size())});
    m_text.append(value.data(), value.size());
}

namespace {

enum class Value { String, Real, Int16, Int32, Int64, Bool, Bytes };

bool In(int code, int from, int to) { return code >= from && code <= to; }

// The type of a group's value in a binary file, by its code.
Value ValueOf(int code)
{
    // A binary group does not state its value's type, so the size follows from the code alone: 40
    // is an 8-byte real, 70 a 2-byte integer, 5 a string. One wrong range would put the reading of
    // all later groups out of step.
    if ((code >= 310 && code <= 319) || code == 1004)
        return Value::Bytes;
    if (In(code, 290, 299))
        return Value::Bool;
    if (In(code, 60, 79) || In(code, 170, 179) || In(code, 270, 289) || In(code, 370, 389) || In(code, 400, 409) ||
        In(code, 1060, 1070))
        return Value::Int16;
    if (In(code, 90, 99) || In(code, 420, 459) || code == 1071)
        return Value::Int32;
    if (In(code, 160, 169))
        return Value::Int64;
    if (In(code, 10, 59) || In(code, 110, 149) || In(code, 210, 239) || In(code, 460, 469) || In(code, 1010, 1059))
        return Value::Real;
    return Value::String;
}

std::uint64_t LittleEndian(const unsigned char* p, int bytes)
{
    std::uint64_t v = 0;
    // Built from the highest byte down, so the machine's own byte order does not matter: 34 12
    // gives 0x1234.
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

}  // namespace

bool RecordReader::Feed(const char* bytes, std::size_t size)
{
    if (m_mode == Mode::Unknown) {
        // Enough of the start to tell a binary file from a text: its sentinel, or a byte off it.
        std::size_t take = std::min(size, kBinarySentinelSize - m_partial.size());
        m_partial.append(bytes, take);
        bytes += take;
        size -= take;
        // Compares as much as has arrived, so a start that still matches waits for more, while the
        // first differing byte settles on text.
        bool sentinel = std::equal(m_partial.begin(), m_partial.end(), kBinarySentinel);
        if (sentinel && m_partial.size() < kBinarySentinelSize)
            return true;
        if (sentinel) {
            m_mode = Mode::Binary;
            m_partial.clear();
            // Counting the sentinel makes the positions in messages count from the start of the
            // file.
            m_offset = kBinarySentinelSize;
        } else {
            m_mode = Mode::Text;
            std::string start;
            // Taken out of m_partial first, because FeedText keeps its own unfinished line there.
            start.swap(m_partial);
            FeedText(start.data(), start.size());
        }
    }
    if (m_mode == Mode::Text)
        return FeedText(bytes, size);
    if (m_error.empty()) {
        m_partial.append(bytes, size);
        FeedBinary();
    }
    return m_error.empty();
}

bool RecordReader::FeedText(const char* bytes, std::size_t size)
{
    const char* end = bytes + size;
    while (bytes < end && m_error.empty()) {
        const char* nl = static_cast<const char*>(std::memchr(bytes, '\n', static_cast<std::size_t>(end - bytes)));
        std::size_t length = static_cast<std::size_t>((nl ? nl : end) - bytes);
        // Tested before anything is stored, so a line without an end cannot grow m_partial past
        // the limit.
        if (m_partial.size() + length > kMaxLine) {
            // Line has not counted this line yet, so the message would otherwise name the one
            // before.
            ++m_line;
            Fail(FaultId::LineTooLong);
            break;
        }
        // The rest waits for the next piece: "  0\nSEC" followed by "TION\n" gives the lines "  0"
        // and "SECTION".
        if (!nl) {
            m_partial.append(bytes, length);
            break;
        }
        if (!m_partial.empty()) {
            m_partial.append(bytes, length);
            Line(m_partial);
            m_partial.clear();
        } else {
            Line(std::string_view(bytes, length));
        }
        bytes = nl + 1;
    }
    return m_error.empty();
}

// Reads whole groups from m_partial. When a group is incomplete the loop breaks with m_used still
// at its start, and the next call reads it again from there.
void RecordReader::FeedBinary()
{
    std::string text;
    while (m_error.empty()) {
        const unsigned char* p = reinterpret_cast<const unsigned char*>(m_partial.data()) + m_used;
        std::size_t avail = m_partial.size() - m_used;
        if (avail == 0)
            break;
        m_line = m_offset + m_used;
        // Release 12 writes one byte a code (255 and two more for a larger one), later releases two: the
        // first group, 0 SECTION, tells them apart.
        if (m_line == kBinarySentinelSize) {
            if (avail < 2)
                break;
            // The zero code is followed by the S of SECTION when codes take one byte, and by its
            // own second zero byte when they take two.
            m_twoByteCodes = p[1] == 0;
        }
        std::size_t i;
        int code;
        if (m_twoByteCodes) {
            if (avail < 2)
                break;
            // Taken as signed, so FF FF becomes -1 and is refused below.
            code = static_cast<int>(static_cast<std::int16_t>(LittleEndian(p, 2)));
            i = 2;
        } else if (p[0] == 255) {
            if (avail < 3)
                break;
            // The bytes FF E8 03 give code 1000.
            code = static_cast<int>(static_cast<std::int16_t>(LittleEndian(p + 1, 2)));
            i = 3;
        } else {
            code = p[0];
            i = 1;
        }
        if (code < 0 || code > kMaxGroupCode) {
            Fail(FaultId::NotGroupCode, std::to_string(code));
            return;
        }
        text.clear();
        char number[32];
        // Numbers are written out as decimal text, so Record reads values from both kinds of file
        // in one way.
        auto put = [&](long long v) { text.assign(number, std::to_chars(number, number + sizeof number, v).ptr); };
        Value type = ValueOf(code);
        std::size_t size = type == Value::Real || type == Value::Int64 ? 8
                           : type == Value::Int32                      ? 4
                           : type == Value::Int16                      ? 2
                           : type == Value::Bool                       ? 1
                                                                       : 0;
        if (type == Value::String) {
            const void* nul = std::memchr(p + i, 0, avail - i);
            if (!nul) {
                // A string whose end has not arrived may wait for more bytes, but only up to the
                // limit, so m_partial stays bounded.
                if (avail - i > kMaxLine)
                    Fail(FaultId::StringTooLong);
                break;
            }
            std::size_t length = static_cast<std::size_t>(static_cast<const unsigned char*>(nul) - (p + i));
            if (length > kMaxLine) {
                Fail(FaultId::StringTooLong);
                return;
            }
            text.assign(reinterpret_cast<const char*>(p + i), length);
            i += length + 1;
        } else if (type == Value::Bytes) {
            // A length byte comes first; the left test makes sure it has arrived before the right
            // one reads it.
            if (avail < i + 1 || avail < i + 1 + p[i])
                break;
            static const char kHex[] = "0123456789ABCDEF";
            // Each byte becomes two digits, 3F giving "3F", as a text file writes such data.
            for (std::size_t k = 0; k < p[i]; ++k) {
                text += kHex[p[i + 1 + k] >> 4];
                text += kHex[p[i + 1 + k] & 15];
            }
            i += 1 + p[i];
        } else {
            if (avail < i + size)
                break;
            std::uint64_t bits = LittleEndian(p + i, static_cast<int>(size));
            if (type == Value::Real) {
                double v;
                std::memcpy(&v, &bits, sizeof v);
                // 17 significant digits are enough to get the same double back; an infinity or a
                // NaN is written as 0.
                auto r = dxf::RealToChars(number, number + sizeof number, std::isfinite(v) ? v : 0.0,
                                          std::chars_format::general, 17);
                text.assign(number, r.ptr);
            } else if (type == Value::Int64) {
                put(static_cast<long long>(bits));
            } else if (type == Value::Int32) {
                put(static_cast<long long>(static_cast<std::int32_t>(bits)));
            } else if (type == Value::Int16) {
                put(static_cast<long long>(static_cast<std::int16_t>(bits)));
            } else {
                put(static_cast<long long>(bits));
            }
            i += size;
        }
        m_used += i;
        Group(code, text);
    }
    // The bytes read go once they are many, so that a long file is not moved for every group.
    if (m_used > (1u << 16) || m_used == m_partial.size()) {
        m_partial.erase(0, m_used);
        // Moves on by what was erased, so m_offset + m_used remains the position in the file.
        m_offset += m_used;
        m_used = 0;
    }
}

void RecordReader::Fail(FaultId id, std::string code, unsigned long long bytes)
{
    // Later faults are dropped, so the message names the place where reading first failed.
    if (!m_error.empty())
        return;
    // code is moved away here, so the text below takes it from m_fault. m_line holds a byte
    // position in a binary file and a line number in a text.
    m_fault = {id, m_mode == Mode::Binary, m_line, std::move(code), bytes};
    std::string why;
    switch (id) {
        case FaultId::LineTooLong:
            why = "it is longer than " + std::to_string(kMaxLine) + " bytes";
            break;
        case FaultId::NotGroupCode:
            why = m_fault.code + " is not a group code (0 to " + std::to_string(kMaxGroupCode) + ")";
            break;
        case FaultId::StringTooLong:
            why = "a string is longer than " + std::to_string(kMaxLine) + " bytes";
            break;
        case FaultId::RecordTooLarge:
            why = "its record holds more than " + std::to_string(kMaxGroups) + " groups or " +
                  std::to_string(kMaxRecordBytes >> 20) + " MB";
            break;
        case FaultId::EndsInsideGroup:
            why = "the file ends inside a group (" + std::to_string(bytes) + " bytes of it)";
            break;
        case FaultId::EndsAfterCode:
        case FaultId::None:
            why = "the file ends after a group code, without its value";
            break;
    }
    if (m_mode == Mode::Binary)
        m_error = "the binary group stream is broken at byte " + std::to_string(m_line) + ": " + why;
    else
        m_error = "the group stream is broken at line " + std::to_string(m_line) + ": " + why;
}

void RecordReader::Line(std::string_view line)
{
    ++m_line;
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    if (!m_expectValue) {
        // The fallback -1 sends a line that is no number the same way as a negative code.
        long code = ParseInt(line, -1);
        if (code < 0 || code > kMaxGroupCode) {
            // At most 40 bytes are shown, with control characters replaced, so the message stays
            // short and on one line.
            std::string shown(line.substr(0, 40));
            for (char& c : shown)
                if (static_cast<unsigned char>(c) < 0x20)
                    c = '?';
            Fail(FaultId::NotGroupCode, "\"" + shown + "\"");
            return;
        }
        m_code = static_cast<int>(code);
        m_expectValue = true;
        return;
    }
    // Lines alternate between code and value; the next one is a code again.
    m_expectValue = false;
    Group(m_code, line);
}

void RecordReader::Group(int code, std::string_view value)
{
    if (code == dxf::group::kType) {
        // The record is cleared once the handler returns, so a view obtained from it must not be
        // kept.
        if (m_haveRecord)
            m_handler(m_record);
        m_record.Clear();
        m_record.SetType(Trim(value));
        m_record.SetLine(m_mode == Mode::Binary ? m_line : m_line - 1);
        // Groups before the first code 0 belong to no record and are passed over, as are the
        // comments of code 999.
        m_haveRecord = true;
    } else if (m_haveRecord && code != 999) {
        // Tested before Add, so a record never goes past either limit.
        if (m_record.Size() >= kMaxGroups || m_record.Bytes() + value.size() > kMaxRecordBytes) {
            Fail(FaultId::RecordTooLarge);
            return;
        }
        m_record.Add(code, value);
    }
}

bool RecordReader::Finish()
{
    if (m_mode == Mode::Unknown && !m_partial.empty()) {
        // Shorter than the sentinel: a text.
        m_mode = Mode::Text;
        std::string start;
        start.swap(m_partial);
        FeedText(start.data(), start.size());
    }
    // A last line without a newline is still waiting in m_partial.
    if (m_mode == Mode::Text && !m_partial.empty() && m_error.empty()) {
        Line(m_partial);
        m_partial.clear();
    }
    if (m_mode == Mode::Binary && m_error.empty() && m_used < m_partial.size()) {
        // Points the message at the start of the unfinished group.
        m_line = m_offset + m_used;
        Fail(FaultId::EndsInsideGroup, std::string(), m_partial.size() - m_used);
    }
    // After a fault the record being gathered is not handed over.
    if (!m_error.empty())
        return false;
    if (m_haveRecord)
        m_handler(m_record);
    // Keeps a second call from delivering the same record again.
    m_haveRecord = false;
    // A code without its value is reported only after the last record has gone to the handler, so
    // a false result does not mean that nothing was delivered.
    if (m_expectValue) {
        Fail(FaultId::EndsAfterCode);
        return false;
    }
    return true;
}

}  // namespace dxfread
