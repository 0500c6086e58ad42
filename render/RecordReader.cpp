/*
 * Splits a stream of alternating code and value lines into records and reads numbers from their
 * values. Feed cuts the bytes into lines and keeps an unfinished one in m_partial; Line takes them
 * in turn as code and value, and a code 0 value hands the previous record to the handler before
 * the next begins. Finish must follow the last Feed, since no code 0 comes after the last record.
 * The first error stops the reading.
 */
#include "RecordReader.h"

#include "Limits.h"
#include "platform/DXFChars.h"

#include "writer/DXFGroupCodes.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

namespace dxfrender {

namespace {
std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}
}  // namespace

double ParseReal(std::string_view text, double fallback)
{
    text = Trim(text);
    double v = 0;
    auto r = dxf::RealFromChars(text.data(), text.data() + text.size(), v);
    if (r.ec != std::errc() || !std::isfinite(v))
        return fallback;
    return v;
}

// std::from_chars takes neither leading blanks nor a plus sign, so both are removed first. It
// stops at the first character that does not fit: "12.5" gives 12, while "abc" or a number too
// large for long gives the fallback.
long ParseInt(std::string_view text, long fallback)
{
    text = Trim(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    long v = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    return r.ec == std::errc() ? v : fallback;
}

bool Record::Find(int code, std::string_view* value) const
{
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
    return {Real(code, fallback.x), Real(dxf::group::Y(code), fallback.y)};
}

void Record::Clear()
{
    m_type.clear();
    m_text.clear();
    m_groups.clear();
}

// Values lie end to end in m_text: "7" and then "0.5" get offsets 0 and 1, lengths 1 and 3. Slots
// hold offsets, not pointers, because appending may move the buffer; for the same reason a view
// from Find or At must not be kept across Add or Clear.
void Record::Add(int code, std::string_view value)
{
    m_groups.push_back({code, static_cast<std::uint32_t>(m_text.size()), static_cast<std::uint32_t>(value.size())});
    m_text.append(value.data(), value.size());
}

bool RecordReader::Feed(const char* bytes, std::size_t size)
{
    const char* end = bytes + size;
    while (bytes < end && m_error.empty()) {
        const char* nl = static_cast<const char*>(std::memchr(bytes, '\n', static_cast<std::size_t>(end - bytes)));
        std::size_t length = static_cast<std::size_t>((nl ? nl : end) - bytes);
        if (m_partial.size() + length > kMaxLine) {
            // Line never sees this line, so it is counted here for the message to name the right
            // one.
            ++m_line;
            Fail("it is longer than " + std::to_string(kMaxLine) + " bytes");
            break;
        }
        if (!nl) {
            m_partial.append(bytes, length);
            break;
        }
        // A line split between two calls, "LI" and then "NE\n", is joined here; one that lies
        // whole in the input is passed on without a copy.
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

void RecordReader::Fail(const std::string& why)
{
    if (m_error.empty())
        m_error = "the group stream is broken at line " + std::to_string(m_line) + ": " + why;
}

void RecordReader::Line(std::string_view line)
{
    ++m_line;
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    if (!m_expectValue) {
        // The fallback -1 is out of range, so a line without a number is refused like a wrong
        // code.
        long code = ParseInt(line, -1);
        if (code < 0 || code > kMaxGroupCode) {
            std::string shown(line.substr(0, 40));
            for (char& c : shown)
                if (static_cast<unsigned char>(c) < 0x20)
                    c = '?';
            Fail("\"" + shown + "\" is not a group code (0 to " + std::to_string(kMaxGroupCode) + ")");
            return;
        }
        m_code = static_cast<int>(code);
        m_expectValue = true;
        return;
    }
    m_expectValue = false;
    if (m_code == dxf::group::kType) {
        // The handler gets a reference to m_record, which is cleared right after, so it must copy
        // whatever it keeps.
        if (m_haveRecord)
            m_handler(m_record);
        m_record.Clear();
        m_record.SetType(Trim(line));
        m_haveRecord = true;
    } else if (m_haveRecord && m_code != 999) {
        // Tested before Add, so a record can reach the limits but not pass them.
        if (m_record.Size() >= kMaxGroups || m_record.Bytes() + line.size() > kMaxRecordBytes) {
            Fail("its record holds more than " + std::to_string(kMaxGroups) + " groups or " +
                 std::to_string(kMaxRecordBytes >> 20) + " MB");
            return;
        }
        m_record.Add(m_code, line);
    }
}

bool RecordReader::Finish()
{
    if (!m_partial.empty() && m_error.empty()) {
        Line(m_partial);
        m_partial.clear();
    }
    if (!m_error.empty())
        return false;
    if (m_haveRecord)
        m_handler(m_record);
    // A second Finish does not hand the same record on again.
    m_haveRecord = false;
    if (m_expectValue) {
        Fail("the file ends after a group code, without its value");
        return false;
    }
    return true;
}

}  // namespace dxfrender
