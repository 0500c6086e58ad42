#include "CDXFDrawing.h"

#include "CDXFUtils.h"
#include "writer/CDXFContext.h"
#include "document/CDXFDocument.h"
#include "writer/CDXFWriter.h"
#include "entities/CDXFBlock.h"
#include "entities/CDXFHatchPattern.h"
#include "tables/CDXFLineTypeLibrary.h"
#include "tables/CDXFTableName.h"
#include "tables/DXFLettering.h"
#include "interface/CDXFDrawingMark.h"
#include "writer/CDXFMessenger.h"

#include <cmath>
#include <new>

namespace {
// A scale that would write a dash, a gap or the pattern length as "nan" or "inf" adds nothing.
bool FinitePattern(long number, double scale)
{
    if (!std::isfinite(scale))
        return false;
    CDXFLineTypePattern pattern(number, scale);
    double length = 0;
    for (int i = 0; i < pattern.GetCount(); ++i)
        length += std::fabs(pattern.GetElement(i));
    return std::isfinite(length);
}

// The same for a hatch pattern, whose offsets and dashes are multiplied by the scale.
bool FiniteHatch(long number, double scale)
{
    if (!std::isfinite(scale))
        return false;
    CDXFHatchPattern pattern(number);
    for (int i = 0; i < pattern.GetLineCount(); ++i) {
        const CDXFHatchPatternLine& line = pattern.GetLine(i);
        double largest = std::fmax(std::fmax(std::fabs(line.baseX), std::fabs(line.baseY)),
                                   std::fmax(std::fabs(line.offsetX), std::fabs(line.offsetY)));
        for (int k = 0; k < line.dashCount; ++k)
            largest = std::fmax(largest, std::fabs(line.dashes[k]));
        if (!std::isfinite(largest * scale))
            return false;
    }
    return true;
}
}  // namespace

CDXFDrawing::CDXFDrawing() = default;

CDXFDrawing::CDXFDrawing(CString fileName, CString layerName, long layerColor, int version)
    : CDXFDrawing(fileName, false, layerName, layerColor, version, nullptr)
{
}

CDXFDrawing::CDXFDrawing(CDXFUtf8Path fileName, CString layerName, long layerColor, int version)
    : CDXFDrawing(CString(fileName.path), true, layerName, layerColor, version, nullptr)
{
}

CDXFDrawing::CDXFDrawing(CString fileName, CString layerName, long layerColor, int version, DXFMessageSink sink)
    : CDXFDrawing(fileName, false, layerName, layerColor, version, std::move(sink))
{
}

CDXFDrawing::CDXFDrawing(CDXFUtf8Path fileName, CString layerName, long layerColor, int version, DXFMessageSink sink)
    : CDXFDrawing(CString(fileName.path), true, layerName, layerColor, version, std::move(sink))
{
}

CDXFDrawing::CDXFDrawing(const CString& fileName, bool utf8Name, const CString& layerName, long layerColor,
                         int version, DXFMessageSink sink)
    : m_sink(std::move(sink))
{
    // A drawing that cannot be made whole is an empty one, and owns nothing. Its messages arrive once it
    // is complete (or empty).
    try {
        m_messenger = std::make_unique<CDXFMessenger>(this, &m_sink);
        m_messenger->Hold();
        m_mark = std::make_unique<CDXFDrawingMark>();
        m_context = std::make_unique<CDXFContext>(version, m_messenger.get());
        m_context->ResetHandleCounter();
        m_writer = std::make_unique<CDXFWriter>(*m_context);
        m_writer->Open(fileName, utf8Name);
        m_document = std::make_unique<CDXFDocument>(*m_context, TableName(layerName), layerColor);
        m_document->AddLineType(2, 1.0);
        m_document->AddLineType(1, 1.0);
        m_document->AddLineType(0, 1.0);
        m_currentStyle = "STANDARD";
        m_utils = std::make_unique<CDXFUtils>(this);
        m_document->AddStyle(dxf::kSymbolStyle, dxf::kSymbolFont);  // not as a call of its own, which would keep the drawing
    } catch (const std::bad_alloc&) {
        Release();
        m_failedMessage = 15;
        Raise(DXFMessageId::OutOfMemory);
    } catch (...) {
        Release();
        if (m_messenger)
            m_messenger->Drop();
        throw;
    }
    if (m_messenger) {
        // A handler that throws here leaves no drawing: it goes, file and all, as one that could not be made.
        try {
            m_messenger->Deliver();
        } catch (...) {
            Release();
            throw;
        }
    }
}

CDXFDrawing::~CDXFDrawing()
{
    if (m_messenger)
        m_messenger->Hold();
    WriteFile();
    Release();
    if (m_messenger) {
        try {
            m_messenger->Deliver();
        } catch (...) {
            // No exception leaves a destructor; the file is whole already.
        }
    }
}

int CDXFDrawing::DXFClose()
{
    if (RefusedInHandler())
        return static_cast<int>(DXFMessageId::CallFromHandler);
    if (m_messenger)
        m_messenger->Hold();
    const int message = WriteFile();
    Release();
    if (m_messenger)
        m_messenger->Deliver();
    return message;
}

