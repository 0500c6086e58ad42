// Bad input and a bad command line: the errors that name the place and what was expected.
#pragma once

#include "Message.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace dxfsheet {

/// Bad input: the message names the place and what was expected; nothing is written. what() is the
/// English text on the command line.
class InputError : public std::runtime_error
{
public:
    explicit InputError(Message message);
    const Message& Said() const { return m_message; }

    Location where;       // the place the message names, when placed
    bool placed = false;

private:
    Message m_message;
};

/// Throws an InputError of a message of the catalogue.
[[noreturn]] void Fail(const Location& where, MessageId id, std::vector<Argument> arguments = {});

/// Bad command line (an option's value): exit code 2.
class UsageError : public std::runtime_error
{
public:
    explicit UsageError(Message message);
    const Message& Said() const { return m_message; }

private:
    Message m_message;
};

}  // namespace dxfsheet
