// runguard: runs a test so that nothing it starts outlives it.
//
//   runguard [--timeout SECONDS] [--grace SECONDS] -- PROGRAM [ARG...]
//
// Runs PROGRAM and ends with its status. Whatever PROGRAM started and left behind (a program under
// test, an X server, a compositor, a message bus, a helper that was itself left by a killed
// child) is ended when PROGRAM ends: asked with SIGTERM, then after GRACE seconds (default 10)
// killed. The guard adopts every orphan of its tree (it is a child subreaper), so a process that
// detaches from its parent is ended too. What ends by itself within three seconds of PROGRAM (a
// service that sees the message bus it served go) is left to; anything else is named on stderr,
// and a run that left any fails (status 1) even when PROGRAM itself passed: a test must end what
// it starts.
//
// After TIMEOUT seconds (default 1200) PROGRAM is asked to end with SIGTERM, so that a test script
// can still say which step it was in and end what it started, then killed after GRACE seconds;
// the run ends with status 124. A SIGTERM, SIGINT or SIGHUP to the guard is passed on to PROGRAM
// the same way. Should the guard itself be killed, PROGRAM is killed with it.
//
// The test's own time limit (ctest's TIMEOUT) must exceed TIMEOUT + 2 x GRACE, so that the guard,
// not ctest, ends a test that hangs: ctest kills only the process it started.

#include <sys/prctl.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const char *programName = "";
// Seconds in which what the test left may end by itself before it counts as left running.
constexpr double Settle = 3;
sigset_t watched;

double now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The whole file, or what could be read of it: a process may end while its files are read.
std::string readAll(const std::string &path)
{
    std::string text;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return text;
    char buffer[4096];
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) > 0)
        text.append(buffer, std::size_t(n));
    close(fd);
    return text;
}

// The parent of every live process of the machine, from /proc/<pid>/stat (the name in its field 2
// may hold blanks and brackets: the state and the parent follow the last ')'). A process that has
// ended and waits to be reaped is left out.
std::map<pid_t, pid_t> parents()
{
    std::map<pid_t, pid_t> result;
    DIR *proc = opendir("/proc");
    if (!proc)
        return result;
    while (const dirent *entry = readdir(proc)) {
        char *end = nullptr;
        const long pid = std::strtol(entry->d_name, &end, 10);
        if (*end != '\0' || pid <= 0)
            continue;
        const std::string stat = readAll("/proc/" + std::string(entry->d_name) + "/stat");
        const std::size_t close = stat.rfind(')');
        if (close == std::string::npos)
            continue;
        char state = 0;
        long parent = 0;
        if (std::sscanf(stat.c_str() + close + 1, " %c %ld", &state, &parent) == 2 && state != 'Z')
            result[pid_t(pid)] = pid_t(parent);
    }
    closedir(proc);
    return result;
}

// Every process below the guard: its children, theirs, and so on.
std::set<pid_t> descendants()
{
    const std::map<pid_t, pid_t> parentOf = parents();
    std::set<pid_t> found{getpid()};
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto &[pid, parent] : parentOf) {
            if (found.count(parent) && found.insert(pid).second)
                grew = true;
        }
    }
    found.erase(getpid());
    return found;
}

std::string describe(pid_t pid)
{
    std::string line = readAll("/proc/" + std::to_string(pid) + "/cmdline");
    for (char &c : line) {
        if (c == '\0')
            c = ' ';
    }
    const auto trim = [](std::string text) {
        while (!text.empty() && (text.back() == ' ' || text.back() == '\n'))
            text.pop_back();
        return text;
    };
    line = trim(line);
    if (line.empty())
        line = "(" + trim(readAll("/proc/" + std::to_string(pid) + "/comm")) + ")";
    return std::to_string(pid) + " " + line;
}

// Reaps every child that has ended; true once `main` has (its status then in *status).
bool reap(pid_t main, int *status)
{
    bool mainEnded = false;
    int s = 0;
    pid_t pid;
    while ((pid = waitpid(-1, &s, WNOHANG)) > 0) {
        if (pid == main) {
            *status = s;
            mainEnded = true;
        }
    }
    return mainEnded;
}

// Waits until `main` has ended or the deadline has passed, reaping as children end. Returns the
// signal that interrupted the wait (SIGTERM, SIGINT, SIGHUP), 0 when `main` ended, -1 at the
// deadline.
int waitFor(pid_t main, bool *mainEnded, int *status, double deadline)
{
    for (;;) {
        if (!*mainEnded && reap(main, status))
            *mainEnded = true;
        if (*mainEnded)
            return 0;
        const double left = deadline - now();
        if (left <= 0)
            return -1;
        timespec wait{};
        wait.tv_sec = time_t(left);
        wait.tv_nsec = long((left - double(wait.tv_sec)) * 1e9);
        const int signal = sigtimedwait(&watched, nullptr, &wait);
        if (signal > 0 && signal != SIGCHLD)
            return signal;
    }
}

