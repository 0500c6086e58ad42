// The faults of the file system a host meets, each made real rather than mocked, in one table.
// Every case runs in a child process of its own, so that a lowered limit, an ignored signal or a
// dropped user stays there. In each the drawing goes on taking the host's calls after the fault,
// shows the message of the cause exactly once, does not crash, leaks nothing, and leaves the disk as
// the table says; a drawing made afterwards in the same process is written whole and shows nothing.
#include "TestSupport.h"

#include "writer/CDXFMessages.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <grp.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Present when the tests are built with AddressSanitizer: checks for leaks without ending the process.
extern "C" int __lsan_do_recoverable_leak_check() __attribute__((weak));

namespace {

using Lines = std::vector<std::string>;

// The host's calls: layers, entities of most kinds, a block, a hatch, a dimension and a sheet table;
// extraLines more lines make the file as large as a case needs.
void HostCalls(CDXFDrawing& d, int extraLines)
{
    d.AddLayer("SCIANY", 1);
    d.AddLineType(5, 1.0);
    d.AddStyle("OPIS", 6);
    d.SetCurrentLayer("SCIANY");
    d.SetCurrentHatch(31, 0.5);
    d.Rectangle(0, 0, 12, 8);
    d.Circle(3, 3, 1);
    d.SetCurrentHatch(0, 1.0);
    d.BeginBlock("SLUP");
    d.Line(-0.2, -0.2, 0.2, 0.2);
    d.EndBlock();
    d.InsertBlock("SLUP", 5, 5);
    d.Text(1, 9, "Rzut \xA3\xF3""d\x9F", 0, 4, 0);
    d.DimensionLine("1200", 0, 0, 12, 0, 0, 1, 0.25, 0.2, 0.3, 3, 0);
    d.RysujTabeleGlowna(20, 10, 1);
    for (int i = 0; i < extraLines; ++i)
        d.Line(i, 0, i, 10);
}

// The drawing every case builds, written where nothing goes wrong.
std::string ReferenceBytes(int extraLines)
{
    std::string path = dxftest::TempPath("fault_reference.dxf");
    {
        CDXFDrawing d(path.c_str(), "RYSUNEK", 7, 1);
        HostCalls(d, extraLines);
    }
    return dxftest::ReadFile(path);
}

// What a child reports through its pipe.
struct ChildReport
{
    bool exitedCleanly = false;
    Lines messages;       // while the faulty drawing lived and was destroyed
    Lines laterMessages;  // while the drawing made afterwards lived
    bool leaked = false;
};

void PutString(int fd, const std::string& s)
{
    unsigned n = static_cast<unsigned>(s.size());
    if (write(fd, &n, sizeof n) != static_cast<ssize_t>(sizeof n) ||
        write(fd, s.data(), s.size()) != static_cast<ssize_t>(s.size()))
        _exit(3);
}

bool GetString(FILE* in, std::string& s)
{
    unsigned n;
    if (std::fread(&n, sizeof n, 1, in) != 1)
        return false;
    s.assign(n, '\0');
    return n == 0 || std::fread(&s[0], 1, n, in) == n;
}

struct FaultCase
{
    const char* name;
    int message;                                   // the one message shown
    std::function<std::string()> prepare;          // in the parent: returns the path the drawing writes to
    std::function<void()> restrict;                // in the child, before the drawing
    std::function<void()> lift;                    // in the child, after it: what can be undone
    int extraLines;
    std::function<void(const std::string&)> disk;  // in the parent, afterwards: the disk as it must be
    std::string laterPath;                         // where the drawing made afterwards writes ("" a fresh file)
};

ChildReport RunInChild(const FaultCase& c, const std::string& path, const std::string& laterPath)
{
    int fds[2];
    EXPECT_EQ(0, pipe(fds));
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        if (c.restrict)
            c.restrict();
        Lines messages, later;
        {
            dxftest::MessageCapture capture;
            {
                CDXFDrawing d(path.c_str(), "RYSUNEK", 7, 1);
                HostCalls(d, c.extraLines);
            }
            messages = capture.Messages();
        }
        if (c.lift)
            c.lift();
        {
            dxftest::MessageCapture capture;
            {
                CDXFDrawing d(laterPath.c_str(), "RYSUNEK", 7, 1);
                HostCalls(d, c.extraLines);
            }
            later = capture.Messages();
        }
        bool leaked = __lsan_do_recoverable_leak_check && __lsan_do_recoverable_leak_check() != 0;
        PutString(fds[1], std::to_string(messages.size()));
        for (const std::string& m : messages)
            PutString(fds[1], m);
        PutString(fds[1], std::to_string(later.size()));
        for (const std::string& m : later)
            PutString(fds[1], m);
        PutString(fds[1], leaked ? "leak" : "clean");
        _exit(0);
    }
    close(fds[1]);
    ChildReport r;
    FILE* in = fdopen(fds[0], "rb");
    std::string s;
    auto list = [&](Lines& out) {
        if (!GetString(in, s))
            return false;
        for (int n = std::stoi(s); n > 0; --n) {
            if (!GetString(in, s))
                return false;
            out.push_back(s);
        }
        return true;
    };
    bool complete = list(r.messages) && list(r.laterMessages) && GetString(in, s);
    r.leaked = s != "clean";
    std::fclose(in);
    int status = 0;
    EXPECT_EQ(pid, waitpid(pid, &status, 0));
    r.exitedCleanly = complete && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return r;
}

