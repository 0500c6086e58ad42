// The renderer on files made to hurt it: every one ends in moments, in little memory, with a picture
// and a note or with a message, and leaves no temporary file behind.
#include "DXFRender.h"
#include "TestSupport.h"
#include "platform/DXFPublishFile.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

// Every umask call of this program, the renderer's too, is counted on its way to the kernel: changing the
// mask for a moment, even to read it, hands the host's other threads' new files a cleared mask.
static int g_umaskCalls = 0;
// Defined with C linkage in this executable, so a call to umask from code linked into it resolves
// here instead of to the C library. The two tests of file modes read the count. Tests set it to 0
// after their own umask call, so that what remains is the renderer's doing.
extern "C" mode_t umask(mode_t mask)
{
    ++g_umaskCalls;
    // The raw system call reaches the kernel directly; calling umask here would only call this
    // function again, without end.
    return static_cast<mode_t>(::syscall(SYS_umask, mask));
}

namespace {

using dxftest::HiddenFiles;
using dxftest::TempPath;

// Catches what is said through the process's message box handler for as long as the object lives,
// then puts the earlier handler back. The handler holds this object's address, so it must not be
// copied or moved, and it has to be made before the render whose words are wanted.
struct Messages
{
    std::vector<std::string> said;
    DXFMessageBoxHandler previous;
    Messages()
    {
        previous = DXFSetMessageBoxHandler([this](const char* text) { said.emplace_back(text); });
    }
    ~Messages() { DXFSetMessageBoxHandler(previous); }
    // Joins the messages with line ends so that a test can look for a part of the text without
    // knowing which message holds it. With nothing said the result is empty.
    std::string All() const
    {
        std::string all;
        for (const std::string& s : said)
            all += s + "\n";
        return all;
    }
};

// A DXF text from groups written code|value|code|value...
std::string Dxf(const std::string& groups)
{
    std::string text = groups;
    for (char& c : text)
        if (c == '|')
            c = '\n';
    // The last value needs its own line end, since callers leave off the closing bar.
    return text + "\n";
}

// The line from 0,0 to 100,50 follows the entity under test. A file whose hostile entity draws
// nothing therefore still has something to show, and can be expected to give a picture. The groups
// must not be empty, or the doubled bar would put an empty line where a group code belongs.
std::string Entities(const std::string& groups)
{
    return Dxf("0|SECTION|2|ENTITIES|" + groups + "|0|LINE|8|0|10|0|20|0|11|100|21|50|0|ENDSEC|0|EOF");
}

// The block is named B and based at 0,0, so the entities must insert it by that name. The same
// closing line as in Entities stands outside the block and is untouched by the insert's scale.
std::string WithBlock(const std::string& block, const std::string& entities)
{
    return Dxf("0|SECTION|2|BLOCKS|0|BLOCK|8|0|2|B|10|0|20|0|" + block + "|0|ENDBLK|0|ENDSEC|0|SECTION|2|ENTITIES|" +
               entities + "|0|LINE|8|0|10|0|20|0|11|100|21|50|0|ENDSEC|0|EOF");
}

// The bar goes between the copies only, never before the first or after the last, because callers
// add their own. With n of 0 the result is empty.
std::string Repeat(const std::string& s, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += (i ? "|" : "") + s;
    return out;
}

// Blocks B1..Bn, each inserting the one before ten times: 10^n times what B0 draws from one insert.
std::string NestedTenfold(int n = 8, const std::string& drawn = "0|LINE|8|0|10|0|20|0|11|1|21|1")
{
    // B0 holds what is really drawn. Each block above it holds ten inserts of the one below, so
    // the file grows by ten inserts a level while the drawing grows tenfold. With n of 8 one
    // insert asks for 10^8 lines, ten times the limit of 10000000; with n of 5 it asks for 100000
    // and is drawn.
    std::string blocks = "0|SECTION|2|BLOCKS|0|BLOCK|8|0|2|B0|10|0|20|0|" + drawn + "|0|ENDBLK";
    for (int i = 1; i <= n; ++i) {
        blocks += "|0|BLOCK|8|0|2|B" + std::to_string(i) + "|10|0|20|0";
        // The ten copies stand side by side, at X 0 to 9, rather than on one another.
        for (int k = 0; k < 10; ++k)
            blocks += "|0|INSERT|8|0|2|B" + std::to_string(i - 1) + "|10|" + std::to_string(k) + "|20|0";
        blocks += "|0|ENDBLK";
    }
    return Dxf(blocks + "|0|ENDSEC|0|SECTION|2|ENTITIES|0|INSERT|8|0|2|B" + std::to_string(n) +
               "|10|0|20|0|0|ENDSEC|0|EOF");
}

// A closed polyline boundary of four corners, 10 units wide and high, with no bulges and no source
// objects.
const std::string kSquare = "92|2|72|0|73|1|93|4|10|0|20|0|10|10|20|0|10|10|20|10|10|0|20|10|97|0";

// The fill carries the solid flag behind its name, as in "SOLID|70|1" or "ANSI31|70|0". The
// boundary path comes next, and the pattern's line definitions must come last, after the style and
// type groups. A solid fill passes an empty pattern, which adds no bar.
std::string Hatch(const std::string& fill, const std::string& path, const std::string& pattern)
{
    return "0|HATCH|8|0|100|AcDbHatch|2|" + fill + "|71|0|91|1|" + path + "|75|0|76|1" + (pattern.empty() ? "" : "|" + pattern);
}

// One arc edge about 5,5 with radius 5, from 0 degrees to the given end. The end is passed as text
// so that the file holds exactly the spelling under test, such as 1e12.
std::string ArcEdge(const char* end)
{
    return Hatch("SOLID|70|1", std::string("92|1|93|1|72|2|10|5|20|5|40|5|50|0|51|") + end + "|73|1|97|0", "");
}

// One hostile file and what must come of it. A refused file has drawn false and a message; a drawn
// one may have a message too, when something was left out of the picture.
struct Case
{
    const char* name;
    std::string dxf;
    bool drawn;           // a picture is made
    const char* message;  // a part of what is said, or "" for nothing
    // At -1 the sub-paths are not counted. The arc to 1e20 degrees expects 2, itself and the
    // closing line, while the text of height 1e-320 expects 1, since only the closing line is
    // left.
    int paths = -1;       // the sub-paths of its SVG, where they tell
};

std::vector<Case> Cases()
{
    const std::string insertB = "0|INSERT|8|0|2|B|10|0|20|0";
    return {
        {"block inserting itself 3 times", WithBlock("0|LINE|8|0|10|0|20|0|11|1|21|1|" + Repeat(insertB, 3), insertB),
         true, "3 insert(s) of a block inside itself are left out"},
        {"block inserting itself 10 times", WithBlock(Repeat(insertB, 10), insertB), true,
         "10 insert(s) of a block inside itself"},
        {"blocks nested tenfold", NestedTenfold(), false, "it would draw more than 10000000 lines"},
        {"a hatch of 14,000 lines inserted a thousand times",
         NestedTenfold(3, Hatch("ANSI31|70|0", "92|2|72|0|73|1|93|4|10|0|20|0|10|100|20|0|10|100|20|100|10|0|20|100|97|0",
                                "52|0|41|1|77|0|78|1|53|45|43|0|44|0|45|-0.005|46|0.005|79|0")),
         false, "it would draw more than 10000000 lines"},
        {"a block inserting itself defined after the entities began",
         Dxf("0|SECTION|2|ENTITIES|0|ENDSEC|0|SECTION|2|BLOCKS|0|BLOCK|8|0|2|B|10|0|20|0|" + Repeat(insertB, 3) +
             "|0|ENDBLK|0|ENDSEC|0|SECTION|2|ENTITIES|" + insertB + "|0|LINE|8|0|10|0|20|0|11|100|21|50|0|ENDSEC|0|EOF"),
         true, "3 insert(s) of a block inside itself"},
        {"spline edge of 9e18 knots and 2e9 control points",
         Entities(Hatch("SOLID|70|1",
                        "92|1|93|1|72|4|94|3|73|0|74|0|95|9000000000000000000|96|2000000000|40|0|40|1|10|0|20|0|10|10|"
                        "20|10|97|0",
                        "")),
         true, ""},
        {"hatch arc edge to 1e8 degrees", Entities(ArcEdge("1e8")), true, ""},
        {"hatch arc edge to 1e9 degrees", Entities(ArcEdge("1e9")), true, ""},
        {"hatch arc edge to 1e12 degrees", Entities(ArcEdge("1e12")), true, ""},
        {"arc to 1e20 degrees", Entities("0|ARC|8|0|10|50|20|25|40|10|50|0|51|1e20"), true, "", 2},
        {"ellipse to parameter 1e300", Entities("0|ELLIPSE|8|0|10|50|20|25|11|10|21|0|40|0.5|41|0|42|1e300"), true, ""},
        {"pattern line based at -1e17",
         Entities(Hatch("ANSI31|70|0", kSquare, "52|0|41|1|77|0|78|1|53|45|43|-1e17|44|0|45|-0.7|46|0.7|79|0")), true,
         ""},
        {"circle of radius 1e308", Entities("0|CIRCLE|8|0|10|0|20|0|40|1e308"), false, "spans more units than a number holds"},
        {"circle of radius 1e308 in a block scaled 10", WithBlock("0|CIRCLE|8|0|10|0|20|0|40|1e308", insertB + "|41|10|42|10"),
         true, "1 entity(ies) whose height, scale or size cannot be drawn"},
        {"text of height 1e-320", Entities("0|TEXT|8|0|10|0|20|0|40|1e-320|1|AB"), true, "1 entity(ies) whose height", 1},
        {"text of height 1e308", Entities("0|TEXT|8|0|10|0|20|0|40|1e308|1|AB"), true, "1 entity(ies) whose height"},
        {"mtext of height 1e300", Entities("0|MTEXT|8|0|10|0|20|0|40|1e300|1|AB"), true, "1 entity(ies) whose height"},
        {"insert of X scale 0",
         WithBlock("0|TEXT|8|0|10|0|20|0|40|2|1|AB|0|ARC|8|0|10|0|20|0|40|1|50|0|51|90", insertB + "|41|0"), true,
         "1 entity(ies) whose height"},
        {"line from 1e308 to -1e308 in a block scaled 10",
         WithBlock("0|LINE|8|0|10|1e308|20|0|11|-1e308|21|0", insertB + "|41|10|42|10"), true, "", 2},
        {"line from 1e308 to -1e308", Entities("0|LINE|8|0|10|1e308|20|0|11|-1e308|21|0"), false, "spans more units than a number holds"},
        {"group code 4294967296", Dxf("0|SECTION|2|ENTITIES|4294967296|LINE|8|0|0|ENDSEC|0|EOF"), false,
         "the group stream is broken at line 5: \"4294967296\" is not a group code (0 to 1071)"},
        {"group code -1", Dxf("0|SECTION|2|ENTITIES|-1|LINE|0|ENDSEC|0|EOF"), false, "at line 5: \"-1\" is not a group code"},
        {"a value missing at the end", Dxf("0|SECTION|2|ENTITIES|0|ENDSEC|0"), false,
         "the file ends after a group code, without its value"},
    };
}

// The format tried beside SVG: PNG where cairo is built in. Without cairo it is SVG again, so the
// loop below then renders each file to SVG twice.
std::string Format() { return
#if defined(DXF_RENDER_CAIRO)
    ".png";
#else
    ".svg";
#endif
}

TEST(RenderHostile, EveryFileEndsInAPictureOrAMessageAndLeavesNoTemporary)
{
    const std::string folder = TempPath("render_hostile");
    ::mkdir(folder.c_str(), 0777);
    int n = 0;
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        // The input takes the number before it is raised and the picture takes it as it is raised,
        // so in3.dxf gives out3. The two initialisers run in this order, and the increment has to
        // stay in the second.
        std::string dxf = folder + "/in" + std::to_string(n) + ".dxf", picture = folder + "/out" + std::to_string(n++);
        for (const std::string& format : {Format(), std::string(".svg")}) {
            // A picture left by an earlier run would make a refused file look drawn in the check
            // of existence below.
            std::remove((picture + format).c_str());
            if (std::FILE* f = std::fopen(dxf.c_str(), "wb")) {
                std::fwrite(c.dxf.data(), 1, c.dxf.size(), f);
                std::fclose(f);
            }
            Messages messages;
            EXPECT_EQ(DXFRenderFile(dxf.c_str(), (picture + format).c_str()), c.drawn) << messages.All();
            // The return value and the disk must agree: a refusal leaves no picture at all, not
            // even a partial one.
            EXPECT_EQ(::access((picture + format).c_str(), F_OK) == 0, c.drawn);
            EXPECT_NE(messages.All().find(c.message), std::string::npos) << messages.All();
            // An empty message is found in any text, so the check above proves nothing for it. A
            // case that expects silence has to be held to it here.
            if (!*c.message && c.drawn) {
                EXPECT_EQ(messages.said.size(), 0u) << messages.All();
            }
            // Temporaries show up as hidden files in the picture's folder, so this holds after a
            // refusal as well as after a success.
            EXPECT_EQ(HiddenFiles(folder), 0);
            if (c.paths >= 0 && format == ".svg") {
                std::string svg = dxftest::ReadFile(picture + format);
                int paths = 0;
                // One path element may hold several sub-paths, each begun by an M, so the M's are
                // counted up to the end of the tag rather than the elements. Moving on by one
                // character keeps the search from finding the same element again.
                for (std::size_t at = 0; (at = svg.find("<path d=\"", at)) != std::string::npos; ++at)
                    for (std::size_t i = at; svg[i] != '>'; ++i)
                        paths += svg[i] == 'M';
                EXPECT_EQ(paths, c.paths) << svg;
            }
        }
    }
}

