// The sheet tables and the string map at growing sizes: rows added and the schedule drawn (the file is
// not written), or keys entered and removed. Each size prints its time and the time per row, so that the
// growth shows: a constant time per row is linear, a slowly rising one n log n, a doubling one quadratic.
// prog [profile|bars|rows|map|all] [LARGEST]   (sizes from 1,000 up to LARGEST, each four times the last)
#include "dxfdrawing.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

namespace {

double Seconds(const std::function<void()>& work)
{
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Every row a material of its own: the material list under the table grows with the rows.
void ProfileRows(int n)
{
    CDXFDrawing d("bench_schedule.dxf", "0", 7, 1);
    for (int i = 0; i < n; ++i)
        d.DodajWierszDoTabeliStaliProfilowej(2, "HEB 200", 3000, 61.3, CString("S") + CString(std::to_string(i).c_str()),
                                            "");
    d.RysujWykazStaliProfilowej(0, 0, "II", 1);
    d.DXFWillBeDrawn(0);
}

// Every row a diameter of its own, entered in descending order: the worst case of a search and an
// exchange sort over the distinct diameters.
void BarRows(int n)
{
    CDXFDrawing d("bench_schedule.dxf", "0", 7, 1);
    for (int i = 0; i < n; ++i)
        d.DodajWierszDoTabeliStaliZbrojeniowej(1e6 - i, 100, 2, "B500SP");
    d.RysujWykazStaliZbrojeniowej(0, 0, "C25/30", 1, 0, 1);
    d.DXFWillBeDrawn(0);
}

// A bar list as engineers keep it, only long: four diameters of one grade, rows added one by one (each
// once reserved one more slot, so that adding was quadratic), then the schedule drawn.
void ListRows(int n)
{
    CDXFDrawing d("bench_schedule.dxf", "0", 7, 1);
    const double diameters[] = {8, 12, 16, 20};
    for (int i = 0; i < n; ++i)
        d.DodajWierszDoTabeliStaliZbrojeniowej(diameters[i % 4], 100 + i % 50, 2, "B500SP");
    d.RysujWykazStaliZbrojeniowej(0, 0, "C25/30", 1, 0, 1);
    d.DXFWillBeDrawn(0);
}

// n keys entered, then removed first to last: each removal once had to move every later entry.
void MapRemovals(int n)
{
    CMapStringToString map;
    for (int i = 0; i < n; ++i)
        map.SetAt(std::to_string(i).c_str(), "1");
    for (int i = 0; i < n; ++i)
        map.RemoveKey(std::to_string(i).c_str());
}

void Run(const char* name, void (*work)(int), int largest)
{
    std::printf("%-8s %10s %10s %14s\n", name, "n", "seconds", "us per row");
    for (int n = 1000; n <= largest; n *= 4) {
        double s = Seconds([&] { work(n); });
        std::printf("%-8s %10d %10.3f %14.3f\n", name, n, s, s * 1e6 / n);
        std::fflush(stdout);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const char* which = argc > 1 ? argv[1] : "all";
    int largest = argc > 2 ? std::atoi(argv[2]) : 256000;
    bool all = std::strcmp(which, "all") == 0;
    // The drawings' messages (none are expected) would only slow the loop.
    DXFSetMessageBoxHandler([](const char*) {});
    if (all || std::strcmp(which, "profile") == 0)
        Run("profile", ProfileRows, largest);
    if (all || std::strcmp(which, "bars") == 0)
        Run("bars", BarRows, largest);
    if (all || std::strcmp(which, "rows") == 0)
        Run("rows", ListRows, largest);
    if (all || std::strcmp(which, "map") == 0)
        Run("map", MapRemovals, largest);
    std::remove("bench_schedule.dxf");
    return 0;
}
