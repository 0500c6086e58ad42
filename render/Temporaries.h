// The temporary pictures being written, where a signal handler can find them: fixed slots, claimed and
// freed with atomic steps, so that removing them takes no lock and no allocation.
#pragma once

#include <string>

namespace dxfrender {

/// Holds path (of at most 4095 bytes) until Forget; -1 when every slot is taken (it is then not held).
int Remember(const std::string& path);
void Forget(int slot);
/// Removes every file held; safe in a signal handler.
void RemoveRemembered();

/// Holds back the signals that end a program while it lives (in this thread), so that a file is
/// created and remembered as one step.
class SignalsHeld
{
public:
    SignalsHeld();
    ~SignalsHeld();
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    alignas(16) unsigned char m_before[256];  // the thread's mask as it was
};

}  // namespace dxfrender
