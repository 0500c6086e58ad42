// API-sequence fuzzer. The input becomes a sequence of public calls on one or two drawings (and on a
// CDXFUtils of the host's own); after each drawing is destroyed the file it wrote is checked for the
// shape every reader relies on, and the same calls replayed on fresh drawings must give the same bytes
// and the same messages. A finding aborts, so that libFuzzer keeps the input.
#include "dxfdrawing.h"
#include "writer/CDXFWriter.h"
#include "fuzz_check.h"
#include "fuzz_ops.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace dxffuzz;

namespace {

// The protected helpers of both classes, reached as a host's subclass would reach them.
class FuzzDrawing : public CDXFDrawing
{
public:
    using CDXFDrawing::CDXFDrawing;
    using CDXFDrawing::CalcRotAngle;
    using CDXFDrawing::RX;
    using CDXFDrawing::RY;
};

// Republishes protected helpers as public so that CallUtils can call them directly. An object
// wraps a raw pointer to its slot's drawing, so it has to be gone before that drawing is.
class FuzzUtils : public CDXFUtils
{
public:
    using CDXFUtils::CDXFUtils;
    using CDXFUtils::BubbleSort;
    using CDXFUtils::MasaJednostkowa;
    using CDXFUtils::StalGladka;
};

// Caps the calls taken from one input; bytes left after the 256th call are not read. A renewal
// counts as one call, so the cap also bounds the number of drawings in a run.
constexpr int kMaxOps = 256;

// ------------------------------------------------------------------------------------------------
// The messages, each kept with the drawing it belongs to.

struct Shown
{
    // Instance number of the drawing being worked on when the message arrived, copied from
    // g_owner.
    int owner;
    std::string text;
    int number;
};
// Points at the shown list of the Outcome being filled and is set only while Execute runs a pass.
// The message sink writes through it, so it must be valid for as long as the sink is installed.
std::vector<Shown>* g_shown = nullptr;
// Create, Destroy and Call set this before they touch a drawing, so that messages raised inside a
// constructor or destructor are also counted for the right one.
int g_owner = -1;

// The number of a message the library raised, which is always one of its table.
int MessageNumber(const Shown& shown)
{
    // The number is turned into an id and the id back into text, which must equal the text shown.
    // Number 0 is rejected first, so it never reaches the lookup.
    if (shown.number == 0 || shown.text != DXFMessageText(DXFMessageIdOf(shown.number)))
        Finding("a message that is not the table's: " + shown.text);
    return shown.number;
}

// ------------------------------------------------------------------------------------------------
// One run of the calls.

std::string g_workDir;

// Empties and removes one flat folder. Names starting with a dot are skipped, which covers the "."
// and ".." entries; a subfolder or a dot file would make rmdir fail, and that result is ignored. A
// folder that does not exist is no error.
void RemoveDir(const std::string& dir)
{
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.')
                unlink((dir + "/" + e->d_name).c_str());
        closedir(d);
    }
    rmdir(dir.c_str());
}

// atexit accepts only a function without arguments, so the path comes from g_workDir.
void RemoveWorkDir()
{
    RemoveDir(g_workDir);
}

