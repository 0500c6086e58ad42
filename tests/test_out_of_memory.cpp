// A drawing that cannot get its memory. This program replaces the global operator new so that the
// allocation numbered k from a chosen moment fails once; every k is tried in turn, until the call
// under test completes without reaching it. A call that fails draws nothing (the file equals the one
// of a drawing where the call was made only once, by the retry), shows message 15 once, lets nothing
// out and leaks nothing (the suite runs under LeakSanitizer too).
#include "TestSupport.h"

#include "writer/CDXFMessages.h"
#if defined(DXF_TEST_RENDER)
#include "DXFRender.h"
#endif

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <new>

namespace {
std::atomic<long> g_countdown{0};  // allocations left before the one that fails; 0 when none fails
std::atomic<bool> g_failed{false};

void* Allocate(std::size_t n)
{
    if (g_countdown.load(std::memory_order_relaxed) > 0 && g_countdown.fetch_sub(1) == 1) {
        g_failed = true;
        throw std::bad_alloc();
    }
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t n) { return Allocate(n); }
void* operator new[](std::size_t n) { return Allocate(n); }
// A nothrow allocation that fails is one the caller copes with (a sort's buffer): it is never the one failed.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return std::malloc(n ? n : 1); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return std::malloc(n ? n : 1); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

// Makes the allocation numbered k from now fail (k > 0), or none (k = 0).
void FailAllocation(long k)
{
    g_failed = false;
    g_countdown = k;
}

// Returns true when the armed allocation was reached, and disarms.
bool Failed()
{
    g_countdown = 0;
    return g_failed.exchange(false);
}

using Lines = std::vector<std::string>;
const Lines kOutOfMemory{DXFMessageText(DXFMessageId::OutOfMemory)};

void Prepare(CDXFDrawing& d)
{
    d.AddLayer("SCIANY", 1);
    d.SetCurrentLayer("SCIANY");
    d.AddStyle("OPIS", 6);
    d.Line(0, 0, 1, 1);
}

struct Call
{
    const char* name;
    std::function<void(CDXFDrawing&)> before;  // made whole, before any allocation fails
    std::function<void(CDXFDrawing&)> call;
};

void Nothing(CDXFDrawing&) {}

void OpenBlock(CDXFDrawing& d)
{
    d.BeginBlock("SLUP");
    d.Rectangle(-0.2, -0.2, 0.2, 0.2);
}

void ProfileRows(CDXFDrawing& d)
{
    d.DodajWierszDoTabeliStaliProfilowej(2, "HEA 200", 6000, 42.3, "S235JR", "");
    d.DodajWierszDoTabeliStaliProfilowej(4, "IPE 160", 2500, 15.8, "S355J2", "");
}

void BarRows(CDXFDrawing& d)
{
    d.DodajWierszDoTabeliStaliZbrojeniowej(12, 300, 4, "B500SP");
    d.DodajWierszDoTabeliStaliZbrojeniowej(8, 120, 10, "St0S");
}

// The host's array is the host's allocation: it is made before any allocation fails.
const CArray<double, double>& Square()
{
    static CArray<double, double> points;
    if (points.IsEmpty())
        for (double v : {0.0, 0.0, 4.0, 0.0, 4.0, 3.0, 0.0, 3.0})
            points.Add(v);
    return points;
}

const Call kCalls[] = {
    {"layer", Nothing, [](CDXFDrawing& d) { d.AddLayer("OSIE", 3); }},
    {"style", Nothing, [](CDXFDrawing& d) { d.AddStyle("TYTUL", 9); }},
    {"line type", Nothing, [](CDXFDrawing& d) { d.AddLineType(5, 2.0); }},
    {"hatched circle", [](CDXFDrawing& d) { d.SetCurrentHatch(31, 0.5); }, [](CDXFDrawing& d) { d.Circle(3, 3, 1); }},
    {"hatched polygon", [](CDXFDrawing& d) { d.SetCurrentHatch(98, 1.0); },
     [](CDXFDrawing& d) { d.Polygon(const_cast<CArray<double, double>&>(Square())); }},
    {"hatched rectangle in a block", [](CDXFDrawing& d) {
         d.SetCurrentHatch(31, 0.5);
         OpenBlock(d);
     },
     [](CDXFDrawing& d) { d.Rectangle(1, 1, 3, 2); }},
    {"text", Nothing, [](CDXFDrawing& d) { d.Text(1, 9, 0.5, "Rzut parteru", 1, 1, 30); }},
    {"elliptic arc", Nothing, [](CDXFDrawing& d) { d.Arc(0, 2, 4, 0, 10, 300); }},
    {"block opened", OpenBlock, [](CDXFDrawing& d) { d.BeginBlock("BELKA"); }},
    {"block closed", OpenBlock, [](CDXFDrawing& d) { d.EndBlock(); }},
    {"insert", [](CDXFDrawing& d) {
         OpenBlock(d);
         d.EndBlock();
     },
     [](CDXFDrawing& d) { d.InsertBlock("SLUP", 5, 5); }},
    {"dimension inside an open block", OpenBlock,
     [](CDXFDrawing& d) { d.DimensionLine("1200", 0, 0, 12, 0, 0, 1, 0.25, 0.2, 0.3, 3, 0); }},
    {"title block", Nothing, [](CDXFDrawing& d) { d.RysujTabeleGlowna(20, 10, 1); }},
    {"profile row", ProfileRows,
     [](CDXFDrawing& d) { d.DodajWierszDoTabeliStaliProfilowej(1, "UPN 100", 900, 10.6, "S235JR", "x"); }},
    {"profile schedule", ProfileRows, [](CDXFDrawing& d) { d.RysujWykazStaliProfilowej(0, -20, "klasa 2", 1); }},
    {"bar row", BarRows, [](CDXFDrawing& d) { d.DodajWierszDoTabeliStaliZbrojeniowej(16, 500, 2, "RB500W"); }},
    {"reinforcement schedule", BarRows,
     [](CDXFDrawing& d) { d.RysujWykazStaliZbrojeniowej(0, -40, "C25/30", 1, 1, 2); }},
};

// What a host reads back of a drawing's settings; a call that failed on its way leaves them all as they were.
std::vector<std::string> Settings(CDXFDrawing& d)
{
    return {std::string(d.GetCurrentLayer()), std::string(d.GetCurrentStyle()),
            std::to_string(d.GetCurrentColor()), std::to_string(d.GetCurrentHatchColor()),
            std::to_string(d.GetCurrentLineType()), std::to_string(d.GetCurrentHatch()),
            std::to_string(d.GetTextHeight())};
}

// A call that failed left nothing: made once more, it gives the drawing of no failure at all.
TEST(OutOfMemory, ACallThatCannotAllocateDrawsNothingAndTellsOnce)
{
    for (const Call& c : kCalls) {
        SCOPED_TRACE(c.name);
        std::string reference = dxftest::TempPath("oom_reference.dxf");
        {
            CDXFDrawing d(reference.c_str(), "RYSUNEK", 7, 1);
            Prepare(d);
            c.before(d);
            c.call(d);
            d.RysujWykazStaliProfilowej(30, 0, "", 1);
            d.RysujWykazStaliZbrojeniowej(60, 0, "C30/37", 1, 0, 1);
        }
        const std::string expected = dxftest::ReadFile(reference);
        for (long k = 1;; ++k) {
            std::string path = dxftest::TempPath("oom.dxf");
            bool failed;
            Lines messages;
            {
                dxftest::MessageCapture capture;
                {
                    CDXFDrawing d(path.c_str(), "RYSUNEK", 7, 1);
                    Prepare(d);
                    c.before(d);
                    const Lines settings = Settings(d);
                    FailAllocation(k);
                    c.call(d);
                    failed = Failed();
                    if (failed) {
                        EXPECT_EQ(settings, Settings(d)) << "allocation " << k;
                        // The drawing goes on as it was; a call that cannot allocate again tells no more.
                        // A new layer always takes memory (a line may find room in the store already);
                        // its name is the host's, made before.
                        const CString layer("INNA");
                        FailAllocation(1);
                        d.AddLayer(layer, 2);
                        EXPECT_TRUE(Failed());
                        c.call(d);
                    }
                    // The rows are as the host entered them.
                    d.RysujWykazStaliProfilowej(30, 0, "", 1);
                    d.RysujWykazStaliZbrojeniowej(60, 0, "C30/37", 1, 0, 1);
                }
                messages = capture.Messages();
            }
            if (!failed) {
                EXPECT_TRUE(dxftest::ReadFile(path) == expected);
                EXPECT_EQ(Lines(), messages);
                break;
            }
            EXPECT_TRUE(dxftest::ReadFile(path) == expected) << "allocation " << k;
            EXPECT_EQ(kOutOfMemory, messages) << "allocation " << k;
            if (HasFailure())
                return;
        }
    }
}

// The constructor that cannot allocate gives an empty drawing; the destructor that cannot leaves an
// empty file. Neither lets an exception out.
TEST(OutOfMemory, ConstructorAndDestructorFailWithoutAnException)
{
    for (long k = 1;; ++k) {
        std::string path = dxftest::TempPath("oom_constructor.dxf");
        Lines messages;
        bool failed;
        {
            dxftest::MessageCapture capture;
            FailAllocation(k);
            {
                CDXFDrawing d(path.c_str(), "RYSUNEK", 7, 1);
                failed = Failed();
                Prepare(d);
                d.RysujTabeleGlowna(0, 0, 1);
            }
            messages = capture.Messages();
        }
        if (!failed)
            break;
        EXPECT_EQ(kOutOfMemory, messages) << "allocation " << k;
        EXPECT_EQ(0u, dxftest::ReadFile(path).size()) << "allocation " << k;
        if (HasFailure())
            return;
    }
    for (long k = 1;; ++k) {
        std::string path = dxftest::TempPath("oom_destructor.dxf");
        Lines messages;
        bool failed;
        {
            dxftest::MessageCapture capture;
            {
                CDXFDrawing d(path.c_str(), "RYSUNEK", 7, 1);
                Prepare(d);
                d.RysujTabeleGlowna(0, 0, 1);
                FailAllocation(k);
            }
            failed = Failed();
            messages = capture.Messages();
        }
        if (!failed)
            break;
        EXPECT_EQ(kOutOfMemory, messages) << "allocation " << k;
        EXPECT_EQ(0u, dxftest::ReadFile(path).size()) << "allocation " << k;
        if (HasFailure())
            return;
    }
}

}  // namespace