bool Exists(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

std::string WriteFile(const std::string& path, const std::string& bytes)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fputs(bytes.c_str(), f);
    std::fclose(f);
    return path;
}

// Makes the child a user without rights to what root made: nobody, as the tests run as root in CI.
// A user who is not root is refused by the permission bits alone.
void DropRoot()
{
    if (geteuid() != 0)
        return;
    if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)
        _exit(4);
    prctl(PR_SET_DUMPABLE, 1);  // the leak check traces the process, which a changed user forbids
}

rlimit g_savedLimit;

void LowerLimit(int resource, rlim_t value)
{
    getrlimit(resource, &g_savedLimit);
    rlimit lower = g_savedLimit;
    lower.rlim_cur = value;
    if (setrlimit(resource, &lower) != 0)
        _exit(5);
}

// A folder like a shared temporary folder: sticky, and everyone may write into it.
std::string SharedFolder()
{
    std::string dir = dxftest::TempPath("shared");
    mkdir(dir.c_str(), 0777);
    chmod(dir.c_str(), 01777);
    return dir;
}

const char* const kSystemFile = "a file the drawing must never touch\n";

// Plants a link owned by another user (nobody) in a shared folder; "" when the tests cannot give a
// file away, as a user who is not root.
std::string PlantedLink(const std::string& name, const std::string& target)
{
    if (geteuid() != 0)
        return "";
    std::string link = SharedFolder() + "/" + name;
    EXPECT_EQ(0, symlink(target.c_str(), link.c_str()));
    EXPECT_EQ(0, lchown(link.c_str(), 65534, 65534));
    return link;
}

// A drawing that waits for a reader would hang the child: the alarm ends it instead.
void NoWaiting() { alarm(20); }

// A reader of a FIFO that takes the first bytes of the drawing and quits, leaving the writer a closed pipe.
pid_t g_reader = -1;
std::string FifoWhoseReaderQuits()
{
    std::string path = dxftest::TempPath("quitting.fifo");
    std::remove(path.c_str());
    EXPECT_EQ(0, mkfifo(path.c_str(), 0666));
    int ready[2];
    EXPECT_EQ(0, pipe(ready));
    std::fflush(nullptr);
    g_reader = fork();
    if (g_reader == 0) {
        int reader = open(path.c_str(), O_RDONLY | O_NONBLOCK);
        int keeper = open(path.c_str(), O_WRONLY | O_NONBLOCK);  // so that reading waits for the drawing
        fcntl(reader, F_SETFL, fcntl(reader, F_GETFL) & ~O_NONBLOCK);
        char buffer[4096];
        bool opened = reader >= 0 && keeper >= 0 && write(ready[1], "r", 1) == 1;
        _exit(opened && read(reader, buffer, sizeof buffer) > 0 ? 0 : 1);
    }
    char c;
    EXPECT_EQ(1, read(ready[0], &c, 1));
    close(ready[0]);
    close(ready[1]);
    return path;
}

