// The entity store and the head pool: order, ownership and sharing, which the file tests see only whole.
#include "TestSupport.h"

#include "document/CDXFDocument.h"
#include "entities/CDXFEntityStore.h"
#include "entities/CDXFHeadPool.h"
#include "interface/CDXFDrawingInternals.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

// An entity that logs its destruction; Padded makes entities of another size.
struct Logged : CDXFEntity
{
    Logged(int id, std::vector<int>& log) : id(id), log(log) {}
    ~Logged() override { log.push_back(id); }
    int id;
    std::vector<int>& log;
};

struct Padded : Logged
{
    using Logged::Logged;
    double pad[37] = {};
};

int IdOf(const CDXFEntity& e) { return static_cast<const Logged&>(e).id; }

}  // namespace

TEST(EntityStore, KeepsOrderAcrossChunksAndDestroysEachEntityOnce)
{
    std::vector<int> destroyed;
    std::vector<int> expected;
    {
        CDXFEntityStore store;
        for (int i = 0; i < 20000; ++i) {
            if (i % 7 == 0)
                store.Add<Padded>(i, destroyed);
            else
                store.Add<Logged>(i, destroyed);
            expected.push_back(i);
            // Text that overflows is taken back at once: also right after a new chunk began.
            if (i % 1000 == 999) {
                store.Add<Padded>(-1, destroyed);
                EXPECT_EQ(-1, IdOf(store.Last()));
                store.RemoveLast();
                EXPECT_EQ(i, IdOf(store.Last()));
            }
        }
        EXPECT_EQ(20000, store.GetCount());
        std::vector<int> seen;
        store.ForEach([&](const CDXFEntity& e) { seen.push_back(IdOf(e)); });
        EXPECT_EQ(expected, seen);
        EXPECT_EQ(std::vector<int>(20, -1), destroyed);
        destroyed.clear();
    }
    EXPECT_EQ(expected, destroyed);
}

TEST(EntityStore, RemoveLastEmptiesTheStoreAndTheStoreFillsAgain)
{
    std::vector<int> destroyed;
    CDXFEntityStore store;
    store.RemoveLast();
    store.Add<Logged>(1, destroyed);
    store.RemoveLast();
    EXPECT_TRUE(store.IsEmpty());
    store.Add<Padded>(2, destroyed);
    std::vector<int> seen;
    store.ForEach([&](const CDXFEntity& e) { seen.push_back(IdOf(e)); });
    EXPECT_EQ(std::vector<int>{2}, seen);
}

TEST(HeadPool, HoldsEachHeadAndEachNameOnce)
{
    CDXFHeadPool pool;
    // Names made one by one, as a host makes them, share one buffer in the pool.
    const CDXFEntityHead& a = pool.Head(CString("L0"), CString("DASHED"), 1);
    const CDXFEntityHead& b = pool.Head(CString("L0"), CString("DASHED"), 1);
    EXPECT_EQ(&a, &b);
    const CDXFEntityHead& c = pool.Head(CString("L0"), CString(""), 2);
    EXPECT_NE(&a, &c);
    EXPECT_EQ(a.layer.GetString(), c.layer.GetString());
    EXPECT_EQ(a.layer.GetString(), pool.Name(CString("L0")).GetString());

    // Heads stay where they are while many more are made, past the pool's recent ones.
    for (long color = 0; color < 5000; ++color)
        pool.Head(CString("L") + CString(static_cast<char>('0' + color % 10)), CString(""), color);
    EXPECT_EQ(&a, &pool.Head(CString("L0"), CString("DASHED"), 1));
    EXPECT_EQ(7, pool.Head(CString("L7"), CString(""), 7).color);
    EXPECT_EQ(CString("L7"), pool.Head(CString("L7"), CString(""), 7).layer);
}

