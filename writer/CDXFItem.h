// The role of everything written to the file: one virtual operation, Write.
#pragma once

class CDXFWriter;

class CDXFItem
{
public:
    virtual ~CDXFItem() = default;
    /// Writes the item's groups; the base writes nothing.
    virtual void Write(CDXFWriter&) {}
};
