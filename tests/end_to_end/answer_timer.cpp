// Times how long a program takes to show its answer to an input: `answer_timer X Y WIDTH HEIGHT
// COMMAND...` runs COMMAND (the input, usually an xdotool call) and prints the milliseconds until
// that rectangle of the screen differs from how it looked before, or -1 after two minutes. The
// clock starts just before the command is started, so a figure includes the command's own
// start-up (a few milliseconds for xdotool): it is an upper bound.
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kGiveUpAfter = std::chrono::seconds(120);

struct Region
{
    std::int16_t x, y;
    std::uint16_t width, height;
};

std::vector<std::uint8_t> grab(xcb_connection_t* connection, xcb_window_t root, const Region& r)
{
    std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image(
        xcb_get_image_reply(connection,
                            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, r.x, r.y,
                                          r.width, r.height, ~0u),
                            nullptr),
        &std::free);
    if (!image)
        return {};
    const std::uint8_t* data = xcb_get_image_data(image.get());
    return {data, data + xcb_get_image_data_length(image.get())};
}

pid_t start(char* command[])
{
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(command[0], command);
        _exit(127);
    }
    return pid;
}

bool waitForChange(xcb_connection_t* connection, xcb_window_t root, const Region& region,
                   const std::vector<std::uint8_t>& before, Clock::time_point deadline)
{
    while (Clock::now() < deadline) {
        if (grab(connection, root, region) != before)
            return true;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    constexpr int kCommandAt = 5;
    if (argc <= kCommandAt) {
        std::fprintf(stderr, "usage: answer_timer X Y WIDTH HEIGHT COMMAND...\n");
        return 2;
    }
    const Region region{static_cast<std::int16_t>(std::atoi(argv[1])),
                        static_cast<std::int16_t>(std::atoi(argv[2])),
                        static_cast<std::uint16_t>(std::atoi(argv[3])),
                        static_cast<std::uint16_t>(std::atoi(argv[4]))};

    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "answer_timer: no X server\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::vector<std::uint8_t> before = grab(connection, root, region);
    if (before.empty()) {
        std::fprintf(stderr, "answer_timer: cannot read the screen there\n");
        return 1;
    }

    const auto started = Clock::now();
    const pid_t pid = start(argv + kCommandAt);
    const bool answered = waitForChange(connection, root, region, before, started + kGiveUpAfter);
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(connection);

    std::printf("%ld\n", answered ? static_cast<long>(elapsed.count()) : -1L);
    return answered ? 0 : 1;
}
