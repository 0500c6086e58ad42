// Messages as values: the one table, a drawing's sink beside the process's handler, and the safe points
// at which a drawing's messages arrive, with handlers that draw, close, or throw.
#include "TestSupport.h"

#include "dxfdrawing_c.h"
#include "interface/CDXFDrawingStream.h"

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using dxftest::ReadFile;
using dxftest::TempPath;

namespace {

constexpr double kNaN = __builtin_nan("");

// What a sink saw: the values, copied, and what it was told about the drawing.
struct Seen
{
    DXFMessageId id;
    int number;
    std::string text, english;
    CDXFDrawing* drawing;
};

std::vector<DXFMessageId> Ids(const std::vector<Seen>& seen)
{
    std::vector<DXFMessageId> ids;
    for (const Seen& s : seen)
        ids.push_back(s.id);
    return ids;
}

bool Whole(const std::string& path)
{
    const std::string bytes = ReadFile(path);
    return bytes.size() > 5 && bytes.compare(bytes.size() - 5, 5, "EOF\r\n") == 0;
}

// The calls that raise 14, 8, 12 and 13 (the last two while the file is written).
void Troubles(CDXFDrawing& d)
{
    d.SetCurrentColor(999);
    d.Line(kNaN, 0, 1, 1);
    d.InsertBlock("NIGDY_ZDEFINIOWANY", 0, 0);
    d.SetCurrentStyle("NIGDY_DODANY");
    d.Text(0, 0, "tekst", 0, 4, 0);
}

TEST(MessageTable, HoldsEveryNumberOnceWithBothTextsItsRuleAndTheCConstants)
{
    const char* const polishStart = "B\xB3""ad nr ";
    for (int n = 1; n <= kDXFLastMessageNumber; ++n) {
        const DXFMessageId id = DXFMessageIdOf(n);
        ASSERT_EQ(n, static_cast<int>(id));
        const std::string polish = DXFMessageText(id);
        const std::string english = DXFMessageText(id, DXFLanguage::English);
        EXPECT_EQ(polishStart + std::to_string(n) + "(Wektorys): ", polish.substr(0, polish.find(':') + 2)) << n;
        EXPECT_EQ("Error " + std::to_string(n) + " (Wektorys): ", english.substr(0, english.find(':') + 2)) << n;
        EXPECT_EQ(DXFCp1250ToUtf8(polish.c_str()), DXFMessageTextUtf8(id)) << n;
        EXPECT_EQ(english, DXFMessageTextUtf8(id, DXFLanguage::English)) << n;
        const DXFMessage m = DXFMessageOf(id);
        EXPECT_TRUE(m.id == id && m.number == n && m.text == polish && m.english == english && !m.drawing) << n;
        EXPECT_NE(std::string(), DXFMessageName(id)) << n;
    }
    for (int n : {0, -1, kDXFLastMessageNumber + 1}) {
        EXPECT_EQ(DXFMessageId::None, DXFMessageIdOf(n));
        EXPECT_EQ(std::string(), DXFMessageText(DXFMessageIdOf(n)));
        EXPECT_EQ(std::string(), DXFMessageTextUtf8(DXFMessageIdOf(n)));
    }
    // The rules: the file messages, the schedule's and the import's each time, the rest once per drawing.
    for (int n = 1; n <= kDXFLastMessageNumber; ++n) {
        const bool everyTime = n <= 7 || n == 9 || n == 10 || n == 19 || n == 20;
        EXPECT_EQ(everyTime ? DXFMessageRule::EveryTime : DXFMessageRule::OncePerDrawing,
                  DXFMessageRuleOf(DXFMessageIdOf(n)))
            << n;
    }
    // The C constants are the table's numbers (both generated from it; this is the compiler's word).
    const std::pair<int, DXFMessageId> c[] = {
        {DXF_MSG_FILE_IN_USE, DXFMessageId::FileInUse},       {DXF_MSG_BAD_PATH, DXFMessageId::BadPath},
        {DXF_MSG_DISK_FULL, DXFMessageId::DiskFull},          {DXF_MSG_NON_FINITE, DXFMessageId::NonFinite},
        {DXF_MSG_NO_BLOCK, DXFMessageId::NoBlock},            {DXF_MSG_NO_STYLE, DXFMessageId::NoStyle},
        {DXF_MSG_OUT_OF_MEMORY, DXFMessageId::OutOfMemory},   {DXF_MSG_NOT_IN_CODE_PAGE, DXFMessageId::NotInCodePage},
        {DXF_MSG_BLOCK_DEFINED_AGAIN, DXFMessageId::BlockDefinedAgain},
        {DXF_MSG_CALL_FROM_HANDLER, DXFMessageId::CallFromHandler}, {DXF_MSG_IMPORT_FAILED, DXFMessageId::ImportFailed},
        {DXF_MSG_IMPORT_INCOMPLETE, DXFMessageId::ImportIncomplete}, {DXF_MSG_LAST, DXFMessageId::ImportIncomplete},
    };
    for (const auto& p : c)
        EXPECT_EQ(p.first, static_cast<int>(p.second));
}

TEST(MessageSink, GetsTheDrawingsMessagesAsValuesInTheOrderTheProcessHandlerGetsThem)
{
    const std::vector<DXFMessageId> expected = {DXFMessageId::BadColor, DXFMessageId::NonFinite, DXFMessageId::NoBlock,
                                                DXFMessageId::NoStyle};
    std::vector<std::string> byProcess;
    {
        // Without a sink: the process's handler, the texts of the table.
        dxftest::MessageCapture capture;
        {
            CDXFDrawing d(TempPath("no-sink.dxf").c_str(), "0", 7, 1);
            Troubles(d);
            EXPECT_EQ(static_cast<int>(DXFMessageId::NonFinite), d.GetLastMessage());
        }
        byProcess = capture.Messages();
    }
    std::vector<std::string> texts;
    for (DXFMessageId id : expected)
        texts.push_back(DXFMessageText(id));
    EXPECT_EQ(texts, byProcess);

    // With one: the values, each naming the drawing; the process's handler hears nothing.
    dxftest::MessageCapture capture;
    std::vector<Seen> seen;
    const std::string path = TempPath("sink.dxf");
    CDXFDrawing d(path.c_str(), "0", 7, 1,
                  [&](const DXFMessage& m) { seen.push_back({m.id, m.number, m.text, m.english, m.drawing}); });
    Troubles(d);
    EXPECT_EQ(0, d.DXFClose());
    EXPECT_EQ(expected, Ids(seen));
    for (const Seen& s : seen) {
        EXPECT_EQ(&d, s.drawing);
        EXPECT_EQ(static_cast<int>(s.id), s.number);
        EXPECT_EQ(DXFMessageText(s.id), s.text);
        EXPECT_EQ(DXFMessageText(s.id, DXFLanguage::English), s.english);
    }
    EXPECT_TRUE(capture.Messages().empty());
    EXPECT_EQ(static_cast<int>(DXFMessageId::NoStyle), d.GetLastMessage());

    // Set later, the sink takes the messages from then on; an empty one gives them back to the process.
    CDXFDrawing e(TempPath("sink-later.dxf").c_str(), "0", 7, 1);
    e.SetCurrentColor(-5);
    e.SetMessageSink([&](const DXFMessage& m) { seen.push_back({m.id, m.number, m.text, m.english, m.drawing}); });
    e.Line(kNaN, 0, 0, 0);
    e.SetMessageSink(nullptr);
    e.InsertBlock("NIGDY", 0, 0);
    e.DXFClose();
    EXPECT_EQ(DXFMessageId::NonFinite, seen.back().id);
    EXPECT_EQ((std::vector<std::string>{DXFMessageText(DXFMessageId::BadColor), DXFMessageText(DXFMessageId::NoBlock)}),
              capture.Messages());
}

TEST(MessageSink, TheWritePassSpeaksOnceTheFileIsWholeAndTheDrawingEmptied)
{
    for (bool destroy : {false, true}) {
        const std::string path = TempPath("write-pass.dxf");
        std::vector<Seen> seen;
        bool checked = false;
        {
            CDXFDrawing d(path.c_str(), "RYSUNEK", 7, 1, [&](const DXFMessage& m) {
                seen.push_back({m.id, m.number, m.text, m.english, m.drawing});
                if (m.id != DXFMessageId::NoStyle)
                    return;
                // Whole, closed and unlocked: another drawing may take the path at once.
                EXPECT_TRUE(Whole(path));
                EXPECT_EQ(std::string(), std::string(m.drawing->GetCurrentLayer().GetString()));
                EXPECT_EQ(static_cast<int>(DXFMessageId::NoStyle), m.drawing->GetLastMessage());
                checked = true;
            });
            Troubles(d);
            if (!destroy) {
                EXPECT_EQ(0, d.DXFClose());
            }
        }
        EXPECT_TRUE(checked) << destroy;
        EXPECT_EQ(4u, seen.size()) << destroy;
    }
}

// A handler that draws into its drawing while the file is written used to draw into what the write
// pass walked: now the drawing is written and emptied first, and the calls are refused.
TEST(MessageSink, AHandlerDrawingDuringCloseIsRefusedAndNoLineTakesAHandleAtOrPastTheSeed)
{
    struct Case
    {
        const char* name;
        int lines;  // drawn by the handler at each of 12 and 13
        bool destroy;
    };
    for (const Case& c : {Case{"100,000 lines at close", 100000, false}, Case{"2,000 at each, destroyed", 2000, true}}) {
        const std::string path = TempPath("drawn-at-close.dxf");
        std::vector<DXFMessageId> ids;
        {
            CDXFDrawing d(path.c_str(), "RYSUNEK", 7, 1, [&](const DXFMessage& m) {
                ids.push_back(m.id);
                if (m.id == DXFMessageId::NoBlock || m.id == DXFMessageId::NoStyle)
                    for (int i = 0; i < c.lines; ++i)
                        m.drawing->Line(i, 0, i, 1);
            });
            for (int i = 0; i < 3; ++i)
                d.Line(0, i, 1, i);
            d.InsertBlock("NIGDY_ZDEFINIOWANY", 0, 0);
            d.SetCurrentStyle("NIGDY_DODANY");
            d.Text(0, 0, "tekst", 0, 4, 0);
            if (!c.destroy) {
                EXPECT_EQ(0, d.DXFClose());
            }
        }
        EXPECT_EQ((std::vector<DXFMessageId>{DXFMessageId::NoBlock, DXFMessageId::NoStyle, DXFMessageId::CallFromHandler}),
                  ids)
            << c.name;
        const auto lines = dxftest::EntityRecords(path, "LINE");
        EXPECT_EQ(3u, lines.size()) << c.name;
        const auto file = dxftest::FileLines(path);
        const auto header = dxftest::Section(file, "HEADER");
        unsigned long long seed = 0;
        for (std::size_t i = 0; i + 3 < header.size(); ++i)
            if (header[i] == "$HANDSEED")
                seed = std::strtoull(header[i + 2].c_str(), nullptr, 16);
        ASSERT_GT(seed, 0u) << c.name;
        for (const auto& line : lines)
            EXPECT_LT(std::strtoull(dxftest::HandleOf(line).c_str(), nullptr, 16), seed) << c.name;
    }
}

TEST(MessageSink, AHandlerClosingItsOwnDrawingIsRefusedAndTheDrawingGoesOn)
{
    const std::string path = TempPath("closed-from-handler.dxf");
    std::vector<DXFMessageId> ids;
    int closed = -1;
    CDXFDrawing d(path.c_str(), "RYSUNEK", 7, 1, [&](const DXFMessage& m) {
        ids.push_back(m.id);
        if (m.id == DXFMessageId::NonFinite) {
            closed = m.drawing->DXFClose();
            m.drawing->SetCurrentColor(3);  // refused too, without a second message
        }
    });
    d.Line(kNaN, 0, 1, 1);
    EXPECT_EQ(static_cast<int>(DXFMessageId::CallFromHandler), closed);
    EXPECT_EQ(7, d.GetCurrentColor());
    d.Line(0, 0, 1, 1);
    EXPECT_EQ(0, d.DXFClose());
    EXPECT_EQ((std::vector<DXFMessageId>{DXFMessageId::NonFinite, DXFMessageId::CallFromHandler}), ids);
    EXPECT_EQ(1u, dxftest::EntityRecords(path, "LINE").size());
}

struct Thrown
{
    DXFMessageId id;
};

TEST(MessageSink, AHandlerThrowingAtEveryMessageLeavesNoCutFileNoDrawingAndNoLock)
{
    const auto thrower = [](const DXFMessage& m) { throw Thrown{m.id}; };
    // The constructor's message (a bad path): the exception passes, the drawing is gone.
    try {
        CDXFDrawing d((TempPath("missing") + "/x.dxf").c_str(), "0", 7, 1, thrower);
        ADD_FAILURE() << "the exception passes out of the constructor";
    } catch (const Thrown& t) {
        EXPECT_EQ(DXFMessageId::BadPath, t.id);
    }
    for (bool destroy : {false, true}) {
        const std::string path = TempPath("thrown.dxf");
        {
            CDXFDrawing d(path.c_str(), "0", 7, 1, thrower);
            EXPECT_THROW(d.Line(kNaN, 0, 1, 1), Thrown);
            d.Line(0, 0, 1, 1);
            d.InsertBlock("NIGDY", 0, 0);
            d.SetCurrentStyle("NIGDY_DODANY");
            d.Text(0, 0, "tekst", 0, 4, 0);
            if (!destroy) {
                try {
                    d.DXFClose();
                    ADD_FAILURE() << "the exception passes out of DXFClose";
                } catch (const Thrown& t) {
                    EXPECT_EQ(DXFMessageId::NoBlock, t.id);  // the first; the rest are dropped
                }
            }
        }
        EXPECT_TRUE(Whole(path)) << destroy;
        EXPECT_EQ(1u, dxftest::EntityRecords(path, "LINE").size()) << destroy;
        // The same path again: no message 1, the lock went with the file.
        std::vector<DXFMessageId> ids;
        CDXFDrawing again(path.c_str(), "0", 7, 1, [&](const DXFMessage& m) { ids.push_back(m.id); });
        EXPECT_EQ(0, again.DXFClose());
        EXPECT_TRUE(ids.empty()) << destroy;
    }
}

}  // namespace

// The renderer streams a drawing as it stands: that pass's messages wait for its end, as the write pass's do.
TEST(MessageSink, AStreamedDrawingSpeaksAfterItsLastByte)
{
    const std::string path = TempPath("streamed.dxf");
    std::size_t streamed = 0, atMessage = 0;
    std::vector<DXFMessageId> ids;
    CDXFDrawing d(path.c_str(), "RYSUNEK", 7, 1, [&](const DXFMessage& m) {
        ids.push_back(m.id);
        atMessage = streamed;
        for (int i = 0; i < 1000; ++i)
            m.drawing->Line(i, 0, i, 1);
    });
    d.SetCurrentStyle("NIGDY_DODANY");
    d.Text(0, 0, "tekst", 0, 4, 0);
    ASSERT_TRUE(DXFStreamDrawing(d, [&](const char*, std::size_t size) { streamed += size; }));
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(DXFMessageId::NoStyle, ids.front());
    EXPECT_GT(streamed, 0u);
    EXPECT_EQ(streamed, atMessage);
    d.DXFWillBeDrawn(0);
}
