#include "platform/DXFCaseFold.h"

namespace {

// The capital of each code page 1250 byte, the byte itself where it is no small letter with one.
struct Capitals
{
    unsigned char of[256];
    constexpr Capitals() : of()
    {
        for (int b = 0; b < 256; ++b)
            of[b] = static_cast<unsigned char>(b);
        for (int b = 'a'; b <= 'z'; ++b)
            of[b] = static_cast<unsigned char>(b - 0x20);
        // š ś ť ž ź, ł ą ş ľ ż: their capitals lie elsewhere in the code page.
        const unsigned char pairs[][2] = {{0x9A, 0x8A}, {0x9C, 0x8C}, {0x9D, 0x8D}, {0x9E, 0x8E}, {0x9F, 0x8F},
                                          {0xB3, 0xA3}, {0xB9, 0xA5}, {0xBA, 0xAA}, {0xBE, 0xBC}, {0xBF, 0xAF}};
        for (const auto& p : pairs)
            of[p[0]] = p[1];
        // From ŕ to ţ the capital is 0x20 below, but for ÷ (beside ×) and ß (no single capital).
        for (int b = 0xE0; b <= 0xFE; ++b)
            if (b != 0xF7)
                of[b] = static_cast<unsigned char>(b - 0x20);
    }
};
constexpr Capitals kCapitals;

}  // namespace

namespace dxf {

std::string FoldCase(const CString& name)
{
    std::string key(name.GetString(), static_cast<std::size_t>(name.GetLength()));
    for (char& c : key)
        c = static_cast<char>(kCapitals.of[static_cast<unsigned char>(c)]);
    return key;
}

}  // namespace dxf