// A FIFO planted by another user (nobody) in a shared folder, with that user's reader waiting on it; the
// reader reports whether anything but the end marker the test writes afterwards came through.
const char* const kEndMarker = "end of the test\n";
std::string PlantedFifo()
{
    if (geteuid() != 0)
        return "";
    std::string path = SharedFolder() + "/planted.fifo";
    std::remove(path.c_str());
    EXPECT_EQ(0, mkfifo(path.c_str(), 0666));
    EXPECT_EQ(0, chmod(path.c_str(), 0666));
    EXPECT_EQ(0, lchown(path.c_str(), 65534, 65534));
    int ready[2];
    EXPECT_EQ(0, pipe(ready));
    std::fflush(nullptr);
    g_reader = fork();
    if (g_reader == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)
            _exit(4);
        int reader = open(path.c_str(), O_RDONLY | O_NONBLOCK);
        int keeper = open(path.c_str(), O_WRONLY | O_NONBLOCK);  // so that reading waits for a writer
        fcntl(reader, F_SETFL, fcntl(reader, F_GETFL) & ~O_NONBLOCK);
        if (reader < 0 || keeper < 0 || write(ready[1], "r", 1) != 1)
            _exit(1);
        std::string got;
        char buffer[4096];
        for (ssize_t n; got.find(kEndMarker) == std::string::npos && (n = read(reader, buffer, sizeof buffer)) > 0;)
            got.append(buffer, static_cast<std::size_t>(n));
        _exit(got == kEndMarker ? 0 : 2);
    }
    char c;
    EXPECT_EQ(1, read(ready[0], &c, 1));
    close(ready[0]);
    close(ready[1]);
    return path;
}

// The host's handling of SIGPIPE after a write into a closed pipe: none pending, none held back.
void SigpipeAsBefore()
{
    sigset_t set;
    if (sigpending(&set) != 0 || sigismember(&set, SIGPIPE))
        _exit(6);
    if (pthread_sigmask(SIG_BLOCK, nullptr, &set) != 0 || sigismember(&set, SIGPIPE))
        _exit(7);
    if (std::signal(SIGPIPE, SIG_DFL) != SIG_DFL)
        _exit(8);
    alarm(0);
}

const char* const kHeld = "a drawing another writer holds\n";
std::string g_linkTarget;
int g_heldFd = -1;

