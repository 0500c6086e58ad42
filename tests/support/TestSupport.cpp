/*
 * Runs drawing code against a fresh temporary file, reads the result back and cuts it into lines,
 * sections and records for tests to compare; it also runs outside programs on such files. Data
 * goes from TempPath through ReadFile and Lines to Section and Records, and from a record to
 * HandleOf or GroupValue. The searches step two lines at a time, as DXF alternates a group code
 * line with its value line, so a list handed to them must begin on a code line. Functions that
 * write a file keep the drawing or writer in an inner block, because it has to be destroyed before
 * the file is read.
 */
#include "TestSupport.h"

#include "writer/CDXFContext.h"
#include "writer/CDXFWriter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <filesystem>
#include <cstdlib>
#include <sstream>
#include <system_error>
#if defined(_WIN32)
#include <process.h>
#else
#include <unistd.h>
#endif

namespace dxftest {

std::string TempPath(const std::string& name)
{
    // One counter serves all calls of the process; being atomic, it gives two threads different
    // numbers.
    static std::atomic<int> counter{0};
    std::string dir = DXF_TEST_OUT_DIR;
    std::error_code ignored;
    std::filesystem::create_directories(dir, ignored);
#if defined(_WIN32)
    const std::string pid = std::to_string(_getpid());
#elif defined(__EMSCRIPTEN__)
    // Every program under node has process number 42: the test's own name keeps programs apart.
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // No test is current outside a running test, for instance during static setup, and the pointer
    // is then null.
    std::string pid = test ? std::string(test->test_suite_name()) + "." + test->name() : "wasm";
    // Names of parameterized tests contain slashes, which would otherwise be taken for folders in
    // the path.
    for (char& c : pid)
        if (c == '/')
            c = '_';
#else
    const std::string pid = std::to_string(getpid());
#endif
    // Process ids come round again (Wine gives the same ones in every run of a fresh server), so the
    // time the process first asked goes into the name too: no run meets a file an earlier one left.
    static const long long started = std::chrono::duration_cast<std::chrono::microseconds>(
                                         std::chrono::system_clock::now().time_since_epoch())
                                         .count();
    // The remainder keeps the low twelve digits of the microseconds: 1700000000123456 becomes
    // 123456. They repeat after 10^12 microseconds, about eleven and a half days.
    return dir + "/" + pid + "-" + std::to_string(started % 1000000000000LL) + "_" +
           std::to_string(counter++) + "_" + name;
}

// A folder that cannot be opened sets the error and yields no entries, so the count is 0, the same
// as for a folder without such files.
int HiddenFiles(const std::string& folder)
{
    int n = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().filename().string()[0] == '.')
            ++n;
    return n;
}

std::string ReadFile(const std::string& path)
{
    // Binary mode keeps the carriage returns that Lines checks; text mode would strip them on
    // Windows.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A bad line ending is reported as a non-fatal failure and the line is kept, so the caller still
// gets the whole file to compare.
std::vector<std::string> Lines(const std::string& bytes)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t lf = bytes.find('\n', start);
        if (lf == std::string::npos) {
            ADD_FAILURE() << "file does not end in CR LF";
            lines.push_back(bytes.substr(start));
            break;
        }
        // The first test comes first because lf - 1 would wrap below zero when the text begins
        // with a line feed.
        if (lf == start || bytes[lf - 1] != '\r') {
            ADD_FAILURE() << "line feed without carriage return at byte " << lf;
            lines.push_back(bytes.substr(start, lf - start));
        } else {
            // Leaves out the carriage return: for "  0" with CR LF at the start of the text, lf is
            // 4 and the length is 4 - 1 - 0 = 3.
            lines.push_back(bytes.substr(start, lf - 1 - start));
        }
        start = lf + 1;
    }
    return lines;
}

std::vector<std::string> FileLines(const std::string& path) { return Lines(ReadFile(path)); }

// Takes the first section of that name. One with no ENDSEC after it gives an empty list, just as a
// name that does not occur.
std::vector<std::string> Section(const std::vector<std::string>& lines, const std::string& name)
{
    // Steps by pairs, so that a value that happens to read "  0" is not taken for a group code.
    for (size_t i = 0; i + 3 < lines.size(); i += 2) {
        if (lines[i] == "  0" && lines[i + 1] == "SECTION" && lines[i + 2] == "  2" && lines[i + 3] == name) {
            for (size_t j = i + 4; j + 1 < lines.size(); j += 2)
                if (lines[j] == "  0" && lines[j + 1] == "ENDSEC")
                    return std::vector<std::string>(lines.begin() + static_cast<long>(i),
                                                    lines.begin() + static_cast<long>(j + 2));
        }
    }
    return {};
}

