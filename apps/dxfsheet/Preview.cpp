#include "Preview.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#if !defined(_WIN32)
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;
#endif

namespace dxfsheet {

namespace {

// The paths come as arguments, never inside the program text.
const char* const kRenderScript = R"(import sys
import matplotlib
matplotlib.use("Agg")
import matplotlib.pyplot as plt
import ezdxf
from ezdxf.addons.drawing import Frontend, RenderContext
from ezdxf.addons.drawing.matplotlib import MatplotlibBackend
from ezdxf.addons.drawing.properties import LayoutProperties
doc = ezdxf.readfile(sys.argv[1])
msp = doc.modelspace()
paper = LayoutProperties.from_layout(msp)
paper.set_colors("#ffffff")
fig = plt.figure()
ax = fig.add_axes([0, 0, 1, 1])
Frontend(RenderContext(doc), MatplotlibBackend(ax)).draw_layout(msp, finalize=True, layout_properties=paper)
fig.savefig(sys.argv[2], dpi=300, format="png", facecolor="#ffffff")
)";

// What the renderer said on its standard error, last lines first to go when it is long.
constexpr size_t kKeptDiagnostics = 2000;

}  // namespace

std::string PreviewPath(const std::string& dxfPath)
{
    std::filesystem::path path(dxfPath);
    path.replace_extension(".png");
    return path.string();
}

#if defined(_WIN32)
// The renderer is a Python program started as a POSIX process; the Windows build does not start it.
bool RenderPreview(const std::string&, const std::string&, std::string* why)
{
    *why = "the preview is not available in the Windows build";
    return false;
}
#else
bool RenderPreview(const std::string& dxfPath, const std::string& pngPath, std::string* why)
{
    namespace fs = std::filesystem;
    const char* python = std::getenv("DXFSHEET_PYTHON");
    if (!python || !*python)
        python = "/usr/bin/python3";

    const fs::path target(pngPath);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string temporary = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        *why = "cannot write " + pngPath + ": " + std::strerror(errno);
        return false;
    }
    // The preview is an ordinary file for whoever may read the DXF.
    mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    ::close(fd);

    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
        *why = std::string("cannot start the renderer: ") + std::strerror(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    std::vector<std::string> args = {python, "-c", kRenderScript, dxfPath, temporary};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    int spawned = posix_spawn(&child, python, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);

    std::string diagnostics;
    char buffer[4096];
    ssize_t got;
    while ((got = ::read(pipeFds[0], buffer, sizeof buffer)) != 0) {
        if (got < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        diagnostics.append(buffer, static_cast<size_t>(got));
        if (diagnostics.size() > 2 * kKeptDiagnostics)
            diagnostics.erase(0, diagnostics.size() - kKeptDiagnostics);
    }
    ::close(pipeFds[0]);

    int status = 0;
    bool ran = spawned == 0;
    if (ran)
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    struct stat made;
    bool ok = ran && WIFEXITED(status) && WEXITSTATUS(status) == 0 && ::stat(temporary.c_str(), &made) == 0 &&
              made.st_size > 0;
    if (ok && ::rename(temporary.c_str(), pngPath.c_str()) == 0)
        return true;
    if (ok) {
        *why = "cannot write " + pngPath + ": " + std::strerror(errno);
    } else if (!ran) {
        *why = std::string("cannot run ") + python + ": " + std::strerror(spawned);
    } else {
        // The last line of a Python error says what it was.
        while (!diagnostics.empty() && (diagnostics.back() == '\n' || diagnostics.back() == '\r'))
            diagnostics.pop_back();
        size_t last = diagnostics.rfind('\n');
        std::string said = last == std::string::npos ? diagnostics : diagnostics.substr(last + 1);
        *why = "the renderer (" + std::string(python) + " with ezdxf and matplotlib) failed" +
               (said.empty() ? std::string() : ": " + said);
    }
    ::unlink(temporary.c_str());
    return false;
}

#endif  // _WIN32

}  // namespace dxfsheet
