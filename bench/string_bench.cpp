// Appends to one CString: a byte, a short word and a whole line at a time, for growing counts. Time
// per append that stays flat as the count doubles shows that building a string is linear.
// prog [LARGEST_COUNT]
#include "DXFString.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

template <class Append>
double Seconds(long count, Append append)
{
    auto start = std::chrono::steady_clock::now();
    CString s;
    for (long i = 0; i < count; ++i)
        append(s, i);
    auto end = std::chrono::steady_clock::now();
    // The length keeps the loop from being optimised away.
    if (s.GetLength() < count)
        std::printf("short string\n");
    return std::chrono::duration<double>(end - start).count();
}

}  // namespace

int main(int argc, char** argv)
{
    const long largest = argc > 1 ? std::atol(argv[1]) : 1600000;
    const CString word("HEA200;");
    const CString line("  1  2  HEA 200  6000.0  42.3  253.8  S235JR  wiersz\n");
    std::printf("%-10s %10s %12s %14s\n", "append", "count", "seconds", "ns per append");
    for (long n = largest / 16; n <= largest; n *= 2) {
        struct
        {
            const char* name;
            double seconds;
        } runs[] = {
            {"byte", Seconds(n, [](CString& s, long i) { s += static_cast<char>('a' + i % 26); })},
            {"word", Seconds(n, [&](CString& s, long) { s += word; })},
            {"line", Seconds(n, [&](CString& s, long) { s += line; })},
            {"text", Seconds(n, [](CString& s, long) { s += "; "; })},
        };
        for (const auto& r : runs)
            std::printf("%-10s %10ld %12.4f %14.1f\n", r.name, n, r.seconds, r.seconds * 1e9 / n);
    }
    return 0;
}
