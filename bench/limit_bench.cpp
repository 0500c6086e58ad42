// LIMIT: the practical floor for producing the workloads' entity records. It keeps the host's data in
// plain arrays and writes the same records the library writes (same group codes and value lines,
// CR LF) with std::to_chars into one 1 MiB buffer, one write(2) per full buffer; nothing else.
// prog W1|W2|W3|W4|KL|KC|KA|KP|KT|KI COUNT FILE [FIRST_HANDLE]
#include "workload.h"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <vector>

namespace {

// The host's data: one kind, one layer and the numbers of each call, in call order.
struct Store
{
    // kinds, layers and refs run in parallel: entry i of each describes record i. numbers has no
    // index of its own, because the amount per record depends on the kind.
    std::vector<char> kinds;
    std::vector<unsigned char> layers;
    std::vector<unsigned char> refs;  // text or block index
    std::vector<double> numbers;
    // Stays in force until the next Layer call; Begin copies it into each record.
    int layer = 0;

    // Adds one entry to all three parallel arrays, which keeps them in step. Kinds without a text
    // or block leave ref at 0, and WriteRecords doesn't read it for them.
    void Begin(char kind, unsigned char ref = 0)
    {
        kinds.push_back(kind);
        layers.push_back(static_cast<unsigned char>(layer));
        refs.push_back(ref);
    }
    void Layer(int index) { layer = index; }
    void Line(double x1, double y1, double x2, double y2)
    {
        // Returning before Begin leaves all the arrays untouched, so a dropped call can't shift
        // the numbers of later records.
        if (inBlock)
            return;
        Begin('L');
        numbers.insert(numbers.end(), {x1, y1, x2, y2});
    }
    void Circle(double x, double y, double r)
    {
        if (inBlock)
            return;
        Begin('C');
        numbers.insert(numbers.end(), {x, y, r});
    }
    void Arc(double x1, double y1, double x2, double y2, double start, double end)
    {
        // The corners are stored as given; WriteRecords works out centre and radius, so that cost
        // falls in the writing.
        Begin('A');
        numbers.insert(numbers.end(), {x1, y1, x2, y2, start, end});
    }
    void Polyline(const double* xy, int vertices)
    {
        // The vertex count isn't stored. WriteRecords reads kPolylineVertices pairs for each
        // polyline, so vertices must equal that constant or later records would read the wrong
        // numbers.
        Begin('P');
        numbers.insert(numbers.end(), xy, xy + 2 * vertices);
    }
    void Text(double x, double y, double height, int text)
    {
        Begin('T', static_cast<unsigned char>(text));
        numbers.insert(numbers.end(), {x, y, height});
    }
    void Insert(int block, double x, double y)
    {
        Begin('I', static_cast<unsigned char>(block));
        numbers.insert(numbers.end(), {x, y});
    }
    // Block definitions go to the BLOCKS section, which LIMIT does not write: their calls are dropped.
    bool inBlock = false;
    void BeginBlock(int) { inBlock = true; }
    void EndBlock() { inBlock = false; }
};

// Collects output in one heap buffer it owns. The append methods don't check for space and rely on
// an earlier Room(). The destructor frees the buffer without writing it, so the owner must call
// Flush() last; the descriptor is left for the caller to close.
class Out
{
public:
    static constexpr std::size_t kSize = 1u << 20;
    static constexpr std::size_t kRoom = 1024;  // larger than any one line of these workloads

    explicit Out(int fd) : m_fd(fd), m_buffer(new char[kSize]) {}
    ~Out() { delete[] m_buffer; }

