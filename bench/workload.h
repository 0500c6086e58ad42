// The benchmark workloads, shared by every C++ program of bench/ so that each one makes the same
// calls with the same numbers; bench/ezdxf_bench.py repeats them in Python.
//
// The numbers come from Mersenne Twister seeded and drawn exactly as Python's random.Random(seed)
// and random(), so the Python peer writes the same coordinates without a generator of its own.
//
// W1 (and W3): count LINE calls; the layer changes every 100 calls, L0, L1, L2, L3 in turn; each
// line takes four draws: x1, y1, x2, y2, each scaled to [0, 10000).
// W4: W1 with the layer changing before every line, so that the host names a layer once per line.
// W2: five blocks B0..B4 are defined first (a square of side 10 + 5 b from the origin as four lines
// and a circle in it); then count calls follow kPattern, twenty calls a cycle (8 lines, 3 circles,
// 3 arcs, 2 closed polylines of 8 vertices, 2 texts, 2 inserts), with the same layer rule as W1.
// KL, KC, KA, KP, KT, KI: the blocks, then count W2 calls of that one kind, to tell its memory.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace bench {

constexpr std::uint32_t kSeed = 12345;
constexpr int kLayerRun = 100;
constexpr int kLayers = 4;
constexpr const char* kLayerNames[kLayers] = {"L0", "L1", "L2", "L3"};
constexpr long kLayerColors[kLayers] = {1, 2, 3, 4};

constexpr int kBlocks = 5;
constexpr const char* kBlockNames[kBlocks] = {"B0", "B1", "B2", "B3", "B4"};

constexpr int kTexts = 8;
constexpr const char* kTextStrings[kTexts] = {"A1", "Beam", "Col 12", "N=250 kN", "B-2", "Axis 7", "h=30", "Slab 3"};
constexpr double kTextHeight = 2.5;

constexpr int kPolylineVertices = 8;

// One W2 cycle: L line, C circle, A arc, P closed polyline, T text, I insert.
constexpr char kPattern[] = "LCALPTLILCALPTLILCAL";
constexpr int kPatternLength = 20;

// The block of the insert made by call i (the two inserts of a cycle differ).
inline int BlockOfCall(long i) { return static_cast<int>((i / 10) % kBlocks); }
// The index into kTextStrings of the text made by call i.
inline int TextOfCall(long i) { return static_cast<int>((i / 20) % kTexts); }
// The layer of call i when the layer changes every run calls.
inline int LayerOfCall(long i, int run = kLayerRun) { return static_cast<int>((i / run) % kLayers); }
// Side of block b's square.
inline double BlockSide(int b) { return 10.0 + 5.0 * b; }

// Mersenne Twister MT19937 with the seeding and the double of Python's random module.
class PyRandom
{
public:
    explicit PyRandom(std::uint32_t seed)
    {
        // Python seeds an int through init_by_array with the 32-bit words of its magnitude.
        InitGenrand(19650218u);
        std::uint32_t key[1] = {seed};
        int i = 1, j = 0;
        for (int k = kN; k > 0; --k) {
            m_mt[i] = (m_mt[i] ^ ((m_mt[i - 1] ^ (m_mt[i - 1] >> 30)) * 1664525u)) + key[j] + static_cast<std::uint32_t>(j);
            ++i;
            ++j;
            if (i >= kN) {
                m_mt[0] = m_mt[kN - 1];
                i = 1;
            }
            if (j >= 1)
                j = 0;
        }
        for (int k = kN - 1; k > 0; --k) {
            m_mt[i] = (m_mt[i] ^ ((m_mt[i - 1] ^ (m_mt[i - 1] >> 30)) * 1566083941u)) - static_cast<std::uint32_t>(i);
            ++i;
            if (i >= kN) {
                m_mt[0] = m_mt[kN - 1];
                i = 1;
            }
        }
        m_mt[0] = 0x80000000u;
    }

    /// Returns a double in [0, 1) with 53 random bits, as random.random() does.
    double Random()
    {
        std::uint32_t a = Next() >> 5, b = Next() >> 6;
        return (a * 67108864.0 + b) * (1.0 / 9007199254740992.0);
    }

    /// Returns a value in [0, scale) as random() * scale.
    double Scaled(double scale) { return Random() * scale; }

    /// Returns a value in [0, scale) rounded down to a multiple of 1/1024, so that sums stay exact.
    double Quantized(double scale) { return std::floor(Random() * scale * 1024.0) / 1024.0; }

private:
    static constexpr int kN = 624;
    static constexpr int kM = 397;

    void InitGenrand(std::uint32_t s)
    {
        m_mt[0] = s;
        for (m_index = 1; m_index < kN; ++m_index)
            m_mt[m_index] = 1812433253u * (m_mt[m_index - 1] ^ (m_mt[m_index - 1] >> 30)) + static_cast<std::uint32_t>(m_index);
    }

    std::uint32_t Next()
    {
        if (m_index >= kN) {
            int k = 0;
            for (; k < kN - kM; ++k) {
                std::uint32_t y = (m_mt[k] & 0x80000000u) | (m_mt[k + 1] & 0x7fffffffu);
                m_mt[k] = m_mt[k + kM] ^ (y >> 1) ^ ((y & 1u) ? 0x9908b0dfu : 0u);
            }
            for (; k < kN - 1; ++k) {
                std::uint32_t y = (m_mt[k] & 0x80000000u) | (m_mt[k + 1] & 0x7fffffffu);
                m_mt[k] = m_mt[k + (kM - kN)] ^ (y >> 1) ^ ((y & 1u) ? 0x9908b0dfu : 0u);
            }
            std::uint32_t y = (m_mt[kN - 1] & 0x80000000u) | (m_mt[0] & 0x7fffffffu);
            m_mt[kN - 1] = m_mt[kM - 1] ^ (y >> 1) ^ ((y & 1u) ? 0x9908b0dfu : 0u);
            m_index = 0;
        }
        std::uint32_t y = m_mt[m_index++];
        y ^= y >> 11;
        y ^= (y << 7) & 0x9d2c5680u;
        y ^= (y << 15) & 0xefc60000u;
        y ^= y >> 18;
        return y;
    }