// What is not a regular file is refused before a byte is read; a line without an end stops at the limit.
TEST(RenderHostile, ReadsOnlyRegularFilesAndLinesOfBoundedLength)
{
    const std::string folder = TempPath("render_input");
    ::mkdir(folder.c_str(), 0777);
    const std::string fifo = folder + "/fifo.dxf", sparse = folder + "/sparse.dxf";
    ::unlink(fifo.c_str());
    // Opening a fifo for reading in the ordinary way waits for a writer, and none ever comes here.
    // A renderer that opened it so would hang instead of failing.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Two gigabytes of nothing, held by no block of the disk.
    int fd = ::open(sparse.c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0600);
    ASSERT_GE(fd, 0);
    // 2LL << 30 is 2147483648, one more than a 32-bit int holds, hence the long long. The hole
    // reads back as zero bytes without a line end, so the whole file is one line, and reading must
    // give up at 1048576 bytes.
    ASSERT_EQ(::ftruncate(fd, 2LL << 30), 0);
    ::close(fd);
    const struct
    {
        std::string path, said;
    } inputs[] = {
        {fifo, ": it is not a regular file"},
        {"/dev/zero", ": it is not a regular file"},
        {"/dev/urandom", ": it is not a regular file"},
        {folder, ": it is not a regular file"},
        {sparse, "the group stream is broken at line 1: it is longer than 1048576 bytes"},
    };
    for (const auto& in : inputs) {
        SCOPED_TRACE(in.path);
        Messages messages;
        // The picture's name is a good one, so the refusal can only come from the input.
        EXPECT_FALSE(DXFRenderFile(in.path.c_str(), (folder + "/out.svg").c_str()));
        EXPECT_NE(messages.All().find(in.said), std::string::npos) << messages.All();
        EXPECT_EQ(HiddenFiles(folder), 0);
    }
    ::unlink(fifo.c_str());
    ::unlink(sparse.c_str());
}

