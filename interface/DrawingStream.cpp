#include "interface/CDXFDrawingStream.h"

#include "document/CDXFDocument.h"
#include "interface/CDXFDrawingInternals.h"
#include "writer/CDXFContext.h"
#include "writer/CDXFMessenger.h"
#include "writer/CDXFWriter.h"

bool DXFStreamDrawing(CDXFDrawing& drawing, const DXFByteSink& sink)
{
    CDXFDocument* document = CDXFDrawingInternals::Document(drawing);
    CDXFContext* context = CDXFDrawingInternals::Context(drawing);
    if (!document || !context)
        return false;
    // A copy of the drawing's state takes the handles, so that the file written later is unchanged.
    CDXFContext copy = *context;
    // Messages of the pass reach the handler after it, as those of the file's own write pass do.
    CDXFMessenger* messenger = CDXFDrawingInternals::Messenger(drawing);
    if (messenger)
        messenger->Hold();
    try {
        CDXFWriter writer(copy);
        writer.Open(CDXFWriter::Sink(sink));
        document->Write(writer);
        writer.Close();
    } catch (...) {
        // The pass's own failure is what the caller hears; what it raised before still goes out.
        if (messenger) {
            try {
                messenger->Deliver();
            } catch (...) {
            }
        }
        throw;
    }
    if (messenger)
        messenger->Deliver();
    return true;
}
