#include "CDXFHeaderSection.h"

#include "CDXFWriter.h"

// Placeholder until the header variable table lands.
void CDXFHeaderSection::Write(CDXFWriter& w)
{
    w.WriteCode(0);
    w.WriteString("SECTION");
    w.WriteCode(2);
    w.WriteString("HEADER");
    w.WriteCode(0);
    w.WriteString("ENDSEC");
}