#if defined(DXF_TEST_RENDER)
// A picture that cannot get its memory is not made: one message, no exception, no file and no
// temporary beside it; once memory is there again the same picture is made.
TEST(OutOfMemory, RenderingSaysSoAndLeavesNoFile)
{
    const std::string folder = dxftest::TempPath("oom_render");
    std::filesystem::create_directories(folder);
    CDXFDrawing d(dxftest::TempPath("oom_render.dxf").c_str(), "RYSUNEK", 7, 1);
    Prepare(d);
    d.Arc(0, 10, 10, 0, 0, 90);
    d.Text(0, 0, 2.5, "Ab", 0, 0, 0);
#if defined(DXF_RENDER_CAIRO)
    for (const char* name : {"/picture.svg", "/picture.png"}) {
#else
    for (const char* name : {"/picture.svg"}) {
#endif
        const std::string picture = folder + name;
        for (long k = 1;; ++k) {
            bool failed, made;
            Lines messages;
            {
                dxftest::MessageCapture capture;
                FailAllocation(k);
                made = DXFRenderDrawing(d, picture.c_str());
                failed = Failed();
                messages = capture.Messages();
            }
            std::size_t files = 0;
            for (const auto& entry : std::filesystem::directory_iterator(folder))
                files += entry.path().filename().string()[0] == '.' ? 1000 : 1;
            if (!failed) {
                EXPECT_TRUE(made);
                EXPECT_EQ(1u, files);
                break;
            }
            EXPECT_EQ(files, made ? 1u : 0u) << "allocation " << k;
            EXPECT_EQ(messages.size(), made ? 0u : 1u) << "allocation " << k;
            std::filesystem::remove(picture);
            if (HasFailure())
                return;
        }
        std::filesystem::remove(picture);
    }
}
#endif