TEST(Faults, EachShowsItsMessageOnceAndLeavesTheDiskAsDescribed)
{
    const FaultCase cases[] = {
        {"missing directory", 3,
         [] { return dxftest::TempPath("missing") + "/drawing.dxf"; }, nullptr, nullptr, 0,
         [](const std::string& p) { EXPECT_FALSE(Exists(p.substr(0, p.rfind('/')))) << "no directory is made"; }, ""},
        {"directory that cannot be written by this user", 5,
         [] {
             std::string dir = dxftest::TempPath("closed_dir");
             mkdir(dir.c_str(), 0700);
             chmod(dir.c_str(), geteuid() == 0 ? 0700 : 0500);
             return dir + "/drawing.dxf";
         },
         DropRoot, nullptr, 0, [](const std::string& p) { EXPECT_FALSE(Exists(p)); }, "/tmp"},
        {"file that cannot be written by this user", 5,
         [] {
             std::string path = WriteFile(dxftest::TempPath("closed_file.dxf"), "a drawing of someone else\n");
             chmod(path.c_str(), geteuid() == 0 ? 0644 : 0444);
             return path;
         },
         DropRoot, nullptr, 0,
         [](const std::string& p) { EXPECT_EQ("a drawing of someone else\n", dxftest::ReadFile(p)) << "left as it was"; },
         "/tmp"},
        {"too many open files", 4, [] { return dxftest::TempPath("nofile.dxf"); },
         [] { LowerLimit(RLIMIT_NOFILE, 0); }, [] { setrlimit(RLIMIT_NOFILE, &g_savedLimit); }, 0,
         [](const std::string& p) { EXPECT_FALSE(Exists(p)); }, ""},
        {"file held by another writer", 1,
         [] {
             std::string path = WriteFile(dxftest::TempPath("held.dxf"), kHeld);
             g_heldFd = open(path.c_str(), O_RDONLY);
             EXPECT_EQ(0, flock(g_heldFd, LOCK_EX | LOCK_NB));
             return path;
         },
         nullptr, nullptr, 0,
         [](const std::string& p) {
             EXPECT_EQ(kHeld, dxftest::ReadFile(p)) << "not emptied";
             close(g_heldFd);
         },
         ""},
        {"full device", 7, [] { return std::string("/dev/full"); }, nullptr, nullptr, 0, nullptr, ""},
        {"file-size limit in the middle of a large drawing", 7, [] { return dxftest::TempPath("limit.dxf"); },
         [] {
             std::signal(SIGXFSZ, SIG_IGN);
             LowerLimit(RLIMIT_FSIZE, 1536 * 1024);  // past the first buffer, before the end
         },
         [] { setrlimit(RLIMIT_FSIZE, &g_savedLimit); }, 20000,
         [](const std::string& p) {
             EXPECT_TRUE(Exists(p));
             EXPECT_EQ("", dxftest::ReadFile(p)) << "a partly written file is cut to zero bytes";
         },
         ""},
        {"FIFO without a reader", 1,
         [] {
             std::string path = dxftest::TempPath("fifo.dxf");
             EXPECT_EQ(0, mkfifo(path.c_str(), 0666));
             return path;
         },
         NoWaiting, [] { alarm(0); }, 0,
         [](const std::string& p) {
             struct stat st;
             EXPECT_TRUE(stat(p.c_str(), &st) == 0 && S_ISFIFO(st.st_mode));
         },
         ""},
        {"FIFO whose reader quits after the first bytes", 6, FifoWhoseReaderQuits, NoWaiting, SigpipeAsBefore, 20000,
         [](const std::string&) {
             int status = 0;
             EXPECT_EQ(g_reader, waitpid(g_reader, &status, 0));
             EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the reader read the drawing's first bytes";
         },
         ""},
        {"socket", 1,
         [] {
             std::string path = dxftest::TempPath("socket.dxf");
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
             int fd = socket(AF_UNIX, SOCK_STREAM, 0);
             EXPECT_EQ(0, bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address)) << path;
             close(fd);
             return path;
         },
         NoWaiting, [] { alarm(0); }, 0, nullptr, ""},
        {"missing folder written with a trailing slash", 5, [] { return dxftest::TempPath("new.dxf") + "/"; },
         nullptr, nullptr, 0,
         [](const std::string& p) { EXPECT_FALSE(Exists(p.substr(0, p.size() - 1))) << "nothing is made"; }, ""},
        {"link planted by another user in a shared folder", 5,
         [] {
             std::string target = WriteFile(dxftest::TempPath("system.conf"), kSystemFile);
             return PlantedLink("plan.dxf", target);
         },
         nullptr, nullptr, 0,
         [](const std::string& p) {
             char to[4096];
             ssize_t n = readlink(p.c_str(), to, sizeof to);
             ASSERT_GT(n, 0) << "the link stays";
             std::string target(to, static_cast<std::size_t>(n));
             EXPECT_TRUE(kSystemFile == dxftest::ReadFile(target)) << "left as it was";
         },
         ""},
        {"dangling link planted by another user in a shared folder", 5,
         [] { return PlantedLink("plan.dxf", dxftest::TempPath("created_through_a_link")); }, nullptr, nullptr, 0,
         [](const std::string& p) {
             struct stat st;
             EXPECT_NE(0, stat(p.c_str(), &st)) << "no file is made where the link points";
         },
         ""},
        {"regular file planted by another user in a shared folder", 5,
         [] {
             if (geteuid() != 0)
                 return std::string();
             std::string path = WriteFile(SharedFolder() + "/planted.dxf", kSystemFile);
             EXPECT_EQ(0, chown(path.c_str(), 65534, 65534));
             EXPECT_EQ(0, chmod(path.c_str(), 0666));
             return path;
         },
         nullptr, nullptr, 0,
         [](const std::string& p) {
             struct stat st;
             ASSERT_EQ(0, stat(p.c_str(), &st));
             EXPECT_EQ(65534u, st.st_uid) << "still its planter's";
             EXPECT_TRUE(kSystemFile == dxftest::ReadFile(p)) << "left as it was";
             std::remove(p.c_str());
         },
         ""},
        {"hard link in a shared folder to a file elsewhere", 5,
         [] {
             g_linkTarget = WriteFile(dxftest::TempPath("hard_target.conf"), kSystemFile);
             std::string link = SharedFolder() + "/hard.dxf";
             std::remove(link.c_str());
             EXPECT_EQ(0, ::link(g_linkTarget.c_str(), link.c_str()));
             return link;
         },
         nullptr, nullptr, 0,
         [](const std::string& p) {
             EXPECT_TRUE(kSystemFile == dxftest::ReadFile(g_linkTarget)) << "not written through";
             std::remove(p.c_str());
         },
         ""},
        {"FIFO planted by another user in a shared folder, its reader waiting", 5, PlantedFifo, NoWaiting,
         [] { alarm(0); }, 0,
         [](const std::string& p) {
             int fd = open(p.c_str(), O_WRONLY);
             ASSERT_GE(fd, 0);
             EXPECT_EQ(static_cast<ssize_t>(std::strlen(kEndMarker)), write(fd, kEndMarker, std::strlen(kEndMarker)));
             close(fd);
             int status = 0;
             EXPECT_EQ(g_reader, waitpid(g_reader, &status, 0));
             EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the planter's reader got nothing of the drawing";
             std::remove(p.c_str());
         },
         ""},
        {"folder link planted by another user in a shared folder", 5,
         [] {
             std::string folder = dxftest::TempPath("system");
             mkdir(folder.c_str(), 0755);
             WriteFile(folder + "/plan.dxf", kSystemFile);
             std::string link = PlantedLink("work", folder);
             return link.empty() ? link : link + "/plan.dxf";
         },
         nullptr, nullptr, 0,
         [](const std::string& p) { EXPECT_TRUE(kSystemFile == dxftest::ReadFile(p)) << "left as it was"; }, ""},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string reference = ReferenceBytes(c.extraLines);
        std::string path = c.prepare();
        if (path.empty())
            continue;  // a case that needs root
        std::string later = c.laterPath.empty() ? dxftest::TempPath("later.dxf")
                                                : c.laterPath + "/dxf-faults-" + std::to_string(getpid()) + ".dxf";
        ChildReport r = RunInChild(c, path, later);
        EXPECT_TRUE(r.exitedCleanly) << "the child crashed or stopped early";
        EXPECT_EQ((Lines{DXFMessageText(DXFMessageIdOf(c.message))}), r.messages);
        EXPECT_FALSE(r.leaked);
        if (c.disk)
            c.disk(path);
        EXPECT_EQ(Lines(), r.laterMessages);
        EXPECT_TRUE(dxftest::ReadFile(later) == reference) << "the next drawing is written whole";
        std::remove(later.c_str());
    }
}

