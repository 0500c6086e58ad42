/*
 * Keeps warnings in the order they were added, or throws the first one when strict. Both forms of
 * Add end in the one taking a Message, and Places and Texts match Messages index for index.
 */
#include "Warnings.h"

#include "Errors.h"

namespace dxfsheet {

void Warnings::Add(const Location& where, MessageId id, std::vector<Argument> arguments)
{
    Add(MakeMessage(id, Severity::Warning, where, std::move(arguments)));
}

void Warnings::Add(Message message)
{
    // A ready-made message may arrive with another severity.
    message.severity = Severity::Warning;
    if (m_strict) {
        message.strict = true;
        throw InputError(std::move(message));
    }
    m_messages.push_back(std::move(message));
}

std::vector<Location> Warnings::Places() const
{
    std::vector<Location> places;
    for (const Message& m : m_messages)
        places.push_back(m.place);
    return places;
}

std::vector<std::string> Warnings::Texts() const
{
    std::vector<std::string> texts;
    for (const Message& m : m_messages)
        texts.push_back(m.Text(Language::English));
    return texts;
}

}  // namespace dxfsheet