// An arc of a library drawing swept to 1e20 degrees, into pictures whose names fill a folder's entry.
TEST(RenderHostile, ADrawingsEndlessArcAndTheLongestPictureNames)
{
    const std::string folder = TempPath("render_names");
    ::mkdir(folder.c_str(), 0777);
    CDXFDrawing d(TempPath("render_names.dxf").c_str(), "0", 7, 1);
    d.Arc(0, 100, 100, 0, 0, 1e20);
    // With ".svg" the names are 254 and 255 bytes long, and 255 is the most that common Linux file
    // systems take. A temporary named by adding to the picture's name would not fit, though the
    // picture itself does.
    for (std::size_t length : {250u, 251u}) {
        std::string picture = folder + "/" + std::string(length, 'a') + ".svg";
        SCOPED_TRACE(length + 4);
        Messages messages;
        EXPECT_TRUE(DXFRenderDrawing(d, picture.c_str())) << messages.All();
        EXPECT_EQ(::access(picture.c_str(), F_OK), 0);
        EXPECT_EQ(HiddenFiles(folder), 0);
        std::remove(picture.c_str());
    }
}

// The picture is an ordinary file that the host's umask narrows, made without touching the umask.
TEST(RenderHostile, APictureTakesTheUmaskWhichIsNeverChanged)
{
    const std::string folder = TempPath("render_umask");
    ::mkdir(folder.c_str(), 0777);
    CDXFDrawing d(TempPath("render_umask.dxf").c_str(), "0", 7, 1);
    d.Line(0, 0, 10, 10);
    // umask answers with the mask it replaces, so this call is also the way to learn the one to
    // put back at the end.
    const mode_t saved = ::umask(022);
    for (mode_t mask : {00, 022, 027, 077}) {
        for (const char* kind : {"svg", "png"}) {
            // The trace shows the mask in decimal: 027 appears as 23 and 077 as 63.
            SCOPED_TRACE(std::to_string(mask) + " " + kind);
            const std::string picture = folder + "/picture." + kind;
            // The picture has to be a new file each time, so that its mode comes from the mask and
            // not from a picture made under the mask before.
            std::remove(picture.c_str());
            ::umask(mask);
            // Cleared only after the test has set its own mask, which went through the same
            // counter.
            g_umaskCalls = 0;
            Messages messages;
            EXPECT_TRUE(DXFRenderDrawing(d, picture.c_str())) << messages.All();
            EXPECT_EQ(g_umaskCalls, 0);
            struct stat st;
            ASSERT_EQ(::stat(picture.c_str(), &st), 0);
            // The mask takes bits away from 0666: 027 leaves 0640 and 077 leaves 0600. The 07777
            // drops the file type that stat gives along with the mode.
            EXPECT_EQ(st.st_mode & 07777, 0666 & ~mask);
        }
    }
    ::umask(saved);
    EXPECT_EQ(HiddenFiles(folder), 0);
}

