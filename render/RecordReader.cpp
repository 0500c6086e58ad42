#include "RecordReader.h"

#include "platform/DXFChars.h"

#include "writer/DXFGroupCodes.h"

#include <charconv>
#include <cmath>
#include <cstring>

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

void Record::Add(int code, std::string_view value)
{
    m_groups.push_back({code, static_cast<std::uint32_t>(m_text.size()), static_cast<std::uint32_t>(value.size())});
    m_text.append(value.data(), value.size());
}

void RecordReader::Feed(const char* bytes, std::size_t size)
{
    const char* end = bytes + size;
    while (bytes < end) {
        const char* nl = static_cast<const char*>(std::memchr(bytes, '\n', static_cast<std::size_t>(end - bytes)));
        if (!nl) {
            m_partial.append(bytes, static_cast<std::size_t>(end - bytes));
            return;
        }
        if (!m_partial.empty()) {
            m_partial.append(bytes, static_cast<std::size_t>(nl - bytes));
            Line(m_partial);
            m_partial.clear();
        } else {
            Line(std::string_view(bytes, static_cast<std::size_t>(nl - bytes)));
        }
        bytes = nl + 1;
    }
}

void RecordReader::Line(std::string_view line)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    if (!m_expectValue) {
        long code = ParseInt(line, -1);
        if (code < 0) {
            ++m_badLines;
            code = 999;  // a comment: its value line is read and dropped
        }
        m_code = static_cast<int>(code);
        m_expectValue = true;
        return;
    }
    m_expectValue = false;
    if (m_code == dxf::group::kType) {
        if (m_haveRecord)
            m_handler(m_record);
        m_record.Clear();
        m_record.SetType(Trim(line));
        m_haveRecord = true;
    } else if (m_haveRecord && m_code != 999) {
        m_record.Add(m_code, line);
    }
}

bool RecordReader::Finish()
{
    if (!m_partial.empty()) {
        Line(m_partial);
        m_partial.clear();
    }
    if (m_haveRecord)
        m_handler(m_record);
    m_haveRecord = false;
    return !m_expectValue;
}

}  // namespace dxfrender
