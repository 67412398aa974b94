// A program that ends while a thread it has waited for is still ending, having loaded a
// library of this build as it ran, as the tests load their style plug-in. The leak check
// must find nothing.

#include <QCoreApplication>
#include <QThread>
#include <chrono>
#include <cstdio>
#include <dlfcn.h>
#include <thread>

namespace {

// Holds a thread back once its work is done, past QThread::wait(), as a busy machine can.
struct SlowEnd
{
    ~SlowEnd() { std::this_thread::sleep_for(std::chrono::milliseconds(100)); }
};

} // namespace

int main(int argc, char *argv[])
{
    if (!dlopen(SLOW_UNLOAD_LIBRARY, RTLD_NOW)) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    QCoreApplication application(argc, argv);
    QThread *thread = QThread::create([] {
        thread_local SlowEnd slowEnd;
        (void)slowEnd;
    });
    thread->start();
    thread->wait();
    delete thread;
    return 0;
}