// Ends every process left below the guard: SIGTERM, then SIGKILL to those still there after
// `grace` seconds. Returns how many there were.
std::size_t endTheRest(double grace)
{
    int unused = 0;
    // What ends by itself once the test has gone (a service of a message bus the test ended, which
    // sees its bus close) is given a moment to.
    const double settled = now() + Settle;
    std::set<pid_t> left;
    while (!(left = descendants()).empty() && now() < settled) {
        reap(0, &unused);
        timespec pause{0, 50 * 1000 * 1000};
        sigtimedwait(&watched, nullptr, &pause);
    }
    reap(0, &unused);
    if ((left = descendants()).empty())
        return 0;
    for (const pid_t pid : left) {
        std::fprintf(stderr, "runguard: %s left running: %s\n", programName, describe(pid).c_str());
        kill(pid, SIGTERM);
    }
    const std::size_t count = left.size();
    const double deadline = now() + grace;
    while (!(left = descendants()).empty() && now() < deadline) {
        reap(0, &unused);
        timespec pause{0, 50 * 1000 * 1000};
        sigtimedwait(&watched, nullptr, &pause);
    }
    for (const pid_t pid : left) {
        std::fprintf(stderr, "runguard: killed after %.0f s: %s\n", grace, describe(pid).c_str());
        kill(pid, SIGKILL);
    }
    // Killed processes end at once, unless the kernel holds one in a wait it cannot leave.
    const double killed = now() + 10;
    while (!descendants().empty() && now() < killed) {
        reap(0, &unused);
        timespec pause{0, 20 * 1000 * 1000};
        sigtimedwait(&watched, nullptr, &pause);
    }
    reap(0, &unused);
    return count;
}

int usage()
{
    std::fprintf(stderr, "usage: runguard [--timeout SECONDS] [--grace SECONDS] -- PROGRAM [ARG...]\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    double timeout = 1200;
    double grace = 10;
    int at = 1;
    for (; at + 1 < argc && std::strcmp(argv[at], "--") != 0; at += 2) {
        char *end = nullptr;
        const double value = std::strtod(argv[at + 1], &end);
        if (*end != '\0' || value <= 0)
            return usage();
        if (std::strcmp(argv[at], "--timeout") == 0)
            timeout = value;
        else if (std::strcmp(argv[at], "--grace") == 0)
            grace = value;
        else
            return usage();
    }
    if (at + 1 >= argc || std::strcmp(argv[at], "--") != 0)
        return usage();
    char **command = argv + at + 1;
    programName = command[0];

    if (prctl(PR_SET_CHILD_SUBREAPER, 1) != 0) {
        std::perror("runguard: cannot adopt the orphans of the test");
        return 125;
    }
    sigemptyset(&watched);
    for (const int signal : {SIGCHLD, SIGTERM, SIGINT, SIGHUP})
        sigaddset(&watched, signal);
    sigset_t before;
    sigprocmask(SIG_BLOCK, &watched, &before);

    const pid_t guard = getpid();
    const pid_t main = fork();
    if (main < 0) {
        std::perror("runguard: fork");
        return 125;
    }
    if (main == 0) {
        sigprocmask(SIG_SETMASK, &before, nullptr);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != guard)
            _exit(125);
        execvp(command[0], command);
        std::fprintf(stderr, "runguard: cannot run %s: %s\n", command[0], std::strerror(errno));
        _exit(127);
    }

    bool mainEnded = false;
    int status = 0;
    int result = -1;
    int signal = waitFor(main, &mainEnded, &status, now() + timeout);
    if (signal != 0) {
        if (signal < 0) {
            std::fprintf(stderr, "runguard: %s has not ended after %.0f s: asking it to end\n", programName,
                         timeout);
            result = 124;
        } else {
            std::fprintf(stderr, "runguard: %s asked to end by signal %d\n", programName, signal);
            result = 128 + signal;
        }
        kill(main, SIGTERM);
        if (waitFor(main, &mainEnded, &status, now() + grace) != 0) {
            std::fprintf(stderr, "runguard: %s killed after %.0f s more\n", programName, grace);
            kill(main, SIGKILL);
            waitFor(main, &mainEnded, &status, now() + grace);
        }
    }

    const std::size_t left = endTheRest(grace);
    if (result < 0) {
        result = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        if (left > 0 && (result == 0 || result == 77)) {
            std::fprintf(stderr, "FAILED: %s left %zu process%s running when it ended\n", programName, left,
                         left == 1 ? "" : "es");
            result = 1;
        }
    }
    return result;
}
