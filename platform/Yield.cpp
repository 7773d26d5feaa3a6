/*
 * Keeps one handler for the whole program, created on first use; Yield() runs it, or returns at
 * once when it is empty.
 */
#include "platform/Yield.h"

#include <utility>

namespace vellix {

namespace {
std::function<void()>& Handler() {
    static std::function<void()> handler;
    return handler;
}
} // namespace

void Yield() {
    if (auto& handler = Handler()) handler();
}

void SetYieldHandler(std::function<void()> handler) {
    Handler() = std::move(handler);
}

} // namespace vellix