// An interrupted libFuzzer leaves without running atexit, so the folders of processes that are gone
// would fill the memory disk run after run.
void RemoveFoldersOfDeadProcesses(const std::string& base)
{
    // An array rather than a pointer, so that sizeof minus 1 gives the length of the prefix, here
    // 9.
    static const char kPrefix[] = "dxf-fuzz-";
    // Names are gathered first and removed after closedir, so the listing is not changed while it
    // is being read.
    std::vector<std::string> stale;
    if (DIR* d = opendir(base.c_str())) {
        while (dirent* e = readdir(d)) {
            if (std::strncmp(e->d_name, kPrefix, sizeof kPrefix - 1) != 0)
                continue;
            char* end = nullptr;
            long pid = std::strtol(e->d_name + sizeof kPrefix - 1, &end, 10);
            // Signal 0 sends nothing and only asks whether the process exists; ESRCH means it is
            // gone, while a process of another user gives EPERM and keeps its folder. The test for
            // a positive number matters because kill treats 0 and negative values as process
            // groups. "dxf-fuzz-4121" yields 4121, but "dxf-fuzz-import-77.dxf" yields 0 and is
            // passed over.
            if (pid > 0 && *end == '\0' && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
                stale.push_back(base + "/" + e->d_name);
        }
        closedir(d);
    }
    for (const std::string& dir : stale)
        RemoveDir(dir);
}

// A folder of this process for the drawings, in memory when the system has one; removed at exit.
const std::string& WorkDir()
{
    // An empty name means that the folder has not been set up yet, so the clean-up, mkdir and
    // atexit below happen once per process.
    if (g_workDir.empty()) {
        struct stat st;
        const char* tmp = std::getenv("TMPDIR");
        // Shared memory comes first, then TMPDIR, then /tmp.
        std::string base = stat("/dev/shm", &st) == 0 ? "/dev/shm" : tmp ? tmp : "/tmp";
        RemoveFoldersOfDeadProcesses(base);
        g_workDir = base + "/dxf-fuzz-" + std::to_string(getpid());
        // The result is not looked at. A folder left by an earlier process with the same pid is
        // not taken for stale, because that pid is now this live process; mkdir then fails and the
        // folder is used as it stands.
        mkdir(g_workDir.c_str(), 0777);
        std::atexit(RemoveWorkDir);
    }
    return g_workDir;
}

// Past this size a file is the work of long names on many entities: its two ends are checked and its
// digest is taken a piece at a time, so that checking never holds gigabytes in memory.
constexpr off_t kLargestRead = off_t(64) << 20;

// Gives 0 for a file that cannot be examined as well as for an empty one; Destroy then takes the
// ReadAll path, which yields an empty string for both.
off_t FileSize(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? st.st_size : 0;
}

// The first and last bytes of a large file, and the digest of all of it.
std::uint64_t ReadEnds(const std::string& path, std::string& head, std::string& tail)
{
    std::uint64_t h = 1469598103934665603ull;
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    // The buffer is reused for each read, so only its first n bytes belong to the current piece.
    std::string chunk(1 << 20, '\0');
    for (ssize_t n; (n = read(fd, &chunk[0], chunk.size())) > 0;) {
        if (head.empty())
            head = chunk.substr(0, 64);
        const std::size_t got = static_cast<std::size_t>(n);
        // A piece of 64 bytes or more replaces the tail, and a shorter one is appended to it
        // before the next line trims. With a last piece of 10 bytes the tail grows from 64 to 74
        // and loses its first 10, leaving the last 64 bytes of the file.
        tail = got >= 64 ? chunk.substr(got - 64, 64) : (tail + chunk.substr(0, got)).substr(0);
        tail.erase(0, tail.size() > 64 ? tail.size() - 64 : 0);
        // Each piece's hash is folded in turn, so the result depends on the order of the pieces
        // and on where the reads split. std::hash need only be stable within one program run, so
        // this digest can be compared with another from ReadEnds in the same process, not with one
        // from Digest.
        h = (h ^ std::hash<std::string_view>()(std::string_view(chunk.data(), static_cast<std::size_t>(n)))) *
            1099511628211ull;
    }
    close(fd);
    // 0 is kept for a file that could not be opened, so a real digest of 0 becomes 1.
    return h ? h : 1;
}

// Reads a whole file into memory; a file that cannot be opened gives an empty string. Destroy
// calls it only for files up to kLargestRead.
std::string ReadAll(const std::string& path)
{
    std::string out;
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st;
    if (fd < 0)
        return out;
    if (fstat(fd, &st) == 0 && st.st_size > 0) {
        out.resize(static_cast<std::size_t>(st.st_size));
        std::size_t got = 0;
        // read may return less than was asked for, so the loop goes on from what it has. An error
        // or an early end stops it, and the resize below cuts off the part that was never filled.
        while (got < out.size()) {
            ssize_t n = read(fd, &out[got], out.size() - got);
            if (n <= 0)
                break;
            got += static_cast<std::size_t>(n);
        }
        out.resize(got);
    }
    close(fd);
    return out;
}

// What one pass leaves behind. The two passes over an input are compared through these lists, so
// both are kept in the order in which things happened.
struct Outcome
{
    std::vector<std::uint64_t> files;  // digest of each drawing's file, by instance (0 for none)
    std::vector<Shown> shown;
};

// Plays one input on up to two drawings held in slots. Pass 0 checks the shape of the files as
// well as taking digests; pass 1 takes digests to compare. Results are complete only once the Run
// is destroyed, since its destructor ends the remaining drawings and checks their files.
class Run
{
public:
    Run(int pass, Outcome& out) : m_pass(pass), m_out(out), m_trace(pass == 0 && std::getenv("DXF_FUZZ_TRACE")) {}

    // Goes through Destroy instead of leaving it to the members, because the file checks and
    // digests happen there. The fixed order also keeps the message order equal in both passes.
    ~Run()
    {
        for (int i = 0; i < 2; ++i)
            Destroy(i);
    }

    void Execute(Reader& in)
    {
        // Only the lowest bit counts: it asks for a second drawing.
        std::uint8_t flags = in.Byte();
        Create(0, in);
        if (flags & 1)
            Create(1, in);
        for (int ops = 0; ops < kMaxOps && !in.AtEnd(); ++ops) {
            std::uint8_t b = in.Byte();
            // The high bit picks the second drawing, and the low seven bits, modulo kOpCount, pick
            // the call. Byte 0x85 therefore means call 5 on slot 1, or on slot 0 when no second
            // drawing was made. Call can thus rely on its slot holding a drawing.
            int slot = (b & 0x80) && m_slots[1].drawing ? 1 : 0;
            Op op = static_cast<Op>((b & 0x7f) % kOpCount);
            if (m_trace)
                std::fprintf(stderr, "\n%c op %d:", "AB"[slot], op);
            Call(slot, op, in);
        }
        if (m_trace)
            std::fprintf(stderr, "\n");
    }

private:
    struct Slot
    {
        std::unique_ptr<FuzzDrawing> drawing;
        // Made by CallUtils on first use. Being declared after the drawing, it is destroyed before
        // the drawing it points to, and Destroy keeps the same order.
        std::unique_ptr<FuzzUtils> utils;
        std::string path;
        Place place = kPlaceFile;
        // Serves as the message owner, as part of the file name and as the index into
        // Outcome::files.
        int instance = -1;
        bool writes = false;  // the drawing opened a fresh file of its own, which is checked
    };

    void Create(int i, Reader& in)
    {
        Slot& s = m_slots[i];
        // All parameters are read before the place is settled, so every place takes the same
        // fields from the input, even kPlaceDefault, which uses none of the others.
        s.place = static_cast<Place>(in.Byte() % kPlaceCount);
        int version = in.Int();
        CString layer = in.Name();
        long color = in.Long();
        // Numbers are never reused within a run, and files gains one zero entry with each, so the
        // instance number is a valid index even for a drawing whose file is not checked.
        s.instance = m_instances++;
        m_out.files.emplace_back();
        g_owner = s.instance;
        const Slot& other = m_slots[1 - i];
        // Sharing a file needs a drawing in the other slot; without one this drawing gets a file
        // of its own.
        if (s.place == kPlaceSameFile && !other.drawing)
            s.place = kPlaceFile;
        switch (s.place) {
        case kPlaceFile:
            // Pass and instance are both in the name, so the third drawing of the first pass
            // writes p0_2.dxf. The replay and a renewed drawing thus never overwrite a file from
            // the same input.
            s.path = WorkDir() + "/p" + std::to_string(m_pass) + "_" + std::to_string(s.instance) + ".dxf";
            break;
        case kPlaceSameFile: s.path = other.path; break;
        case kPlaceMissingDir: s.path = WorkDir() + "/missing/drawing.dxf"; break;
        case kPlaceDirectory: s.path = WorkDir(); break;
        default: s.path.clear(); break;
        }
        // Marks where this construction's messages begin, so that earlier ones in the list are not
        // counted.
        std::size_t before = g_shown->size();
        if (s.place == kPlaceDefault)
            s.drawing.reset(new FuzzDrawing());
        else
            s.drawing.reset(new FuzzDrawing(CString(s.path.c_str()), layer, color, version));
        // A slot may be renewed after its former drawing had writing switched off, so the flag
        // starts again at on.
        m_writeFlag[i] = 1;
        // Only a file the drawing opened itself is checked; the other places must show why not.
        s.writes = s.place == kPlaceFile;
        // The first layer's name may be changed (message 11); every other message tells of the file.
        std::size_t shown = 0;
        int number = 0;
        for (std::size_t k = before; k < g_shown->size(); ++k) {
            int n = MessageNumber((*g_shown)[k]);
            if (n != 11) {
                ++shown;
                number = n;
            }
        }
        // A positive value is the one message that must appear exactly once, 0 means none may
        // appear, and -1 allows at most one of any number. When the other drawing itself shares a
        // path, its writes is false, so a drawing on that same path gets -1 instead of 1.
        int expected = s.place == kPlaceMissingDir ? 3 : s.place == kPlaceDirectory ? 5 : 0;
        if (s.place == kPlaceSameFile)
            expected = other.writes ? 1 : -1;  // a file nobody holds may open, or fail for its own cause
        if (expected == 0 && shown != 0)
            Finding("a drawing showed message " + std::to_string(number) + " at construction");
        if (expected == -1 && shown > 1)
            Finding("construction showed more than one message");
        if (expected > 0 && (shown != 1 || number != expected))
            Finding("construction at place " + std::to_string(s.place) + " did not show message " +
                    std::to_string(expected) + " once");
    }

    // Ends the drawing in a slot and then judges its file. An empty slot is left alone, so the
    // destructor can call this for both slots even when one drawing was made.
    void Destroy(int i)
    {
        Slot& s = m_slots[i];
        if (!s.drawing)
            return;
        g_owner = s.instance;
        // The utils object holds a raw pointer to the drawing, so it goes first.
        s.utils.reset();
        // The last flag given to the drawing decides: if it was 0, the file must be empty, even
        // when entities were added while writing was on.
        bool flagOn = m_writeFlag[i] != 0;
        // The counter is not tied to one drawing, so the change across the destruction is what is
        // tested, not the value.
        unsigned long guarded = CDXFWriter::NonFiniteReals();
        s.drawing.reset();
        // The writer's last guard writes such a value as 0; no drawing call may let one get that far.
        if (CDXFWriter::NonFiniteReals() != guarded)
            Finding("drawing " + std::to_string(s.instance) + ": a non-finite real reached the writer");
        if (s.writes) {
            // The file stays for the next input to truncate; the replay compares digests.
            std::string name = "drawing " + std::to_string(s.instance);
            if (FileSize(s.path) > kLargestRead) {
                // The 64 bytes kept from each end are enough for the 14-byte section opening and
                // the 10-byte EOF ending compared below.
                std::string head, tail;
                const std::uint64_t digest = ReadEnds(s.path, head, tail);
                if (!flagOn)
                    Finding(name + ": writing was switched off but the file is not empty");
                else if (m_pass == 0 && (head.rfind("  0\r\nSECTION\r\n", 0) != 0 ||
                                         std::string_view(tail).substr(tail.size() > 10 ? tail.size() - 10 : 0) != "  0\r\nEOF\r\n"))
                    Finding(name + ": a large file that does not begin with a section and end with EOF");
                m_out.files[static_cast<std::size_t>(s.instance)] = digest;
                // Emptied, not left for the next input: a few such files in shared memory would fill it.
                if (truncate(s.path.c_str(), 0) != 0)
                    Finding(name + ": a large file could not be emptied");
                // Leaves before CheckFile and Keep, both of which need the whole file in memory.
                return;
            }
            std::string bytes = ReadAll(s.path);
            if (!flagOn) {
                if (!bytes.empty())
                    Finding(name + ": writing was switched off but the file holds " + std::to_string(bytes.size()) + " bytes");
            } else if (m_pass == 0) {
                // Done in the first pass only, since the replay must give the same digest. Finding
                // does not return, so Keep receives only files that passed.
                CheckFile(bytes, name);
                Keep(bytes);
            }
            // Digest never returns 0, so even an empty file is told apart from a drawing whose
            // file was not checked.
            m_out.files[static_cast<std::size_t>(s.instance)] = Digest(bytes);
        }
    }

    // Copies checked files into the folder named by DXF_FUZZ_KEEP, if it is set. The variable is
    // read once, and the counter runs on across inputs, giving names such as 4121_0.dxf and
    // 4121_1.dxf. A file that cannot be created is skipped without a finding.
    void Keep(const std::string& bytes)
    {
        static const char* dir = std::getenv("DXF_FUZZ_KEEP");
        static int kept = 0;
        if (!dir || m_pass != 0)
            return;
        std::string path = std::string(dir) + "/" + std::to_string(getpid()) + "_" + std::to_string(kept++) + ".dxf";
        if (FILE* f = std::fopen(path.c_str(), "wb")) {
            std::fwrite(bytes.data(), 1, bytes.size(), f);
            std::fclose(f);
        }
    }

    void Call(int i, Op op, Reader& in)
    {
        Slot& s = m_slots[i];
        // This reference is valid only until the drawing is replaced, so the kRenew case must not
        // use it after Destroy.
        FuzzDrawing& d = *s.drawing;
        g_owner = s.instance;
        CArray<double, double> points;
        switch (op) {
        case kAddLayer: {
            // Arguments are read into locals first because C++ leaves the evaluation order of
            // function arguments open. Reading them inside the call could give one input different
            // meanings under different compilers; the other calls with several arguments follow
            // the same rule.
            CString name = in.Name();
            long color = in.Long();
            d.AddLayer(name, color);
            break;
        }
        case kSetCurrentLayer: d.SetCurrentLayer(in.Name()); break;
        // Asking for the length makes use of the returned string instead of just dropping it.
        case kGetCurrentLayer: (void)d.GetCurrentLayer().GetLength(); break;
        case kAddLineType: {
            long number = in.Long();
            double scale = in.Number();
            d.AddLineType(number, scale);
            break;
        }
        case kSetCurrentLineType: d.SetCurrentLineType(in.Long()); break;
        case kGetCurrentLineType: (void)d.GetCurrentLineType(); break;
        case kAddStyle: {
            CString name = in.Name();
            long font = in.Long();
            d.AddStyle(name, font);
            break;
        }
        case kSetCurrentStyle: d.SetCurrentStyle(in.Name()); break;
        case kGetCurrentStyle: (void)d.GetCurrentStyle().GetLength(); break;
        case kSetCurrentColor: d.SetCurrentColor(in.Long()); break;
        case kGetCurrentColor: (void)d.GetCurrentColor(); break;
        case kSetCurrentHatch: {
            long number = in.Long();
            double scale = in.Number();
            d.SetCurrentHatch(number, scale);
            break;
        }
        case kGetCurrentHatch: (void)d.GetCurrentHatch(); break;
        case kSetCurrentHatchColor: d.SetCurrentHatchColor(in.Long()); break;
        case kGetCurrentHatchColor: (void)d.GetCurrentHatchColor(); break;
        case kSetTextHeight: d.SetTextHeight(in.Number()); break;
        case kGetTextHeight:
            // Whatever heights the input has set before, the one read back must be finite.
            if (!std::isfinite(d.GetTextHeight()))
                Finding("the text height became non-finite");
            break;
        case kWillBeDrawn: {
            int flag = in.Int();
            d.DXFWillBeDrawn(flag);
            // Remembered for Destroy, which needs the last value to know whether the file should
            // be empty.
            m_writeFlag[i] = flag;
            break;
        }
        case kLine: {
            double v[4];
            for (double& x : v)
                x = in.Number();
            d.Line(v[0], v[1], v[2], v[3]);
            break;
        }
        case kPoint: {
            // Declarators in one declaration are evaluated from left to right, so x is read before
            // y.
            double x = in.Number(), y = in.Number();
            d.Point(x, y);
            break;
        }
        case kSolid: {
            double v[8];
            for (double& x : v)
                x = in.Number();
            d.Solid(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
            break;
        }
        case kCircle: {
            double x = in.Number(), y = in.Number(), r = in.Number();
            d.Circle(x, y, r);
            break;
        }
        case kArc: {
            double v[6];
            for (double& x : v)
                x = in.Number();
            d.Arc(v[0], v[1], v[2], v[3], v[4], v[5]);
            break;
        }
        case kEllipse: {
            double v[4];
            for (double& x : v)
                x = in.Number();
            d.Ellipse(v[0], v[1], v[2], v[3]);
            break;
        }
        case kPolyline: {
            in.Points(points);
            long flag = in.Long();
            d.Polyline(points, flag);
            break;
        }
        case kPolygon: in.Points(points); d.Polygon(points); break;
        case kRectangle: {
            double v[4];
            for (double& x : v)
                x = in.Number();
            d.Rectangle(v[0], v[1], v[2], v[3]);
            break;
        }
        case kText: {
            double x = in.Number(), y = in.Number();
            CString text = in.Text();
            long h = in.Long(), v = in.Long();
            double rotation = in.Number();
            d.Text(x, y, text, h, v, rotation);
            break;
        }
        case kTextHeight: {
            double x = in.Number(), y = in.Number(), height = in.Number();
            CString text = in.Text();
            long h = in.Long(), v = in.Long();
            double rotation = in.Number();
            d.Text(x, y, height, text, h, v, rotation);
            break;
        }
        // Nothing here pairs blocks: the input may begin one twice, end one that was never begun
        // or leave one open at destruction.
        case kBeginBlock: d.BeginBlock(in.Name()); break;
        case kEndBlock: d.EndBlock(); break;
        case kInsertBlock: {
            CString name = in.Name();
            double x = in.Number(), y = in.Number();
            d.InsertBlock(name, x, y);
            break;
        }
        case kHatchPolyline: in.Points(points); d.HatchPolyline(points); break;
        case kDimensionLine: {
            CString text = in.Text();
            double v[4];
            for (double& x : v)
                x = in.Number();
            long side = in.Long();
            double offset = in.Number(), height = in.Number(), extension = in.Number(), arrow = in.Number();
            long color = in.Long();
            int placement = in.Int();
            d.DimensionLine(text, v[0], v[1], v[2], v[3], side, offset, height, extension, arrow, color, placement);
            break;
        }
        case kTitleBlock: {
            double x = in.Number(), y = in.Number(), sc = in.Number();
            (void)d.RysujTabeleGlowna(x, y, sc);
            break;
        }
        case kTitleTexts: {
            CString t[18];
            for (CString& x : t)
                x = in.Text();
            d.WprowadzDaneDoTabeliGlownej(t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8], t[9], t[10], t[11],
                                          t[12], t[13], t[14], t[15], t[16], t[17]);
            break;
        }
        case kProfileRow: {
            int count = in.Int();
            CString profile = in.Text();
            double length = in.Number(), weight = in.Number();
            CString material = in.Text(), remarks = in.Text();
            d.DodajWierszDoTabeliStaliProfilowej(count, profile, length, weight, material, remarks);
            break;
        }
        case kProfileClear: d.UsunWierszeZTabeliStaliProfilowej(); break;
        case kProfileSchedule: {
            double x = in.Number(), y = in.Number();
            CString cls = in.Text();
            double sc = in.Number();
            (void)d.RysujWykazStaliProfilowej(x, y, cls, sc);
            break;
        }
        case kBarRow: {
            double diameter = in.Number(), length = in.Number();
            int count = in.Int();
            CString grade = in.Text();
            d.DodajWierszDoTabeliStaliZbrojeniowej(diameter, length, count, grade);
            break;
        }
        case kBarClear: d.UsunWierszeZTabeliStaliZbrojeniowej(); break;
        case kBarSchedule: {
            double x = in.Number(), y = in.Number();
            CString concrete = in.Text();
            double sc = in.Number();
            int a = in.Int(), b = in.Int();
            (void)d.RysujWykazStaliZbrojeniowej(x, y, concrete, sc, a, b);
            break;
        }
        case kRotAngle: {
            double v[4];
            for (double& x : v)
                x = in.Number();
            (void)d.CalcRotAngle(v[0], v[1], v[2], v[3]);
            break;
        }
        case kRotate: {
            double x = in.Number(), y = in.Number();
            (void)d.RX(x, y);
            (void)d.RY(x, y);
            break;
        }
        case kUtils: CallUtils(s, in); break;
        case kRenew:
            // The old file is checked before its successor exists. Create then takes a new
            // instance number, and unless it shares the other slot's file, the new drawing does
            // not touch the old path.
            Destroy(i);
            Create(i, in);
            break;
        // The modulo in Execute keeps this value from occurring; the case completes the switch
        // over the enum.
        case kOpCount: break;
        }
    }

    void CallUtils(Slot& s, Reader& in)
    {
        // The object lives on across calls until kUDelete or Destroy, so rows added by one call
        // can still matter to a schedule drawn by a later one.
        if (!s.utils)
            s.utils.reset(new FuzzUtils(s.drawing.get()));
        FuzzUtils& u = *s.utils;
        // A second byte selects the helper, as kUtils takes up a single value among the drawing's
        // calls.
        switch (static_cast<UtilsOp>(in.Byte() % kUtilsOpCount)) {
        case kUTitleBlock: {
            double x = in.Number(), y = in.Number(), sc = in.Number();
            (void)u.RysujTabeleGlowna(x, y, sc);
            break;
        }
        case kUTitleTexts: {
            CString t[18];
            for (CString& x : t)
                x = in.Text();
            u.WprowadzDaneDoTabeliGlownej(t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8], t[9], t[10], t[11],
                                          t[12], t[13], t[14], t[15], t[16], t[17]);
            break;
        }
        case kUProfileRow: {
            int count = in.Int();
            CString profile = in.Text();
            double length = in.Number(), weight = in.Number();
            CString material = in.Text(), remarks = in.Text();
            u.DodajWierszDoTabeliStaliProfilowej(count, profile, length, weight, material, remarks);
            break;
        }
        case kUProfileClear: u.UsunWierszeZTabeliStaliProfilowej(); break;
        case kUProfileSchedule: {
            double x = in.Number(), y = in.Number();
            CString cls = in.Text();
            double sc = in.Number();
            (void)u.RysujWykazStaliProfilowej(x, y, cls, sc);
            break;
        }
        case kUBarRow: {
            double diameter = in.Number(), length = in.Number();
            int count = in.Int();
            CString grade = in.Text();
            u.DodajWierszDoTabeliStaliZbrojeniowej(diameter, length, count, grade);
            break;
        }
        case kUBarClear: u.UsunWierszeZTabeliStaliZbrojeniowej(); break;
        case kUBarSchedule: {
            double x = in.Number(), y = in.Number();
            CString concrete = in.Text();
            double sc = in.Number();
            int a = in.Int(), b = in.Int();
            (void)u.RysujWykazStaliZbrojeniowej(x, y, concrete, sc, a, b);
            break;
        }
        case kUUnitMass: {
            double m = u.MasaJednostkowa(in.Number());
            // Finiteness is tested first because a NaN would pass the comparison with 0.
            if (!std::isfinite(m) || m < 0)
                Finding("unit mass not a finite non-negative number");
            break;
        }
        case kUSmooth: {
            int r = u.StalGladka(in.Text());
            if (r != 0 && r != 1)
                Finding("StalGladka gave neither 0 nor 1");
            break;
        }
        case kUSort: {
            CArray<double, double> values;
            in.Points(values);
            int count = in.Byte();
            // The count is cut to the array's size so that the sort stays inside it. It may also
            // be smaller: with 10 values and a byte of 4, only the first 4 are sorted and checked.
            if (count > values.GetSize())
                count = values.GetSize();
            // NaN compares false with every number, so no order can be demanded when one is
            // present. The sort is still run, and just the order check is dropped.
            bool nan = false;
            for (int k = 0; k < values.GetSize(); ++k)
                nan = nan || std::isnan(values[k]);
            u.BubbleSort(values.GetData(), count);
            for (int k = 1; k < count && !nan; ++k)
                if (values[k - 1] > values[k])
                    Finding("BubbleSort left values out of order");
            break;
        }
        case kUDelete: s.utils.reset(); break;
        case kUtilsOpCount: break;
        }
    }

    int m_pass;
    // Held by reference and written to by the destructor, so the Outcome must outlive the Run;
    // Execute declares it in the outer scope.
    Outcome& m_out;
    Slot m_slots[2];
    // Last flag given to DXFWillBeDrawn, by slot rather than by instance; Create sets it back to
    // 1.
    int m_writeFlag[2] = {1, 1};
    int m_instances = 0;
    bool m_trace;
};

