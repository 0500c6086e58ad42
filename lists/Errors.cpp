/*
 * Turns messages into exceptions that carry both the English what() text and the message itself.
 */
#include "Errors.h"

namespace dxfsheet {

InputError::InputError(Message message)
    : std::runtime_error(message.Text(Language::English)), m_message(std::move(message))
{
    // Warnings::Add in strict mode throws a message still marked Warning.
    m_message.severity = Severity::Error;
    where = m_message.place;
    // A line number alone does not make it placed.
    placed = !where.file.empty() || !where.control.empty();
}

UsageError::UsageError(Message message)
    : std::runtime_error(message.Text(Language::English)), m_message(std::move(message))
{
    m_message.severity = Severity::Error;
}

void Fail(const Location& where, MessageId id, std::vector<Argument> arguments)
{
    throw InputError(MakeMessage(id, Severity::Error, where, std::move(arguments)));
}

}  // namespace dxfsheet