// The host's own links are followed wherever they are, and so are other users' links outside shared
// folders and the links of /proc; a FIFO that has a reader gets the whole drawing.
TEST(Faults, LinksOfTheHostAndFifosWithAReaderAreWritten)
{
    const std::string reference = ReferenceBytes(0);
    auto draw = [](const std::string& path) {
        dxftest::MessageCapture capture;
        {
            CDXFDrawing d(path.c_str(), "RYSUNEK", 7, 1);
            HostCalls(d, 0);
        }
        return capture.Messages();
    };
    {
        std::string target = dxftest::TempPath("own_target.dxf");
        std::string link = SharedFolder() + "/own.dxf";
        ASSERT_EQ(0, symlink(target.c_str(), link.c_str()));
        EXPECT_EQ(Lines(), draw(link));
        EXPECT_TRUE(dxftest::ReadFile(target) == reference) << "the host's link in a shared folder";
    }
    if (geteuid() == 0) {
        std::string target = dxftest::TempPath("private_target.dxf");
        std::string folder = dxftest::TempPath("private");
        mkdir(folder.c_str(), 0755);
        std::string link = folder + "/other.dxf";
        ASSERT_EQ(0, symlink(target.c_str(), link.c_str()));
        ASSERT_EQ(0, lchown(link.c_str(), 65534, 65534));
        EXPECT_EQ(Lines(), draw(link));
        EXPECT_TRUE(dxftest::ReadFile(target) == reference) << "another user's link in a private folder";
    }
    // The host's own FIFOs, in a folder of its own and in a shared folder.
    for (std::string fifo : {dxftest::TempPath("read.fifo"), SharedFolder() + "/own.fifo"}) {
        SCOPED_TRACE(fifo);
        std::remove(fifo.c_str());
        ASSERT_EQ(0, mkfifo(fifo.c_str(), 0666));
        int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
        ASSERT_GE(reader, 0);
        // A second writer keeps the end of the stream away until the drawing is read whole.
        int keeper = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        ASSERT_GE(keeper, 0);
        fcntl(reader, F_SETFL, fcntl(reader, F_GETFL) & ~O_NONBLOCK);
        std::string got;
        std::thread read_all([&] {
            char buffer[65536];
            for (ssize_t n; (n = read(reader, buffer, sizeof buffer)) > 0;)
                got.append(buffer, static_cast<std::size_t>(n));
        });
        EXPECT_EQ(Lines(), draw(fifo));
        close(keeper);
        read_all.join();
        close(reader);
        EXPECT_TRUE(got == reference);
    }
    {
        // A link of /proc names an open file (as /dev/stdout does): here the writing end of a pipe.
        int ends[2];
        ASSERT_EQ(0, pipe(ends));
        std::string got;
        std::thread read_all([&] {
            char buffer[65536];
            for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;)
                got.append(buffer, static_cast<std::size_t>(n));
        });
        EXPECT_EQ(Lines(), draw("/proc/self/fd/" + std::to_string(ends[1])));
        close(ends[1]);
        read_all.join();
        close(ends[0]);
        EXPECT_TRUE(got == reference) << "through /proc/self/fd";
    }
}