    void Room()
    {
        // Leaves at least kRoom bytes free. With 1048576 and 1024, a fill of 1047552 is kept and
        // 1047553 is flushed.
        if (m_used + kRoom > kSize)
            Flush();
    }
    void Flush()
    {
        std::size_t done = 0;
        while (done < m_used) {
            // write may take only part of the data, so the loop goes on from done until all is
            // out. An error or a zero return aborts the program. An empty buffer makes no call.
            ssize_t n = ::write(m_fd, m_buffer + done, m_used - done);
            if (n <= 0)
                std::abort();
            done += static_cast<std::size_t>(n);
        }
        m_used = 0;
    }
    template <std::size_t N>
    void Raw(const char (&text)[N])
    {
        // N counts the literal's closing NUL, which is left out: "100\r\n" has N = 6 and adds 5
        // bytes. Pass literals here, since an array with spare room would be copied whole.
        std::memcpy(m_buffer + m_used, text, N - 1);
        m_used += N - 1;
    }
    void Raw(const char* text, std::size_t n)
    {
        std::memcpy(m_buffer + m_used, text, n);
        m_used += n;
    }
    void Handle(long h)
    {
        // Digits go straight into the buffer with no padding. 24 characters hold any 64-bit long,
        // which needs at most 20 with its sign.
        char* p = std::to_chars(m_buffer + m_used, m_buffer + m_used + 24, h).ptr;
        p[0] = '\r';
        p[1] = '\n';
        m_used = static_cast<std::size_t>(p + 2 - m_buffer);
    }
    // "%10lf": six decimals, right-aligned in ten characters.
    void Real(double v)
    {
        // Fixed notation of the largest finite double takes 309 digits, plus a sign, the point and
        // six decimals: 317 characters.
        char digits[400];
        char* end = std::to_chars(digits, digits + sizeof digits, v, std::chars_format::fixed, 6).ptr;
        std::size_t n = static_cast<std::size_t>(end - digits);
        char* p = m_buffer + m_used;
        // 0.0 gives "0.000000", eight characters, so two blanks go in front. 1234.5 gives eleven
        // characters and is written in full, since the width is only a minimum.
        if (n < 10) {
            std::memset(p, ' ', 10 - n);
            p += 10 - n;
        }
        std::memcpy(p, digits, n);
        p += n;
        p[0] = '\r';
        p[1] = '\n';
        m_used = static_cast<std::size_t>(p + 2 - m_buffer);
    }
    // "%6d".
    void Int(long v)
    {
        char digits[24];
        char* end = std::to_chars(digits, digits + sizeof digits, v).ptr;
        std::size_t n = static_cast<std::size_t>(end - digits);
        char* p = m_buffer + m_used;
        // 7 gets five blanks, the same text as the fixed colour lines in WriteRecords.
        if (n < 6) {
            std::memset(p, ' ', 6 - n);
            p += 6 - n;
        }
        std::memcpy(p, digits, n);
        p += n;
        p[0] = '\r';
        p[1] = '\n';
        m_used = static_cast<std::size_t>(p + 2 - m_buffer);
    }

private:
    int m_fd;
    char* m_buffer;
    std::size_t m_used = 0;
};

// The head from "AcDbEntity" to the layer's value line, one per layer.
std::vector<std::string> LayerLines()
{
    std::vector<std::string> lines;
    // Kept in kLayerNames order, so a stored layer index picks its line directly.
    for (const char* name : bench::kLayerNames)
        lines.push_back(std::string("100\r\nAcDbEntity\r\n  8\r\n") + name + "\r\n");
    return lines;
}

// Replays the store in call order, numbering records upward from handle. n is a cursor into
// numbers: each case must advance it by just as many values as the matching Store method appended,
// or all later records go wrong.
void WriteRecords(const Store& s, Out& out, long handle)
{
    const std::vector<std::string> layers = LayerLines();
    const double* n = s.numbers.data();
    for (std::size_t i = 0; i < s.kinds.size(); ++i) {
        out.Room();
        const std::string& layer = layers[s.layers[i]];
        switch (s.kinds[i]) {
        case 'L':
            out.Raw("  0\r\nLINE\r\n  5\r\n");
            out.Handle(handle++);
            out.Raw(layer.data(), layer.size());
            out.Raw("  6\r\nCONTINUOUS\r\n 62\r\n     7\r\n100\r\nAcDbLine\r\n 10\r\n");
            out.Real(n[0]);
            out.Raw(" 20\r\n");
            out.Real(n[1]);
            // Z is always zero here, so its value line is part of the literal, in the same form
            // Real(0.0) would give.
            out.Raw(" 30\r\n  0.000000\r\n 11\r\n");
            out.Real(n[2]);
            out.Raw(" 21\r\n");
            out.Real(n[3]);
            out.Raw(" 31\r\n  0.000000\r\n");
            n += 4;
            break;
        case 'C':
            out.Raw("  0\r\nCIRCLE\r\n  5\r\n");
            out.Handle(handle++);
            out.Raw(layer.data(), layer.size());
            out.Raw("  6\r\nCONTINUOUS\r\n 62\r\n     7\r\n100\r\nAcDbCircle\r\n 10\r\n");
            out.Real(n[0]);
            out.Raw(" 20\r\n");
            out.Real(n[1]);
            out.Raw(" 30\r\n  0.000000\r\n 40\r\n");
            out.Real(n[2]);
            n += 3;
            break;
        case 'A': {
            double x1 = n[0], y1 = n[1], x2 = n[2], y2 = n[3];
            out.Raw("  0\r\nARC\r\n  5\r\n");
            out.Handle(handle++);
            out.Raw(layer.data(), layer.size());
            out.Raw("  6\r\nCONTINUOUS\r\n 62\r\n     7\r\n100\r\nAcDbCircle\r\n 10\r\n");
            // Centre and radius come from the box corners: y1 = 40, y2 = 20 gives centre y 30. The
            // formulas match those in the dxflib visitor.
            out.Real(x1 + (x2 - x1) / 2);
            out.Raw(" 20\r\n");
            out.Real(y2 + (y1 - y2) / 2);
            out.Raw(" 30\r\n  0.000000\r\n 40\r\n");
            out.Real((x2 - x1) / 2);
            // The angles follow a second subclass marker; centre and radius belong to the
            // AcDbCircle part above.
            out.Raw("100\r\nAcDbArc\r\n 50\r\n");
            out.Real(n[4]);
            out.Raw(" 51\r\n");
            out.Real(n[5]);
            n += 6;
            break;
        }
        case 'P':
            out.Raw("  0\r\nLWPOLYLINE\r\n  5\r\n");
            out.Handle(handle++);
            out.Raw(layer.data(), layer.size());
            out.Raw("  6\r\nCONTINUOUS\r\n 62\r\n     7\r\n100\r\nAcDbPolyline\r\n 90\r\n");
            // The count line and the loop below use the same constant, so they agree.
            out.Int(bench::kPolylineVertices);
            out.Raw(" 70\r\n     1\r\n");
            for (int k = 0; k < bench::kPolylineVertices; ++k) {
                out.Raw(" 10\r\n");
                out.Real(n[2 * k]);
                out.Raw(" 20\r\n");
                out.Real(n[2 * k + 1]);
            }
            n += 2 * bench::kPolylineVertices;
            break;
        case 'T': {
            const char* text = bench::kTextStrings[s.refs[i]];
            out.Raw("  0\r\nTEXT\r\n  5\r\n");
            out.Handle(handle++);
            out.Raw(layer.data(), layer.size());
            // TEXT and INSERT go from the layer to the colour without the linetype lines that the
            // other kinds carry.
            out.Raw(" 62\r\n     7\r\n100\r\nAcDbText\r\n 10\r\n");
            out.Real(n[0]);
            out.Raw(" 20\r\n");
            out.Real(n[1]);
            out.Raw(" 30\r\n  0.000000\r\n 40\r\n");
            out.Real(n[2]);
            out.Raw("  1\r\n");
            out.Raw(text, std::strlen(text));
            out.Raw("\r\n 50\r\n  0.000000\r\n  7\r\nSTANDARD\r\n 72\r\n     0\r\n 11\r\n");
            // The second point repeats the insertion point, so n[0] and n[1] are written twice and
            // n moves by three, not five.
            out.Real(n[0]);
            out.Raw(" 21\r\n");
            out.Real(n[1]);
            out.Raw(" 31\r\n  0.000000\r\n100\r\nAcDbText\r\n 73\r\n     0\r\n");
            n += 3;
            break;
        }
        case 'I': {
            const char* name = bench::kBlockNames[s.refs[i]];
            out.Raw("  0\r\nINSERT\r\n  5\r\n");
            out.Handle(handle++);
            out.Raw(layer.data(), layer.size());
            out.Raw(" 62\r\n     7\r\n100\r\nAcDbBlockReference\r\n  2\r\n");
            out.Raw(name, std::strlen(name));
            out.Raw("\r\n 10\r\n");
            out.Real(n[0]);
            out.Raw(" 20\r\n");
            out.Real(n[1]);
            out.Raw(" 30\r\n  0.000000\r\n");
            n += 2;
            break;
        }
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    bench::Args args;
    long firstHandle = 200;
    if (argc == 5) {
        firstHandle = std::strtol(argv[4], nullptr, 10);
        // Hides the optional handle from ParseArgs, which then sees the same arguments as in the
        // other programs. Text that isn't a number makes strtol return 0 as the first handle.
        --argc;
    }
    if (!bench::ParseArgs(argc, argv, args)) {
        std::fprintf(stderr, "usage: %s W1|W2|W3|W4|KL|KC|KA|KP|KT|KI COUNT FILE [FIRST_HANDLE]\n", argv[0]);
        return 2;
    }
    Store store;
    if (args.workload == '1') {
        // Sized up front for one record and four coordinates per line, so the arrays need not
        // grow: a count of 1000 reserves 4000 doubles. The mixed workloads vary in size per record
        // and grow as they go.
        store.kinds.reserve(static_cast<std::size_t>(args.count));
        store.layers.reserve(static_cast<std::size_t>(args.count));
        store.refs.reserve(static_cast<std::size_t>(args.count));
        store.numbers.reserve(4 * static_cast<std::size_t>(args.count));
        bench::RunLines(store, args.count, args.layerRun);
    } else {
        bench::RunMixed(store, args.count, args.Pattern());
    }
    // Opened only once the store is full; an existing file is emptied.
    int fd = ::open(args.file, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        std::perror(args.file);
        return 1;
    }
    Out out(fd);
    WriteRecords(store, out, firstHandle);
    // Writes the last, partly filled buffer; it has to come before close.
    out.Flush();
    return ::close(fd) == 0 ? 0 : 1;
}
