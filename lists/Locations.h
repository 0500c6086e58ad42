// Where a value came from: a column's letters, and a place worked out only when a message needs it.
#pragma once

#include "Message.h"

#include <functional>
#include <string>
#include <type_traits>

namespace dxfsheet {

/// Returns the spreadsheet name of a column: 1 is A, 27 is AA.
std::string ColumnLetters(int column);

/// A place that is worked out only when a message needs it, so that the many values that are right cost
/// nothing: a Location, or a function that returns one.
class Locator
{
public:
    Locator(const Location& at) : m_at(&at) {}  // NOLINT: a Location is a place
    template <typename Make, typename = std::enable_if_t<std::is_invocable_r_v<Location, const Make&>>>
    Locator(const Make& make) : m_make(make)  // NOLINT
    {
    }
    Location Get() const { return m_at ? *m_at : m_make(); }

private:
    const Location* m_at = nullptr;
    std::function<Location()> m_make;
};

}  // namespace dxfsheet
