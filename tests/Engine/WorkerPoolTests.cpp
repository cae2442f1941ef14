#include "Engine/WorkerPool.h"
#include "tests/Support/LogCapture.h"

#include <gmock/gmock.h>
#include <stdexcept>
#include <thread>

namespace Saltwake::Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// What a task works on. Its fields are plain, so that ThreadSanitizer sees whether reading them after
/// `Finish` or `FinishAll` is ordered after the task's writes.
struct Subject {
    int Runs = 0;
    std::uint64_t Sum = 0;
    bool Throws = false;
    std::thread::id Thread;

    static void Work(void* subject) {
        Subject& self = *static_cast<Subject*>(subject);
        ++self.Runs;
        self.Thread = std::this_thread::get_id();
        // Enough to keep a worker busy while the main thread queues more.
        for (std::uint64_t step = 1; step < 2000; ++step) self.Sum += step * step % 7;
        if (self.Throws) throw std::runtime_error("the task broke");
    }
};

constexpr std::uint64_t FullSum = [] {
    std::uint64_t sum = 0;
    for (std::uint64_t step = 1; step < 2000; ++step) sum += step * step % 7;
    return sum;
}();

TEST(WorkerThreads, RunEveryTaskOnceByTheFrameEndAndHandOneBackOnDemand) {
    WorkerPool pool(2);
    ASSERT_EQ(pool.Threads(), 2);
    std::vector<WorkerPool::Ticket> earlier;
    bool someRanOnAWorker = false;
    for (int frame = 0; frame < 20; ++frame) {
        std::vector<Subject> subjects(150);
        std::vector<WorkerPool::Ticket> tickets;
        for (std::size_t index = 0; index < subjects.size(); ++index) {
            // Light and heavy tasks, so that groups close by their count and by their weight.
            tickets.push_back(pool.Queue(&Subject::Work, &subjects[index], index % 3 == 0 ? 200 : 1));
            if (index % 7 != 3) continue;
            // Taken back at once, also where its group has not been handed over.
            const std::size_t wanted = index - index % 5;
            pool.Finish(tickets[wanted]);
            EXPECT_FALSE(tickets[wanted]);
            ASSERT_EQ(subjects[wanted].Runs, 1) << frame << " " << wanted;
            EXPECT_EQ(subjects[wanted].Sum, FullSum);
        }
        if (frame % 2 == 0) pool.Flush();
        // The tickets of a frame that has ended are finished already.
        for (WorkerPool::Ticket& ticket : earlier) pool.Finish(ticket);
        pool.FinishAll();
        for (const Subject& subject : subjects) {
            ASSERT_EQ(subject.Runs, 1) << frame;
            EXPECT_EQ(subject.Sum, FullSum);
            someRanOnAWorker |= subject.Thread != std::this_thread::get_id();
        }
        earlier = std::move(tickets);
    }
    EXPECT_TRUE(someRanOnAWorker);
}

TEST(WorkerThreads, LogWhatATaskThrewOnTheMainThreadOnceAndRunTheRest) {
    LogCapture log;
    WorkerPool pool(2);
    std::vector<Subject> subjects(80);
    subjects[5].Throws = subjects[70].Throws = true;
    std::vector<WorkerPool::Ticket> tickets;
    for (Subject& subject : subjects) tickets.push_back(pool.Queue(&Subject::Work, &subject, 50));
    pool.Finish(tickets[5]);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("the task broke")));
    pool.FinishAll();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("the task broke")));
    for (const Subject& subject : subjects) EXPECT_EQ(subject.Runs, 1);
    pool.FinishAll();
    EXPECT_THAT(log.TakeErrors(), ElementsAre());
}

TEST(WorkerThreads, RunWhatIsQueuedBeforeTheyStop) {
    std::vector<Subject> subjects(150);
    {
        WorkerPool pool(2);
        // Groups handed over, some of them being worked through, and one still being gathered.
        for (Subject& subject : subjects) pool.Queue(&Subject::Work, &subject, 20);
    }
    for (const Subject& subject : subjects) {
        EXPECT_EQ(subject.Runs, 1);
        EXPECT_EQ(subject.Sum, FullSum);
    }
}

TEST(WorkerThreads, RunEachTaskAsItIsQueuedWhenThereAreNone) {
    LogCapture log;
    WorkerPool pool(0);
    Subject subject;
    subject.Throws = true;
    WorkerPool::Ticket ticket = pool.Queue(&Subject::Work, &subject);
    EXPECT_FALSE(ticket);
    EXPECT_EQ(subject.Runs, 1);
    EXPECT_EQ(subject.Thread, std::this_thread::get_id());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("the task broke")));
    pool.Finish(ticket);
    pool.FinishAll();
    EXPECT_EQ(subject.Runs, 1);
}

} // namespace
} // namespace Saltwake::Engine