std::vector<std::string> SectionBody(const std::vector<std::string>& lines, const std::string& name)
{
    std::vector<std::string> s = Section(lines, name);
    // An empty section has exactly six lines, four to open it and two to close it. Fewer means
    // Section found nothing, and the iterators below would then cross. Callers cannot tell a
    // missing section from an empty one.
    if (s.size() < 6)
        return {};
    return std::vector<std::string>(s.begin() + 4, s.end() - 2);
}

std::vector<std::vector<std::string>> Records(const std::vector<std::string>& lines, const std::string& type)
{
    std::vector<std::vector<std::string>> out;
    for (size_t i = 0; i + 1 < lines.size(); i += 2) {
        if (lines[i] == "  0" && lines[i + 1] == type) {
            size_t j = i + 2;
            // Stops at the next group 0 or at the end of the list. For "  0", LINE, "  5", 101, "
            // 0", POINT the LINE record starts at 0, j ends at 4, and the record has four lines.
            while (j + 1 < lines.size() && lines[j] != "  0")
                j += 2;
            out.emplace_back(lines.begin() + static_cast<long>(i), lines.begin() + static_cast<long>(j));
        }
    }
    return out;
}

std::vector<std::vector<std::string>> AllRecords(const std::vector<std::string>& lines)
{
    std::vector<std::vector<std::string>> out;
    for (size_t i = 0; i + 1 < lines.size(); i += 2) {
        if (lines[i] == "  0")
            out.emplace_back();
        // Pairs that come before the first group 0 belong to no record and are dropped.
        if (!out.empty()) {
            out.back().push_back(lines[i]);
            out.back().push_back(lines[i + 1]);
        }
    }
    return out;
}

std::string HandleOf(const std::vector<std::string>& record)
{
    for (size_t i = 0; i + 1 < record.size(); i += 2)
        if (record[i] == "  5")
            return record[i + 1];
    return "";
}

// Looks in ENTITIES alone, so records of the same type inside block definitions are not counted.
std::vector<std::vector<std::string>> EntityRecords(const std::string& path, const std::string& type)
{
    return Records(SectionBody(FileLines(path), "ENTITIES"), type);
}

// The brackets make leading spaces and empty lines visible, which matter in padded group codes.
std::string Show(const std::vector<std::string>& lines)
{
    std::string s;
    for (const std::string& l : lines)
        s += "[" + l + "]\n";
    return s;
}

// The handler keeps a pointer to this object, so the object has to stay at its address until the
// destructor takes the handler out again.
MessageCapture::MessageCapture()
{
    m_previous = DXFSetMessageBoxHandler([this](const char* text) { m_messages.emplace_back(text); });
}

// Puts back the handler found at construction. Nested captures therefore have to end in the
// reverse order of their creation.
MessageCapture::~MessageCapture() { DXFSetMessageBoxHandler(m_previous); }

// Decided when the program is compiled; whether a certain reader is installed is for ReaderPresent
// to find out.
bool ReadersAvailable()
{
#if defined(_WIN32)
    return false;
#else
    return true;
#endif
}

bool ReaderPresent(const OutsideReader& reader)
{
#if defined(_WIN32)
    (void)reader;
    return false;  // the readers run on Linux
#else
    // The shell's own "command -v" searches PATH without starting the reader, and its exit status
    // is zero when the program is found.
    const std::string probe = std::string("command -v '") + reader.program + "' >/dev/null 2>&1";
    if (std::system(probe.c_str()) == 0)
        return true;
    const char* ci = std::getenv("CI");
    // Just the exact value "true" counts; with CI set to "1" a missing reader leads to a skip
    // instead of a failure.
    if (ci && std::string(ci) == "true") {
        ADD_FAILURE() << reader.name << " (" << reader.program << ") is missing, and under CI=true every outside "
                      << "reader must run: sh scripts/install-deps.sh test installs the Debian package "
                      << reader.package;
        return false;
    }
    std::fprintf(stderr,
                 "skipped: %s (%s) is not installed and could not be installed here (sh scripts/install-deps.sh "
                 "test installs the Debian package %s); the test reads its file in it\n",
                 reader.name, reader.program, reader.package);
    const char* code = std::getenv("DXF_READER_SKIP_CODE");
    // A failure recorded earlier must stay visible, so the process then goes on and the caller
    // skips the rest of the test in the ordinary way.
    if (code && *code && !::testing::Test::HasFailure()) {
        std::fflush(nullptr);
        // Ends the whole process: later tests of the same program do not run, and local objects of
        // the current test are not destroyed.
        std::exit(std::atoi(code));
    }
    return false;
#endif
}

