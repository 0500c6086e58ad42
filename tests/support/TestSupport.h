// Helpers for tests: temporary paths, reading files back as lines and records, capturing messages,
// and loading written files in ezdxf.
#pragma once

#include "dxfdrawing.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

class CDXFWriter;

namespace dxftest {

/// Returns a fresh path in the test output folder (the folder is created).
std::string TempPath(const std::string& name);

/// Returns how many files of a folder have names that start with a dot: the temporary files of a write.
int HiddenFiles(const std::string& folder);

/// Returns the bytes of a file ("" when it cannot be read).
std::string ReadFile(const std::string& path);

/// Splits a file's text at CR LF; fails the test when a line ends in LF alone or a CR stands alone.
std::vector<std::string> Lines(const std::string& bytes);

/// Returns the lines of a file.
std::vector<std::string> FileLines(const std::string& path);

/// Returns the lines of one section, from the "  0"/"SECTION" pair to the "  0"/"ENDSEC" pair, both included.
std::vector<std::string> Section(const std::vector<std::string>& lines, const std::string& name);

/// Returns every record (from a group 0 to the next group 0) of the given type within the lines.
std::vector<std::vector<std::string>> Records(const std::vector<std::string>& lines, const std::string& type);

/// Returns the records of a type inside the ENTITIES section.
std::vector<std::vector<std::string>> EntityRecords(const std::string& path, const std::string& type);

/// Splits lines into records, each from a group 0 to the next group 0.
std::vector<std::vector<std::string>> AllRecords(const std::vector<std::string>& lines);

/// Returns the record's group 5 value, "" when it has none.
std::string HandleOf(const std::vector<std::string>& record);

/// Returns the lines between two group-0 records: all records of a section except SECTION/ENDSEC.
std::vector<std::string> SectionBody(const std::vector<std::string>& lines, const std::string& name);

/// Formats lines for a readable failure message.
std::string Show(const std::vector<std::string>& lines);

/// Collects every message the library shows while it lives.
class MessageCapture
{
public:
    MessageCapture();
    ~MessageCapture();
    const std::vector<std::string>& Messages() const { return m_messages; }

private:
    std::vector<std::string> m_messages;
    DXFMessageBoxHandler m_previous;
};

/// Result of loading a file in ezdxf with its audit.
struct ReaderResult
{
    bool ok = false;
    std::string output;
};

/// True where the independent readers (ezdxf under /usr/bin/python3, LibreCAD) can be started: on
/// Linux, not from a Windows program.
bool ReadersAvailable();

/// Ends the test as skipped where the readers cannot be started; the checks before it have run.
#define DXF_SKIP_WITHOUT_READERS()                                   \
    do {                                                             \
        if (!::dxftest::ReadersAvailable())                          \
            GTEST_SKIP() << "the independent readers run on Linux";  \
    } while (0)

/// A reader outside the project that some tests read the files in: its name and the program it runs,
/// and the Debian package scripts/install-deps.sh installs it from.
struct OutsideReader
{
    const char* name;
    const char* program;
    const char* package;
};
inline constexpr OutsideReader kLibreCad{"LibreCAD", "librecad", "librecad"};
inline constexpr OutsideReader kLibreOffice{"LibreOffice", "soffice", "libreoffice-draw-nogui"};
inline constexpr OutsideReader kGdal{"GDAL", "ogrinfo", "gdal-bin"};

/// True when the reader's program is on PATH. When it is not: under CI=true the test fails (there every
/// reader must run); elsewhere one line on standard error says which reader is missing and why, and the
/// test is skipped: under CTest (which sets DXF_READER_SKIP_CODE for the programs labelled "readers")
/// the process ends with that code, which CTest reports as skipped, unless a check has failed already.
bool ReaderPresent(const OutsideReader& reader);

/// Skips the rest of the test where the outside reader is missing (see ReaderPresent).
#define DXF_NEED_READER(reader)                                                   \
    do {                                                                          \
        if (!::dxftest::ReaderPresent(reader))                                    \
            GTEST_SKIP() << (reader).name << " is missing";                       \
    } while (0)

/// Loads a DXF in ezdxf and runs its audit; ok when it loads and the audit finds no error.
ReaderResult EzdxfAudit(const std::string& path);

/// Runs tools/ezdxf-ellipse-points: per ELLIPSE one line, its ratio and count points from start to end.
ReaderResult EzdxfEllipsePoints(const std::string& path, int count);

/// Runs tools/ezdxf-inserts: per INSERT one line, its name, the block ezdxf resolves it to and where
/// that block's first point lies.
ReaderResult EzdxfInserts(const std::string& path);

/// Runs tools/ezdxf-hatch-extents: per HATCH one line, the box of its boundary paths as ezdxf reads them.
ReaderResult EzdxfHatchExtents(const std::string& path);

/// Runs tools/ezdxf-texts: per TEXT one line, its layer, a tab and its text as ezdxf decodes it, in UTF-8.
ReaderResult EzdxfTexts(const std::string& path);

/// Runs tools/ezdxf-schedule-totals: the masses per grade (and the total) each reinforcement schedule of a
/// DXF prints, against its own computation from the bar list; ok when they agree.
/// \param options more arguments, such as "--decimal ,"
ReaderResult EzdxfScheduleTotals(const std::string& list, const std::string& path, const std::string& options = "");

/// Runs tools/ezdxf-sheet-pages: the texts that name and close each sheet table of a DXF, read with ezdxf,
/// against the same texts on the pages of its PDF (pdftotext); ok when every one is on a page and every page
/// shows a table. The output names the tables' titles of each page.
ReaderResult EzdxfSheetPages(const std::string& path, const std::string& pdf);

/// Renders a DXF with LibreCAD's dxf2pdf; ok when a PDF is produced. Call DXF_NEED_READER(kLibreCad) first.
ReaderResult LibreCadRender(const std::string& path);

/// Converts DXF files to PDF in LibreOffice headless, in a fresh profile of the folder, the PDFs beside
/// them; ok when every file gave a PDF.
ReaderResult LibreOfficePdf(const std::vector<std::string>& paths, const std::string& folder);

/// Returns the lines of a file in tests/data: one line of a written file per text line, without CR LF.
std::vector<std::string> DataLines(const std::string& name);

/// Passes when both lists are equal; otherwise names the first differing line with some context.
::testing::AssertionResult SameLines(const std::vector<std::string>& actual, const std::vector<std::string>& expected);

/// Writes through a writer of its own (version flag as given, first handle "101") to a fresh file
/// and returns the lines written.
std::vector<std::string> WriterLines(int version, const std::function<void(CDXFWriter&)>& write);

/// Returns the lines of a file drawn by the calls, on a drawing of the version whose first layer is "L1".
std::vector<std::string> DrawnLines(const std::string& name, const std::function<void(CDXFDrawing&)>& draw,
                                    int version = 1);

/// Returns the value line of the first group of a record with that code line ("" when there is none).
std::string GroupValue(const std::vector<std::string>& record, const std::string& code);

/// Returns the lines of a file written by an empty drawing of the given version.
std::vector<std::string> EmptyDrawingLines(int version);

}  // namespace dxftest
