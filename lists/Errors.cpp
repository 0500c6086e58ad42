#include "Errors.h"

namespace dxfsheet {

namespace {
Message TextMessage(const Location& where, const std::string& text)
{
    return MakeMessage(MessageId::Text, Severity::Error, where, {text});
}
}  // namespace

InputError::InputError(const std::string& text) : InputError(TextMessage(Location(), text)) {}

InputError::InputError(Message message)
    : std::runtime_error(message.Text(Language::English)), m_message(std::move(message))
{
    m_message.severity = Severity::Error;
    where = m_message.place;
    placed = !where.file.empty() || !where.control.empty();
}

UsageError::UsageError(const std::string& text) : UsageError(TextMessage(Location(), text)) {}

UsageError::UsageError(Message message)
    : std::runtime_error(message.Text(Language::English)), m_message(std::move(message))
{
    m_message.severity = Severity::Error;
}

void Fail(const Location& where, const std::string& message) { throw InputError(TextMessage(where, message)); }

void Fail(const Location& where, MessageId id, std::vector<Argument> arguments)
{
    throw InputError(MakeMessage(id, Severity::Error, where, std::move(arguments)));
}

}  // namespace dxfsheet