namespace {
ReaderResult RunCommand(const std::string& command)
{
    ReaderResult r;
#if defined(_WIN32)
    r.output = "the readers are Linux programs, which a Windows program does not start: " + command;
    return r;
#else
    // Standard error joins standard output, so a reader's complaints end up in the text that tests
    // print on failure.
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    if (!p) {
        r.output = "cannot run: " + command;
        return r;
    }
    char buf[4096];
    size_t n;
    // Reads to the end of the stream before pclose, since a command with much output would
    // otherwise be cut off by the closed pipe.
    while ((n = fread(buf, 1, sizeof buf, p)) > 0)
        r.output.append(buf, n);
    int status = pclose(p);
    // The status is zero when the shell exits with code 0; another exit code or a signal makes it
    // nonzero.
    r.ok = status == 0;
    return r;
#endif
}
}

// The absolute interpreter path picks the system's Python even where PATH names another one first.
ReaderResult EzdxfAudit(const std::string& path)
{
    return RunCommand("/usr/bin/python3 '" DXF_SOURCE_DIR "/tools/ezdxf-audit' '" + path + "'");
}

ReaderResult EzdxfTexts(const std::string& path)
{
    return RunCommand("/usr/bin/python3 '" DXF_SOURCE_DIR "/tools/ezdxf-texts' '" + path + "'");
}

ReaderResult EzdxfEllipsePoints(const std::string& path, int count)
{
    return RunCommand("/usr/bin/python3 '" DXF_SOURCE_DIR "/tools/ezdxf-ellipse-points' '" + path + "' " +
                      std::to_string(count));
}

ReaderResult EzdxfHatchExtents(const std::string& path)
{
    return RunCommand("/usr/bin/python3 '" DXF_SOURCE_DIR "/tools/ezdxf-hatch-extents' '" + path + "'");
}

ReaderResult EzdxfInserts(const std::string& path)
{
    return RunCommand("/usr/bin/python3 '" DXF_SOURCE_DIR "/tools/ezdxf-inserts' '" + path + "'");
}

// The options go in unquoted, so the shell splits them into separate arguments, and an empty
// string adds none.
ReaderResult EzdxfScheduleTotals(const std::string& list, const std::string& path, const std::string& options)
{
    return RunCommand("/usr/bin/python3 '" DXF_SOURCE_DIR "/tools/ezdxf-schedule-totals' '" + list + "' '" + path +
                      "' " + options);
}

ReaderResult EzdxfSheetPages(const std::string& path, const std::string& pdf)
{
    return RunCommand("/usr/bin/python3 '" DXF_SOURCE_DIR "/tools/ezdxf-sheet-pages' '" + path + "' '" + pdf + "'");
}

ReaderResult LibreCadRender(const std::string& path)
{
    // dxf2pdf takes no output name: it writes the PDF beside the DXF, under the same stem.
    std::string pdf = path;
    // "plan.dxf" becomes "plan.pdf"; a name with another ending keeps it and gets ".pdf" added.
    if (pdf.size() > 4 && pdf.compare(pdf.size() - 4, 4, ".dxf") == 0)
        pdf.resize(pdf.size() - 4);
    pdf += ".pdf";
    // A PDF left from an earlier run would otherwise pass for the result of this one.
    std::remove(pdf.c_str());
    ReaderResult r = RunCommand("cd \"$(dirname '" + path + "')\" && QT_QPA_PLATFORM=offscreen timeout 120 librecad dxf2pdf '" +
                                path + "'");
    std::error_code error;
    // The file decides, not the exit status. On failure file_size returns the largest value, which
    // is above zero, so the error has to be tested as well.
    r.ok = std::filesystem::file_size(pdf, error) > 0 && !error;
    return r;
}

