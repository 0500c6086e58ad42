#include "CDXFClassesSection.h"

#include "CDXFWriter.h"

namespace dxf {
const char* const kExpressToolsContact = "expresstools@example.com";
}

// Placeholder until the class table lands.
void CDXFClassesSection::Write(CDXFWriter& w)
{
    w.WriteCode(0);
    w.WriteString("SECTION");
    w.WriteCode(2);
    w.WriteString("CLASSES");
    w.WriteCode(0);
    w.WriteString("ENDSEC");
}
