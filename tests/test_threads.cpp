// Eight threads each build and write a drawing of their own at the same time, of different versions
// and contents: every file is byte for byte the one the same drawing gives when written alone.
// CI runs this program under ThreadSanitizer too.
#include "TestSupport.h"

#include "dxfdrawing_c.h"

#include <chrono>
#include <string>

#include <atomic>
#include <condition_variable>
#include <cmath>
#include <mutex>
#include <thread>

namespace {

// Copies the numbers in order into the array type that Polyline and Polygon take, so that a recipe
// can list its corners inline.
CArray<double, double> Array(std::initializer_list<double> values)
{
    CArray<double, double> a;
    for (double v : values)
        a.Add(v);
    return a;
}

// One drawing to write: a label for failure messages, the version given to the constructor, and
// the calls that fill it. The calls are a plain function pointer, so a recipe's lambda cannot
// capture anything and carries no state from one run to the next.
struct Recipe
{
    const char* name;
    int version;
    void (*draw)(CDXFDrawing&);
};

// Read by all the threads at once, so it stays const. The test below repeats the count 8 in its
// arrays, its loops and its wait for ready threads; a recipe added here needs those changed too.
const Recipe kRecipes[8] = {
    {"plan", 1,
     [](CDXFDrawing& d) {
         d.AddLayer("SCIANY", 1);
         d.AddLineType(5, 2.0);
         d.SetCurrentLineType(5);
         d.SetCurrentLayer("SCIANY");
         for (int i = 0; i < 2000; ++i)  // more than one buffer, so that the writes overlap
             d.Line(i, 0, i, 10);
         d.SetCurrentHatch(31, 0.5);
         d.Circle(3, 3, 1);
         d.Rectangle(0, 0, 12, 8);
     }},
    {"texts", 0,
     [](CDXFDrawing& d) {
         d.AddStyle("OPIS", 6);
         d.AddStyle("TYTUL", 9);
         d.SetCurrentStyle("OPIS");
         d.SetTextHeight(0.35);
         for (int i = 0; i < 50; ++i)
             d.Text(0, i, "Opis \xB3\xB9\xEA", i % 3, 1 + i % 4, i * 7.5);
         CArray<double, double> p = Array({0, 0, 4, 0, 4, 3, 0, 3});
         d.Polyline(p, 0);
         d.Polygon(p);
     }},
    {"blocks", 2,
     [](CDXFDrawing& d) {
         for (int b = 0; b < 5; ++b) {
             // The digit is made by adding b to '0', which gives B0 to B4 and holds for ten blocks
             // at most.
             d.BeginBlock(CString("B") + CString(static_cast<char>('0' + b)));
             d.Circle(0, 0, b + 1);
             d.Line(-b, 0, b, 0);
             d.EndBlock();
         }
         // Goes round the five names, so each block is inserted eight times.
         for (int i = 0; i < 40; ++i)
             d.InsertBlock(CString("B") + CString(static_cast<char>('0' + i % 5)), i, -i);
         d.BeginBlock("OTWARTY");  // never closed
         d.Point(1, 1);
     }},
    {"dimensions", -1,
     [](CDXFDrawing& d) {
         for (int i = 1; i < 30; ++i)
             d.DimensionLine("250", 0, i, 2.5 * i, i, i % 2, 0.5, 0.18, 0.1, 0.18, 3, i % 7);
     }},
    {"title block and steel profiles", 1,
     [](CDXFDrawing& d) {
         d.WprowadzDaneDoTabeliGlownej("BIURO", "KONSTRUKCJI", "Hala", "Segment B", "ul. Polna 3", "Konstrukcja dachu",
                                       "mgr in\xBF.", "Jan", "Kowalski", "in\xBF.", "Anna", "Nowak", "7/2024", "PW",
                                       "2024-06-01", "0", "K-12", "1:100");
         d.RysujTabeleGlowna(30, 6, 1);
         d.DodajWierszDoTabeliStaliProfilowej(4, "HEB 200", 3500, 61.3, "St3S", "s\xB3upy");
         d.DodajWierszDoTabeliStaliProfilowej(12, "IPE 240", 6000, 30.7, "18G2", "");
         d.RysujWykazStaliProfilowej(0, 0, "Klasa 2", 1);
     }},
    {"reinforcement", 0,
     [](CDXFDrawing& d) {
         d.DodajWierszDoTabeliStaliZbrojeniowej(12, 350, 8, "A-IIIN");
         d.DodajWierszDoTabeliStaliZbrojeniowej(6, 120, 30, "St0S");
         d.DodajWierszDoTabeliStaliZbrojeniowej(16, 420, 4, "A-IIIN");
         d.RysujWykazStaliZbrojeniowej(0, 0, "C25/30", 1, 1, 4);
     }},
    {"many styles", 1,
     [](CDXFDrawing& d) {
         // 6 + i % 17 runs through font numbers 6 to 22, the ones the font list has files for.
         for (int i = 0; i < 300; ++i)
             d.AddStyle(CString(std::to_string(i).c_str()), 6 + i % 17);  // names differ: a style each
         d.Line(0, 0, 1, 1);
     }},
    {"curves and a number that is not one", 0,
     [](CDXFDrawing& d) {
         for (int i = 1; i < 100; ++i) {
             d.Ellipse(0, i, 2.0 * i, 0);
             d.Arc(0, i, i, 0, i, 3.0 * i);
         }
         // The one call in these recipes that is expected to show a message; the message counts in
         // the test rest on it.
         d.Line(0, 0, std::nan(""), 1);  // message 8, from this thread
         d.DXFWillBeDrawn(0);
         d.DXFWillBeDrawn(1);
     }},
};

// The inner braces matter: the drawing is written when it is destroyed, so the file can be read
// only after d has gone out of scope.
std::string Write(const Recipe& r, const std::string& path)
{
    {
        CDXFDrawing d(path.c_str(), "RYSUNEK", 7, r.version);
        r.draw(d);
    }
    return dxftest::ReadFile(path);
}

TEST(Threads, DrawingsWrittenAtOnceEqualTheSameDrawingsWrittenAlone)
{
    // Messages come from any thread; this handler keeps them under a lock of its own.
    std::mutex shownLock;
    std::vector<std::string> shown;
    // The handler holds references to shownLock and shown, and several threads may call it at
    // once, hence the lock around the push.
    DXFMessageBoxHandler previous = DXFSetMessageBoxHandler([&](const char* text) {
        std::lock_guard<std::mutex> lock(shownLock);
        shown.emplace_back(text);
    });

    std::string alone[8];
    for (int k = 0; k < 8; ++k)
        alone[k] = Write(kRecipes[k], dxftest::TempPath("alone.dxf"));
    // Written alone, the eight recipes give one message between them, from the NaN line. The list
    // is then emptied so that the last check counts only what the threads show.
    ASSERT_EQ(1u, shown.size());
    shown.clear();

    const int rounds = 4;
    std::string together[8][rounds];
    std::mutex startLock;
    std::condition_variable start;
    bool go = false;
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    for (int k = 0; k < 8; ++k) {
        // k is captured by value because the loop changes it while threads already started are
        // still reading it; the rest is shared by reference and outlives the threads, which are
        // joined below.
        threads.emplace_back([&, k] {
            std::string paths[rounds];
            for (std::string& p : paths)
                p = dxftest::TempPath("together.dxf");
            // Counted before the wait. The main thread sets go only when all eight have counted,
            // and a thread that reaches the wait late finds go already true, so no wake-up can be
            // missed.
            ++ready;
            std::unique_lock<std::mutex> lock(startLock);
            start.wait(lock, [&] { return go; });
            // Without this unlock each thread would keep startLock while it writes, and the
            // drawings would be written one after another instead of together.
            lock.unlock();
            for (int round = 0; round < rounds; ++round)
                together[k][round] = Write(kRecipes[k], paths[round]);
        });
    }
    while (ready.load() < 8)
        std::this_thread::yield();
    {
        std::lock_guard<std::mutex> lock(startLock);
        go = true;
    }
    start.notify_all();
    for (std::thread& t : threads)
        t.join();
    // Put back only after the joins, since a running thread may still call the handler above.
    DXFSetMessageBoxHandler(previous);

    for (int k = 0; k < 8; ++k) {
        // An empty result is ruled out first, as two files that both failed to be written would
        // compare equal.
        EXPECT_FALSE(alone[k].empty()) << kRecipes[k].name;
        for (int round = 0; round < rounds; ++round)
            EXPECT_TRUE(together[k][round] == alone[k]) << kRecipes[k].name << ", round " << round;
    }
    // The NaN recipe runs once a round, so four rounds give four messages.
    EXPECT_EQ(static_cast<size_t>(rounds), shown.size()) << "one message per drawing that had a bad number";
}

// A host frees what its callback uses as soon as it has swapped the callback out: the swap must wait
// for a call of the old one running on another thread.
struct Sleeper
{
    std::atomic<bool> entered{false};
    std::atomic<bool> left{false};
};

void SleepingHandler(int, const char*, void* user)
{
    Sleeper* s = static_cast<Sleeper*>(user);
    s->entered = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // widens the window; no timing is checked
    s->left = true;
}

TEST(Threads, SwappingTheHandlerWaitsForTheCallsOfTheOldOne)
{
    dxftest::MessageCapture restore;
    auto sleeper = std::make_unique<Sleeper>();
    ASSERT_EQ(0, dxf_set_message_handler(SleepingHandler, sleeper.get()));
    std::thread drawing([] {
        dxf_drawing* d = dxf_drawing_new(dxftest::TempPath("sleeping.dxf").c_str(), "0", 7, 1);
        dxf_line(d, NAN, 0, 1, 1);
        dxf_drawing_close(d);
    });
    while (!sleeper->entered)
        std::this_thread::yield();
    ASSERT_EQ(0, dxf_set_message_handler(nullptr, nullptr));
    EXPECT_TRUE(sleeper->left);
    sleeper.reset();  // what the old handler used, freed as a host would
    drawing.join();

    // A handler that swaps the handler from inside itself does not wait for itself.
    static std::atomic<int> calls{0};
    ASSERT_EQ(0, dxf_set_message_handler(
                     [](int, const char*, void*) {
                         ++calls;
                         dxf_set_message_handler(nullptr, nullptr);
                     },
                     nullptr));
    dxf_drawing* d = dxf_drawing_new(dxftest::TempPath("swapped.dxf").c_str(), "0", 7, 1);
    dxf_set_current_color(d, 999);
    EXPECT_EQ(0, dxf_drawing_close(d));
    EXPECT_EQ(1, calls.load());
}

}  // namespace