// dxfsheet's way: a new file takes the umask, a replaced one keeps its mode but a set-ID or sticky bit;
// neither changes the umask on the way.
TEST(RenderHostile, APublishedFileKeepsTheModeItReplacesAndNeverChangesTheUmask)
{
    const std::string folder = TempPath("publish_mode");
    ::mkdir(folder.c_str(), 0777);
    const mode_t saved = ::umask(022);
    struct Case
    {
        mode_t mask;
        int before;  // the mode of the file replaced, -1 for none
        mode_t after;
    };
    // The first three cases replace nothing, so the mask decides. The others replace a file: 0640
    // stays 0640 under a mask of 077 that would make a new file 0600, and 07750 comes back as
    // 0750, without its set-ID and sticky bits.
    for (const Case& c : {Case{022, -1, 0644}, Case{077, -1, 0600}, Case{00, -1, 0666}, Case{077, 0640, 0640},
                          Case{022, 07750, 0750}, Case{00, 0604, 0604}}) {
        SCOPED_TRACE(std::to_string(c.mask) + " " + std::to_string(c.before));
        const std::string target = folder + "/sheet.dxf";
        std::remove(target.c_str());
        if (c.before >= 0) {
            std::FILE* old = std::fopen(target.c_str(), "wb");
            ASSERT_NE(old, nullptr);
            std::fclose(old);
            // The mode given to a new file is narrowed by the umask, but chmod sets it exactly, so
            // the old file has the mode the case names.
            ASSERT_EQ(::chmod(target.c_str(), static_cast<mode_t>(c.before)), 0);
        }
        ::umask(c.mask);
        g_umaskCalls = 0;
        {
            // The inner braces end the object before the checks, so whatever its destructor does
            // is part of what the umask count and the search for hidden files cover. An empty path
            // means that no file could be made, and Why tells the reason.
            dxf::PublishFile file(target, true);
            ASSERT_FALSE(file.Path().empty()) << file.Why();
            EXPECT_TRUE(file.Publish()) << file.Why();
        }
        EXPECT_EQ(g_umaskCalls, 0);
        struct stat st;
        ASSERT_EQ(::stat(target.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.after);
    }
    ::umask(saved);
    EXPECT_EQ(HiddenFiles(folder), 0);
}

// Cleans up, then lets the signal end the process as it would have without a handler. The default
// action has to be back before the signal is raised again, or this function would be entered once
// more. The parent then sees a death by that signal and not an ordinary exit.
extern "C" void RemoveAndDie(int signal)
{
    DXFRenderRemoveTemporaries();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// A host that ends on a signal while a picture is drawn removes the temporary with the renderer's call.
TEST(RenderHostile, AHostEndedBySignalRemovesTheTemporary)
{
    const std::string folder = TempPath("render_signal"), dxf = folder + "/million.dxf";
    ::mkdir(folder.c_str(), 0777);
    // 100000 lines stay under the limit, so the file is drawn and not refused, and the drawing
    // takes long enough for the parent to catch it at work.
    const std::string text = NestedTenfold(5);
    if (std::FILE* f = std::fopen(dxf.c_str(), "wb")) {
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
    for (int signal : {SIGINT, SIGTERM, SIGABRT}) {
        SCOPED_TRACE(signal);
        pid_t child = ::fork();
        if (child == 0) {
            // Installed before the drawing starts. The parent sends its signal once a temporary is
            // seen, so by then the handler is in place.
            std::signal(signal, RemoveAndDie);
            DXFRenderFile(dxf.c_str(), (folder + "/million.svg").c_str());
            // Leaves without the test program's own exit work, which belongs to the parent. A
            // child that gets this far ended normally, and the check of its status below then
            // fails.
            _exit(0);
        }
        // Wait for the temporary, then end the host.
        bool drawing = false;
        // Looks up to 20000 times with a millisecond between, about 20 seconds at least, and
        // sleeps only when nothing was found, so that the signal follows quickly once the
        // temporary is there.
        for (int tries = 0; tries < 20000 && !drawing; ++tries)
            if (!(drawing = HiddenFiles(folder) > 0))
                ::usleep(1000);
        // An expectation and not an assertion, since the child must still be ended and waited for
        // when no temporary was seen.
        EXPECT_TRUE(drawing) << "no temporary file appeared";
        ::kill(child, signal);
        int status = 0;
        // A wait broken off by a signal returns below zero and is simply tried again.
        while (::waitpid(child, &status, 0) < 0) {
        }
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        EXPECT_EQ(HiddenFiles(folder), 0);
        std::remove((folder + "/million.svg").c_str());
    }
}

// Runs dxfrender with args (each quoted) in the environment env sets; its exit code and what it printed,
// both streams together. By default its locale is English, whatever the machine's.
int RunDxfrender(const std::string& args, std::string* out, const std::string& environment = "LC_ALL=C")
{
    // The line goes through a shell, so the callers put paths in single quotes and a path must not
    // hold one itself. The environment is handed to env, which takes options such as -u as well as
    // assignments.
    std::FILE* pipe =
        ::popen(("env " + environment + " '" + DXF_RENDER_TOOL + "' " + args + " 2>&1").c_str(), "r");
    if (!pipe)
        return -1;
    out->clear();
    char buffer[4096];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        out->append(buffer, got);
    const int status = ::pclose(pipe);
    // A tool ended by a signal gives -1, which no exit code from 0 to 255 can be mistaken for.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Every option --help lists is one the command line takes, with a value of the kinds it names.
TEST(RenderHostile, EveryOptionTheHelpListsIsTaken)
{
    const std::string folder = TempPath("render_command");
    ::mkdir(folder.c_str(), 0777);
    const std::string dxf = folder + "/plan.dxf", picture = folder + "/plan.svg";
    {
        // The braces end the drawing before the tool is started, so that its file is finished when
        // it is read.
        CDXFDrawing d(dxf.c_str(), "0", 7, 1);
        d.Line(0, 0, 100, 50);
    }
    std::string help;
    ASSERT_EQ(RunDxfrender("--help", &help), 0) << help;
    // Searching backwards from position 0 can only match at the very start, so this asks whether
    // the help begins with the usage.
    ASSERT_EQ(help.rfind("usage: dxfrender ", 0), 0u) << help;
    int options = 0;
    std::size_t at = 0;
    // An option's line is known by its two leading spaces and dash; a continuation line without
    // the dash is passed over.
    while ((at = help.find("\n  -", at)) != std::string::npos) {
        // "  --scale 1:N|N:1|S|fit   what it does": the names before the value, the value's first choice.
        const std::string line = help.substr(at + 3, help.find('\n', at + 1) - at - 3);
        ++at;
        // Two spaces part the option from its description, so the names and the value may hold
        // single spaces only.
        const std::string shown = line.substr(0, line.find("  "));
        // Names joined by ", " take no value; one name may be followed by its value's choices.
        std::vector<std::string> names;
        std::string value;
        if (shown.find(", ") != std::string::npos) {
            // Cuts at each ", ", so "-h, --help" gives both names. The last name has no comma
            // after it; the length is then npos, which takes the rest, and the same npos ends the
            // loop.
            for (std::size_t from = 0, comma; from != std::string::npos;
                 from = comma == std::string::npos ? comma : comma + 2) {
                comma = shown.find(", ", from);
                names.push_back(shown.substr(from, comma == std::string::npos ? comma : comma - from));
            }
        } else {
            names.push_back(shown.substr(0, shown.find(' ')));
            if (shown.find(' ') != std::string::npos)
                value = shown.substr(shown.find(' ') + 1);
        }
        // Only the first choice is tried: "1:N|N:1|S|fit" becomes "1:N", and the loop below turns
        // that into "1:50".
        value = value.substr(0, value.find('|'));
        // A number for a placeholder: 5 mm of margin, 50 for N (1:50, 50 dpi).
        if (value == "MM")
            value = "5";
        // Ends because the number put in holds no N.
        for (std::size_t n; (n = value.find('N')) != std::string::npos;)
            value.replace(n, 1, "50");
        for (const std::string& name : names) {
            SCOPED_TRACE(name + " " + value);
            std::string said;
            // The help options are run without files and must print the usage first. For the
            // others the word must not appear anywhere, since it would mean that the command line
            // was refused.
            const bool ownsHelp = name == "-h" || name == "--help";
            const int code = RunDxfrender(name + (value.empty() ? "" : " '" + value + "'") +
                                              (ownsHelp ? "" : " '" + dxf + "' '" + picture + "'"),
                                          &said);
            EXPECT_EQ(code, 0) << said;
            EXPECT_EQ(said.find("usage:"), ownsHelp ? 0u : std::string::npos) << said;
            ++options;
        }
    }
    // Guards the parsing above: if the layout of the help changed and no option were found, the
    // loop would pass without testing anything.
    EXPECT_GE(options, 12) << help;
}

// A command line it cannot take ends with 2, a line that says why and the usage.
TEST(RenderHostile, ABadCommandLineSaysWhy)
{
    // The files named here need not exist, because the command line is refused before any is
    // opened. A drawing that cannot be read ends with 1 instead, as the table of languages below
    // shows.
    const struct
    {
        const char* args;
        const char* why;
    } kCases[] = {
        {"--bogus a.dxf a.svg", "unknown option --bogus"},
        {"a.dxf a.svg --paper", "--paper takes auto|drawing|A4|A3|A2|A1|A0"},
        {"--paper B5 a.dxf a.svg", "unknown paper B5"},
        {"--units km a.dxf a.svg", "--units takes mm, cm or m, not km"},
        {"--dpi many a.dxf a.svg", "--dpi takes a number"},
        {"--margin 5mm a.dxf a.svg", "--margin takes a number"},
        {"--scale 1:0 a.dxf a.svg", "--scale takes 1:N, N:1, a number above 0 or fit, not 1:0"},
        {"a.dxf", "give a drawing and at least one picture"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.args);
        std::string said;
        EXPECT_EQ(RunDxfrender(c.args, &said), 2);
        // The first line is compared whole, so neither a second reason nor a word more can slip in
        // before the usage.
        EXPECT_EQ(said.substr(0, said.find('\n')), std::string("dxfrender: ") + c.why);
        EXPECT_NE(said.find("\nusage: dxfrender "), std::string::npos) << said;
    }
}

// dxfrender speaks Polish when the locale's language is, English otherwise, and the language --lang names
// wherever it stands on the line: the renderer's notes and refusals, the line of each picture and the
// refusals of its options.
TEST(RenderHostile, TheCommandLineSpeaksTheLocalesLanguageOrTheOneAsked)
{
    const std::string folder = TempPath("render_language");
    ::mkdir(folder.c_str(), 0777);
    const std::string dxf = folder + "/self.dxf", picture = folder + "/self.svg", missing = folder + "/brak.dxf";
    {
        const std::string insertB = "0|INSERT|8|0|2|B|10|0|20|0";
        // A block that inserts itself three times makes the renderer add a note to a picture it
        // does draw, so one run shows the language of the note and of the picture's line together.
        const std::string text = WithBlock("0|LINE|8|0|10|0|20|0|11|1|21|1|" + Repeat(insertB, 3), insertB);
        std::FILE* f = std::fopen(dxf.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
    // The file must be absent for the system's error to be the one the table expects.
    std::remove(missing.c_str());
    // LC_ALL and LC_MESSAGES both outrank LANG, so they are taken out of the environment first;
    // otherwise the machine's own settings could decide the language.
    const std::string polish = "-u LC_ALL -u LC_MESSAGES LANG=pl_PL.UTF-8";
    const std::string files = "'" + dxf + "' '" + picture + "'";
    const std::string usage = "\nusage: dxfrender ";
    // Some plain letters are written as escapes, as in \x9B\x63i, because a hex escape takes in
    // every hex digit after it and would swallow the c. In one row --lang stands after the bad
    // --paper value and still sets the language of the refusal; --lang de names no language to
    // use, so the locale's is spoken.
    const struct
    {
        std::string environment, args;
        int code;
        std::string said;  // every line, in the order printed (standard error first: it is unbuffered)
    } kCases[] = {
        {polish, files, 0,
         picture + ": pomini\xC4\x99to wstawienia bloku w nim samym: 3\n" + picture +
             ": A4 poziomo, 1:1, jego jednostki przyj\xC4\x99to za milimetry (rysunek ich nie podaje)\n"},
        {polish, "--lang en " + files, 0,
         picture + ": 3 insert(s) of a block inside itself are left out\n" + picture +
             ": A4 across, 1:1, its units taken for millimetres (the drawing names none)\n"},
        {"LC_ALL=C", "--lang pl --paper drawing --units mm " + files, 0,
         picture + ": pomini\xC4\x99to wstawienia bloku w nim samym: 3\n" + picture +
             ": w\xC5\x82\x61sny rozmiar rysunku, 1:1\n"},
        {polish, "'" + missing + "' '" + picture + "'", 1,
         "Nie mo\xC5\xBCna narysowa\xC4\x87 " + picture + ": nie mo\xC5\xBCna odczyta\xC4\x87 " + missing +
             ": nie ma takiego pliku ani katalogu\n"},
        {polish, "--lang en '" + missing + "' '" + picture + "'", 1,
         "Cannot render " + picture + ": cannot read " + missing + ": No such file or directory\n"},
        // LC_ALL, set, wins over LANG.
        {"LC_ALL=en_GB.UTF-8 LANG=pl_PL.UTF-8", "'" + missing + "' '" + picture + "'", 1,
         "Cannot render " + picture + ": cannot read " + missing + ": No such file or directory\n"},
        {polish, "--units km a.dxf a.svg", 2, "dxfrender: --units przyjmuje mm, cm albo m, a nie km" + usage},
        {polish, "--dpi many a.dxf a.svg", 2, "dxfrender: --dpi wymaga liczby" + usage},
        {"LC_ALL=C", "a.dxf a.svg --paper B5 --lang pl", 2, "dxfrender: nieznany format papieru B5" + usage},
        {"LC_ALL=C", "--lang pl a.dxf a.svg --paper", 2,
         "dxfrender: --paper wymaga warto\xC5\x9B\x63i auto|drawing|A4|A3|A2|A1|A0" + usage},
        {polish, "--bogus a.dxf a.svg", 2, "dxfrender: nieznana opcja --bogus" + usage},
        {polish, "--scale 1:0 a.dxf a.svg", 2,
         "dxfrender: --scale przyjmuje 1:N, N:1, liczb\xC4\x99 wi\xC4\x99ksz\xC4\x85 od 0 albo fit, a nie 1:0" + usage},
        {polish, "a.dxf", 2, "dxfrender: podaj rysunek i co najmniej jeden obraz" + usage},
        {polish, "--lang de a.dxf a.svg", 2, "dxfrender: --lang przyjmuje pl albo en, a nie de" + usage},
        {"LC_ALL=C", "--lang de a.dxf a.svg", 2, "dxfrender: --lang takes pl or en, not de" + usage},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.environment + " " + c.args);
        std::string said;
        EXPECT_EQ(RunDxfrender(c.args, &said, c.environment), c.code) << said;
        // A refused command line is followed by the whole usage, so only the start of the output
        // is compared, up to the usage's first words. For the other codes the output must match to
        // the last byte, which also rules out a stray line in the wrong language.
        if (c.code == 2) {
            EXPECT_EQ(said.substr(0, c.said.size()), c.said);
        } else {
            EXPECT_EQ(said, c.said);
        }
    }
}

}  // namespace
