// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A command that may take long runs on a large stack while the window waits;
// past BusyDelay the busy cursor shows until it ends.
#include <chrono>
#include <functional>

namespace vorn {

inline constexpr std::chrono::milliseconds BusyDelay{300};

// Runs function as RunOnLargeStack does (exceptions are passed on).
void RunWithBusyCursor(const std::function<void()>& function);

} // namespace vorn
