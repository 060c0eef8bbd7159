// Starts a program and reports how long it takes to map its first window, the processor time it
// spent until then, and how much memory it holds once idle: `map_timer IDLE_MS PROGRAM` prints
// "<milliseconds> <resident kB> <processor milliseconds>", then ends the program. Waiting for the
// X server's own map event times the start without polling. The processor time, all threads
// together, is barely changed by other work on the machine, which the elapsed time is not.
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

long residentKilobytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

// The time the program's threads have run so far, from the scheduler's own count in nanoseconds.
double processorMilliseconds(pid_t pid)
{
    long long nanoseconds = 0;
    std::error_code error;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        long long onProcessor = 0;
        if (std::ifstream(task.path() / "schedstat") >> onProcessor)
            nanoseconds += onProcessor;
    }
    return static_cast<double>(nanoseconds) / 1e6;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: map_timer IDLE_MS PROGRAM\n");
        return 2;
    }
    const int idleMs = std::atoi(argv[1]);

    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "map_timer: no X server\n");
        return 1;
    }
    // Without a window manager a program's top-level window is a child of the root window, so
    // the root's substructure events tell when it is mapped.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_request_check(connection, xcb_change_window_attributes_checked(connection, root,
                                                                       XCB_CW_EVENT_MASK, &mask));

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // The program's own messages would mix with the figures.
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "w", stderr);
        execl(argv[2], argv[2], static_cast<char*>(nullptr));
        _exit(127);
    }

    long milliseconds = -1;
    double processor = -1;
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
        std::free(event);
        if (mapped) {
            milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(
                               std::chrono::steady_clock::now() - start)
                               .count();
            processor = processorMilliseconds(pid);
            break;
        }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(idleMs));
    const long kilobytes = residentKilobytes(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(connection);

    std::printf("%ld %ld %.1f\n", milliseconds, kilobytes, processor);
    return milliseconds < 0 ? 1 : 0;
}