int CDXFDrawing::WriteFile() noexcept
{
    // The messages of the write pass wait for its end, so a handler neither throws into it nor draws into
    // what it walks. A write pass that ends in an exception leaves the file empty.
    try {
        if (m_writer && m_document && m_writer->IsOpen() && m_writeFlag)
            m_document->Write(*m_writer);
        if (m_writer) {
            m_writer->Close();
            return m_writer->FileMessage();
        }
        return m_failedMessage;
    } catch (const std::bad_alloc&) {
        if (m_writer)
            m_writer->Abandon();
        try {
            Raise(DXFMessageId::OutOfMemory);
        } catch (...) {
        }
        return 15;
    } catch (...) {
        if (m_writer)
            m_writer->Abandon();
        return 6;
    }
}

void CDXFDrawing::Raise(DXFMessageId id)
{
    if (m_messenger)
        m_messenger->Raise(id);
    else
        CDXFMessenger::Send(&m_sink, this, id);
}

bool CDXFDrawing::RefusedInHandler()
{
    if (!m_messenger || !m_messenger->Delivering())
        return false;
    m_messenger->Raise(DXFMessageId::CallFromHandler);
    return true;
}

void CDXFDrawing::SetMessageSink(DXFMessageSink sink)
{
    if (RefusedInHandler())
        return;
    m_sink = std::move(sink);
}

int CDXFDrawing::GetLastMessage() const { return m_messenger ? m_messenger->Last() : 0; }

void CDXFDrawing::AddLayer(CString name, long color)
{
    Transaction(this, [&] {
        if (!Ready())
            return;
        CString layer = TableName(name);
        if (!m_document->HasLayer(layer))
            m_document->AddLayer(layer, color);
    });
}

void CDXFDrawing::SetCurrentLayer(CString name)
{
    Transaction(this, [&] {
        // A name not set before takes memory to be held once. A name fit for the table, the usual, is
        // passed on as it is: a host may change the layer before every entity.
        if (!Ready())
            return;
        if (dxf::IsTableName(name))
            m_document->SetCurrentLayer(name);
        else
            m_document->SetCurrentLayer(TableName(name));
    });
}

CString CDXFDrawing::GetCurrentLayer()
{
    return Ready() ? m_document->GetCurrentLayer() : CString();
}

void CDXFDrawing::AddLineType(long number, double scale)
{
    Transaction(this, [&] {
        if (Ready() && !m_document->HasLineType(number) && FinitePattern(number, scale))
            m_document->AddLineType(number, scale);
    });
}

void CDXFDrawing::SetCurrentLineType(long number)
{
    if (!RefusedInHandler() && Ready() && m_document->HasLineType(number))
        m_currentLineType = number;
}

long CDXFDrawing::GetCurrentLineType() { return m_currentLineType; }

void CDXFDrawing::AddStyle(CString name, long font)
{
    Transaction(this, [&] {
        if (Ready())
            m_document->AddStyle(TableName(name), font);
    });
}

void CDXFDrawing::SetCurrentStyle(CString name)
{
    if (!RefusedInHandler())
        m_currentStyle = TableName(name);
}

CString CDXFDrawing::GetCurrentStyle() { return m_currentStyle; }
void CDXFDrawing::SetCurrentColor(long color)
{
    if (!RefusedInHandler() && ValidColor(color))
        m_currentColor = color;
}

long CDXFDrawing::GetCurrentColor() { return m_currentColor; }

void CDXFDrawing::SetCurrentHatch(long number, double scale)
{
    Transaction(this, [&] {
        // A scale that is no number, or that some length of the pattern would not survive, keeps the previous
        // pattern and scale, which always write finite lengths together.
        if (!FiniteHatch(number, scale))
            return;
        m_currentHatch = number;
        m_hatchScale = scale;
    });
}

long CDXFDrawing::GetCurrentHatch() { return m_currentHatch; }
void CDXFDrawing::SetCurrentHatchColor(long color)
{
    if (!RefusedInHandler() && ValidColor(color))
        m_hatchColor = color;
}

long CDXFDrawing::GetCurrentHatchColor() { return m_hatchColor; }

void CDXFDrawing::SetTextHeight(double height)
{
    // A height that is no number keeps the previous one, which later texts go on using.
    if (!RefusedInHandler() && Ready() && std::isfinite(height))
        m_document->SetTextHeight(height);
}

double CDXFDrawing::GetTextHeight() { return Ready() ? m_document->GetTextHeight() : 0.0; }

void CDXFDrawing::SetUnits(long units)
{
    // The format's codes run from 0 (unitless) to 20 (parsecs).
    if (!RefusedInHandler() && Ready() && units >= 0 && units <= 20)
        m_document->SetUnits(units);
}

long CDXFDrawing::GetUnits() { return Ready() ? m_document->GetUnits() : 0; }

void CDXFDrawing::DXFWillBeDrawn(int flag)
{
    if (!RefusedInHandler())
        m_writeFlag = flag;
}