// A folder of another user in a shared folder, swapped again and again with that user's link to a folder
// only root may write (renameat2 RENAME_EXCHANGE, in a child as that user), while root writes drawings
// into it: each is written into the folder, or refused as the link it met (message 5); none lands in
// root's folder, whatever the kernel's protected_symlinks setting.
// A device is no file of one writer: while another program holds its lock, a drawing still writes it.
TEST(Faults, ADeviceAnotherProgramWritesIsWrittenToo)
{
    for (const char* device : {"/dev/null", "/dev/full"}) {
        SCOPED_TRACE(device);
        const int other = open(device, O_WRONLY);
        ASSERT_GE(other, 0);
        ASSERT_EQ(0, flock(other, LOCK_EX | LOCK_NB));
        dxftest::MessageCapture capture;
        {
            CDXFDrawing d(device, "RYSUNEK", 7, 1);
            HostCalls(d, 0);
        }
        const std::vector<std::string> expected =
            std::string(device) == "/dev/full" ? std::vector<std::string>{DXFMessageText(DXFMessageId::DiskFull)}
                                               : std::vector<std::string>{};
        EXPECT_EQ(expected, capture.Messages());
        close(other);
    }
}

TEST(Faults, AFolderSwappedWithALinkNeverTakesTheDrawingThroughIt)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root, to give the folder and the link to another user";
    const std::string shared = SharedFolder(), work = shared + "/work", swap = shared + "/swap";
    const std::string rootOnly = dxftest::TempPath("root_only");
    mkdir(rootOnly.c_str(), 0700);
    rmdir(work.c_str());
    std::remove(swap.c_str());
    ASSERT_EQ(0, mkdir(work.c_str(), 0777));
    ASSERT_EQ(0, chown(work.c_str(), 65534, 65534));
    ASSERT_EQ(0, symlink(rootOnly.c_str(), swap.c_str()));
    ASSERT_EQ(0, lchown(swap.c_str(), 65534, 65534));
    std::fflush(nullptr);
    pid_t swapper = fork();
    if (swapper == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)
            _exit(4);
        alarm(60);
        for (;;)
            if (renameat2(AT_FDCWD, work.c_str(), AT_FDCWD, swap.c_str(), RENAME_EXCHANGE) != 0)
                _exit(5);
    }
    constexpr int kDrawings = 2000;
    int written = 0, refused = 0;
    {
        dxftest::MessageCapture messages;
        for (int i = 0; i < kDrawings; ++i) {
            std::size_t before = messages.Messages().size();
            {
                CDXFDrawing d((work + "/plan" + std::to_string(i) + ".dxf").c_str(), "0", 7, 1);
                d.Line(0, 0, 1, 1);
            }
            if (messages.Messages().size() == before)
                ++written;
            else if (messages.Messages().back() == DXFMessageText(DXFMessageId::AccessDenied))
                ++refused;
        }
    }
    kill(swapper, SIGKILL);
    int status = 0;
    ASSERT_EQ(swapper, waitpid(swapper, &status, 0));
    EXPECT_TRUE(WIFSIGNALED(status)) << "the swapper stopped on its own, status " << status;
    int inRootFolder = 0;
    if (DIR* d = opendir(rootOnly.c_str())) {
        while (dirent* e = readdir(d))
            inRootFolder += e->d_name[0] != '.';
        closedir(d);
    }
    EXPECT_EQ(0, inRootFolder) << "drawings written through the link";
    EXPECT_EQ(kDrawings, written + refused) << "every drawing written or refused as a link";
    EXPECT_GT(written, 0);
    EXPECT_GT(refused, 0) << "the swap never met a drawing";
}