// Checks the messages of a whole pass, including those raised after construction, which Create
// does not see. MessageNumber compares each one with the table on the way, even those that may
// repeat.
void CheckMessages(const Outcome& o)
{
    std::map<std::pair<int, int>, int> count;  // (drawing, message number) -> times shown
    for (const Shown& s : o.shown) {
        int n = MessageNumber(s);
        // Messages 1 to 8, 16 and 17 come once per drawing; the schedule messages once per schedule drawn.
        if (((n >= 1 && n <= 8) || n == 16 || n == 17) && ++count[{s.owner, n}] > 1)
            Finding("message " + std::to_string(n) + " shown twice for drawing " + std::to_string(s.owner));
    }
}

// Runs one pass with the message sink installed. The inner block ends the Run, and with it the
// drawings, while the sink is still in place, so that messages from destructors are recorded and
// every digest is stored before the outcome is returned.
Outcome Execute(const std::uint8_t* data, std::size_t size, int pass)
{
    Outcome out;
    g_shown = &out.shown;
    // The lambda captures nothing, so it finds the list and the current owner through the two
    // globals.
    DXFSetMessageSink([](const DXFMessage& m) { g_shown->push_back({g_owner, m.text, m.number}); });
    {
        Reader in(data, size);
        Run run(pass, out);
        in.Trace(pass == 0 && std::getenv("DXF_FUZZ_TRACE"));
        run.Execute(in);
    }
    // The sink is removed before the list pointer is cleared; in the reverse order a message in
    // between would be written through a null pointer.
    DXFSetMessageSink(nullptr);
    g_shown = nullptr;
    return out;
}

}  // namespace

// Plays the input twice in the same process and compares the results. State that leaks from the
// first pass into the second, or output that depends on uninitialised memory, can show up as a
// difference.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Outcome first = Execute(data, size, 0);
    CheckMessages(first);
    Outcome again = Execute(data, size, 1);
    // Equal counts are needed first, as the loop below indexes both lists with one counter.
    if (first.files.size() != again.files.size())
        Finding("the replay made a different number of drawings");
    for (std::size_t i = 0; i < first.files.size(); ++i)
        if (first.files[i] != again.files[i])
            Finding("drawing " + std::to_string(i) + " differs when the same calls are replayed");
    // Messages are compared in order, by text and by owner, so the same messages in another
    // sequence count as a difference too.
    if (first.shown.size() != again.shown.size())
        Finding("the replay showed a different number of messages");
    for (std::size_t i = 0; i < first.shown.size(); ++i)
        if (first.shown[i].text != again.shown[i].text || first.shown[i].owner != again.shown[i].owner)
            Finding("message " + std::to_string(i) + " differs when the same calls are replayed");
    return 0;
}