ReaderResult LibreOfficePdf(const std::vector<std::string>& paths, const std::string& folder)
{
    // A profile of its own: one in use by another office, or a first start's questions, stop the conversion.
    std::string command = "timeout 300 soffice --headless '-env:UserInstallation=file://" + folder +
                          "/office-profile' --convert-to pdf --outdir '" + folder + "'";
    std::vector<std::string> pdfs;
    for (const std::string& path : paths) {
        command += " '" + path + "'";
        std::string stem = std::filesystem::path(path).stem().string();
        // The PDF is named by the stem alone, so paths in one call need different stems even when
        // their folders differ.
        pdfs.push_back(folder + "/" + stem + ".pdf");
        std::remove(pdfs.back().c_str());
    }
    ReaderResult r = RunCommand(command);
    // Replaces the exit status: from here on each expected PDF is checked, and one that is missing
    // or empty makes the whole result fail.
    r.ok = true;
    for (const std::string& pdf : pdfs) {
        std::error_code error;
        if (!(std::filesystem::file_size(pdf, error) > 0) || error) {
            r.ok = false;
            r.output += "no PDF: " + pdf + "\n";
        }
    }
    return r;
}

// Splits at the line feed alone, and a last line without one is kept: "a", line feed, "b" gives
// two lines.
std::vector<std::string> DataLines(const std::string& name)
{
    std::string bytes = ReadFile(DXF_SOURCE_DIR "/tests/data/" + name);
    if (bytes.empty())
        ADD_FAILURE() << "missing or empty data file " << name;
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t lf = bytes.find('\n', start);
        if (lf == std::string::npos)
            lf = bytes.size();
        lines.push_back(bytes.substr(start, lf - start));
        start = lf + 1;
    }
    return lines;
}

::testing::AssertionResult SameLines(const std::vector<std::string>& actual, const std::vector<std::string>& expected)
{
    size_t n = actual.size() < expected.size() ? actual.size() : expected.size();
    size_t i = 0;
    while (i < n && actual[i] == expected[i])
        ++i;
    // Reaching the end of the shorter list is not enough, as one list may be just the beginning of
    // the other.
    if (i == n && actual.size() == expected.size())
        return ::testing::AssertionSuccess();
    auto line = [](const std::vector<std::string>& v, size_t k) {
        return k < v.size() ? "[" + v[k] + "]" : std::string("(none)");
    };
    ::testing::AssertionResult r = ::testing::AssertionFailure();
    r << "first difference at line " << i + 1 << " (" << actual.size() << " lines written, " << expected.size()
      << " expected)\n";
    for (size_t k = i >= 3 ? i - 3 : 0; k < i + 3 && (k < actual.size() || k < expected.size()); ++k)
        r << (k == i ? "> " : "  ") << k + 1 << ": written " << line(actual, k) << "  expected " << line(expected, k)
          << "\n";
    return r;
}

// Locals are destroyed in reverse order, so the writer goes before the context it was built on,
// and both before the file is read.
std::vector<std::string> WriterLines(int version, const std::function<void(CDXFWriter&)>& write)
{
    std::string path = TempPath("writer.dxf");
    {
        CDXFContext context(version);
        context.ResetHandleCounter();
        CDXFWriter w(context);
        if (!w.Open(path.c_str()))
            ADD_FAILURE() << "cannot open " << path;
        write(w);
    }
    return FileLines(path);
}

std::vector<std::string> EmptyDrawingLines(int version)
{
    std::string path = TempPath("empty.dxf");
    {
        CDXFDrawing drawing(path.c_str(), "RYSUNEK", 7, version);
    }
    return FileLines(path);
}

// The callback must not keep its reference to the drawing, which is gone when this function reads
// the file.
std::vector<std::string> DrawnLines(const std::string& name, const std::function<void(CDXFDrawing&)>& draw, int version)
{
    std::string path = TempPath(name);
    {
        CDXFDrawing d(path.c_str(), "L1", 7, version);
        draw(d);
    }
    return FileLines(path);
}

// Codes are compared as written, padding included: layer is "  8" and colour " 62", while "8"
// finds nothing.
std::string GroupValue(const std::vector<std::string>& record, const std::string& code)
{
    for (size_t i = 0; i + 1 < record.size(); i += 2)
        if (record[i] == code)
            return record[i + 1];
    return "";
}

}  // namespace dxftest
