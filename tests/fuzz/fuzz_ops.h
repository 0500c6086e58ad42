// The byte language of the API-sequence fuzzer: how input bytes become calls and their arguments.
// The harness decodes it; the seed generator encodes realistic drawings in it. Both include this file,
// so that the checked-in seeds keep meaning what they meant when they were written.
#pragma once

#include "DXFArray.h"
#include "DXFString.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace dxffuzz {

// Every public operation, and the protected helpers reached through a subclass. An op byte is the
// operation (below 0x80, taken modulo kOpCount) with bit 0x80 choosing the second drawing.
enum Op : std::uint8_t
{
    kAddLayer, kSetCurrentLayer, kGetCurrentLayer, kAddLineType, kSetCurrentLineType, kGetCurrentLineType,
    kAddStyle, kSetCurrentStyle, kGetCurrentStyle, kSetCurrentColor, kGetCurrentColor, kSetCurrentHatch,
    kGetCurrentHatch, kSetCurrentHatchColor, kGetCurrentHatchColor, kSetTextHeight, kGetTextHeight,
    kWillBeDrawn, kLine, kPoint, kSolid, kCircle, kArc, kEllipse, kPolyline, kPolygon, kRectangle, kText,
    kTextHeight, kBeginBlock, kEndBlock, kInsertBlock, kHatchPolyline, kDimensionLine, kTitleBlock,
    kTitleTexts, kProfileRow, kProfileClear, kProfileSchedule, kBarRow, kBarClear, kBarSchedule,
    kRotAngle, kRotate, kUtils, kRenew,
    kOpCount
};

// Operations of a CDXFUtils of the host's own (after a kUtils op byte, modulo kUtilsOpCount).
enum UtilsOp : std::uint8_t
{
    kUTitleBlock, kUTitleTexts, kUProfileRow, kUProfileClear, kUProfileSchedule, kUBarRow, kUBarClear,
    kUBarSchedule, kUUnitMass, kUSmooth, kUSort, kUDelete,
    kUtilsOpCount
};

// Where a drawing writes (the byte before its version).
enum Place : std::uint8_t
{
    kPlaceFile,        // a fresh file of its own
    kPlaceDefault,     // the default-constructed drawing, which draws nothing
    kPlaceSameFile,    // the file the other drawing holds (message 1)
    kPlaceMissingDir,  // inside a directory that does not exist (message 3)
    kPlaceDirectory,   // a directory (message 5)
    kPlaceCount
};

// Numbers: a selector byte picks one of these, or one of the forms after them.
inline const std::vector<double>& SpecialNumbers()
{
    static const std::vector<double> v = {
        0.0, -0.0, 1.0, -1.0, 0.5, 2.0, 10.0, 100.0, 360.0, 180.0, 90.0, 270.0, 45.0, 0.18, 1e-7, 1e15,
        1e300, -1e300, 1e308, -1e308, DBL_MAX, -DBL_MAX, DBL_MIN, -DBL_MIN, 4.9e-324, -4.9e-324, 1e-310,
        std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::quiet_NaN(),
        std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(), 1.7e308, 12.0,
        16.0, 25.0, 0.02, 3.0, 5.0, -720.0, 1e154, 1e-154,
    };
    return v;
}
constexpr std::uint8_t kNumInt8 = 0xF0;   // the next byte as a signed integer
constexpr std::uint8_t kNumFixed = 0xF1;  // the next two bytes as a signed integer over 64
constexpr std::uint8_t kNumRaw = 0xF2;    // the next eight bytes as a double

inline const std::vector<long>& SpecialLongs()
{
    static const std::vector<long> v = {
        0, 1, -1, 2, 3, 4, 5, 6, 7, 8, 16, 22, 23, 31, 32, 97, 98, 99, 255, 256, 257, 1000,
        INT_MAX, INT_MIN, LONG_MAX, LONG_MIN, -256, 65535, 12, 20, 33,
    };
    return v;
}
constexpr std::uint8_t kLongInt8 = 0xF0;   // the next byte as a signed integer
constexpr std::uint8_t kLongRaw32 = 0xF1;  // the next four bytes
constexpr std::uint8_t kLongRaw64 = 0xF2;  // the next eight bytes

// Strings: a selector byte below kStrCount, else taken modulo kStrCount.
enum StrForm : std::uint8_t
{
    kStrEmpty,
    kStrName,    // one of NamePool(), by the next byte
    kStrShort,   // a length byte and that many bytes of the input
    kStrLong,    // a two-byte length and that many bytes of the input
    kStrHuge,    // 64 KiB of the next byte, a line break every 4 KiB when the byte after is odd (once per input)
    kStrNumber,  // one of NumberTexts(), by the next byte
    kStrPolish,  // one of PolishTexts(), by the next byte
    kStrCount
};

