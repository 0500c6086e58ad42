/*
 * Keeps the paths of files being written in fixed global slots, so that a signal handler can
 * delete them. Remember takes a slot from free through claimed to held, and Forget frees it by its
 * index. SignalsHeld is meant to span creating a file and remembering it.
 */
#include "Temporaries.h"

#include <atomic>
#include <cstring>

#if defined(_WIN32)
#include <windows.h>
#else
#include <pthread.h>
#include <signal.h>
#include <unistd.h>
#endif

namespace dxfrender {

namespace {
constexpr int kSlots = 16;  // pictures written at once by the threads of one program
constexpr std::size_t kPath = 4096;
enum : int { kFree, kClaimed, kHeld };
std::atomic<int> g_state[kSlots];
char g_paths[kSlots][kPath];
}  // namespace

int Remember(const std::string& path)
{
    if (path.size() >= kPath)
        return -1;
    for (int i = 0; i < kSlots; ++i) {
        int free = kFree;
        // Only one thread can win a free slot. It becomes held after the path is copied whole, so
        // RemoveRemembered does not read a half-written one.
        if (g_state[i].compare_exchange_strong(free, kClaimed)) {
            std::memcpy(g_paths[i], path.c_str(), path.size() + 1);
            g_state[i].store(kHeld);
            return i;
        }
    }
    return -1;
}

void Forget(int slot)
{
    if (slot >= 0 && slot < kSlots)
        g_state[slot].store(kFree);
}

void RemoveRemembered()
{
    for (int i = 0; i < kSlots; ++i)
        if (g_state[i].load() == kHeld) {
#if defined(_WIN32)
            DeleteFileA(g_paths[i]);
#else
            ::unlink(g_paths[i]);
#endif
        }
}

#if defined(_WIN32)
SignalsHeld::SignalsHeld() {}
SignalsHeld::~SignalsHeld() {}
#else
static_assert(sizeof(sigset_t) <= sizeof(SignalsHeld), "a mask fits");

SignalsHeld::SignalsHeld()
{
    sigset_t ending;
    sigemptyset(&ending);
    for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT})
        sigaddset(&ending, s);
    pthread_sigmask(SIG_BLOCK, &ending, reinterpret_cast<sigset_t*>(m_before));
}

// Restores the earlier mask instead of unblocking, so nested holds work.
SignalsHeld::~SignalsHeld() { pthread_sigmask(SIG_SETMASK, reinterpret_cast<sigset_t*>(m_before), nullptr); }
#endif

}  // namespace dxfrender
