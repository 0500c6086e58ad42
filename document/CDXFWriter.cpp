#include "CDXFWriter.h"

#include "CDXFMessages.h"
#include "DXFMessageBox.h"

#include <cerrno>
#include <charconv>
#include <cstring>

CDXFWriter::CDXFWriter(CDXFContext& context) : m_context(context) {}

CDXFWriter::~CDXFWriter()
{
    Close();
    delete[] m_buffer;
}

int CDXFWriter::Open(const CString& fileName)
{
    Close();
    m_fileName = fileName;
    m_failed = false;
    m_used = 0;
    CFileException error;
    if (!m_file.Open(fileName, &error)) {
        AfxMessageBox(dxf::FileMessageForCause(error.m_cause));
        return m_open;
    }
    if (!m_buffer)
        m_buffer = new char[kBufferSize];
    m_open = 1;
    return m_open;
}

void CDXFWriter::Close()
{
    if (!m_open)
        return;
    m_open = 0;
    Flush();
    int err = m_file.Close();
    if (err && !m_failed)
        Fail(err);
    // Without a buffer the write operations drop their lines until the next open.
    delete[] m_buffer;
    m_buffer = nullptr;
    m_used = 0;
}

// A failed write shows its message once, stops the file and leaves it empty, so that no reader
// takes the part that reached the disk for a whole drawing.
void CDXFWriter::Fail(int osError)
{
    if (m_failed)
        return;
    m_failed = true;
    m_used = 0;
    int cause = CFileException::OsErrorToCause(osError);
    AfxMessageBox(dxf::kFileMessages[cause == CFileException::diskFull ? 6 : 5]);
    m_file.TruncateToEmpty();
}

void CDXFWriter::Flush()
{
    if (m_used == 0)
        return;
    std::size_t n = m_used;
    m_used = 0;
    if (m_failed)
        return;
    int err = m_file.Write(m_buffer, n);
    if (err)
        Fail(err);
}

void CDXFWriter::PutPadded(long value, int width)
{
    if (!m_buffer)
        return;
    Reserve(32);
    char digits[24];
    auto r = std::to_chars(digits, digits + sizeof digits, value);
    int n = static_cast<int>(r.ptr - digits);
    char* out = m_buffer + m_used;
    int pad = width - n;
    if (pad > 0) {
        std::memset(out, ' ', static_cast<std::size_t>(pad));
        out += pad;
    }
    std::memcpy(out, digits, static_cast<std::size_t>(n));
    out += n;
    out[0] = '\r';
    out[1] = '\n';
    m_used = static_cast<std::size_t>(out + 2 - m_buffer);
}

void CDXFWriter::WriteReal(double value)
{
    if (!m_buffer)
        return;
    // The longest fixed form of a double with six decimals is 1 + 309 + 1 + 6 characters.
    Reserve(340);
    char digits[330];
    auto r = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 6);
    int n = static_cast<int>(r.ptr - digits);
    char* out = m_buffer + m_used;
    int pad = 10 - n;
    if (pad > 0) {
        std::memset(out, ' ', static_cast<std::size_t>(pad));
        out += pad;
    }
    std::memcpy(out, digits, static_cast<std::size_t>(n));
    out += n;
    out[0] = '\r';
    out[1] = '\n';
    m_used = static_cast<std::size_t>(out + 2 - m_buffer);
}

void CDXFWriter::WriteString(const char* text)
{
    WriteString(text, text ? static_cast<int>(std::strlen(text)) : 0);
}

void CDXFWriter::WriteString(const char* text, int length)
{
    if (!m_buffer)
        return;
    std::size_t left = length > 0 ? static_cast<std::size_t>(length) : 0;
    while (left > 0) {
        if (m_used == kBufferSize)
            Flush();
        std::size_t chunk = kBufferSize - m_used;
        if (chunk > left)
            chunk = left;
        char* out = m_buffer + m_used;
        std::memcpy(out, text, chunk);
        // Line breaks inside a value would split it into two lines and shift every later group.
        for (char* p = out; (p = static_cast<char*>(std::memchr(p, '\r', static_cast<std::size_t>(out + chunk - p)))) != nullptr;)
            *p++ = ' ';
        for (char* p = out; (p = static_cast<char*>(std::memchr(p, '\n', static_cast<std::size_t>(out + chunk - p)))) != nullptr;)
            *p++ = ' ';
        m_used += chunk;
        text += chunk;
        left -= chunk;
    }
    Reserve(2);
    m_buffer[m_used++] = '\r';
    m_buffer[m_used++] = '\n';
}

void CDXFWriter::WriteNewHandle(int code)
{
    WriteCode(code);
    // The handle is taken even when the line goes nowhere, so that numbering follows the write order.
    long handle = m_context.NextHandleNumber();
    if (!m_buffer)
        return;
    Reserve(32);
    auto r = std::to_chars(m_buffer + m_used, m_buffer + m_used + 24, handle);
    m_used = static_cast<std::size_t>(r.ptr - m_buffer);
    m_buffer[m_used++] = '\r';
    m_buffer[m_used++] = '\n';
}
