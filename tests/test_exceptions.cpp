// A message handler that throws, and a CDXFUtils that outlives its drawing. The exception passes out
// of the call that showed the message, which is undone first: the file is the one the host would
// have got without that call, and nothing leaks (the suite runs under LeakSanitizer too). No
// exception leaves the destructor.
#include "TestSupport.h"

#include "writer/CDXFMessages.h"

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

struct HandlerThrew
{
    std::string text;
};

// Installs a handler that throws the message as an exception, for as long as it lives.
class ThrowingHandler
{
public:
    ThrowingHandler()
        : m_previous(DXFSetMessageBoxHandler([](const char* text) { throw HandlerThrew{text}; }))
    {
    }
    ~ThrowingHandler() { DXFSetMessageBoxHandler(m_previous); }

private:
    DXFMessageBoxHandler m_previous;
};

const double kNaN = std::numeric_limits<double>::quiet_NaN();

void Before(CDXFDrawing& d)
{
    d.AddLayer("SCIANY", 1);
    d.SetCurrentLayer("SCIANY");
    d.SetCurrentHatch(31, 0.5);
    d.Rectangle(0, 0, 12, 8);
    d.BeginBlock("SLUP");
    d.Line(-0.2, -0.2, 0.2, 0.2);
}

void After(CDXFDrawing& d)
{
    d.Circle(3, 3, 1);
    d.EndBlock();
    d.InsertBlock("SLUP", 5, 5);
    d.DimensionLine("1200", 0, 0, 12, 0, 0, 1, 0.25, 0.2, 0.3, 3, 0);
}

TEST(Exceptions, AThrowingHandlerUndoesTheCallThatShowedTheMessage)
{
    struct Case
    {
        const char* name;
        std::function<void(CDXFDrawing&)> call;
        const char* message;
    } cases[] = {
        {"a number that is not finite", [](CDXFDrawing& d) { d.Line(0, 0, kNaN, 1); }, DXFMessageText(DXFMessageId::NonFinite)},
        {"a text whose justified point overflows, after its entity was made",
         [](CDXFDrawing& d) { d.Text(1e308, 0, 1e308, CString('W', 400), 2, 1, 0); }, DXFMessageText(DXFMessageId::NonFinite)},
        {"a polygon whose hatch is refused half-way",
         [](CDXFDrawing& d) {
             CArray<double, double> points;
             for (double v : {0.0, 0.0, 4.0, 0.0, 4.0, kNaN})
                 points.Add(v);
             d.Polygon(points);
         },
         DXFMessageText(DXFMessageId::NonFinite)},
        {"a reinforcement schedule with a fourth grade, half drawn",
         [](CDXFDrawing& d) {
             const char* grades[] = {"B500SP", "St0S", "RB400", "A-IIIN"};
             for (int i = 0; i < 4; ++i)
                 d.DodajWierszDoTabeliStaliZbrojeniowej(8 + 2 * i, 250, 4, grades[i]);
             d.RysujWykazStaliZbrojeniowej(20, 0, "C25/30", 1, 1, 2);
         },
         DXFMessageText(DXFMessageId::FourthGrade)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // What the host gets when the call is left out: the call is the last one of its drawing that
        // draws, so the rows it added may stay.
        std::string without = dxftest::TempPath("without.dxf");
        {
            CDXFDrawing d(without.c_str(), "RYSUNEK", 7, 1);
            Before(d);
            After(d);
        }
        std::string with = dxftest::TempPath("throwing.dxf");
        {
            CDXFDrawing d(with.c_str(), "RYSUNEK", 7, 1);
            Before(d);
            {
                ThrowingHandler handler;
                try {
                    c.call(d);
                    ADD_FAILURE() << "the handler's exception passes out of the call";
                } catch (const HandlerThrew& e) {
                    EXPECT_EQ(c.message, e.text);
                }
            }
            After(d);
        }
        EXPECT_TRUE(dxftest::ReadFile(with) == dxftest::ReadFile(without)) << "the call left something behind";
    }
}

TEST(Exceptions, NoExceptionLeavesTheConstructorUnreleasedOrTheDestructorAtAll)
{
    ThrowingHandler handler;
    // The constructor's open fails: the exception passes, and what the drawing had made is released.
    try {
        CDXFDrawing d((dxftest::TempPath("missing") + "/drawing.dxf").c_str(), "RYSUNEK", 7, 1);
        ADD_FAILURE() << "the handler's exception passes out of the constructor";
    } catch (const HandlerThrew& e) {
        EXPECT_EQ(DXFMessageText(DXFMessageId::BadPath), e.text);
    }
    // A message shown in the destructor (an insertion of a block never defined, and on POSIX systems a
    // write to a full device): the message is shown, its exception stays inside.
    std::vector<std::string> shown;
    DXFMessageBoxHandler previous = DXFSetMessageBoxHandler([&shown](const char* text) {
        shown.emplace_back(text);
        throw HandlerThrew{text};
    });
    {
        CDXFDrawing d(dxftest::TempPath("no_block.dxf").c_str(), "RYSUNEK", 7, 1);
        d.InsertBlock("NIEMA", 1, 1);
    }
    EXPECT_EQ(std::vector<std::string>{DXFMessageText(DXFMessageId::NoBlock)}, shown);
#if !defined(_WIN32)
    shown.clear();
    {
        CDXFDrawing d("/dev/full", "RYSUNEK", 7, 1);
        Before(d);
        After(d);
    }
    EXPECT_EQ(std::vector<std::string>{DXFMessageText(DXFMessageId::DiskFull)}, shown);
#endif
    DXFSetMessageBoxHandler(previous);
}

TEST(Exceptions, ACDXFUtilsOutlivingItsDrawingDoesNothing)
{
    dxftest::MessageCapture capture;
    CDXFUtils* first = nullptr;
    CDXFUtils* second = nullptr;
    CDXFUtils* third = nullptr;
    std::string path = dxftest::TempPath("utils_outlive.dxf");
    {
        CDXFDrawing d(path.c_str(), "RYSUNEK", 7, 1);
        first = new CDXFUtils(&d);
        second = new CDXFUtils(&d);
        third = new CDXFUtils(&d);
        delete second;  // one that goes first is forgotten by the drawing
        first->DodajWierszDoTabeliStaliProfilowej(2, "HEA 200", 6000, 42.3, "S235JR", "");
        EXPECT_GT(first->RysujWykazStaliProfilowej(0, 0, "klasa 2", 1).x, 0.0);
    }
    for (CDXFUtils* u : {first, third}) {
        CDXFDoublePoint size = u->RysujTabeleGlowna(0, 0, 1);
        EXPECT_EQ(0.0, size.x);
        EXPECT_EQ(0.0, size.y);
        u->DodajWierszDoTabeliStaliZbrojeniowej(12, 300, 4, "B500SP");
        size = u->RysujWykazStaliZbrojeniowej(0, 0, "C25/30", 1, 1, 2);
        EXPECT_EQ(0.0, size.x);
        size = u->RysujWykazStaliProfilowej(0, 0, "klasa 2", 1);
        EXPECT_EQ(0.0, size.x);
        delete u;
    }
    EXPECT_EQ(std::vector<std::string>(), capture.Messages());
}

}  // namespace
