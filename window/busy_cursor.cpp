// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/busy_cursor.h"

#include <QCursor>
#include <QGuiApplication>

#include <future>
#include <thread>

#include "tree/command_guard.h"

namespace vorn {

// Runs the function on a worker thread while the calling thread blocks on its future, handling no
// events meanwhile. The cursor is restored and the thread joined before get() can rethrow, because
// destroying a thread still joinable terminates the program.
void RunWithBusyCursor(const std::function<void()>& function) {
    std::packaged_task<void()> task([&] { RunOnLargeStack(function); });
    std::future<void> done = task.get_future();
    std::thread worker(std::move(task));
    if (done.wait_for(BusyDelay) == std::future_status::timeout) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        done.wait();
        QGuiApplication::restoreOverrideCursor();
    }
    worker.join();
    done.get(); // passes the command's exception on
}

} // namespace vorn
