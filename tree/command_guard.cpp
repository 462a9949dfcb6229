// SPDX-License-Identifier: GPL-3.0-or-later
#include "tree/command_guard.h"

#include <pthread.h>

#include <exception>
#include <new>
#include <stdexcept>

#include "tree/command.h"
#include "tree/node_store.h"

namespace vorn {

// Runs a command under its own budget and turns a std::exception into a message, freeing the nodes
// made since the mark. GuardCommand takes the random state from the command served before and
// hands it back, even after an abandoned run. RunOnLargeStack separately carries a function, and
// an exception it throws, across a second thread.
std::string AbandonMessage(const std::exception& error) {
    if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr) return "Plus de mémoire.";
    return error.what();
}

std::string GuardCommand(const std::function<void(TCommand&)>& command, std::size_t nodeLimit,
                         std::uint64_t workLimit) {
    std::uint64_t mark = NodeMark();
    TCommand& outer = ServedCommand();
    TCommand own;
    // The cap counts all live nodes, so those already there are added: 500 live and a limit of
    // 1000 give 1500.
    own.NodeLimit = LiveNodeCount() + nodeLimit;
    own.WorkLimit = workLimit;
    own.StepCostBase = LiveNodeCount();
    // rand's sequence and the schedule's settings go on from command to command
    own.RandomState = outer.RandomState;
    own.Schedule = outer.Schedule;
    std::string message;
    {
        CommandScope scope(own);
        try {
            command(own);
        } catch (const std::exception& e) {
            message = AbandonMessage(e);
        }
        if (!message.empty()) FreeNodesSince(mark);
        ReleaseUnusedNodeMemory();
    }
    outer.RandomState = own.RandomState;
    return message;
}

namespace {

constexpr std::size_t LargeStackBytes = std::size_t(1) << 30;

struct StackJob {
    const std::function<void()>* function;
    std::exception_ptr error;
};

void* runJob(void* arg) {
    auto* job = static_cast<StackJob*>(arg);
    try {
        (*job->function)();
    } catch (...) {
        // An exception leaving a thread's entry function would end the process, so it is kept here
        // and rethrown after the join.
        job->error = std::current_exception();
    }
    return nullptr;
}

} // namespace

void RunOnLargeStack(const std::function<void()>& function) {
    // The job lives on this stack frame; the join below keeps it alive until the thread is done.
    StackJob job{&function, nullptr};
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, LargeStackBytes);
    pthread_t thread;
    int failed = pthread_create(&thread, &attr, runJob, &job);
    pthread_attr_destroy(&attr);
    if (failed != 0) {
        function(); // no thread to be had: run on this one
        return;
    }
    pthread_join(thread, nullptr);
    if (job.error) std::rethrow_exception(job.error);
}

} // namespace vorn