    std::uint32_t m_mt[kN];
    int m_index = kN + 1;
};

// The visitor every program gives to the workload: one member per kind of call.
//   Layer(index)                  the current layer becomes kLayerNames[index]
//   Line(x1, y1, x2, y2)
//   Circle(x, y, r)
//   Arc(x1, y1, x2, y2, start, end)   box form: (x1, y1) top-left, (x2, y2) bottom-right, square
//   Polyline(xy, vertices)        closed, xy holds x0, y0, x1, y1, ...
//   Text(x, y, height, text)      text indexes kTextStrings; left, baseline, no rotation
//   Insert(block, x, y)
//   BeginBlock(b) / EndBlock()    only in the W2 block definitions

/// Runs W1 (and W3): count lines, the layer changing every run lines (W4: every line).
template <class Visitor>
void RunLines(Visitor& v, long count, int run = kLayerRun)
{
    PyRandom rng(kSeed);
    for (long i = 0; i < count; ++i) {
        if (i % run == 0)
            v.Layer(LayerOfCall(i, run));
        double x1 = rng.Scaled(10000.0), y1 = rng.Scaled(10000.0);
        double x2 = rng.Scaled(10000.0), y2 = rng.Scaled(10000.0);
        v.Line(x1, y1, x2, y2);
    }
}

/// Defines the five W2 blocks: each a square of four lines and a circle inside it.
template <class Visitor>
void DefineBlocks(Visitor& v)
{
    for (int b = 0; b < kBlocks; ++b) {
        double s = BlockSide(b);
        v.BeginBlock(b);
        v.Line(0, 0, s, 0);
        v.Line(s, 0, s, s);
        v.Line(s, s, 0, s);
        v.Line(0, s, 0, 0);
        v.Circle(s / 2, s / 2, s / 4);
        v.EndBlock();
    }
}

/// Runs W2: the blocks, then count mixed calls. A pattern of one kind ("C") makes count calls of that
/// kind alone, with the same kind of numbers, to tell the memory of each kind.
template <class Visitor>
void RunMixed(Visitor& v, long count, const char* pattern = kPattern)
{
    PyRandom rng(kSeed);
    DefineBlocks(v);
    double xy[2 * kPolylineVertices];
    const long patternLength = static_cast<long>(std::strlen(pattern));
    for (long i = 0; i < count; ++i) {
        if (i % kLayerRun == 0)
            v.Layer(LayerOfCall(i));
        switch (pattern[i % patternLength]) {
        case 'L': {
            double x1 = rng.Scaled(10000.0), y1 = rng.Scaled(10000.0);
            double x2 = rng.Scaled(10000.0), y2 = rng.Scaled(10000.0);
            v.Line(x1, y1, x2, y2);
            break;
        }
        case 'C': {
            double x = rng.Scaled(10000.0), y = rng.Scaled(10000.0), r = rng.Scaled(100.0);
            v.Circle(x, y, r);
            break;
        }
        case 'A': {
            double x = rng.Quantized(10000.0), y = rng.Quantized(10000.0), s = rng.Quantized(100.0) + 1.0;
            double start = rng.Scaled(360.0), end = rng.Scaled(360.0);
            v.Arc(x, y + s, x + s, y, start, end);
            break;
        }
        case 'P': {
            double cx = rng.Scaled(10000.0), cy = rng.Scaled(10000.0);
            for (int k = 0; k < kPolylineVertices; ++k) {
                xy[2 * k] = cx + rng.Scaled(100.0);
                xy[2 * k + 1] = cy + rng.Scaled(100.0);
            }
            v.Polyline(xy, kPolylineVertices);
            break;
        }
        case 'T': {
            double x = rng.Scaled(10000.0), y = rng.Scaled(10000.0);
            v.Text(x, y, kTextHeight, TextOfCall(i));
            break;
        }
        case 'I': {
            double x = rng.Scaled(10000.0), y = rng.Scaled(10000.0);
            v.Insert(BlockOfCall(i), x, y);
            break;
        }
        }
    }
}

/// Reads the command line: prog WORKLOAD COUNT FILE, the workload W1, W2, W3, W4 or one W2 kind alone:
/// KL, KC, KA, KP, KT or KI.
struct Args
{
    char workload = '1';  // '1' lines (W1, W3 and W4), '2' the W2 mix, 'K' one kind
    int layerRun = kLayerRun;  // lines per layer change: 1 in W4
    char pattern[2] = {0, 0};
    long count = 0;
    const char* file = nullptr;

    const char* Pattern() const { return workload == 'K' ? pattern : kPattern; }
};

inline bool ParseArgs(int argc, char** argv, Args& a)
{
    if (argc != 4 || std::strlen(argv[1]) != 2)
        return false;
    const char* w = argv[1];
    if (w[0] == 'W' && w[1] >= '1' && w[1] <= '4') {
        a.workload = w[1] == '2' ? '2' : '1';
        a.layerRun = w[1] == '4' ? 1 : kLayerRun;
    } else if (w[0] == 'K' && std::strchr("LCAPTI", w[1]) != nullptr) {
        a.workload = 'K';
        a.pattern[0] = w[1];
    } else {
        return false;
    }
    a.count = std::strtol(argv[2], nullptr, 10);
    a.file = argv[3];
    return a.count >= 0;
}

}  // namespace bench
