// What was found that may be a mistake but still gives a schedule.
#pragma once

#include "Message.h"

#include <string>
#include <vector>

namespace dxfsheet {

/// What was found that may be a mistake but still gives a schedule; with strict, the first of them is an
/// InputError instead, and nothing is written.
class Warnings
{
public:
    explicit Warnings(bool strict = false) : m_strict(strict) {}
    void Add(const Location& where, MessageId id, std::vector<Argument> arguments = {});
    void Add(Message message);
    const std::vector<Message>& Messages() const { return m_messages; }
    /// The English texts, as the command line says them.
    std::vector<std::string> Texts() const;
    /// The place each of the texts names.
    std::vector<Location> Places() const;

private:
    bool m_strict;
    std::vector<Message> m_messages;
};

}  // namespace dxfsheet