inline const std::vector<std::string>& NamePool()
{
    static const std::vector<std::string> v = {
        "0", "RYSUNEK", "WALLS", "OSIE", "STANDARD", "Symbol", "B1", "B2", "OPIS", "*DMBLK105", "Walls", " ",
        "ByLayer", "CONTINUOUS", "A-34", "St3S", "A-IIIN", "34GS", "RB500W", "A-0", "18G2", "St0S",
        // Names that meet one above, or each other, by case or by the table-safe mapping.
        "osie", "*dmblk105", "A/B", "A:B", "X/1", "X:1", "Pret", "PRET", "\xA3\xA5KA", "\xB3\xB9ka", "B\x81", "B\x98",
    };
    return v;
}

inline const std::vector<std::string>& NumberTexts()
{
    static const std::vector<std::string> v = {
        "12.5", "-3", "0", "1e400", "1e-400", " 7", "nan", "inf", "0x10", "2500", "+.5", ".", "-", "600 mm",
        "1,5", "99999999999999999999", "-1e308", "3.", "\t42\r\n", "1e308",
    };
    return v;
}

inline const std::vector<std::string>& PolishTexts()
{
    static const std::vector<std::string> v = {
        "Stal \xA3\xB9\xEA\x9C\xBF\x9F", "Zbrojenie belki B-1\r\nwidok", "Tytu\xB3\tRysunku", "\x80\x81\x83\x88\x98\xA0\xFF",
        "%s%n%d%%", "\"quoted\" <tag> & 'x'", "   ", "\r", "\n", "\r\n  0\r\nEOF\r\n", "{\\P}", "\x01\x02\x1F\x7F",
    };
    return v;
}

// Decodes arguments from the input; past its end every read is a zero byte.
class Reader
{
public:
    Reader(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    bool AtEnd() const { return m_pos >= m_size; }
    /// Prints every value read on standard error, to show what an input does.
    void Trace(bool on) { m_trace = on; }
    std::uint8_t Byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }

    template <class T>
    T Raw()
    {
        unsigned char bytes[sizeof(T)] = {};
        for (unsigned char& b : bytes)
            b = Byte();
        T value;
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }

    double Number()
    {
        double v = ReadNumber();
        if (m_trace)
            std::fprintf(stderr, " %.17g", v);
        return v;
    }

    long Long()
    {
        long v = ReadLong();
        if (m_trace)
            std::fprintf(stderr, " %ldL", v);
        return v;
    }

    int Int()
    {
        long v = Long();
        return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
    }

    // A name is repeated in every entity drawn under it: at 64 KiB a few kilobytes of input would make a
    // file of gigabytes, so names stop at 4 KiB (texts keep their full length).
    CString Name()
    {
        CString v = Text();
        return v.GetLength() > 4096 ? v.Left(4096) : v;
    }

    CString Text()
    {
        CString v = ReadText();
        if (m_trace) {
            std::fprintf(stderr, " \"");
            for (int i = 0; i < v.GetLength() && i < 40; ++i) {
                unsigned char c = static_cast<unsigned char>(v[i]);
                std::fprintf(stderr, c >= 32 && c < 127 && c != '"' ? "%c" : "\\x%02X", c);
            }
            std::fprintf(stderr, v.GetLength() > 40 ? "...\"(%d bytes)" : "\"", v.GetLength());
        }
        return v;
    }

private:
    double ReadNumber()
    {
        std::uint8_t sel = Byte();
        if (sel == kNumInt8)
            return static_cast<std::int8_t>(Byte());
        if (sel == kNumFixed)
            return Raw<std::int16_t>() / 64.0;
        if (sel == kNumRaw)
            return Raw<double>();
        return SpecialNumbers()[sel % SpecialNumbers().size()];
    }

    long ReadLong()
    {
        std::uint8_t sel = Byte();
        if (sel == kLongInt8)
            return static_cast<std::int8_t>(Byte());
        if (sel == kLongRaw32)
            return Raw<std::int32_t>();
        if (sel == kLongRaw64)
            return static_cast<long>(Raw<std::int64_t>());
        return SpecialLongs()[sel % SpecialLongs().size()];
    }

