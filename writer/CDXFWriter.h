// CDXFWriter: the only road to the output file. It turns groups (a code line and a value line)
// into CR LF terminated lines in a buffer of its own and hands full buffers to the file.
// Numbers are written as printf writes them in the "C" locale. A real that is not finite, which
// printf would write as "inf" or "nan", is written as 0 and counted: no drawing call lets one through.
// A CR, LF or NUL byte inside a string value is written as a blank, so that every value stays one line.
// The first failed write shows its message (7 for a full disk, 6 otherwise), stops the file and
// leaves it empty; writes while no file is open go nowhere.
#pragma once

#include "writer/CDXFContext.h"
#include "platform/DXFFile.h"
#include "DXFString.h"

#include <cstddef>
#include <functional>
#include <memory>

class CDXFWriter
{
public:
    explicit CDXFWriter(CDXFContext& context);
    ~CDXFWriter();
    CDXFWriter(const CDXFWriter&) = delete;
    CDXFWriter& operator=(const CDXFWriter&) = delete;

    /// Opens (creates or truncates) the file for exclusive use; shows the message of the cause on failure.
    /// The name is code page 1250, or UTF-8 when utf8Name is set.
    int Open(const CString& fileName, bool utf8Name = false);
    /// Opens the writer on a sink that receives every full buffer instead of a file; the bytes are those a
    /// file would get. Close hands over the rest.
    using Sink = std::function<void(const char* bytes, std::size_t size)>;
    int Open(Sink sink);
    /// Returns 1 between a successful Open and Close.
    int IsOpen() const { return m_open; }
    /// Writes what is buffered and closes the file; a file whose writing failed is left empty.
    /// Harmless when nothing is open.
    void Close();

    /// Empties and closes the file without a message, for a write pass that ended in an exception.
    void Abandon() noexcept;

    /// Writes a group code as "%3d".
    void WriteCode(int code) { PutPadded(code, 3); }
    /// Writes an integer value as "%6d".
    void WriteInt(int value) { PutPadded(value, 6); }
    void WriteInt(long value) { PutPadded(value, 6); }
    /// Writes a real value as "%10lf"; the bytes never depend on the process locale. A value that is not
    /// finite is written as 0.000000 and counted in NonFiniteReals.
    void WriteReal(double value);
    /// Writes a string value; a CR, LF or NUL byte inside it becomes a blank so that the pairing of lines holds.
    void WriteString(const char* text);
    void WriteString(const CString& text) { WriteString(text.GetString(), text.GetLength()); }
    void WriteString(const char* text, int length);

    /// Writes a point as three groups: code, code + 10, code + 20 (x, y, z).
    void WritePoint(int code, double x, double y, double z = 0.0)
    {
        WriteCode(code);
        WriteReal(x);
        WriteCode(code + 10);
        WriteReal(y);
        WriteCode(code + 20);
        WriteReal(z);
    }

    /// Writes group 5 (or another code) with a new counter handle.
    void WriteNewHandle(int code = 5);

    /// The drawing's own state: version flag and handle counter.
    CDXFContext& Context() { return m_context; }
    int GetVersion() const { return m_context.GetVersion(); }
    bool IsR2000() const { return m_context.IsR2000(); }

    /// Returns true once a write to the file has failed.
    bool HasFailed() const { return m_failed; }
    /// Returns the number of the file message (1 to 7) that the last open or its writing showed, or 0.
    int FileMessage() const { return m_fileMessage; }

    static constexpr std::size_t kBufferSize = 1u << 20;

    /// Returns how many non-finite reals all writers of the process have written as 0 so far.
    static unsigned long NonFiniteReals();

private:
    void PutPadded(long value, int width);
    void Reserve(std::size_t bytes)
    {
        if (m_used + bytes > kBufferSize)
            Flush();
    }
    void Flush();
    void Fail(int osError);

    CDXFContext& m_context;
    CString m_fileName;
    CStdioFile m_file;
    Sink m_sink;
    int m_open = 0;
    bool m_failed = false;
    int m_fileMessage = 0;
    std::unique_ptr<char[]> m_storage;
    char* m_buffer = nullptr;  // m_storage's bytes, or nullptr while no file is open
    std::size_t m_used = 0;
};
