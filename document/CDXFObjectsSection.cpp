#include "CDXFObjectsSection.h"

#include "CDXFWriter.h"

// Placeholder until the object tables land.
void CDXFObjectsSection::Write(CDXFWriter& w)
{
    w.WriteCode(0);
    w.WriteString("SECTION");
    w.WriteCode(2);
    w.WriteString("OBJECTS");
    w.WriteCode(0);
    w.WriteString("ENDSEC");
}