// A handler that ends the process when a write fails finds the file already empty.
TEST(Faults, AHandlerThatExitsLeavesNoHalfDrawing)
{
    std::string path = dxftest::TempPath("exit_in_handler.dxf");
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        LowerLimit(RLIMIT_FSIZE, 1536 * 1024);
        DXFSetMessageBoxHandler([](const char*) { _exit(0); });
        {
            CDXFDrawing d(path.c_str(), "RYSUNEK", 7, 1);
            HostCalls(d, 20000);
        }
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(pid, waitpid(pid, &status, 0));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the handler was called";
    EXPECT_EQ(0u, dxftest::ReadFile(path).size());
}

// A drawing open across a fork shares its descriptor, and so its offset, with the child: when both write
// it, each writes the file from its start, and the file is one drawing rather than two one after the other.
TEST(Faults, ADrawingWrittenOnBothSidesOfAForkIsOneDrawing)
{
    const std::string reference = ReferenceBytes(2000);
    const std::string path = dxftest::TempPath("forked.dxf");
    auto d = std::make_unique<CDXFDrawing>(path.c_str(), "RYSUNEK", 7, 1);
    HostCalls(*d, 2000);
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        d.reset();
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(pid, waitpid(pid, &status, 0));
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(dxftest::ReadFile(path) == reference) << "the child wrote its copy";
    d.reset();
    EXPECT_TRUE(dxftest::ReadFile(path) == reference);
}

}  // namespace