TEST(HeadPool, TellsNamesApartByEveryByte)
{
    CDXFHeadPool pool;
    const CDXFEntityHead& ab = pool.Head(CString("A\0B", 3), CString(""), 7);
    const CDXFEntityHead& ac = pool.Head(CString("A\0C", 3), CString(""), 7);
    const CDXFEntityHead& a = pool.Head(CString("A"), CString(""), 7);
    EXPECT_NE(&ab, &ac);
    EXPECT_NE(&ab, &a);
    EXPECT_EQ('C', ac.layer.GetAt(2));
    EXPECT_EQ(1, a.layer.GetLength());
}

TEST(EntityStore, RemoveIfKeepsTheOthersInOrderAndTruncateCountsOnlyThoseHeld)
{
    std::vector<int> destroyed;
    {
        CDXFEntityStore store;
        for (int i = 0; i < 10; ++i) {
            if (i % 3 == 0)
                store.Add<Padded>(i, destroyed);
            else
                store.Add<Logged>(i, destroyed);
        }
        EXPECT_EQ(5, store.RemoveIf([](const CDXFEntity& e) { return IdOf(e) % 2 == 0; }));
        EXPECT_EQ((std::vector<int>{0, 2, 4, 6, 8}), destroyed);
        EXPECT_EQ(5, store.GetCount());
        // A drawing goes on after it was written: new entities follow, and a failed call takes them back.
        for (int i = 10; i < 13; ++i)
            store.Add<Logged>(i, destroyed);
        destroyed.clear();
        store.Truncate(5);
        EXPECT_EQ((std::vector<int>{12, 11, 10}), destroyed);
        // Past the room of those removed, to the ones still held.
        destroyed.clear();
        store.Truncate(2);
        EXPECT_EQ((std::vector<int>{9, 7, 5}), destroyed);
        EXPECT_EQ(2, store.GetCount());
        store.Add<Padded>(20, destroyed);
        std::vector<int> seen;
        store.ForEach([&](const CDXFEntity& e) { seen.push_back(IdOf(e)); });
        EXPECT_EQ((std::vector<int>{1, 3, 20}), seen);
        destroyed.clear();
    }
    EXPECT_EQ((std::vector<int>{1, 3, 20}), destroyed);
}

TEST(EntityStore, AnEntityWhoseConstructorThrowsLeavesTheStoreAsItWas)
{
    struct Failing : Logged
    {
        Failing(int id, std::vector<int>& log) : Logged(id, log) { throw std::runtime_error("no"); }
        double pad[100] = {};
    };
    std::vector<int> destroyed;
    CDXFEntityStore store;
    // The first entity fills most of the first chunk, so that the failing one asks for a new chunk.
    store.Add<Padded>(1, destroyed);
    for (int i = 0; i < 3; ++i)
        EXPECT_THROW(store.Add<Failing>(-1, destroyed), std::runtime_error);
    store.Add<Logged>(2, destroyed);
    EXPECT_EQ(2, store.GetCount());
    EXPECT_EQ(2, IdOf(store.Last()));
    store.RemoveLast();
    EXPECT_EQ(1, IdOf(store.Last()));
    std::vector<int> seen;
    store.ForEach([&](const CDXFEntity& e) { seen.push_back(IdOf(e)); });
    EXPECT_EQ(std::vector<int>{1}, seen);
    // Logged's own destructor runs for the base of each Failing made half-way.
    EXPECT_EQ((std::vector<int>{-1, -1, -1, 2}), destroyed);
}

TEST(HeadPool, ALayerNamedAgainIsHeldOnce)
{
    std::string path = dxftest::TempPath("store_layers.dxf");
    CDXFDrawing d(path.c_str(), "RYSUNEK", 7, 1);
    d.AddLayer("A", 1);
    d.AddLayer("B", 2);
    CDXFDocument& doc = *CDXFDrawingInternals::Document(d);
    // Each name made anew, as a host passes the text of a layer.
    d.SetCurrentLayer(CString("A"));
    const char* held = doc.CurrentLayer().GetString();
    d.SetCurrentLayer(CString("B"));
    EXPECT_NE(held, doc.CurrentLayer().GetString());
    d.SetCurrentLayer(CString("A"));
    EXPECT_EQ(held, doc.CurrentLayer().GetString());
    EXPECT_EQ(CString("A"), d.GetCurrentLayer());
}
