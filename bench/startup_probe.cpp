// Starts a program and watches the X server for the first map of its
// window with the given title: the time from fork to that map, the memory
// then and a moment later, and what the program does while it sits idle
// (wake-ups, reads and writes of its sockets and files, CPU).
//
//   startup_probe TITLE IDLE_SECONDS PROGRAM [ARG...]
//
// Prints one line of name=value pairs. Used by bench/startup.sh.
#include <X11/Xlib.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace {

double now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// A field of /proc/PID/status or /proc/PID/io ("VmRSS:", "syscr:"), or -1.
long long procField(pid_t pid, const char* file, const char* key) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/" + file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) == 0)
            return std::atoll(line.c_str() + std::strlen(key));
    }
    return -1;
}

// User plus system CPU time in clock ticks.
long long cpuTicks(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t paren = all.rfind(')');
    if (paren == std::string::npos)
        return -1;
    std::istringstream rest(all.substr(paren + 2));
    std::string field;
    long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14)
            utime = std::atoll(field.c_str());
        if (i == 15)
            stime = std::atoll(field.c_str());
    }
    return utime + stime;
}

long long wakeups(pid_t pid) {
    // Every thread of the program: Qt's own threads count too.
    long long total = 0;
    const std::string dir = "/proc/" + std::to_string(pid) + "/task/";
    FILE* list = popen(("ls " + dir).c_str(), "r");
    char tid[32];
    while (list && fscanf(list, "%31s", tid) == 1) {
        std::ifstream in(dir + tid + "/status");
        std::string line;
        while (std::getline(in, line)) {
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0 ||
                line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
                total += std::atoll(line.c_str() + line.find(':') + 1);
        }
    }
    if (list)
        pclose(list);
    return total;
}

bool hasTitle(Display* display, Window window, const char* title) {
    char* name = nullptr;
    const bool same = XFetchName(display, window, &name) && name && std::strcmp(name, title) == 0;
    if (name)
        XFree(name);
    return same;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s TITLE IDLE_SECONDS PROGRAM [ARG...]\n", argv[0]);
        return 2;
    }
    const char* title = argv[1];
    const double idleSeconds = std::atof(argv[2]);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    // The observer must not wait for a core while the program and the X
    // server work on after the map, or it would see the map late: it runs
    // above them where it may (root), and the program at the usual priority.
    const int usualNice = getpriority(PRIO_PROCESS, 0);
    setpriority(PRIO_PROCESS, 0, -10);
    const double start = now();
    const pid_t pid = fork();
    if (pid == 0) {
        setpriority(PRIO_PROCESS, 0, usualNice);
        execvp(argv[3], argv + 3);
        _exit(127);
    }
    double mapped = -1;
    const int fd = ConnectionNumber(display);
    while (mapped < 0 && now() - start < 60) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            // The time the map is seen, before the round trip that reads the
            // title: a server busy with the program's next requests would
            // answer that late.
            const double seen = now();
            if (event.type == MapNotify && hasTitle(display, event.xmap.window, title)) {
                mapped = seen;
                break;
            }
        }
        if (mapped >= 0)
            break;
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(fd, &fds);
        timeval wait{0, 100000};
        select(fd + 1, &fds, nullptr, nullptr, &wait);
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "%s ended before its window was mapped\n", argv[3]);
            return 1;
        }
    }
    if (mapped < 0) {
        std::fprintf(stderr, "no window titled \"%s\" within 60 s\n", title);
        kill(pid, SIGKILL);
        return 1;
    }
    const long long rssAtMap = procField(pid, "status", "VmRSS:");
    const long long cpuAtMap = cpuTicks(pid);
    // Let the first paint and any start-up work that follows end.
    usleep(1500 * 1000);
    const long long rss = procField(pid, "status", "VmRSS:");
    const long long w0 = wakeups(pid), r0 = procField(pid, "io", "syscr:"),
                    s0 = procField(pid, "io", "syscw:");
    const long long c0 = cpuTicks(pid);
    usleep(useconds_t(idleSeconds * 1e6));
    const long long w1 = wakeups(pid), r1 = procField(pid, "io", "syscr:"),
                    s1 = procField(pid, "io", "syscw:");
    const long long c1 = cpuTicks(pid);
    const double ticks = double(sysconf(_SC_CLK_TCK));
    std::printf(
        "start_ms=%.1f start_cpu_ms=%.0f rss_at_map_kib=%lld rss_kib=%lld idle_wakeups_per_s=%.2f "
        "idle_reads_per_s=%.2f idle_writes_per_s=%.2f idle_cpu_pct=%.3f\n",
        (mapped - start) * 1000, double(cpuAtMap) / ticks * 1000, rssAtMap, rss,
        double(w1 - w0) / idleSeconds, double(r1 - r0) / idleSeconds, double(s1 - s0) / idleSeconds,
        100.0 * double(c1 - c0) / ticks / idleSeconds);
    kill(pid, SIGTERM);
    int status = 0;
    for (int i = 0; i < 50 && waitpid(pid, &status, WNOHANG) != pid; ++i)
        usleep(100 * 1000);
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    XCloseDisplay(display);
    return 0;
}
