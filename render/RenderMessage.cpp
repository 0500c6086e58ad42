#include "RenderMessage.h"

#include "DXFMessageBox.h"
#include "Limits.h"

namespace {

struct Entry
{
    DXFRenderMessageId id;
    const char* name;
    const char* text;  // after "Cannot render PATH: " or "PATH: COUNT"
};

const Entry kTable[] = {
    {DXFRenderMessageId::CannotRender, "cannot_render", ""},
    {DXFRenderMessageId::LightFill, "light_fill",
     " hatch(es) would need too many lines at their scale and are drawn as a light fill"},
    {DXFRenderMessageId::SelfInsert, "self_insert", " insert(s) of a block inside itself are left out"},
    {DXFRenderMessageId::TooDeep, "too_deep", " insert(s) of blocks nested more than {depth} deep are left out"},
    {DXFRenderMessageId::Degenerate, "degenerate",
     " entity(ies) whose height, scale or size cannot be drawn (0, or astronomic) are left out"},
};

const Entry& EntryOf(DXFRenderMessageId id)
{
    for (const Entry& e : kTable)
        if (e.id == id)
            return e;
    return kTable[0];
}

}  // namespace

const char* DXFRenderMessageName(DXFRenderMessageId id) { return EntryOf(id).name; }

namespace dxfrender {

void Show(const DXFRenderSink& sink, DXFRenderMessageId id, const std::string& target, const DXFRenderCause& why,
          long count)
{
    DXFRenderMessage m;
    m.id = id;
    m.number = static_cast<int>(id);
    m.target = target;
    m.cause = why;
    m.why = id == DXFRenderMessageId::CannotRender ? why.Text(DXFRenderLanguage::English) : std::string();
    m.count = count;
    if (id == DXFRenderMessageId::CannotRender) {
        m.text = "Cannot render " + target + ": " + m.why;
    } else {
        std::string text = EntryOf(id).text;
        const std::string depth = "{depth}";
        const size_t at = text.find(depth);
        if (at != std::string::npos)
            text.replace(at, depth.size(), std::to_string(kMaxDepth));
        m.text = target + ": " + std::to_string(count) + text;
    }
    if (sink) {
        sink(m);
        return;
    }
    DXFMessage shown;
    shown.number = m.number;
    shown.text = m.text.c_str();
    shown.english = m.text.c_str();
    DXFShowMessage(shown);
}

}  // namespace dxfrender