    CString ReadText()
    {
        switch (Byte() % kStrCount) {
        case kStrEmpty: return CString();
        case kStrName: return FromPool(NamePool());
        case kStrShort: return Bytes(Byte());
        case kStrLong: return Bytes(Raw<std::uint16_t>());
        case kStrHuge: {
            std::uint8_t fill = Byte();
            bool breaks = Byte() & 1;
            // One per input: a long name is copied into every entity, and an input should stay quick to run.
            if (++m_huge > 1)
                return CString(static_cast<char>(fill), 3);
            return Huge(fill, breaks);
        }
        case kStrNumber: return FromPool(NumberTexts());
        default: return FromPool(PolishTexts());
        }
    }

public:
    /// Fills an array with a count byte's worth of numbers.
    void Points(CArray<double, double>& points)
    {
        int n = Byte();
        points.RemoveAll();
        if (m_trace)
            std::fprintf(stderr, " [");
        for (int i = 0; i < n; ++i)
            points.Add(Number());
        if (m_trace)
            std::fprintf(stderr, " ]");
    }

private:
    // The 64 KiB strings are made once; copies of a CString share the bytes.
    static CString Huge(std::uint8_t fill, bool breaks)
    {
        static CString made[256][2];
        CString& s = made[fill][breaks];
        if (s.IsEmpty()) {
            std::string bytes(65536, static_cast<char>(fill));
            if (breaks)
                for (std::size_t i = 4095; i < bytes.size(); i += 4096)
                    bytes[i] = (i / 4096) % 2 ? '\n' : '\r';
            s = CString(bytes.data(), static_cast<int>(bytes.size()));
        }
        return s;
    }

    CString FromPool(const std::vector<std::string>& pool)
    {
        const std::string& s = pool[Byte() % pool.size()];
        return CString(s.data(), static_cast<int>(s.size()));
    }

    CString Bytes(std::size_t n)
    {
        std::string s;
        while (n-- > 0 && !AtEnd())
            s += static_cast<char>(Byte());
        return CString(s.data(), static_cast<int>(s.size()));
    }

    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
    int m_huge = 0;
    bool m_trace = false;
};

// Encodes calls for the seed generator, in the order the harness reads their arguments.
class Writer
{
public:
    const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }

    Writer& Byte(std::uint8_t b)
    {
        m_bytes.push_back(b);
        return *this;
    }

    Writer& Op(Op op, bool second = false) { return Byte(static_cast<std::uint8_t>(op | (second ? 0x80 : 0))); }

    Writer& Number(double v)
    {
        const std::vector<double>& s = SpecialNumbers();
        for (std::size_t i = 0; i < s.size(); ++i)
            if (std::memcmp(&s[i], &v, sizeof v) == 0)
                return Byte(static_cast<std::uint8_t>(i));
        if (v == std::floor(v) && v >= -128 && v <= 127)
            return Byte(kNumInt8).Byte(static_cast<std::uint8_t>(static_cast<std::int8_t>(v)));
        double f = v * 64.0;
        if (f == std::floor(f) && f >= -32768 && f <= 32767) {
            Byte(kNumFixed);
            return Raw(static_cast<std::int16_t>(f));
        }
        Byte(kNumRaw);
        return Raw(v);
    }

    Writer& Long(long v)
    {
        const std::vector<long>& s = SpecialLongs();
        for (std::size_t i = 0; i < s.size(); ++i)
            if (s[i] == v)
                return Byte(static_cast<std::uint8_t>(i));
        if (v >= -128 && v <= 127)
            return Byte(kLongInt8).Byte(static_cast<std::uint8_t>(static_cast<std::int8_t>(v)));
        Byte(kLongRaw32);
        return Raw(static_cast<std::int32_t>(v));
    }

    Writer& Text(const std::string& s)
    {
        if (s.empty())
            return Byte(kStrEmpty);
        if (s.size() < 256) {
            Byte(kStrShort).Byte(static_cast<std::uint8_t>(s.size()));
        } else {
            Byte(kStrLong);
            Raw(static_cast<std::uint16_t>(s.size()));
        }
        for (char c : s)
            Byte(static_cast<std::uint8_t>(c));
        return *this;
    }

    Writer& Huge(char fill, bool breaks) { return Byte(kStrHuge).Byte(static_cast<std::uint8_t>(fill)).Byte(breaks); }

    Writer& Points(const std::vector<double>& v)
    {
        Byte(static_cast<std::uint8_t>(v.size()));
        for (double d : v)
            Number(d);
        return *this;
    }

    /// The set-up of one drawing: where it writes, its version, first layer and colour.
    Writer& Drawing(Place place, int version, const std::string& layer, long color)
    {
        Byte(place);
        Long(version);
        Text(layer);
        return Long(color);
    }

private:
    template <class T>
    Writer& Raw(T value)
    {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof value);
        for (unsigned char b : bytes)
            m_bytes.push_back(b);
        return *this;
    }

    std::vector<std::uint8_t> m_bytes;
};

}  // namespace dxffuzz
