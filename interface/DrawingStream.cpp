#include "interface/CDXFDrawingStream.h"

#include "document/CDXFDocument.h"
#include "interface/CDXFDrawingInternals.h"
#include "writer/CDXFContext.h"
#include "writer/CDXFWriter.h"

bool DXFStreamDrawing(CDXFDrawing& drawing, const DXFByteSink& sink)
{
    CDXFDocument* document = CDXFDrawingInternals::Document(drawing);
    CDXFContext* context = CDXFDrawingInternals::Context(drawing);
    if (!document || !context)
        return false;
    // A copy of the drawing's state takes the handles, so that the file written later is unchanged.
    CDXFContext copy = *context;
    CDXFWriter writer(copy);
    writer.Open(CDXFWriter::Sink(sink));
    document->Write(writer);
    writer.Close();
    return true;
}
